#pragma once

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "run/triangle_lever_option.h"
#include "tests/weight/weight_step_test.h"
#include "weight/block_loads.h"
#include "weight/l_block_table.h"
#include "weight/l_shaped_block.h"

// The L-shaped block L1 of the weight tests in slot 0 (letter A, "L型"):
// shape code 4 (no footing), H 4.0, ts 0.5, hb 1.0, Bs 3.5, tw 0.45, bt 0.5,
// L 5.0, tb 0.35, two buttresses, kh = kf = 0, origin (0, −3.0), γ 24.0,
// γ' 13.9; fill "中詰石" 3.5 m thick, 20.0 below R.W.L., 18.0 above, 10.0
// submerged; R.W.L. 0.50. KESON 1.
//
// Derived: hw = 4.0 − 0.5 = 3.5, bw = 3.5 − 0.45 = 3.05, sw = 3.05 − 0.5 =
// 2.55, sh = 3.5 − 1.0 = 2.5 (sw/sh = 1.02); zones zs = 0.5 + 1.0 = 1.5,
// zh = 0.5 + 0 = 0.5. The fill lies from 1.0 (local 4.0) down to −2.5
// (local 0.5, the slab top).
class LBlockTest : public WeightStepTest {
 protected:
  void SetUp() override {
    WeightStepTest::SetUp();
    saved_keson_ = g_option_keson;
    g_option_keson = 1;
    set_l1(0);
    g_rwl = 0.5;
  }
  void TearDown() override {
    g_option_keson = saved_keson_;
    WeightStepTest::TearDown();
  }

  static void set_l1(int slot) {
    set_block_head(slot, BLOCK_L_SHAPED, 0, "L型", 0.0, -3.0, 24.0, 13.9, 0.0);
    WallBlock& block = g_blocks[slot];
    block.shape_code = 4;
    LBlockLayout& b = block.l_block;
    b.cells_across = 2;
    double* d = b.dimensions;
    d[L_HEIGHT] = 4.0;
    d[L_SLAB] = 0.5;
    d[L_BUTTRESS_LOWER] = 1.0;
    d[L_SLAB_WIDTH] = 3.5;
    d[L_FRONT_WALL] = 0.45;
    d[L_BUTTRESS_TOP] = 0.5;
    d[L_LENGTH] = 5.0;
    d[L_BUTTRESS_THICKNESS] = 0.35;
    b.part_count = 1;
    set_layer(b, 0, "中詰石", 3.5, 20.0, 18.0, 10.0);
  }

  // L2: L1 with shape code 1, a footing tf 0.5 × bf 0.5 with a haunch kf
  // 0.25, haunches kh 0.2, origin x −0.5.
  static void set_l2(int slot) {
    set_l1(slot);
    WallBlock& block = g_blocks[slot];
    block.shape_code = 1;
    block.origin_x = -0.5;
    double* d = block.l_block.dimensions;
    d[L_FOOTING_THICKNESS] = 0.5;
    d[L_FOOTING_PROJECTION] = 0.5;
    d[L_FOOTING_HAUNCH] = 0.25;
    d[L_HAUNCH] = 0.2;
  }

  static void set_layer(LBlockLayout& b, int layer, const char* name, double thickness,
                        double below, double above, double submerged) {
    std::snprintf(b.part_names[layer], FILL_PART_NAME_SIZE, "%s", name);
    b.part_values[FILL_THICKNESS][layer] = thickness;
    b.part_values[FILL_UNIT_WEIGHT][layer] = below;
    b.part_values[FILL_UNIT_WEIGHT_DRY][layer] = above;
    b.part_values[FILL_UNIT_WEIGHT_SUBMERGED][layer] = submerged;
  }

  static const LoadSum& half(LoadHalf h) { return g_block_loads[0].half[h]; }

  // Computes the half `flag` of slot 0 and answers its page list.
  std::string compute(int flag, int expected_result = 0) {
    return page_list_of([&](std::FILE* list) {
      EXPECT_EQ(compute_l_block_load(0, list, flag), expected_result);
    });
  }

  static std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  static bool has_line(const std::string& page, const std::string& line) {
    return page.find(line + "\n") != std::string::npos;
  }

  // The name cells (16 bytes) of a volume page, in order: the two head lines,
  // the printed rows and the total.
  static std::vector<std::string> row_names(const std::string& page) {
    std::vector<std::string> names;
    const std::string bar = "│";
    const std::string start = "   " + bar;
    for (const std::string& line : lines_of(page)) {
      if (line.compare(0, start.size(), start) != 0) continue;
      if (line.size() < start.size() + 16 + bar.size()) continue;
      if (line.compare(start.size() + 16, bar.size(), bar) != 0) continue;
      names.push_back(line.substr(start.size(), 16));
    }
    return names;
  }

  // N, line 2 of a page.
  static int stated_lines(const std::string& page) {
    const std::size_t first = page.find('\n');
    return std::stoi(page.substr(first + 1));
  }

 private:
  int saved_keson_ = 1;
};
