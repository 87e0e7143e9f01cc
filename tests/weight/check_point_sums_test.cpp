#include <gtest/gtest.h>

#include <string>

#include "model/design_model.h"
#include "run/work_areas.h"
#include "tests/support/file_text.h"
#include "tests/weight/weight_step_test.h"
#include "weight/block_loads.h"
#include "weight/check_point_buoyancy_sums.h"
#include "weight/check_point_weight_sums.h"

namespace {

class CheckPointSumsTest : public WeightStepTest {
 protected:
  void SetUp() override {
    WeightStepTest::SetUp();
    use_check_points(2);
    // a: moment reference x 0, level −11.0, two rows in the check-point file;
    // b: exactly at R.W.L. 0.60.
    g_check_points[0] = CheckPoint{};
    g_check_points[0].level = -11.0;
    g_check_points[0].row_count = 2;
    g_check_points[1] = CheckPoint{};
    g_check_points[1].x = 1.0;
    g_check_points[1].level = 0.6;
    g_check_points[1].row_count = 0;
    g_rwl = 0.6;
    g_kh_inertia = 0.15;
  }

  // The weight half of a slot as the block's own operation would leave it.
  static void set_weight(int slot, double w, double x_g, double y_g) {
    g_block_loads[slot].half[WEIGHT_HALF] = LoadSum{w, x_g, y_g, 0, 0, 0};
  }
  static void set_buoyancy(int slot, double u, double x_u) {
    g_block_loads[slot].half[BUOYANCY_HALF] = LoadSum{u, x_u, 0, 0, 0, 0};
  }

