#include "earth_pressure/wedge_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "earth_pressure/pressure_layers.h"
#include "platform/terminal_text.h"
#include "tests/earth_pressure/earth_pressure_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

// Angles of one case in degrees.
struct WedgeCase {
  double beta, phi, delta, psi, theta;
  const char* ka;    // Ka to 0.0001
  const char* zeta;  // ζ in degrees to 1e-6
};

// Worked out by hand from the two formulas, e.g. the second row:
// r = sin 55° · sin 40° / (cos 0 · cos 15°) = 0.819152 · 0.642788 / 0.965926
//   = 0.545114, √r = 0.738319;
// Ka = cos² 40° / (cos 15° · (1 + 0.738319)²) = 0.586824 / (0.965926 · 3.021753)
//   = 0.2011;
// ζ: r = sin 55° · cos 15° / sin 40° = 1.230942, √r = 1.109478, X = 55°;
//   ζ = atan(1 / (−1.428148 + 1.109478 / 0.573576)) = atan(1 / 0.506157)
//   = 63.152587°.
// The first row is the textbook case: Ka = 1/3, ζ = 45° + φ/2 = 60°.
const WedgeCase WEDGE_CASES[] = {
    {0.0, 30.0, 0.0, 0.0, 0.0, "0.3333", "60.000000"},
    {0.0, 40.0, 15.0, 0.0, 0.0, "0.2011", "63.152587"},
    {5.0, 30.0, 15.0, 5.7, 0.0, "0.3661", "57.525900"},
    {10.0, 35.0, 17.5, 0.0, 0.0, "0.2757", "57.621034"},
    {0.0, 30.0, 15.0, -16.7, 0.0, "0.1984", "49.925830"},
    {0.0, 40.0, 15.0, 0.0, 8.53, "0.2833", "56.455870"},
    {0.0, 30.0, 15.0, 0.0, 14.57, "0.5143", "41.005838"},
};

using WedgeFormula = int (*)(double beta, double phi, double delta, double psi,
                             double theta, double* out);

// The formula on the angles of `c` turned into radians.
double evaluate(WedgeFormula formula, const WedgeCase& c) {
  double out = -1.0;
  EXPECT_EQ(formula(degrees_to_radians(c.beta), degrees_to_radians(c.phi),
                    degrees_to_radians(c.delta), degrees_to_radians(c.psi),
                    degrees_to_radians(c.theta), &out),
            0);
  return out;
}

double active_ka(const WedgeCase& c) { return evaluate(compute_active_ka, c); }

double failure_angle_degrees(const WedgeCase& c) {
  return radians_to_degrees(evaluate(compute_sand_failure_angle, c));
}

TEST(ActiveEarthPressure, CoefficientAndFailureAngleByTheFormulas) {
  for (const WedgeCase& c : WEDGE_CASES) {
    SCOPED_TRACE(testing::Message() << "β " << c.beta << " φ " << c.phi << " δ " << c.delta
                                    << " ψ " << c.psi << " θ " << c.theta);
    EXPECT_EQ(formatted("%.4f", active_ka(c)), c.ka);
    EXPECT_EQ(formatted("%.6f", failure_angle_degrees(c)), c.zeta);
  }
}

// ---- A trial-wedge search, independent of the closed forms --------------------
//
// Wall back of height 1 from its heel A = (0, 0) up to B = (−tan ψ, 1), soil
// of unit weight 1 behind it (in +x), ground surface from B rising at β. A
// failure plane from A at the angle ζ with the horizontal meets the ground
// at C; the wedge ABC weighs W = |AB × AC| / 2 and carries the horizontal
// seismic force W·tan θ towards the wall. With the wall reaction P inclined
// at δ to the wall's normal and the soil reaction R at φ to the plane's
// normal, the two equilibrium equations give
//   P(ζ) = W (sin(ζ − φ) + tan θ · cos(ζ − φ)) / cos(ζ − φ − ψ − δ).
// The active thrust is the largest P; Ka = 2·max P (P = ½ γ H² Ka) and ζ is
// where the largest P is found.

double wedge_thrust(const WedgeCase& c, double zeta) {
  const double beta = degrees_to_radians(c.beta);
  const double phi = degrees_to_radians(c.phi);
  const double delta = degrees_to_radians(c.delta);
  const double psi = degrees_to_radians(c.psi);
  const double theta = degrees_to_radians(c.theta);
  const double bx = -std::tan(psi);
  const double by = 1.0;
  // C = t (cos ζ, sin ζ) = B + s (cos β, sin β), solved for t.
  const double det = -std::cos(zeta) * std::sin(beta) + std::cos(beta) * std::sin(zeta);
  const double t = (-bx * std::sin(beta) + std::cos(beta) * by) / det;
  const double cx = t * std::cos(zeta);
  const double cy = t * std::sin(zeta);
  const double weight = 0.5 * std::fabs(bx * cy - by * cx);
  return weight * (std::sin(zeta - phi) + std::tan(theta) * std::cos(zeta - phi)) /
         std::cos(zeta - phi - psi - delta);
}

