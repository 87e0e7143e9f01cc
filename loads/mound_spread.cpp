#include "loads/mound_spread.h"

#include <cmath>
#include <cstdio>

#include "loads/section_letter.h"
#include "loads/water_column.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "model/status_word.h"
#include "report/page_list.h"
#include "run/bearing_result.h"
#include "run/work_areas.h"

namespace {

constexpr double PI = 3.141592653589793;
constexpr double THIRTY_DEGREES = 0.5235987755982988;  // rad
constexpr int UNIFORM_REACTION = 2;

double rnd0(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }
double rnd2(double value) { return round_to_unit(value, 0.001, ROUND_UP); }

// The spread angles: θ in front and behind, with the angles the report
// prints (degrees).
struct SpreadAngles {
  double front, back;                  // rad
  double front_degrees, back_degrees;  // as printed
};

bool uniform_spreads_at_thirty(const BearingResult* r) {
  return r->reaction_case == UNIFORM_REACTION && g_negative_eccentricity_spread_mode == 1;
}

SpreadAngles spread_angles(const BearingResult* r) {
  const double theta = r->inclination * PI / 180.0;
  SpreadAngles a{theta, theta, r->inclination, r->inclination};
  if (uniform_spreads_at_thirty(r)) a = SpreadAngles{0.0, 0.0, 0.0, 0.0};
  if (g_back_spread_angle_mode == 1) a.back = a.back_degrees = 0.0;
  return a;
}

[[noreturn]] void refuse_spread_width(int section) {
  char text[256];
  std::snprintf(text, sizeof text, "%s断面：捨石マウンド下面の荷重分布幅が計算できません。",
                section_letter(section));
  fail_with_error_box(text);
}

}  // namespace

int compute_mound_bottom_reaction(std::FILE* page_list, int check_point, int section,
                                  BearingResult* result, int variant) {
  GroundSection& g = g_ground_sections[section];
  if (g.ground_type == GROUND_CLAY) {
    g.ds[0] = g.dn[0];
    g.ds[1] = g.dn[1];
  }
  BearingResult* r = result;
  const SpreadAngles angles = spread_angles(r);
  const double ds1 = g.ds[0];
  const double b = r->reaction_width;
  const double width =
      rnd0((std::tan(THIRTY_DEGREES + angles.front) + std::tan(THIRTY_DEGREES - angles.back)) * ds1 + b);
  if (!(width > 0.0)) refuse_spread_width(section);
  r->spread_width[section] = width;

  const double level = g_check_points[check_point].level;
  const double bottom = level - ds1;
  const WaterColumn mound = split_column_at_water(level, bottom, ds1, g_rwl);
  const double weight = g.gamma_a[0] * mound.above + g.gamma_a[1] * mound.below;
  r->spread_p1[section] = rnd2((b / width) * r->p1 + weight);
  r->spread_p2[section] = rnd2((b / width) * r->p2 + weight);

  const CheckPointForces& f = g_check_point_forces[check_point];
  if (uniform_spreads_at_thirty(r))
    write_page_entry(page_list, false, "GVR_JBS8.PFM");
  else
    write_page_entry_with_drawing(page_list, false, "GVR_JBS2.PFM", "GVR_JBS2.PZK");
  write_field_line(page_list, 0, "%7.3f", bottom);
  write_field_line(page_list, 1, "%s",
                   g.ground_type == GROUND_CLAY  ? "[粘性土地盤]"
                   : g.ground_type == GROUND_SCP ? "[ＳＣＰ改良地盤]"
                                                 : "[砂質土地盤]");
  if (!uniform_spreads_at_thirty(r)) {
    write_field_line(page_list, 2, "%8.3f", variant == 1 ? f.h_with : f.h_without);
    write_field_line(page_list, 3, "%8.3f", variant == 1 ? f.v_with : f.v_without);
    write_field_line(page_list, 4, "%5.1f", angles.front_degrees);
    write_field_line(page_list, 13, "%5.1f", angles.back_degrees);
  }
  write_field_line(page_list, 5, "%6.3f", b);
  write_field_line(page_list, 6, "%6.3f", ds1);
  write_field_line(page_list, 7, "%6.3f", width);
  write_field_line(page_list, 8, "%7.3f", r->p1);
  write_field_line(page_list, 9, "%s", column_weight_text(mound, g.gamma_a[0], g.gamma_a[1]).c_str());
  write_field_line(page_list, 10, "%7.3f", r->spread_p1[section]);
  write_field_line(page_list, 11, "%7.3f", r->p2);
  write_field_line(page_list, 12, "%7.3f", r->spread_p2[section]);

  if (g.ground_type == GROUND_CLAY) {
    r->layer2_width[section] = r->spread_width[section];
    r->layer2_p1[section] = r->spread_p1[section];
    r->layer2_p2[section] = r->spread_p2[section];
  }
  return 0;
}
