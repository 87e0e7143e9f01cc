#include "weight/blocks_in_use_check.h"

#include <gtest/gtest.h>


#include "model/design_model.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/weight/weight_step_test.h"

namespace {

class BlocksInUseCheckTest : public WeightStepTest {
 protected:
  void SetUp() override {
    WeightStepTest::SetUp();
    // Slot 2 (the third block), a caisson of length 15, on check point a.
    set_block_head(2, BLOCK_CAISSON, 0, "ケーソン", 0, 0, 24, 14, 24);
    g_blocks[2].box.dimensions[8] = 15.0;
    g_blocks[2].box.cells_across = 1;
    g_blocks[2].box.cells_along = 1;
    stand_on(2, {0});
  }

  // The check accepts the blocks (`message` nullptr) or refuses the third one
  // with `message` after its name.
  static void expect_third_block_checked(const char8_t* message) {
    const auto outcome = run_catching_end([] { check_blocks_in_use(); });
    if (message == nullptr) {
      EXPECT_EQ(outcome.exit_code, -100);
      return;
    }
    expect_refused(outcome, {utf8(u8"ブロック設定ファイル (GVRBLK.CAL) の 3 番目のブロック"),
                             utf8(message)});
  }
};

TEST_F(BlocksInUseCheckTest, AcceptsBlocksTheWeightPassCanWeigh) {
  EXPECT_EQ(run_catching_end([] { EXPECT_EQ(check_blocks_in_use(), 0); }).exit_code, -100);
  // Blocks that stand on no check point in use are not checked.
  g_block_report_order[5] = 20;
  g_blocks[5].kind = BLOCK_L_SHAPED;
  stand_on(5, {1});
  g_blocks[6].kind = BLOCK_EMPTY;
  g_block_report_order[6] = -1;
  stand_on(6, {0});
  EXPECT_EQ(run_catching_end([] { check_blocks_in_use(); }).exit_code, -100);
}

TEST_F(BlocksInUseCheckTest, RefusesAReportPositionOutsideTheTable) {
  for (int position : {20, -1}) {
    SCOPED_TRACE(position);
    g_block_report_order[2] = position;
    expect_refused(run_catching_end([] { check_blocks_in_use(); }),
                   {utf8(u8"ブロック設定ファイル (GVRBLK.CAL) の 3 番目のブロックの報告順 (") +
                        std::to_string(position) + utf8(u8") が範囲外です。")});
  }
}

TEST_F(BlocksInUseCheckTest, RefusesABoxShapedBlockWithoutLength) {
  struct LengthCase {
    BlockKind kind;
    double length;
    const char* shown;
  };
  const LengthCase cases[] = {
      {BLOCK_CAISSON, 0.0, "0.000"},
      {BLOCK_CELLULAR, -2.0, "-2.000"},
      {BLOCK_L_SHAPED, 0.0, "0.000"},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.kind);
    g_blocks[2].kind = c.kind;
    g_blocks[2].box.dimensions[8] = c.length;
    g_blocks[2].l_block.dimensions[8] = c.length;
    expect_refused(run_catching_end([] { check_blocks_in_use(); }),
                   {utf8(u8"ブロック設定ファイル (GVRBLK.CAL) の 3 番目のブロックの長さ L (") +
                        c.shown + utf8(u8") が 0 以下です。")});
  }
}

