#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_list/check_list_sections.h"
#include "model/design_model.h"
#include "tests/check_list/check_list_text.h"
#include "tests/support/design_model_test.h"

namespace {

class CheckPointsSectionTest : public DesignModelTest {
 protected:
  // Three check points: a with three earth-pressure points and two blocks,
  // b with none, c with one.
  void SetUp() override {
    DesignModelTest::SetUp();
    g_check_point_count = 3;
    g_block_report_order[0] = 1;  // slot 0 is block B
    g_block_report_order[1] = 2;  // slot 1 is block C
    g_block_report_order[2] = 0;  // slot 2 is block A
    CheckPoint& a = g_check_points[0];
    a = {0.0, 1.0, 0.6, 0, {}, 3, {0.0, 0.0, 0.5}, {3.0, 1.0, -2.0}, {}};
    a.related_blocks[0] = 1;
    a.related_blocks[2] = 1;
    a.related_blocks[3] = 2;  // only a flag of exactly 1 relates a block
    a.soil.phi[0] = 30.0;
    a.soil.delta[0][0] = 15.0;
    a.soil.delta[0][1] = 7.5;
    a.soil.unit_weight[0][0] = 18.0;
    a.soil.unit_weight[0][1] = 10.0;
    a.soil.unit_weight[0][2] = 20.0;
    a.soil.phi[1] = 35.0;
    a.soil.unit_weight[1][2] = 19.25;
    CheckPoint& b = g_check_points[1];
    b = {0.5, -4.25, 0.6, 0, {}, 0, {}, {}, {}};
    b.related_blocks[1] = 1;
    CheckPoint& c = g_check_points[2];
    c = {-1.0, -12.0, 0.7, 0, {}, 1, {-1.0}, {-12.0}, {}};
    g_backfill_soil.beta = 5.0;
    g_backfill_soil.phi[0] = 30.0;
    g_backfill_soil.delta[0][0] = 15.0;
    g_backfill_soil.delta[0][1] = 7.5;
    g_backfill_soil.unit_weight[0][0] = 18.0;
    g_backfill_soil.unit_weight[0][1] = 10.0;
    g_backfill_soil.unit_weight[0][2] = 20.0;
    g_uplift_toe_points[0] = {{0.0, 5.0}, {1.0, 1.0}};
    g_uplift_toe_points[1] = {{0.5, 5.5}, {-4.25, -4.25}};
    g_uplift_toe_points[2] = {{-1.0, 11.0}, {-12.0, -12.0}};
  }

  // The lists above the backfill, the same in every variant.
  static std::vector<std::string> lists() {
    std::vector<std::string> lines = page_start("@-1", "【検討点】");
    append(lines, {
        // " ◎ 検討点一覧     " is 4 + 10 + 5 = 19 bytes, so the later check
        // points start after 19 blanks; "%c点   (%7.3f,%7.3f)  μ%4.1f".
        " ◎ 検討点一覧     a点   (  0.000,  1.000)  μ 0.6",
        blanks(19) + "b点   (  0.500, -4.250)  μ 0.6",
        blanks(19) + "c点   ( -1.000,-12.000)  μ 0.7",
        "",
        // Slots in slot order, each lettered by its report position: slot 0
        // B, slot 2 A; c relates no block and ends after "c点  ".
        " ◎ 関連ﾌﾞﾛｯｸ      a点   B A",
        blanks(19) + "b点   C",
        blanks(19) + "c点  ",
        "",
        // Later points of a after 24 blanks (19 + "a点  " 5); b has no point
        // and leaves its 19 blanks open, so c's 19 blanks follow on the same
        // line.
        " ◎ 土圧作用点     a点   1(  0.000,  3.000)",
        blanks(24) + " 2(  0.000,  1.000)",
        blanks(24) + " 3(  0.500, -2.000)",
        blanks(38) + "c点   1( -1.000,-12.000)",
        "",
        " ◎ 背面土条件",
    });
    return lines;
  }
};

// Single-layer backfill from the common soil, and the toe points of the
// negative uplift when the recession check is on.
TEST_F(CheckPointsSectionTest, SingleLayerWithUpliftToes) {
  g_backfill_type = 1;
  g_recession_conditions.enabled = 1;
  std::vector<std::string> lines = lists();
  append(lines, {
      // "  ◇ タイプ" 5 + 3×2 = 11 bytes: 32 blanks to 43.
      "  ◇ タイプ" + blanks(32) + "単  層",
      "  ◇ 地表面傾斜角 β (度)                   5.000",
      "  ◇ 内部摩擦角   φ (度)                  30.000",
      "  ◇ 壁面摩擦角   δ (度)  常  時          15.000",
      "                  δe(度)  地震時           7.500",
      // Saturated, wet, submerged: [0][2], [0][0], [0][1].
      "  ◇ 単位体積重量 (kN/m$U3$Z)  飽  和          20.000",
      "                  (kN/m$U3$Z)  湿  潤          18.000",
      "                  (kN/m$U3$Z)  水  中          10.000",
      "",
      " ◎ 負の揚圧力     a点   前趾点(  0.000,  1.000)   後趾点(  5.000,  1.000)",
      blanks(19) + "b点   前趾点(  0.500, -4.250)   後趾点(  5.500, -4.250)",
      blanks(19) + "c点   前趾点( -1.000,-12.000)   後趾点( 11.000,-12.000)",
      "",
  });
  EXPECT_SAME_TEXT(written_by(write_check_points_section), joined(lines));
}

// Several layers: one line per layer from each check point's own soil; b (no
// point) and c (one point) have no layer. Recession off: no toe points.
TEST_F(CheckPointsSectionTest, SeveralLayersFromEachCheckPoint) {
  g_backfill_type = 2;
  std::vector<std::string> lines = lists();
  append(lines, {
      "  ◇ タイプ" + blanks(32) + "複数層",
      "  ◇ 地表面傾斜角 β (度)                   5.000",
      "                                           φ     δ    δe    飽和   湿潤   水中",
      // "                   a点 " is 23 bytes, the later layers start after 23
      // blanks; φ, δ, δe, saturated, wet, submerged by "%5.2f".
      "                   a点   3.000～  1.000  30.00  15.00   7.50  20.00  18.00  10.00",
      blanks(23) + "  1.000～ -2.000  35.00   0.00   0.00  19.25   0.00   0.00",
      "",
  });
  EXPECT_SAME_TEXT(written_by(write_check_points_section), joined(lines));
}

}  // namespace