  // Caisson A (slot 2, the whole block, L 15) and rectangle B (slot 1) stand
  // at a; a polygon flagged 2 (slot 3) and an empty slot flagged 1 (slot 4)
  // carry values that must never be summed.
  static void set_caisson_and_rectangle() {
    set_block_head(2, BLOCK_CAISSON, 0, "ケーソン", 0, 0, 0, 0, 0);
    g_blocks[2].box.dimensions[8] = 15.0;
    set_weight(2, 40148.720, 6.000, -4.837);
    set_block_head(1, BLOCK_RECTANGLE, 1, "上部工", 0, 0, 0, 0, 0);
    set_weight(1, 411.828, 6.000, 2.425);
    stand_on(2, {0});
    stand_on(1, {0});
    set_block_head(3, BLOCK_POLYGON, 2, "フラグ２", 0, 0, 0, 0, 0);
    g_check_points[0].related_blocks[3] = 2;
    set_weight(3, 999.0, 1.0, 1.0);
    set_buoyancy(3, 999.0, 1.0);
    g_blocks[4].kind = BLOCK_EMPTY;
    g_block_report_order[4] = 3;
    stand_on(4, {0});
    set_weight(4, 999.0, 1.0, 1.0);
    set_buoyancy(4, 999.0, 1.0);
  }
};

// Caisson: Wv = rnd(40148.720 / 15) = rnd(2676.58133) = 2676.581, x = 6.000
// − 0 = 6.000, Mwv = 2676.581 × 6 = 16059.486. Rectangle: 411.828 (already
// per metre), Mwv = 2470.968. ΣWv = 3088.409, ΣMwv = 18530.454.
TEST_F(CheckPointSumsTest, VerticalWeightDividesTheWholeBlockByItsLength) {
  set_caisson_and_rectangle();
  g_check_point_forces[0].sum_wv = 5.0;  // set anew, not added to
  const std::string list =
      page_list_of([](std::FILE* l) { EXPECT_EQ(write_vertical_weight_pages(l), 0); });
  EXPECT_EQ(list, "$1  GVR_BLV.PFM\n$0  M_BKV0A.PFM\n$0  M_BKV0B.PFM\n");
  EXPECT_NEAR(g_check_point_forces[0].sum_wv, 3088.409, 1e-9);
  EXPECT_NEAR(g_check_point_forces[0].sum_mwv, 18530.454, 1e-9);

  // N = row_count 2 + 9.
  EXPECT_EQ(read_file("M_BKV0A.PFM"),
            "M_BKV0A.PFM\n"
            "11\n"
            "\n"
            "    a点 < -11.000m 面 >\n"
            "   ┌─┬────────┬────────────────┬────┬─────┐\n"
            "   │No│  名        称  │   重     量               Ｗ$Sv$Z  │作用長さ│   Ｍ$Swv$Z   │\n"
            "   │  │                │                          (kN/m)│  ｘ(m) │ (kN･m/m) │\n"
            "   ├─┼────────┼────────────────┼────┼─────┤\n"
            "   │ A│ケーソン        │   40148.720 / 15.000   2676.581│   6.000│ 16059.486│\n"
            "   │ B│上部工          │                         411.828│   6.000│  2470.968│\n"
            "   ├─┴────────┼────────────────┼────┼─────┤\n"
            "   │    計              │                        3088.409│        │ 18530.454│\n"
            "   └──────────┴────────────────┴────┴─────┘\n");
  // Check point b has no block: head, no row, totals 0.000; N = 0 + 9 although
  // the page holds its head and totals (the count follows the file).
  const std::string page_b = read_file("M_BKV0B.PFM");
  EXPECT_EQ(page_b.substr(0, page_b.find('\n', 12) + 1), "M_BKV0B.PFM\n9\n");
  EXPECT_NE(page_b.find("   │    計              │                           0.000│        │     0.000│\n"),
            std::string::npos);
  EXPECT_EQ(g_check_point_forces[1].sum_wv, 0.0);
}

// Wh = rnd(W' × 0.15): 2676.581 × 0.15 = 401.48715 -> 401.487, 411.828 ×
// 0.15 = 61.7742 -> 61.774; y = yG − (−11): 6.163 and 13.425; Mwh =
// 401.487 × 6.163 = 2474.364381 -> 2474.364, 61.774 × 13.425 = 829.31595 ->
// 829.316. ΣWh = 463.261, ΣMwh = 3303.680.
TEST_F(CheckPointSumsTest, InertiaUsesTheWeightPerMetreAboveTheCheckPointLevel) {
  set_case_under_way(0, 0, 1, 0);
  set_caisson_and_rectangle();
  g_report_subsection = 3;
  const std::string list =
      page_list_of([](std::FILE* l) { EXPECT_EQ(write_seismic_inertia_pages(l), 0); });
  EXPECT_EQ(list, "$1  GVR_BLH.PFM\n00  [3]\n$0  M_BKH1A.PFM\n$0  M_BKH1B.PFM\n");
  EXPECT_NEAR(g_check_point_forces[0].sum_wh, 463.261, 1e-9);
  EXPECT_NEAR(g_check_point_forces[0].sum_mwh, 3303.680, 1e-9);
  // N = row_count 2 + 8.
  EXPECT_EQ(read_file("M_BKH1A.PFM"),
            "M_BKH1A.PFM\n"
            "10\n"
            "\n"
            "    a点 < -11.000m 面 >\n"
            "   ┌─┬────────┬─────┬───┬─────┬────┬──────┐\n"
            "   │No│  名        称  │ Ｗ (kN/m)│  Ｋ$Sh$Z │Ｗ$Sh$Z (kN/m)│  ｙ (m)│Ｍ$Swh$Z(kN･m/m)│\n"
            "   ├─┼────────┼─────┼───┼─────┼────┼──────┤\n"
            "   │ A│ケーソン        │  2676.581│ 0.150│   401.487│   6.163│    2474.364│\n"
            "   │ B│上部工          │   411.828│ 0.150│    61.774│  13.425│     829.316│\n"
            "   ├─┴────────┼─────┴───┼─────┼────┼──────┤\n"
            "   │        計          │                  │   463.261│        │    3303.680│\n"
            "   └──────────┴─────────┴─────┴────┴──────┘\n");

  // The sub-section 1 of the short sequence continues the sheet: "$0".
  g_report_subsection = 1;
  const std::string continued = page_list_of([](std::FILE* l) { write_seismic_inertia_pages(l); });
  EXPECT_EQ(continued.substr(0, continued.find("M_BKH")), "$0  GVR_BLH.PFM\n00  [1]\n$0  ");
}

// Caisson: its buoyancy is per metre already, 1184.629 undivided, x 6.000,
// Mu = 7107.774. Cellular block (whole block): U' = 800.000 / 10 = 80.000,
// x 5.000, Mu = 400.000. The rectangle's buoyancy 0.00005 (below 0.0001)
// gives no row. ΣU = 1264.629, ΣMu = 7507.774; N = 2 rows + 9.
TEST_F(CheckPointSumsTest, BuoyancyDividesOnlyCellularAndLShapedBlocks) {
  set_caisson_and_rectangle();
  set_buoyancy(2, 1184.629, 6.000);
  set_buoyancy(1, 0.00005, 6.000);
  set_block_head(6, BLOCK_CELLULAR, 2, "セルラー", 0, 0, 0, 0, 0);
  g_blocks[6].box.dimensions[8] = 10.0;
  set_buoyancy(6, 800.000, 5.000);
  stand_on(6, {0, 1});
  g_report_subsection = 4;
  g_check_point_forces[1].sum_u = 3.0;

  const std::string list =
      page_list_of([](std::FILE* l) { EXPECT_EQ(write_buoyancy_pages(l), 0); });
  EXPECT_EQ(list, "$1  GVR_FRV.PFM\n00  [4]\n$0  M_FKV0A.PFM\n$0  M_FKV0B.PFM\n");
  EXPECT_NEAR(g_check_point_forces[0].sum_u, 1264.629, 1e-9);
  EXPECT_NEAR(g_check_point_forces[0].sum_mu, 7507.774, 1e-9);
  EXPECT_EQ(read_file("M_FKV0A.PFM"),
            "M_FKV0A.PFM\n"
            "11\n"
            "\n"
            "    a点 < -11.000m 面 >\n"
            "   ┌─┬────────┬──────────────┬────┬─────┐\n"
            "   │No│  名        称  │   重     量           Ｗv  │作用長さ│   Ｍwv   │\n"
            "   │  │                │                      (kN/m)│  ｘ(m) │ (kN･m/m) │\n"
            "   ├─┼────────┼──────────────┼────┼─────┤\n"
            "   │ A│ケーソン        │                    1184.629│   6.000│  7107.774│\n"
            "   │ C│セルラー        │   800.000 / 10.000   80.000│   5.000│   400.000│\n"
            "   ├─┴────────┼──────────────┼────┼─────┤\n"
            "   │    計              │                    1264.629│        │  7507.774│\n"
            "   └──────────┴──────────────┴────┴─────┘\n");
  // b lies exactly at R.W.L.: the four-line page and zero sums, although the
  // cellular block stands on it.
  EXPECT_EQ(read_file("M_FKV0B.PFM"),
            "M_FKV0B.PFM\n4\n\n\n    b点 <  +0.600m 面 >\n   この検討面で浮力は作用しない\n");
  EXPECT_EQ(g_check_point_forces[1].sum_u, 0.0);
  EXPECT_EQ(g_check_point_forces[1].sum_mu, 0.0);
}

TEST_F(CheckPointSumsTest, TwoSlotsOfOnePositionComeInSlotOrderWithOneLetter) {
  set_block_head(7, BLOCK_RECTANGLE, 0, "後", 0, 0, 0, 0, 0);
  set_weight(7, 2.0, 0.0, 0.0);
  set_block_head(5, BLOCK_RECTANGLE, 0, "前", 0, 0, 0, 0, 0);
  set_weight(5, 1.0, 0.0, 0.0);
  stand_on(7, {0});
  stand_on(5, {0});
  page_list_of([](std::FILE* l) { sum_vertical_weight_at_check_point(0, l); });
  const std::string page = read_file("M_BKV0A.PFM");
  EXPECT_NE(page.find("   │ A│前              │                           1.000│   0.000│     0.000│\n"
                      "   │ A│後              │                           2.000│   0.000│     0.000│\n"),
            std::string::npos)
      << page;
}

}  // namespace
