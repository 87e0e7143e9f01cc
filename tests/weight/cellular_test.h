#pragma once

#include <cstdio>

#include "model/design_model.h"
#include "model/wall_blocks.h"
#include "tests/weight/weight_step_test.h"

// The cellular block CELL of the weight tests in slot 0 (letter A, "セル"):
// shape code 5 (no footing), 2 × 2 cells of 2.1 both ways, Hc 3.0, Bb 5.0,
// tw 0.3, tp 0.2, Lc 5.0, te 0.3, tq 0.2, kv 0.15, γ 22.6, γ' 12.5, origin
// (0, −2.0); one fill layer "中詰石" 3.0 m with [1] 20 (below R.W.L.),
// [2] 18 (above), [3] 10 (submerged). R.W.L. 0.60.
//
// Cell geometry (e = 0): xc = 0.3 + 1.05 = 1.35 and 0.3 + 2.1 + 0.2 + 1.05 =
// 3.65, mean 2.500, width-weighted 2.500; partition 0.3 + 2.1 + 0.1 = 2.500;
// body centre 2.500. Bi = 5.0 − 0.6 − 0.2 = 4.2.
class CellularTest : public WeightStepTest {
 protected:
  void SetUp() override {
    WeightStepTest::SetUp();
    set_cell(0);
    g_rwl = 0.60;
  }

  static void set_cell(int slot) {
    set_block_head(slot, BLOCK_CELLULAR, 0, "セル", 0.0, -2.0, 22.6, 12.5, 0.0);
    WallBlock& block = g_blocks[slot];
    block.shape_code = 5;
    BoxLayout& box = block.box;
    box.cells_across = 2;
    box.cells_along = 2;
    double* d = box.dimensions;
    d[BOX_HEIGHT] = 3.0;
    d[BOX_BODY_WIDTH] = 5.0;
    d[BOX_OUTER_WALL] = 0.3;
    d[BOX_PARTITION_ACROSS] = 0.2;
    d[BOX_LENGTH] = 5.0;
    d[BOX_END_WALL] = 0.3;
    d[BOX_PARTITION_ALONG] = 0.2;
    d[BOX_VERTICAL_HAUNCH] = 0.15;
    box.cell_width_across[0] = box.cell_width_across[1] = 2.1;
    box.cell_width_along[0] = box.cell_width_along[1] = 2.1;
    box.part_count = 1;
    std::snprintf(box.part_names[0], FILL_PART_NAME_SIZE, "%s", "中詰石");
    box.part_values[FILL_THICKNESS][0] = 3.0;
    box.part_values[FILL_UNIT_WEIGHT][0] = 20.0;
    box.part_values[FILL_UNIT_WEIGHT_DRY][0] = 18.0;
    box.part_values[FILL_UNIT_WEIGHT_SUBMERGED][0] = 10.0;
  }

  // CELL with footings on both sides (shape code 1): tf 0.5, bf 0.5, kf
  // 0.3. Levels: base −2.0, footing top −1.5, haunch top −1.2, top 1.0;
  // body centre 0.5 + 2.5 = 3.0.
  static void set_footed_cell(int slot) {
    set_cell(slot);
    WallBlock& block = g_blocks[slot];
    block.shape_code = 1;
    double* d = block.box.dimensions;
    d[BOX_FOOTING_THICKNESS] = 0.5;
    d[BOX_FOOTING_PROJECTION] = 0.5;
    d[BOX_FOOTING_HAUNCH] = 0.3;
  }
};