// The wedge angle of the largest thrust: bisection on the sign of the slope
// of P between a plane just steeper than the ground and a vertical plane.
double angle_of_largest_thrust(const WedgeCase& c) {
  double low = degrees_to_radians(std::max(c.beta, c.phi - c.theta) + 1.0);
  double high = degrees_to_radians(89.9);
  const double step = 1e-7;
  for (int k = 0; k < 200; ++k) {
    const double middle = 0.5 * (low + high);
    if (wedge_thrust(c, middle + step) > wedge_thrust(c, middle - step))
      low = middle;
    else
      high = middle;
  }
  return 0.5 * (low + high);
}

TEST(ActiveEarthPressure, AgreesWithATrialWedgeSearch) {
  for (const WedgeCase& c : WEDGE_CASES) {
    SCOPED_TRACE(testing::Message() << "β " << c.beta << " φ " << c.phi << " δ " << c.delta
                                    << " ψ " << c.psi << " θ " << c.theta);
    const double zeta = angle_of_largest_thrust(c);
    EXPECT_NEAR(active_ka(c), 2.0 * wedge_thrust(c, zeta), 1e-9);
    EXPECT_NEAR(failure_angle_degrees(c), radians_to_degrees(zeta), 1e-6);
  }
}

// ---- Negative radicands ---------------------------------------------------------

// φ 30, δ 15, θ 30.96 (more than φ − β): sin(φ − β − θ) = sin(−0.96°) < 0.
// Ka: r = sin 45° · sin(−0.96°) / (cos 0 · cos 45.96°)
//       = 0.707107 · (−0.016754) / 0.695189 = −0.017042;
//   with r = 0: Ka = cos²(−0.96°) / (cos 30.96° · cos 45.96°)
//       = 0.999719 / (0.857527 · 0.695189) = 1.6770.
// ζ: r = sin 45° · cos 45.96° / (cos 0 · sin(−0.96°)) < 0 → ζ = 0.
const WedgeCase STEEP_SEISMIC{0.0, 30.0, 15.0, 0.0, 30.96, "1.6770", "0.000000"};

const char* const KA_WARNING =
    "[Waring] 主働土圧係数計算式の√内が負の値になりました．\n\n"
    "      0.0として計算を続行しますか？\n";
const char* const FAILURE_ANGLE_WARNING =
    "[Waring] 砂質土主働崩壊角計算式の√内が負の値になりました．\n\n"
    "        主働崩壊角を0.0として計算を続行しますか？\n";

// What a Yes/No box prints: the caption, the text and the prompt.
std::string warning_shown(const char* box) { return cp932_to_utf8(box) + "(y/n) "; }

class NegativeRadicandTest : public EarthPressureTest {};

TEST_F(NegativeRadicandTest, YesGoesOnWithZero) {
  answer_warnings("y\ny\n");
  const RunOutcome ka_outcome = run_catching_end([] {
    EXPECT_EQ(formatted("%.4f", active_ka(STEEP_SEISMIC)), STEEP_SEISMIC.ka);
  });
  EXPECT_EQ(ka_outcome.exit_code, -100);
  EXPECT_EQ(ka_outcome.shown, warning_shown(KA_WARNING));

  const RunOutcome zeta_outcome = run_catching_end([] {
    EXPECT_EQ(failure_angle_degrees(STEEP_SEISMIC), 0.0);
  });
  EXPECT_EQ(zeta_outcome.exit_code, -100);
  EXPECT_EQ(zeta_outcome.shown, warning_shown(FAILURE_ANGLE_WARNING));
}

TEST_F(NegativeRadicandTest, NoEndsTheRunWithStatusMinusOne) {
  struct Case {
    const char* what;
    double (*formula)(const WedgeCase&);
    const char* box;
  };
  const Case cases[] = {
      {"Ka", active_ka, KA_WARNING},
      {"ζ", failure_angle_degrees, FAILURE_ANGLE_WARNING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answer_warnings("n\n");
    const RunOutcome outcome = run_catching_end([&] { c.formula(STEEP_SEISMIC); });
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.status_word, "-1\n");
    EXPECT_EQ(outcome.shown, warning_shown(c.box));
  }
}

// A radicand of exactly 0 asks nothing and is used as it is.
// Ka with φ = β + θ (β 30, φ 30, δ 15): sin(φ − β − θ) = 0, r = 0,
//   Ka = cos² 30° / (cos 0 · cos² 0 · cos 15°) = 0.75 / 0.965926 = 0.7765.
// ζ with φ = δ = 0 (β −10, ψ −10): r = sin 0 · cos(−10°) / (cos 0 · sin 10°) = 0,
//   X = 0 + 0 − 10° + 10° = 0, so 1 / (−tan 0 + 0) = 1/0: ζ = β + 90° = 80°.
TEST_F(NegativeRadicandTest, ZeroRadicandAsksNothing) {
  answer_warnings("n\nn\n");
  const RunOutcome outcome = run_catching_end([] {
    EXPECT_EQ(formatted("%.4f", active_ka({30.0, 30.0, 15.0, 0.0, 0.0, "", ""})), "0.7765");
    EXPECT_EQ(formatted("%.6f", failure_angle_degrees({-10.0, 0.0, 0.0, -10.0, 0.0, "", ""})),
              "80.000000");
  });
  EXPECT_EQ(outcome.exit_code, -100);
  EXPECT_EQ(outcome.shown, "");
}

}  // namespace
