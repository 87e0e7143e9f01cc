#pragma once

#include <cstdio>
#include <initializer_list>

#include "model/design_model.h"
#include "model/wall_blocks.h"
#include "run/triangle_lever_option.h"
#include "tests/weight/weight_step_test.h"

// The caisson C1 of the weight tests in slot 0 (letter A, "ケーソン"): shape
// code 1, 3 × 4 cells, Hc 12.5, ts 0.6, tf 0.6, Bb 10.0, bf 1.0, tw 0.45,
// tp 0.25, Lc 15.0, te 0.45, tq 0.25, kv = kh = 0, kf 0.3; cells across
// 2.90, 2.85, 2.85, along 3.30, 3.375, 3.375, 3.30; γ 24.0; a lid 0.5 m of
// γ 22.6 over sand 11.4 m of γ 20.0; origin (0, −11.0). KESON 1.
//
// Cell geometry (e = bf = 1.0, so the cells begin at 1.0 + 0.45 = 1.45):
// xc = 1.45 + 1.45 = 2.900, 1.45 + 3.15 + 1.425 = 6.025, 1.45 + 3.15 + 3.10
// + 1.425 = 9.125; partitions 1.45 + 2.90 + 0.125 = 4.475 and 1.45 + 5.75
// + 0.25 + 0.125 = 7.575; body centre xb = 1.0 + 5.0 = 6.0.
class CaissonTest : public WeightStepTest {
 protected:
  void SetUp() override {
    WeightStepTest::SetUp();
    saved_keson_ = g_option_keson;
    g_option_keson = 1;
    set_c1(0);
  }
  void TearDown() override {
    g_option_keson = saved_keson_;
    WeightStepTest::TearDown();
  }

  static void set_c1(int slot) {
    set_block_head(slot, BLOCK_CAISSON, 0, "ケーソン", 0.0, -11.0, 24.0, 0.0, 0.0);
    WallBlock& block = g_blocks[slot];
    block.shape_code = 1;
    BoxLayout& box = block.box;
    box.cells_across = 3;
    box.cells_along = 4;
    double* d = box.dimensions;
    d[BOX_HEIGHT] = 12.5;
    d[BOX_BOTTOM_SLAB] = 0.6;
    d[BOX_FOOTING_THICKNESS] = 0.6;
    d[BOX_BODY_WIDTH] = 10.0;
    d[BOX_FOOTING_PROJECTION] = 1.0;
    d[BOX_OUTER_WALL] = 0.45;
    d[BOX_PARTITION_ACROSS] = 0.25;
    d[BOX_LENGTH] = 15.0;
    d[BOX_END_WALL] = 0.45;
    d[BOX_PARTITION_ALONG] = 0.25;
    d[BOX_VERTICAL_HAUNCH] = 0.0;
    d[BOX_HORIZONTAL_HAUNCH] = 0.0;
    d[BOX_FOOTING_HAUNCH] = 0.3;
    set_widths(box.cell_width_across, {2.90, 2.85, 2.85});
    set_widths(box.cell_width_along, {3.30, 3.375, 3.375, 3.30});
    box.part_count = 2;
    set_layer(box, 0, "蓋コンクリート", 0.5, 22.6);
    set_layer(box, 1, "中詰め砂", 11.4, 20.0);
  }

  static void set_widths(double* widths, std::initializer_list<double> values) {
    int i = 0;
    for (double v : values) widths[i++] = v;
    for (; i < MAX_CELLS_PER_DIRECTION; ++i) widths[i] = 0.0;
  }

  static void set_layer(BoxLayout& box, int layer, const char* name, double thickness,
                        double unit_weight) {
    std::snprintf(box.part_names[layer], FILL_PART_NAME_SIZE, "%s", name);
    box.part_values[FILL_THICKNESS][layer] = thickness;
    box.part_values[FILL_UNIT_WEIGHT][layer] = unit_weight;
  }

 private:
  int saved_keson_ = 1;
};
