#include <cmath>
#include <cstdio>

#include "loads/bearing_dispatch.h"
#include "loads/bearing_pass.h"
#include "loads/capacity_verdict.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "model/status_word.h"
#include "platform/message_box.h"
#include "report/page_list.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

// The ground reaction under the wall base of one surcharge variant:
// trapezoid, triangle or uniform, also with the eccentricity towards the
// back, and the toe-pressure check.

namespace {

constexpr double TWO_THIRDS = 0.6666666666666666;
constexpr double PI = 3.141592653589793;

enum ReactionCase {
  TRAPEZOID = 0,
  TRIANGLE = 1,
  UNIFORM = 2,
  REVERSED_TRAPEZOID = 3,
  REVERSED_TRIANGLE = 4,
};

double rnd0(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }
double rnd2(double value) { return round_to_unit(value, 0.001, ROUND_UP); }

struct VariantTotals {
  double v, h, mr, md;
};

VariantTotals totals_of(int check_point, int variant) {
  const CheckPointForces& f = g_check_point_forces[check_point];
  if (variant == 1) return {f.v_with, f.h_with, f.mr_with, f.md_with};
  return {f.v_without, f.h_without, f.mr_without, f.md_without};
}

// Tested in this order against the unrounded B/6; -0.0 counts as 0.
int reaction_case_of(double e, double b) {
  const double sixth = b / 6.0;
  if (0.0 < e && e <= sixth) return TRAPEZOID;
  if (e > sixth) return TRIANGLE;
  if (e == 0.0) return UNIFORM;
  if (-sixth <= e && e < 0.0) return REVERSED_TRAPEZOID;
  return REVERSED_TRIANGLE;
}

void ask_about_resultant_behind_base(double d, double b, std::FILE* page_list) {
  char text[512];
  std::snprintf(text, sizeof text,
                "偏心位置が底面幅より後に位置します。\nこのまま偏心方向を逆にして計算する場合[はい]を、\n"
                "等分布として計算する場合は[いいえ]を選択し、設計条件を変更して再計算して下さい。\n"
                "  X=%1.3f , B=%1.3f",
                d, b);
  // What the list holds so far stays when the run ends here.
  std::fflush(page_list);
  if (!ask_yes_no("Waring", text)) write_status_and_exit(-1);
}

// The reaction by its case. Returns false when no finite reaction exists
// (a triangle over a width of 0: d = 0, also V = 0, or B - d = 0): then
// every value stays 0.
bool compute_reaction(BearingResult* r, const VariantTotals& t, double b, double d, double e) {
  double x = 0.0;
  r->p1 = r->p2 = r->reaction_width = 0.0;
  switch (r->reaction_case) {
    case TRAPEZOID:
    case REVERSED_TRAPEZOID: {
      const double spread = 6.0 * std::fabs(e) / b;
      r->p1 = rnd2((spread + 1.0) * (t.v / b));
      r->p2 = rnd2((1.0 - spread) * (t.v / b));
      r->reaction_width = rnd0(b);
      if (r->reaction_case == TRAPEZOID) {
        x = d;
      } else {
        r->reversed_distance = b - d;
        x = r->reversed_distance;
      }
      break;
    }
    case TRIANGLE:
      if (d == 0.0 || t.v == 0.0) return false;
      r->p1 = rnd2((t.v / d) * TWO_THIRDS);
      r->reaction_width = rnd0(3.0 * d);
      x = d;
      break;
    case REVERSED_TRIANGLE:
      r->reversed_distance = b - d;
      if (r->reversed_distance == 0.0) return false;
      r->p1 = rnd2((t.v / r->reversed_distance) * TWO_THIRDS);
      r->reaction_width = rnd0(3.0 * r->reversed_distance);
      x = r->reversed_distance;
      break;
    default:  // UNIFORM
      r->p1 = rnd2(t.v / b);
      r->p2 = rnd2(r->p1);
      r->reaction_width = rnd0(b);
      x = r->reaction_width / 2.0;
      r->reaction_eccentricity = 0.0;
      break;
  }
  r->half_effective_width = x;
  r->effective_pressure =
      (x == 0.0) ? 0.0 : rnd0((r->p1 + r->p2) * (r->reaction_width / (4.0 * x)));
  r->effective_width = rnd0(2.0 * x);
  return true;
}

// `stands`: the wall presses on the ground (V above 0) and the reaction is 0
// or more everywhere under the base; when it does not, the toe check fails
// whatever p1 is.
void write_reaction_entries(std::FILE* list, const BearingResult* r, const VariantTotals& t,
                            bool stands) {
  const double b = r->base_width, d = r->resultant_distance, e = r->eccentricity;
  write_page_entry_with_drawing(list, false,
                                g_negative_eccentricity_reaction_mode == 0 ? "GVR_HSJ0.PFM"
                                                                           : "GVR_HSJ5.PFM",
                                "GVR_HSJ0.PZK");
  write_field_line(list, 0, "%10.3f", t.mr);
  write_field_line(list, 1, "%10.3f", t.md);
  write_field_line(list, 2, "%8.3f", t.v);
  write_field_line(list, 3, "%6.3f", d);
  write_field_line(list, 4, "%6.3f", b);
  write_field_line(list, 5, "%6.3f", e);
  switch (r->reaction_case) {
    case TRAPEZOID:
    case REVERSED_TRAPEZOID:
      write_page_entry_with_drawing(list, false, "GVR_HSJ1.PFM", "GVR_HSJ1.PZK");
      write_field_line(list, 0, "%6.3f", std::fabs(e));
      write_field_line(list, 1, "%6.3f", b);
      write_field_line(list, 2, "%8.3f", t.v);
      write_field_line(list, 3, "%8.3f", r->p1);
      write_field_line(list, 4, "%8.3f", r->p2);
      write_field_line(list, 10, "%6.3f", b / 6.0);
      break;
    case TRIANGLE:
      write_page_entry(list, false, "GVR_HSJ2.PFM");
      write_field_line(list, 0, "%8.3f", t.v);
      write_field_line(list, 1, "%6.3f", d);
      write_field_line(list, 2, "%8.3f", r->p1);
      write_field_line(list, 3, "%6.3f", r->reaction_width);
      write_field_line(list, 10, "%6.3f", b / 6.0);
      break;
    case REVERSED_TRIANGLE:
      write_page_entry(list, false, "GVR_HSJ7.PFM");
      write_field_line(list, 0, "%8.3f", t.v);
      write_field_line(list, 1, "%6.3f", d);
      write_field_line(list, 2, "%8.3f", r->p1);
      write_field_line(list, 3, "%6.3f", r->reaction_width);
      write_field_line(list, 4, "%6.3f", b);
      write_field_line(list, 5, "%6.3f", b - d);
      write_field_line(list, 10, "%6.3f", b / 6.0);
      break;
    default:  // UNIFORM
      write_page_entry(list, false, "GVR_HSJ3.PFM");
      write_field_line(list, 0, "%8.3f", t.v);
      write_field_line(list, 1, "%6.3f", b);
      write_field_line(list, 2, "%8.3f", r->p1);
      break;
  }
  const double allowable = g_safety_factors.allowable_toe_pressure[g_seismic_case];
  write_page_entry(list, false, "GVR_HSJ4.PFM");
  write_field_line(list, 0, "%8.3f", r->p1);
  write_field_line(list, 1, "%8.3f", allowable);
  if (stands)
    write_capacity_verdict(list, 2, r->p1, allowable);
  else
    write_failed_verdict(list, 2, r->p1, allowable);
}

}  // namespace

