/*
 * Gathers the values of the L-shaped block side file into g_l_block_side_data, case by case, then
 * writes them to a ".KL2" file. The driver resets the data first. It then calls
 * collect_l_block_pressures once per case slot with the bearing pair of that case. Each call
 * stores the reaction, the earth-pressure and residual-water rows of the last check point in use,
 * and, for the recession slot only, the wave and uplift values. write_l_block_file then finds the
 * back top level and writes the run's levels, surcharge, unit weights and block sizes, followed by
 * the gathered rows.
 */
#include "calc/l_block_side_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calc/side_file_reaction.h"
#include "calc/side_file_stem.h"
#include "model/block_outline.h"
#include "model/blocks_in_use.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "model/wall_base_level.h"
#include "earth_pressure/pressure_layers.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

// Shared by the collectors and the writer. It keeps its values between cases until
// reset_l_block_side_data clears it.
LBlockSideData g_l_block_side_data;

namespace {

constexpr const char* L_BLOCK_SUFFIX = ".KL2";
constexpr const char* L_BLOCK_FILE_DESCRIPTION = "Ｌ型用ファイル";

// Layers thinner than this and wave pressures closer than this are the same.
constexpr double LEVEL_TOLERANCE = 0.0001;
// Where the back face of the L-shaped blocks starts its search, and the
// back top level when no other block reaches the back face.
constexpr double NO_BACK_FACE_X = -999.999;
// Lies below any real level, so it is written unchanged when no vertex of another block lies on
// the back face.
constexpr double NO_BACK_TOP_LEVEL = -9999.999;
// Recession R.W.L. rules from which the residual water stands on L.W.L.
constexpr int RWL_RULE_FROM_LWL = 2;
// The inclined front wall of an L-shaped block.
constexpr int INCLINED_FRONT_WALL_SHAPE = 3;

// Rounds to 0.001 with ROUND_NEAREST_EVEN: 1.23456 gives 1.235.
double rnd(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

// ---- Gathering a case -----------------------------------------------------

// The factor that turns the earth-pressure intensity of layer j into its
// horizontal part.
double horizontal_factor(const EarthPressureWork& work, const BackfillSoil& soil, int j) {
  // A non-zero mode writes the intensities unchanged, with no horizontal factor.
  if (g_earth_pressure_component_mode != 0) return 1.0;
  // Selects the seismic column of delta for the seismic condition, otherwise the ordinary column.
  const int s = g_seismic_case == CONDITION_SEISMIC ? 1 : 0;
  // The factor is the cosine of the wall angle plus delta, in degrees, rounded: 0 plus 15 degrees
  // gives 0.966.
  return rnd(std::cos(degrees_to_radians(work.wall_angle[j] + soil.delta[j][s])));
}

// Reads only check point `last`. Each interval gives two rows, a top and a bottom, and an interval
// thinner than the tolerance is skipped. Example: levels 3.0, 3.0, 1.0 skip the first interval and
// give two rows for the second.
void collect_earth_pressure_rows(LBlockSideData& data, int slot, int last) {
  const CheckPoint& point = g_check_points[last];
  const EarthPressureWork& work = g_earth_pressure_work[last];
  const int points = std::clamp(point.pressure_point_count, 0, MAX_PREPARED_PRESSURE_POINTS);
  int rows = 0;
  auto add_row = [&](double level, double value) {
    data.pressure_level[slot][rows] = level;
    data.pressure_value[slot][rows] = value;
    ++rows;
  };
  for (int j = 0; j + 1 < points; ++j) {
    const double top = point.pressure_point_level[j];
    const double bottom = point.pressure_point_level[j + 1];
    if (std::fabs(top - bottom) < LEVEL_TOLERANCE) continue;
    const double f = horizontal_factor(work, point.soil, j);
    add_row(top, rnd(f * work.intensity[j][0]));
    add_row(bottom, rnd(f * work.intensity[j][1]));
  }
  data.pressure_count[slot] = rows;
}

// The water level in front of the wall that the residual water pressure
// stands on.
double front_water_level() {
  // Rules 0 and 1 build the R.W.L. from the design tide (see set_recession_rwl), so only then does
  // the water stand on that tide; in every other case it stands on L.W.L.
  if (!g_recession_pass || g_recession_rwl_rule >= RWL_RULE_FROM_LWL) return g_lwl;
  return g_recession_conditions.tide_level[g_recession_case];
}

void collect_residual_water(LBlockSideData& data, int slot, double check_point_level) {
  const double front = front_water_level();
  const double rwl = g_rwl;
  data.water_count[slot] = 0;
  // No rows are written when the R.W.L., after rounding, is not above the front water level, or
  // when it is at or below the check point.
  if (rnd(rwl - front) <= 0.0 || rwl <= check_point_level) return;
  // Example: R.W.L. 1.5, front water 0.5 and check point 0.0 give a bottom of 0.5 and a pressure
  // of the unit weight times 1.0.
  const double bottom = front <= check_point_level ? check_point_level : front;
  data.water_level[slot][0] = rwl;
  data.water_pressure[slot][0] = 0.0;
  data.water_level[slot][1] = bottom;
  data.water_pressure[slot][1] = rnd(g_water_unit_weight * (rwl - bottom));
  data.water_count[slot] = 2;
}

// The points of the negative wave pressure down to the check point; a
// segment top that continues the segment above is that segment's bottom.
void collect_wave_points(LBlockSideData& data, const RecessionProfile& profile) {
  const int segments = std::clamp(profile.segments_above, 0, MAX_RECESSION_SEGMENTS);
  int count = 0;
  for (int j = 0; j < segments; ++j) {
    // Continuity is judged by pressure. If segment 0 runs 0 to -5 and segment 1 starts at -5, only
    // segment 1's bottom is added, so the two segments give three points.
    const bool continues = j > 0 && std::fabs(profile.segment_pressure[j][0] -
                                              profile.segment_pressure[j - 1][1]) < LEVEL_TOLERANCE;
    for (int end = continues ? 1 : 0; end < 2; ++end) {
      data.wave_level[count] = profile.segment_level[j][end];
      data.wave_pressure[count] = profile.segment_pressure[j][end];
      ++count;
    }
  }
  data.wave_count = count;
}

// The L-shaped block of the file: the first one in use.
int side_file_l_block() { return first_block_in_use(BLOCK_L_SHAPED); }

// The L-shaped block under the uplift of check point `last`: the first one
// that stands on it, else the block of the file.
int uplift_l_block(int last) {
  // Scans every slot in order and returns the first match, whether or not is_block_in_use reports
  // it.
  for (int slot = 0; slot < MAX_BLOCKS; ++slot)
    if (g_blocks[slot].kind == BLOCK_L_SHAPED && block_stands_on(g_check_points[last], slot))
      return slot;
  return side_file_l_block();
}

double first_outline_x(int slot) {
  // Returns 0 when there is no block or when it has no vertices.
  if (slot < 0) return 0.0;
  int first = 0;
  int end = 0;
  get_block_vertex_range(slot, &first, &end);
  if (first >= end) return 0.0;
  double x = 0.0;
  double y = 0.0;
  get_block_vertex(slot, first, &x, &y);
  return x;
}

void collect_recession_values(LBlockSideData& data, int last) {
  const RecessionProfile& profile = g_recession_profile[last];
  collect_wave_points(data, profile);
  data.uplift_count = 1;
  data.uplift_intensity = profile.uplift_intensity;
  // The width is the distance between the block's first outline vertex x and the uplift toe point
  // x[0] of the last check point.
  data.uplift_width =
      std::fabs(first_outline_x(uplift_l_block(last)) - g_uplift_toe_points[last].x[0]);
  const int r = g_recession_case;
  // Each off flag is written as a code one greater than the flag: 0 becomes 1.
  data.uplift_code = static_cast<long long>(g_recession_conditions.uplift_off[r]) + 1;
  data.residual_water_code = static_cast<long long>(g_recession_conditions.residual_water_off[r]) + 1;
  // The name is cut to TIDE_NAME_LENGTH characters, and snprintf also keeps it within the buffer.
  std::snprintf(data.tide_name, sizeof data.tide_name, "%.*s", TIDE_NAME_LENGTH,
                g_recession_conditions.tide_name[r]);
  data.tide_level = g_recession_conditions.tide_level[r];
}

// ---- The file -------------------------------------------------------------

void write_block_sizes(std::FILE* file, const WallBlock& block) {
  // The shape code comes first, then five lines of dimensions. Shape 3 writes only d[12] on the
  // third line, zeros on the fourth, and d[6], d[2] on the fifth. Other shapes write d[6], d[2],
  // d[12] and d[7], d[3], d[13], then a zero pair.
  const double* d = block.l_block.dimensions;
  std::fprintf(file, "%d\n", block.shape_code);
  write_three_values(file, d[4], d[0], d[8]);
  write_three_values(file, d[5], d[1], d[9]);
  if (block.shape_code == INCLINED_FRONT_WALL_SHAPE) {
    std::fprintf(file, "0.000,0.000,%1.3f\n", d[12]);
    std::fputs("0.000,0.000,0.000\n", file);
    std::fprintf(file, "%1.3f,%1.3f\n", d[6], d[2]);
  } else {
    write_three_values(file, d[6], d[2], d[12]);
    write_three_values(file, d[7], d[3], d[13]);
    std::fputs("0.000,0.000\n", file);
  }
}

void write_case_points(std::FILE* file, int count, const double* level, const double* value) {
  std::fprintf(file, "%d\n", count);
  for (int i = 0; i < count; ++i) std::fprintf(file, "%1.3f,%1.3f\n", level[i], value[i]);
}

void write_gathered_rows(std::FILE* file, const LBlockSideData& data) {
  const int ordinary = L_BLOCK_LWL_ORDINARY;
  const int seismic = L_BLOCK_LWL_SEISMIC;
  const int recession = L_BLOCK_RECESSION;
  // The ordinary row count governs, and the seismic value of the same row index is written beside
  // each ordinary row.
  std::fprintf(file, "%d\n", data.pressure_count[ordinary]);
  for (int i = 0; i < data.pressure_count[ordinary]; ++i)
    write_three_values(file, data.pressure_level[ordinary][i], data.pressure_value[ordinary][i],
                data.pressure_value[seismic][i]);
  write_case_points(file, data.pressure_count[recession], data.pressure_level[recession],
                    data.pressure_value[recession]);
  write_case_points(file, data.water_count[ordinary], data.water_level[ordinary],
                    data.water_pressure[ordinary]);
  write_case_points(file, data.water_count[recession], data.water_level[recession],
                    data.water_pressure[recession]);
  // One line per case slot, in slot order: p1, p2 and the reaction width.
  for (const double* reaction : data.reaction) write_three_values(file, reaction[0], reaction[1], reaction[2]);
  write_case_points(file, data.wave_count, data.wave_level, data.wave_pressure);
  std::fprintf(file, "%d\n", data.uplift_count);
  // Each of the uplift_count lines repeats the same width and intensity.
  for (int i = 0; i < data.uplift_count; ++i)
    std::fprintf(file, "%1.3f,%1.3f\n", data.uplift_width, data.uplift_intensity);
  std::fprintf(file, "%lld,%lld\n", data.uplift_code, data.residual_water_code);
  std::fprintf(file, "%s\n", data.tide_name);
  std::fprintf(file, "%1.3f\n", data.tide_level);
}

}  // namespace

void reset_l_block_side_data() { g_l_block_side_data = LBlockSideData{}; }

int collect_l_block_pressures(int slot, BearingResult* bearing_pair) {
  // A slot out of range changes nothing. The reaction is stored before any check point is needed,
  // so it is kept even when no check point is in use.
  if (slot < 0 || slot >= L_BLOCK_CASES) return 0;
  LBlockSideData& data = g_l_block_side_data;
  // Only the record that side_file_reaction gives for bearing_pair[0] is read; bearing_pair[1] is
  // not consulted here.
  const BearingResult& without_surcharge = side_file_reaction(bearing_pair[0]);
  data.reaction[slot][0] = without_surcharge.p1;
  data.reaction[slot][1] = without_surcharge.p2;
  data.reaction[slot][2] = without_surcharge.reaction_width;
  // The last check point in use, capped at the array size; a count of 0 gives -1 and the function
  // returns with only the reaction stored.
  const int last = std::min(g_check_point_count, MAX_CHECK_POINTS) - 1;
  if (last < 0) return 0;
  collect_earth_pressure_rows(data, slot, last);
  collect_residual_water(data, slot, g_check_points[last].level);
  // Wave, uplift and tide values are gathered only for the recession slot; the other slots leave
  // them as they were.
  if (slot == L_BLOCK_RECESSION) collect_recession_values(data, last);
  return 0;
}

// Runs two passes over the in-use blocks. The first takes the largest x of any L-shaped block
// vertex as the back face. The second takes the highest y among the other blocks' vertices within
// tolerance of that x. With no L-shaped block, the back face stays at its sentinel and the back
// top level usually keeps its own.
int find_l_block_extents() {
  double back_face_x = NO_BACK_FACE_X;
  double back_top = NO_BACK_TOP_LEVEL;
  auto for_each_vertex = [](bool l_blocks, auto visit) {
    for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
      if (!is_block_in_use(slot) || (g_blocks[slot].kind == BLOCK_L_SHAPED) != l_blocks) continue;
      int first = 0;
      int end = 0;
      get_block_vertex_range(slot, &first, &end);
      for (int k = first; k < end; ++k) {
        double x = 0.0;
        double y = 0.0;
        get_block_vertex(slot, k, &x, &y);
        visit(x, y);
      }
    }
  };
  for_each_vertex(true, [&](double x, double) { back_face_x = std::max(back_face_x, x); });
  for_each_vertex(false, [&](double x, double y) {
    if (std::fabs(x - back_face_x) < LEVEL_TOLERANCE && y > back_top) back_top = y;
  });
  g_l_block_side_data.back_top_level = back_top;
  return 0;
}