// The mean cell positions of a caisson or cellular block divide by its cell
// counts; an L-shaped block's counts are buttresses and are not checked.
TEST_F(BlocksInUseCheckTest, RefusesABoxBlockWithoutCells) {
  struct CellCase {
    BlockKind kind;
    int across, along;
    const char8_t* message;  // nullptr: accepted
  };
  const CellCase cases[] = {
      {BLOCK_CAISSON, 0, 4, u8"の横断方向の室数 (0) が 1 未満です。"},
      {BLOCK_CAISSON, 3, 0, u8"の縦断方向の室数 (0) が 1 未満です。"},
      {BLOCK_CELLULAR, -1, 2, u8"の横断方向の室数 (-1) が 1 未満です。"},
      {BLOCK_CELLULAR, 2, 0, u8"の縦断方向の室数 (0) が 1 未満です。"},
      {BLOCK_CAISSON, 1, 1, nullptr},
      {BLOCK_L_SHAPED, 0, 0, nullptr},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.across << "x" << c.along);
    g_blocks[2].kind = c.kind;
    g_blocks[2].l_block.dimensions[8] = 15.0;
    g_blocks[2].box.cells_across = static_cast<std::int16_t>(c.across);
    g_blocks[2].box.cells_along = static_cast<std::int16_t>(c.along);
    g_blocks[2].l_block.cells_across = static_cast<std::int16_t>(c.across);
    g_blocks[2].l_block.cells_along = static_cast<std::int16_t>(c.along);
    expect_third_block_checked(c.message);
  }
}

// The lean of an inclined front wall is atan2(e, H − hv): a wall without an
// inclined part has no construction. Other shape codes do not use hv.
TEST_F(BlocksInUseCheckTest, RefusesAnInclinedFrontWallWithoutItsInclinedPart) {
  struct WallCase {
    int shape_code;
    double vertical_face;  // hv, H being 4.0
    const char8_t* message;  // nullptr: accepted
  };
  const WallCase cases[] = {
      {3, 4.0, u8"の前壁傾斜部の高さ H－hv (0.000) が 0 以下です。"},
      {3, 3.99995, u8"の前壁傾斜部の高さ H－hv (0.000) が 0 以下です。"},
      {3, 4.5, u8"の前壁傾斜部の高さ H－hv (-0.500) が 0 以下です。"},
      {3, 3.9998, nullptr},
      {1, 4.0, nullptr},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shape_code << " " << c.vertical_face);
    g_blocks[2].kind = BLOCK_L_SHAPED;
    g_blocks[2].shape_code = static_cast<std::int16_t>(c.shape_code);
    g_blocks[2].l_block.dimensions[8] = 5.0;
    g_blocks[2].l_block.dimensions[0] = 4.0;
    g_blocks[2].l_block.dimensions[2] = c.vertical_face;
    expect_third_block_checked(c.message);
  }
}

TEST_F(BlocksInUseCheckTest, RefusesAZeroSizeThatAWeightIsDividedBy) {
  struct SizeCase {
    const char* label;
    void (*set)();
    const char8_t* item;
  };
  const SizeCase cases[] = {
      {"given box width", [] { g_blocks[2].weight_given.block_width = 0.0; }, u8"の幅 B (0.000) が 0 です。"},
      {"given box height", [] { g_blocks[2].weight_given.block_height = 0.0; },
       u8"の高さ H (0.000) が 0 です。"},
      {"given box length", [] { g_blocks[2].weight_given.block_length = 0.0; },
       u8"の長さ L (0.000) が 0 です。"},
      {"catalogue shape length",
       [] {
         g_blocks[2].kind = BLOCK_CATALOGUE;
         g_blocks[2].catalogue.shape_index = 1;
         g_catalogue_shape_count = 2;
       },
       u8"の既製形状の長さ L (0.000) が 0 です。"},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.label);
    g_blocks[2].kind = BLOCK_WEIGHT_GIVEN;
    g_blocks[2].weight_given.block_width = 3.0;
    g_blocks[2].weight_given.block_height = 2.5;
    g_blocks[2].weight_given.block_length = 5.5;
    g_catalogue_shapes[0].length = 2.4;
    EXPECT_EQ(run_catching_end([] { check_blocks_in_use(); }).exit_code, -100);
    c.set();
    expect_refused(run_catching_end([] { check_blocks_in_use(); }),
                   {utf8(u8"ブロック設定ファイル (GVRBLK.CAL) の 3 番目のブロック"),
                    utf8(c.item)});
  }
}

}  // namespace
