/*
 * Binds the wedge formulas to one layer of a check point. layer_angles converts the soil's β, φ
 * and δ and the layer's wall angle to radians. active_ka and failure_angle pass these with θ to
 * the sand formulas, and only Ka is rounded.
 */
#include "earth_pressure/layer_formulas.h"

#include <cmath>

#include "earth_pressure/pressure_layers.h"
#include "earth_pressure/wedge_formulas.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "model/status_word.h"
#include "run/work_areas.h"

namespace {

constexpr const char* WARNING_CAPTION = "Waring";
constexpr const char* ITERATION_DOES_NOT_SETTLE =
    "上載荷重の換算で崩壊角の変動が大きいため収束できません";

// A level within this of R.W.L. lies at R.W.L.
constexpr double LEVEL_TOLERANCE = 0.0001;

}  // namespace

// δ is taken for the condition passed in, not for the case under way.
LayerAngles layer_angles(int check_point, int layer, int condition) {
  const BackfillSoil& soil = g_check_points[check_point].soil;
  return {degrees_to_radians(soil.beta), degrees_to_radians(soil.phi[layer]),
          degrees_to_radians(soil.delta[layer][condition]),
          degrees_to_radians(g_earth_pressure_work[check_point].wall_angle[layer])};
}

double active_ka(const LayerAngles& a, double theta) {
  double ka = 0.0;
  compute_active_ka(a.beta, a.phi, a.delta, a.psi, theta, &ka);
  return round_to_unit(ka, 0.0001, ROUND_NEAREST_EVEN);
}

double failure_angle(const LayerAngles& a, double theta) {
  double zeta = 0.0;
  compute_sand_failure_angle(a.beta, a.phi, a.delta, a.psi, theta, &zeta);
  return zeta;
}

// Layer 0 is excluded because no layer lies above it to take a coefficient from.
bool top_end_at_water_level(const CheckPoint& point, int layer, int end) {
  return end == LAYER_TOP && layer > 0 &&
         std::fabs(point.pressure_point_level[layer] - g_rwl) < LEVEL_TOLERANCE;
}

void fail_unsettled_iteration() {
  fail_with_message_box(WARNING_CAPTION, ITERATION_DOES_NOT_SETTLE);
}
