/*
 * Derives the load-spread angles from the reaction's inclination and two design switches, and
 * turns them into the widening per metre of depth. It also writes the head of a spread group.
 * spread_angles is the one source of θ1 and θ2, so the tangents, the spread factor and the printed
 * angles agree.
 */
#include "loads/spread_angles.h"

#include <cmath>

#include "model/design_model.h"
#include "report/page_list.h"
#include "run/bearing_result.h"
#include "run/work_areas.h"

namespace {

constexpr double PI = 3.141592653589793;
constexpr double THIRTY_DEGREES = 0.5235987755982988;  // rad
constexpr int UNIFORM_REACTION = 2;

}  // namespace

bool uniform_spreads_at_thirty(const BearingResult* r) {
  return r->reaction_case == UNIFORM_REACTION && g_negative_eccentricity_spread_mode == 1;
}

SpreadAngles spread_angles(const BearingResult* r) {
  // Worked example: an inclination of 10° gives a front of tan 40° ≈ 0.839 and a back of tan 20° ≈
  // 0.364, so the spread factor is about 1.203.
  const double theta = r->inclination * PI / 180.0;
  SpreadAngles a{theta, theta, r->inclination, r->inclination};
  // The uniform case zeros both angles, so the back switch that follows changes nothing there.
  if (uniform_spreads_at_thirty(r)) a = SpreadAngles{0.0, 0.0, 0.0, 0.0};
  if (g_back_spread_angle_mode == 1) a.back = a.back_degrees = 0.0;
  return a;
}

double front_spread_tangent(const SpreadAngles& angles) {
  return std::tan(THIRTY_DEGREES + angles.front);
}

double back_spread_tangent(const SpreadAngles& angles) {
  return std::tan(THIRTY_DEGREES - angles.back);
}

double spread_factor(const SpreadAngles& angles) {
  return front_spread_tangent(angles) + back_spread_tangent(angles);
}

void write_spread_group_head(std::FILE* list, const BearingResult* r, int check_point, int variant,
                             double level, const char* ground_text) {
  const bool uniform = uniform_spreads_at_thirty(r);
  if (uniform)
    write_page_entry(list, false, "GVR_JBS8.PFM");
  else
    write_page_entry_with_drawing(list, false, "GVR_JBS2.PFM", "GVR_JBS2.PZK");
  write_field_line(list, 0, "%7.3f", level);
  write_field_line(list, 1, "%s", ground_text);
  // A uniform group ends after the level and the ground text, so H, V and the angles are not
  // printed.
  if (uniform) return;
  const SpreadAngles angles = spread_angles(r);
  const CheckPointForces& f = g_check_point_forces[check_point];
  // Variant 1 reads the with-surcharge totals; any other value reads the totals without surcharge.
  write_field_line(list, 2, "%8.3f", variant == 1 ? f.h_with : f.h_without);
  write_field_line(list, 3, "%8.3f", variant == 1 ? f.v_with : f.v_without);
  write_field_line(list, 4, "%5.1f", angles.front_degrees);
  write_field_line(list, 13, "%5.1f", angles.back_degrees);
}
