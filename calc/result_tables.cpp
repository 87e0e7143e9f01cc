/*
 * Writes two comma-separated tables for the case just computed. The result table holds stability
 * per check point and bearing per design section. The base-reaction table holds the loads and
 * reaction of each surcharge variant. Each writer opens its file on each call, writes the header
 * only when append is 0, adds the case block, and closes the file before returning. Both read the
 * check points, stability results, safety factors and ground sections from run globals, together
 * with the bearing pair passed in: [0] is the variant without wall surcharge and [1] the variant
 * with it.
 */
#include "calc/result_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/case_tide_label.h"
#include "model/design_model.h"
#include "model/output_file.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

// The design standard from which the overturning check is made on the
// eccentricity.
constexpr int ECCENTRICITY_STANDARD = 3;

// Reaction cases (BearingResult::reaction_case).
constexpr int REACTION_UNIFORM = 2;
constexpr int REACTION_REVERSED_TRAPEZOID = 3;
constexpr int REACTION_REVERSED_TRIANGLE = 4;

std::FILE* open_table(const char* name, int append) {
  // append 0 opens with "wt" and any other value with "at", which adds to the end.
  return create_output_file(name, append == 0 ? "wt" : "at");
}

// The design standard as the tables state it, counted from 0; computed
// wide, so that no value read for the standard overflows.
long long design_standard_from_zero() { return static_cast<long long>(g_design_standard) - 1; }

// Required factors are those of the condition of the case; the
// wave-recession cases take the ordinary ones.
int required_condition() { return g_seismic_case == CONDITION_SEISMIC ? 1 : 0; }

int design_section_count() { return std::clamp(g_ground_section_count, 0, MAX_GROUND_SECTIONS); }

int check_points_in_use() { return std::clamp(g_check_point_count, 0, MAX_CHECK_POINTS); }

// The last check point in use, where the wall base stands; -1 when there is
// none (its values are then printed as zeros).
int last_check_point() { return check_points_in_use() - 1; }

// The level of the wall base, or 0.0 with no check point.
double base_level() {
  const int last = last_check_point();
  return last < 0 ? 0.0 : g_check_points[last].level;
}

// ---- GVRRES.CSV -----------------------------------------------------------

void write_result_header(std::FILE* file) {
  // The counts are printed as read, unclamped, followed by the standard counted from 0, both
  // wall-surcharge flags and the quoted data name.
  std::fprintf(file, "%4d,%4d,%4lld,%4d,%4d,\"%s\"\n", g_check_point_count,
               g_ground_section_count, design_standard_from_zero(), g_wall_surcharge_flags[0],
               g_wall_surcharge_flags[1], g_data_name);
}

void write_check_point_stability(std::FILE* file, int point) {
  const StabilityResult& stability = g_stability_results[point];
  const int s = required_condition();
  // Each check point gets two lines, variant 0 then variant 1, whether or not variant 1 was
  // computed.
  for (int v = 0; v < 2; ++v) {
    // Standards below 3 give the overturning safety and its required factor. From standard 3 on,
    // the line gives the allowable eccentricity and |e| instead.
    if (g_design_standard < ECCENTRICITY_STANDARD) {
      std::fprintf(file, "%8.3f,%8.3f,%8.3f,%8.3f\n", stability.sliding_safety[v],
                   g_safety_factors.sliding[s], stability.overturning_safety[v],
                   g_safety_factors.overturning[s]);
    } else {
      std::fprintf(file, "%8.3f,%8.3f,%8.3f,%8.3f\n", stability.sliding_safety[v],
                   g_safety_factors.sliding[s], stability.allowable_eccentricity[v],
                   std::fabs(stability.eccentricity[v]));
    }
  }
}

// The bearing line of design section k for one surcharge variant, led by
// the code of its ground type; a section of another type has none.
void write_section_bearing(std::FILE* file, int k, const BearingResult& bearing) {
  const GroundSection& section = g_ground_sections[k];
  const double first_layer_level = base_level() - section.ds[0];
  const double second_layer_level = first_layer_level - section.dn[0];
  const double sand_qa = bearing.allowable_sand[k];
  const double second_qa = bearing.allowable_clay[k];
  const double p1_first = bearing.spread_p1[k];
  const double p1_second = bearing.layer2_p1[k];
  // Each line holds the type code and three triples of level, qa and P1: one for sand, one for
  // clay and one for SCP, with zeros in the unused triples. Example: sand over clay with a base at
  // -10.000, ds = 2.000 and dn = 3.000 gives -12.000 and -15.000.
  switch (section.ground_type) {
    case GROUND_SAND:
      std::fprintf(file,
                   "0,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000\n",
                   first_layer_level, sand_qa, p1_first);
      break;
    case GROUND_SAND_OVER_CLAY:
      std::fprintf(file, "1,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000\n",
                   first_layer_level, sand_qa, p1_first, second_layer_level, second_qa,
                   p1_second);
      break;
    case GROUND_CLAY:
      // Clay alone has its face dn below the base, with no sand layer above.
      std::fprintf(file, "2,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000\n",
                   base_level() - section.dn[0], second_qa, p1_second);
      break;
    case GROUND_SAND_OVER_SCP:
      std::fprintf(file, "3,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f\n",
                   first_layer_level, sand_qa, p1_first, second_layer_level, second_qa,
                   p1_second);
      break;
    case GROUND_SCP:
      std::fprintf(file,
                   "4,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f\n",
                   first_layer_level, second_qa, p1_first);
      break;
    // Other ground types write no line.
    default:
      break;
  }
}