int write_l_block_file() {
  find_l_block_extents();
  const LBlockSideData& data = g_l_block_side_data;
  // Value-initialized, so with no L-shaped block in use the file gets a shape code of 0 and zero
  // dimensions.
  static const WallBlock NO_BLOCK{};
  const int slot = side_file_l_block();
  const WallBlock& block = slot < 0 ? NO_BLOCK : g_blocks[slot];

  std::FILE* file = create_side_file(L_BLOCK_SUFFIX, L_BLOCK_FILE_DESCRIPTION);
  std::fprintf(file, "%s\n", g_project_name);
  std::fprintf(file, "%d\n", g_design_standard);
  write_three_values(file, g_wall_crest_level, g_wall_base_level, data.back_top_level);
  // Writes g_saved_rwl rather than g_rwl, which a recession case overwrites.
  write_three_values(file, g_hwl, g_lwl, g_saved_rwl);
  if (g_l_block_file_surcharge == 1) {
    // The surcharge of zone 0 in the L.W.L. ordinary and seismic and the
    // H.W.L. ordinary case.
    const double* zone = g_surcharge_zones.intensity[0];
    write_three_values(file, zone[SURCHARGE_LWL_ORDINARY], zone[SURCHARGE_LWL_SEISMIC],
                zone[SURCHARGE_HWL_ORDINARY]);
  } else {
    std::fputs("0.000,0.000,0.000\n", file);
  }
  // The single-material backfill: its layer 0.
  write_three_values(file, g_water_unit_weight, g_backfill_soil.unit_weight[0][0],
              g_backfill_soil.unit_weight[0][1]);
  write_block_sizes(file, block);
  write_gathered_rows(file, data);
  std::fprintf(file, "%d\n", block.l_block.cells_across);
  // The last value is dimensions[9] plus cell_width_along[1].
  std::fprintf(file, "%1.3f\n", block.l_block.dimensions[9] + block.l_block.cell_width_along[1]);
  // The close status is not checked; the function always returns 0.
  std::fclose(file);
  return 0;
}
