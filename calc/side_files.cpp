/*
 * Writes the deep-mixing and caisson side files, each created by create_side_file from the DT_PATH
 * stem plus a suffix. The deep-mixing file is one eight-value line per entry of
 * g_deep_mixing_records. The caisson file is a fixed opening, the project name, the design
 * standard and the water levels, then the block body from write_caisson_body, the floating result
 * and one line per caisson bearing entry. Every value comes from globals read at call time, and
 * none is changed.
 */
#include "calc/side_files.h"

#include <algorithm>
#include <cstdio>

#include "calc/driver_settings.h"
#include "calc/side_file_stem.h"
#include "model/blocks_in_use.h"
#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/result_records.h"

namespace {

constexpr const char* DEEP_MIXING_SUFFIX = ".SIN";
constexpr const char* DEEP_MIXING_FILE_DESCRIPTION = "深層混合システム用ファイル";
constexpr const char* CAISSON_SUFFIX = ".KSN";
constexpr const char* CAISSON_FILE_DESCRIPTION = "ケーソン細部設計用ファイル";

// "count" then ",width" for each cell of the direction.
void write_cells(std::FILE* file, int count, const double (&widths)[MAX_CELLS_PER_DIRECTION]) {
  std::fprintf(file, "%d", count);
  // Only the widths the array holds are written, while the count line shows the value as given:
  // with 10 slots, a count of 12 prints 12 and then ten widths, and a negative count prints no
  // widths at all.
  for (int i = 0; i < std::clamp(count, 0, MAX_CELLS_PER_DIRECTION); ++i)
    std::fprintf(file, ",%1.3f", widths[i]);
  std::fputs("\n", file);
}

void write_caisson_body(std::FILE* file, const WallBlock& caisson) {
  const BoxLayout& box = caisson.box;
  const double* d = box.dimensions;
  std::fprintf(file, "%d,%1.3f,%1.3f\n", caisson.shape_code, caisson.unit_weight[0],
               caisson.unit_weight[1]);
  write_three_values(file, d[4], d[6], d[7]);
  write_three_values(file, d[8], d[9], d[10]);
  // The crest level on this line is the global wall crest level, not a value of the block.
  std::fprintf(file, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", g_wall_crest_level, d[0], caisson.origin_y,
               d[1], d[12]);
  write_three_values(file, d[5], d[2], d[14]);
  write_cells(file, box.cells_across, box.cell_width_across);
  write_cells(file, box.cells_along, box.cell_width_along);
  std::fprintf(file, "%d\n", box.part_count);
  // Fill parts are clamped to MAX_FILL_PARTS in the same way the cells are.
  for (int i = 0; i < std::clamp<int>(box.part_count, 0, MAX_FILL_PARTS); ++i) {
    // The %.* precision stops each name at FILL_PART_NAME_SIZE − 1 bytes, even when a stored name
    // fills its buffer without a terminator.
    std::fprintf(file, "%.*s\n", FILL_PART_NAME_SIZE - 1, box.part_names[i]);
    std::fprintf(file, "%1.3f,%1.3f,%1.3f,%1.3f\n", box.part_values[0][i], box.part_values[1][i],
                 box.part_values[2][i], box.part_values[3][i]);
  }
}

}  // namespace

int write_deep_mixing_file() {
  std::FILE* file = create_side_file(DEEP_MIXING_SUFFIX, DEEP_MIXING_FILE_DESCRIPTION);
  for (const DeepMixingRecord& r : g_deep_mixing_records)
    std::fprintf(file, "%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f\n", r.x, r.level, r.b,
                 r.theta, r.p1, r.gamma_a_sub, r.dynamic_force, r.dynamic_arm);
  std::fclose(file);
  return 0;
}

int write_caisson_detail_file() {
  // Returns before DT_PATH is read, so no caisson file is created at all.
  if (g_caisson_used == 0) return -1;
  const int slot = first_block_in_use(BLOCK_CAISSON);
  static const WallBlock NO_BLOCK{};
  // If the flag is set but no slot holds a caisson, a value-initialized block is written, so the
  // line layout of the file stays the same.
  const WallBlock& caisson = slot < 0 ? NO_BLOCK : g_blocks[slot];
  std::FILE* file = create_side_file(CAISSON_SUFFIX, CAISSON_FILE_DESCRIPTION);
  std::fputs("#1\n0\n", file);
  std::fprintf(file, "%s\n", g_project_name);
  std::fprintf(file, "%d\n", g_design_standard);
  write_three_values(file, g_hwl, g_lwl, g_saved_rwl);
  write_caisson_body(file, caisson);
  std::fprintf(file, "%1.3f\n", g_floating_result.immersion_depth);
  std::fprintf(file, "%1.3f,%1.3f\n", g_floating_result.ballast_height,
               g_floating_result.ballast_unit_weight);
  for (const CaissonBearingValues& bearing : g_caisson_detail_bearing)
    std::fprintf(file, "%1.3f,%1.3f,%1.3f,%d\n", bearing.p1, bearing.p2, bearing.b,
                 bearing.reaction_case);
  std::fclose(file);
  return 0;
}
