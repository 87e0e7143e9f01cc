#include "trial_wedge/wedge_search.h"

#include <cmath>
#include <cstring>

#include "model/plane_geometry.h"
#include "trial_wedge/decimal_rounding.h"
#include "trial_wedge/trial_wedge_input.h"
#include "trial_wedge/water_level_split.h"
#include "trial_wedge/wedge_geometry.h"

TrialRow g_trials[TRIAL_ROW_CAPACITY];
int g_trial_count = 0;
int g_ground_trial_count = 0;
double g_pa_by_angle[ANGLE_TABLE_SIZE];
double g_seismic_angle = 0.0;
CriticalWedge g_critical_wedge;
double g_last_trial_friction = 0.0;

namespace {

constexpr double PI = 3.141592653589793;
constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
// Length of the failure line from the heel (m).
constexpr double FAILURE_LINE_LENGTH = 100.0;
// Kh and Hw at or below these count as none.
constexpr double NO_SEISMIC_COEFFICIENT = 0.0001;
constexpr double NO_WATER = 0.001;
// A Pa denominator below this has no finite Pa.
constexpr double SMALLEST_DENOMINATOR = 1e-10;

double round3(double value) { return round_to_decimals(value, 3); }

// The wedge of one trial.
struct TrialWedge {
  bool meets_ground;    // the failure line crosses a ground segment
  WedgePolygon polygon; // surface point 1, walked points, rounded hit, P0
  WedgePoint hit;       // the crossing with the ground, not rounded
  double surcharge;     // q, rounded
};

// The far end of the failure line at ω: the point 100 m right of the heel
// turned up by ω about it, (x0 + 100 cos ω, y0 + 100 sin ω).
WedgePoint failure_line_end(const SurfacePoint& heel, int omega) {
  double c = std::sin((90 - omega) * PI / 180.0);
  double s = std::cos((270 - omega) * PI / 180.0);
  WedgePoint end{0.0, 0.0};
  rotate_point(heel.x + FAILURE_LINE_LENGTH, heel.y, heel.x, heel.y, c, s, 1.0,
               heel.x, heel.y, &end.x, &end.y);
  return end;
}

// Surcharge load of a piece of ground from A to B under q (kN/m2): none on
// a vertical piece, dx·q on a level one, its length times q otherwise.
double piece_surcharge(double xa, double ya, double xb, double yb, double q) {
  double dx = std::fabs(xb - xa);
  double dy = std::fabs(yb - ya);
  if (dx < EQUALITY_TOLERANCE) return 0.0;
  if (dy < EQUALITY_TOLERANCE) return dx * q;
  return std::sqrt(dx * dx + dy * dy) * q;
}

bool is_heel(const SurfacePoint& point, const SurfacePoint& heel) {
  return point.x == heel.x && point.y == heel.y;
}

// Walks the ground segments from the wall top, collecting the wedge
// vertices and the surcharge, until the failure line crosses one.
TrialWedge walk_ground(const WedgePoint& line_end, double* friction) {
  const TrialWedgeInput& input = g_trial_wedge_input;
  const SurfacePoint& heel = g_surface_points[0];
  TrialWedge wedge{};
  WedgePolygon& polygon = wedge.polygon;
  const int point_count = surface_point_count();
  int j = 0;
  double q = 0.0;
  for (int i = 0; i + 1 < point_count; ++i) {
    const SurfacePoint& a = g_surface_points[i];
    const SurfacePoint& b = g_surface_points[i + 1];
    polygon.x[j] = a.x;
    polygon.y[j] = a.y;
    if (is_heel(a, heel) || is_heel(b, heel)) continue;

    double x = 0.0;
    double y = 0.0;
    int status = find_segment_intersection(a.x, a.y, b.x, b.y, heel.x, heel.y,
                                           line_end.x, line_end.y, &x, &y);
    if (status != 0) {
      q += piece_surcharge(a.x, a.y, b.x, b.y, b.q);
      ++j;
      continue;
    }

    polygon.x[j + 1] = round3(x);
    polygon.y[j + 1] = round3(y);
    wedge.hit = {x, y};
    if (input.friction_from_wedge == 1)
      *friction = compute_wedge_friction(polygon.x[0], polygon.y[0], polygon.x[1],
                                         wedge.hit, *friction);
    q += piece_surcharge(polygon.x[j], polygon.y[j], polygon.x[j + 1],
                         polygon.y[j + 1], b.q);
    polygon.x[j + 2] = heel.x;
    polygon.y[j + 2] = heel.y;
    polygon.count = j + 3;
    wedge.surcharge = round3(q);
    wedge.meets_ground = true;
    return wedge;
  }
  return wedge;
}

// Pa of the wedge weight W at ω with the wall friction δ; false when the
// denominator has no size (no finite Pa).
bool compute_thrust(double weight, int omega, double friction, double* pa) {
  const TrialWedgeInput& input = g_trial_wedge_input;
  const double k = RADIANS_PER_DEGREE;
  const double phi = input.friction_angle;
  const double alpha = input.wall_angle;
  double numerator;
  double denominator;
  if (input.seismic_coefficient > NO_SEISMIC_COEFFICIENT) {
    const double theta = g_seismic_angle;
    numerator = weight * std::sin((omega - phi + theta) * k);
    denominator = std::cos(theta * k) * std::cos((omega - phi - friction - alpha) * k);
  } else {
    numerator = weight * std::sin((omega - phi) * k);
    denominator = std::cos((omega - phi - friction - alpha) * k);
  }
  if (std::fabs(denominator) < SMALLEST_DENOMINATOR) return false;
  *pa = round3(numerator / denominator);
  return true;
}

void add_trial_row(const TrialRow& row) {
  g_trials[g_trial_count] = row;
  ++g_trial_count;
  g_pa_by_angle[row.omega] = row.pa;
}

// One trial at ω: its row, and the critical wedge when its Pa is the
// largest so far (strictly: the smaller angle keeps a tie).
void run_trial(int omega, double* friction) {
  const TrialWedgeInput& input = g_trial_wedge_input;
  TrialRow row{omega, 0.0, 0.0, 0.0, 0.0, 0.0};
  TrialWedge wedge =
      walk_ground(failure_line_end(g_surface_points[0], omega), friction);
  if (!wedge.meets_ground) {
    add_trial_row(row);
    return;
  }
  ++g_ground_trial_count;

  WedgePolygon upper{};
  WedgePolygon lower{};
  if (input.water_height > NO_WATER) {
    split_at_water_level(wedge.polygon, input.water_height - input.wall_height,
                         &upper, &lower);
  } else {
    upper = wedge.polygon;
  }
  const double w1 = round3(compute_rounded_polygon_area(upper.x, upper.y, upper.count));
  const double w2 = round3(compute_rounded_polygon_area(lower.x, lower.y, lower.count));
  const double q = wedge.surcharge;
  const double weight = w1 * input.unit_weight + q + w2 * input.unit_weight_sub;
  double pa = 0.0;
  if (!compute_thrust(weight, omega, *friction, &pa)) {
    add_trial_row(row);
    return;
  }
  add_trial_row({omega, pa, weight, w1, w2, q});

  CriticalWedge& critical = g_critical_wedge;
  if (!(pa > critical.pa_max)) return;
  critical.omega_max = omega;
  critical.pa_max = pa;
  critical.weight = (w1 * input.unit_weight + w2 * input.unit_weight_sub) + q;
  critical.top_point = wedge.hit;
  critical.vertex_count = wedge.polygon.count;
  critical.upper_area = w1;
  critical.lower_area = w2;
  critical.surcharge = q;
  critical.friction_used = *friction;
  critical.upper_polygon = upper;
  critical.lower_polygon = lower;
}

}  // namespace