void write_result_block(std::FILE* file, const BearingResult* bearing_pair) {
  const int points = check_points_in_use();
  // The case block starts with its number, tide level and label, then one line per check point
  // with x, level and the two page flags.
  std::fprintf(file, "%d\n", case_number());
  std::fprintf(file, "%8.3f\n", case_tide_level());
  std::fprintf(file, "%s\n", case_tide_label(true).c_str());
  for (int p = 0; p < points; ++p) {
    const StabilityResult& stability = g_stability_results[p];
    std::fprintf(file, "%8.3f,%8.3f,%4d,%4d\n", g_check_points[p].x, g_check_points[p].level,
                 stability.page_flags[0], stability.page_flags[1]);
  }
  for (int p = 0; p < points; ++p) write_check_point_stability(file, p);
  // After the validity pair comes the base line of variant 0, always, and that of variant 1 only
  // when its valid is 1.
  std::fprintf(file, "%d,%d\n", bearing_pair[0].valid, bearing_pair[1].valid);
  const double toe_pressure = g_safety_factors.allowable_toe_pressure[required_condition()];
  std::fprintf(file, "%8.3f,%8.3f,%8.3f\n", base_level(), bearing_pair[0].p1, toe_pressure);
  if (bearing_pair[1].valid == 1)
    std::fprintf(file, "%8.3f,%8.3f,%8.3f\n", base_level(), bearing_pair[1].p1, toe_pressure);
  // Sections form the outer loop and variants the inner one, giving A0, A1, B0, B1. A variant with
  // valid 0 adds no line.
  for (int k = 0; k < design_section_count(); ++k)
    for (int v = 0; v < 2; ++v)
      if (bearing_pair[v].valid != 0) write_section_bearing(file, k, bearing_pair[v]);
}

// ---- GVRHSK.CSV -----------------------------------------------------------

// The cases the run plans to compute: the case flags set, and the first
// three design tides switched on when the wave-recession check is.
int planned_case_count() {
  // Example: four case flags set and the recession check on, with two of the first tides enabled,
  // gives 6.
  int count = 0;
  for (const auto& tide : g_case_flags)
    for (int flag : tide) count += flag == 1 ? 1 : 0;
  if (g_recession_conditions.enabled == 1)
    for (int r = 0; r < COMPUTED_RECESSION_TIDES; ++r)
      count += g_recession_conditions.tide_enabled[r] == 1 ? 1 : 0;
  return count;
}

void write_base_reaction_header(std::FILE* file) {
  std::fputs("Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ\n", file);
  // A count of 0 sections is reported as 1.
  const int sections = g_ground_section_count == 0 ? 1 : g_ground_section_count;
  const int* date = g_run_date_time;
  std::fprintf(file, "%4lld,%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,\"%s\"\n",
               design_standard_from_zero(), planned_case_count(), sections, date[0], date[1],
               date[2], date[3], date[4], date[5], g_data_name);
}

// Where the resultant acts, by the reaction case: its distance from the
// toe, the reversed distance, or the middle of a uniform reaction.
double reaction_x(const BearingResult& bearing) {
  switch (bearing.reaction_case) {
    // Example: a uniform reaction over a width of 6.000 acts at 3.000.
    case REACTION_UNIFORM:
      return bearing.reaction_width / 2.0;
    case REACTION_REVERSED_TRAPEZOID:
    case REACTION_REVERSED_TRIANGLE:
      return bearing.reversed_distance;
    default:
      return bearing.resultant_distance;
  }
}

void write_base_reaction_variant(std::FILE* file, int v, const BearingResult& bearing) {
  // A variant's first line holds the case, variant, validity, tide level and short label. It is
  // written for both variants, even an invalid one.
  std::fprintf(file, "%d,%d,%d,%1.3f,%s\n", case_number(), v, bearing.valid, case_tide_level(),
               case_tide_label(false).c_str());
  double total_v = 0.0;
  double total_h = 0.0;
  double base_width = 0.0;
  const int last = last_check_point();
  // Without a check point, V, H and the base width stay 0.000.
  if (last >= 0) {
    const CheckPointForces& forces = g_check_point_forces[last];
    total_v = v == 0 ? forces.v_without : forces.v_with;
    total_h = v == 0 ? forces.h_without : forces.h_with;
    base_width = g_stability_results[last].base_width[v];
  }
  // The bearing values are printed as they stand, also for an invalid variant.
  std::fprintf(file, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,0,0,0,45\n", total_v,
               total_h, base_width, bearing.reaction_width, reaction_x(bearing),
               bearing.eccentricity, bearing.p1, bearing.p2,
               g_safety_factors.eccentric_inclined_load[required_condition()]);
}

}  // namespace

int write_result_csv(int append, BearingResult* bearing_pair) {
  std::FILE* file = open_table(RESULT_TABLE_FILE, append);
  // The header is written only with append 0.
  if (append == 0) write_result_header(file);
  write_result_block(file, bearing_pair);
  std::fclose(file);
  return 0;
}

int write_base_reaction_csv(int append, BearingResult* bearing_pair) {
  std::FILE* file = open_table(BASE_REACTION_TABLE_FILE, append);
  if (append == 0) write_base_reaction_header(file);
  // Each call writes both variants in order.
  for (int v = 0; v < 2; ++v) write_base_reaction_variant(file, v, bearing_pair[v]);
  std::fclose(file);
  return 0;
}
