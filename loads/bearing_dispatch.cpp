/*
 * Runs the bearing checks of the base once its reaction is known. It records the load inclination
 * and writes an introductory page naming the kinds of ground present. It then sends each ground
 * section, by its type, through one bottom-reaction step and one or more bearing checks.
 * compute_base_reaction calls check_bearing_by_ground_type only when the wall stands and at least
 * one ground section exists. The route taken for each section is kept in equivalent_route[i].
 */
#include "loads/bearing_dispatch.h"

#include <cmath>

#include "loads/clay_bearing.h"
#include "loads/equivalent_reaction.h"
#include "loads/mound_spread.h"
#include "loads/sand_bearing.h"
#include "loads/scp_bearing.h"
#include "loads/second_layer_reaction.h"
#include "loads/section_letter.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "report/page_list.h"
#include "run/bearing_result.h"
#include "run/work_areas.h"

namespace {

constexpr double PI = 3.141592653589793;

// Tests every ground section with the given predicate and stops at the first match.
bool kind_occurs(bool (*kind)(int)) {
  for (int i = 0; i < g_ground_section_count; ++i)
    if (kind(g_ground_sections[i].ground_type)) return true;
  return false;
}

// The introduction: the kinds of ground that occur, each with its letter.
void write_introduction(std::FILE* list) {
  const bool sand = kind_occurs(has_sandy_layer), clay = kind_occurs(has_clay_layer);
  const bool improved = kind_occurs(is_improved_ground);
  const int kinds = (sand ? 1 : 0) + (clay ? 1 : 0) + (improved ? 1 : 0);
  write_page_entry_with_drawing(list, true, "GVR_JBK0.PFM", "GVR_JBK0.PZK");
  // The flag passed with the second page is true when no kind or exactly two kinds occur.
  write_page_entry(list, kinds == 0 || kinds == 2, "GVR_JBK1.PFM");
  // Letters follow the order sand, clay, improved; with only clay and improved present, those two
  // get a) and b).
  char letter = 'a';
  if (sand) {
    write_page_entry(list, false, "GVR_JBK2.PFM");
    write_field_line(list, 0, "%c) ", letter++);
  }
  if (clay) {
    // Design standard 1 selects different clay and improved-ground pages.
    write_page_entry(list, false, g_design_standard == 1 ? "GVR_JBK5.PFM" : "GVR_JBK3.PFM");
    write_field_line(list, 0, "%c) ", letter++);
  }
  if (improved) {
    write_page_entry(list, false, g_design_standard == 1 ? "GVR_JBK6.PFM" : "GVR_JBK4.PFM");
    write_field_line(list, 0, "%c) ", letter);
  }
}

const char* type_line(int type) {
  switch (type) {
    case GROUND_SAND: return "（砂質土）";
    case GROUND_SAND_OVER_CLAY: return "（砂質土＋粘性土）";
    case GROUND_CLAY: return "（粘性土）";
    case GROUND_SAND_OVER_SCP: return "（砂質土＋改良地盤）";
    // Any other type, GROUND_SCP included, is printed as improved ground.
    default: return "（改良地盤）";
  }
}

// Sand and clay sections take the spread route under the port, fishing-port
// and road-and-river standards, the equivalent route otherwise.
bool spread_route_standard() { return g_design_standard >= 1 && g_design_standard <= 3; }

void compute_second_layer_reaction(std::FILE* list, int cp, int i, BearingResult* r, int variant) {
  // Mode 0 takes the from_first routine, any other mode the from_base routine.
  if (g_second_layer_reaction_mode == 0)
    compute_second_layer_reaction_from_first(list, cp, i, r, variant);
  else
    compute_second_layer_reaction_from_base(list, cp, i, r, variant);
}

void check_section(std::FILE* list, int cp, int i, BearingResult* r, int variant) {
  const int type = g_ground_sections[i].ground_type;
  write_page_entry(list, true, "GVR_JBS7.PFM");
  write_field_line(list, 0, "%s断面", section_letter(i));
  write_field_line(list, 1, "%s", type_line(type));
  // Example: a sand section under a standard outside 1 to 3 takes the equivalent route with a
  // final check argument of 1. Under standard 2 the same section takes the mound route with 0.
  if ((type == GROUND_SAND || type == GROUND_CLAY) && !spread_route_standard()) {
    r->equivalent_route[i] = 1;
    compute_equivalent_bottom_reaction(list, cp, i, r, variant);
    if (type == GROUND_SAND)
      check_sand_bearing(list, cp, i, r, variant, 1);
    else
      check_clay_bearing(list, cp, i, r, variant, 1);
    return;
  }
  r->equivalent_route[i] = 0;
  compute_mound_bottom_reaction(list, cp, i, r, variant);
  switch (type) {
    case GROUND_SAND:
      check_sand_bearing(list, cp, i, r, variant, 0);
      break;
    // The two-layer types check the upper sand first, then compute the second-layer reaction, and
    // only then check the lower layer.
    case GROUND_SAND_OVER_CLAY:
      check_sand_bearing(list, cp, i, r, variant, 0);
      compute_second_layer_reaction(list, cp, i, r, variant);
      check_clay_bearing(list, cp, i, r, variant, 0);
      break;
    case GROUND_CLAY:
      check_clay_bearing(list, cp, i, r, variant, 0);
      break;
    case GROUND_SAND_OVER_SCP:
      check_sand_bearing(list, cp, i, r, variant, 0);
      compute_second_layer_reaction(list, cp, i, r, variant);
      check_scp_bearing(list, cp, i, r, variant);
      break;
    default:  // GROUND_SCP
      check_scp_bearing(list, cp, i, r, variant);
      break;
  }
}

}  // namespace

int check_bearing_by_ground_type(std::FILE* page_list, int check_point, BearingResult* result,
                                 int variant) {
  const CheckPointForces& f = g_check_point_forces[check_point];
  const double v = variant == 1 ? f.v_with : f.v_without;
  const double h = variant == 1 ? f.h_with : f.h_without;
  // When called from compute_base_reaction, V is above 0, so h / v is finite. This recomputes the
  // same inclination from the same variant totals.
  result->inclination = round_to_unit(std::atan(h / v) * 180.0 / PI, 0.1, ROUND_NEAREST_EVEN);
  write_introduction(page_list);
  // The loop stops at MAX_GROUND_SECTIONS even when the count is larger. Types outside GROUND_SAND
  // to GROUND_SCP are skipped without a page.
  for (int i = 0; i < g_ground_section_count && i < MAX_GROUND_SECTIONS; ++i) {
    const int type = g_ground_sections[i].ground_type;
    if (type >= GROUND_SAND && type <= GROUND_SCP) check_section(page_list, check_point, i, result, variant);
  }
  return 0;
}