void reset_wedge_search() {
  std::memset(g_trials, 0, sizeof g_trials);
  g_trial_count = 0;
  g_ground_trial_count = 0;
  std::memset(g_pa_by_angle, 0, sizeof g_pa_by_angle);
  g_seismic_angle = 0.0;
  std::memset(&g_critical_wedge, 0, sizeof g_critical_wedge);
  g_last_trial_friction = 0.0;
}

double compute_wedge_friction(double top_x, double top_y, double next_x,
                              const WedgePoint& hit, double previous) {
  double dx = (hit.x + next_x) / 2.0 - top_x;
  double dy = hit.y - top_y;
  if (dx == 0.0) {
    if (dy == 0.0) return previous;
    return dy > 0.0 ? 90.0 : -90.0;
  }
  return round3(std::atan(dy / dx) * 180.0 / PI);
}

int trial_angle_limit(double wall_angle) {
  if (wall_angle >= 0.0) return ANGLE_TABLE_SIZE;
  // From -90 down no angle is tried; the limit stays within int.
  if (wall_angle <= -ANGLE_TABLE_SIZE) return 0;
  return ANGLE_TABLE_SIZE + static_cast<int>(wall_angle);
}

void run_wedge_search() {
  const TrialWedgeInput& input = g_trial_wedge_input;
  g_seismic_angle = 0.0;
  if (input.seismic_coefficient > NO_SEISMIC_COEFFICIENT)
    g_seismic_angle = round3(std::atan(input.seismic_coefficient) * 180.0 / PI);

  double friction = input.wall_friction;
  const int limit = trial_angle_limit(input.wall_angle);
  for (int omega = FIRST_TRIAL_ANGLE; omega < limit; ++omega) run_trial(omega, &friction);
  g_last_trial_friction = friction;
}