int compute_base_reaction(BearingResult* result, int variant, std::FILE* page_list) {
  if (g_check_point_count < 1) return -1;
  const int base = g_check_point_count - 1;
  const VariantTotals t = totals_of(base, variant);
  const double b = g_stability_results[base].base_width[variant];
  BearingResult* r = result;
  // V = 0 leaves d undefined: d = 0, as the stability check takes it.
  const double d = (t.v == 0.0) ? 0.0 : rnd0((t.mr - t.md) / t.v);
  const double e = rnd0(b / 2.0 - d);
  r->resultant_distance = d;
  r->eccentricity = e;
  r->base_width = b;
  r->reaction_case = reaction_case_of(e, b);
  if (g_negative_eccentricity_reaction_mode == 1 && d > b)
    ask_about_resultant_behind_base(d, b, page_list);
  if (g_negative_eccentricity_reaction_mode == 0 &&
      (r->reaction_case == REVERSED_TRAPEZOID || r->reaction_case == REVERSED_TRIANGLE))
    r->reaction_case = UNIFORM;
  r->reaction_eccentricity = e;
  const bool finite = compute_reaction(r, t, b, d, e);
  if (!finite) {
    r->half_effective_width = r->effective_pressure = r->effective_width = 0.0;
  }
  // A reaction that is negative somewhere, or that has no finite value,
  // means the resultant lies outside the base: the wall does not stand on
  // it. Nor does it with a vertical total of 0 or less (the wall floats, or
  // an uplift exceeds its weight), whatever sign p1 takes: a negative V over
  // a negative d gives a triangle of positive p1 on a negative width 3d. Its
  // toe check fails, its bearing check is cancelled, and the variant counts
  // as not computed.
  const bool stands = t.v > 0.0 && finite && r->p1 >= 0.0 && r->p2 >= 0.0;
  r->valid = stands ? 1 : 0;
  write_reaction_entries(page_list, r, t, stands);
  if (!stands) {
    show_message_box("error",
                     "壁体底面における地盤反力値がマイナスになりました。    \n"
                     "支持力検討、地盤反力図の帳票作成をキャンセルします。  ");
    return -1;
  }
  r->inclination = round_to_unit(std::atan(t.h / t.v) * 180.0 / PI, 0.1, ROUND_NEAREST_EVEN);
  if (g_ground_section_count > 0) check_bearing_by_ground_type(page_list, base, r, variant);
  return 0;
}
