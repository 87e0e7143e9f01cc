/*
 * Evaluates the sandy-soil active earth-pressure coefficient and the active failure angle from β,
 * φ, δ, ψ and θ. Each function first computes the radicand of its square root. When the radicand
 * is negative, both go through one shared confirmation that either lets the function go on with
 * 0.0 or ends the run.
 */
#include "earth_pressure/wedge_formulas.h"

#include <cmath>

#include "model/status_word.h"
#include "platform/message_box.h"

namespace {

constexpr const char* WARNING_CAPTION = "Waring";
constexpr const char* KA_RADICAND_NEGATIVE =
    "主働土圧係数計算式の√内が負の値になりました．\n\n"
    "      0.0として計算を続行しますか？";
constexpr const char* FAILURE_ANGLE_RADICAND_NEGATIVE =
    "砂質土主働崩壊角計算式の√内が負の値になりました．\n\n"
    "        主働崩壊角を0.0として計算を続行しますか？";

// Asks whether to go on with 0.0; No ends the run.
void confirm_zero_radicand(const char* text) {
  // Only a Yes answer lets the caller go on to its 0.0 substitution.
  if (!ask_yes_no(WARNING_CAPTION, text)) write_status_and_exit(-1);
}

}  // namespace

int compute_active_ka(double beta, double phi, double delta, double psi, double theta,
                      double* out) {
  double radicand = std::sin(phi + delta) * std::sin(phi - beta - theta) /
                    (std::cos(psi - beta) * std::cos(delta + psi + theta));
  // Clamping keeps sqrt defined; with r = 0 the factor (1 + √r)² becomes 1.
  if (radicand < 0.0) {
    confirm_zero_radicand(KA_RADICAND_NEGATIVE);
    radicand = 0.0;
  }
  *out = std::pow(std::cos(phi - psi - theta), 2) /
         (std::cos(theta) * std::pow(std::cos(psi), 2) * std::cos(delta + psi + theta) *
          std::pow(1.0 + std::sqrt(radicand), 2));
  return 0;
}

int compute_sand_failure_angle(double beta, double phi, double delta, double psi,
                               double theta, double* out) {
  const double radicand = std::sin(phi + delta) * std::cos(psi + delta + theta) /
                          (std::cos(psi - beta) * std::sin(phi - beta - theta));
  // Unlike Ka, a negative radicand here sets ζ itself to 0 and returns before the atan form is
  // evaluated.
  if (radicand < 0.0) {
    confirm_zero_radicand(FAILURE_ANGLE_RADICAND_NEGATIVE);
    *out = 0.0;
    return 0;
  }
  // Example: φ = 30°, δ = 15°, ψ = β = 0 gives X = 45°, so −tan X = −1 and cos X ≈ 0.707.
  const double x = phi + delta + psi - beta;
  *out = beta + std::atan(1.0 / (-std::tan(x) + std::sqrt(radicand) / std::cos(x)));
  return 0;
}
