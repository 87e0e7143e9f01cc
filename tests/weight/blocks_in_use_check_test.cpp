/*
 * Tests check_blocks_in_use with a fixture that puts a caisson in slot 2 on check point a;
 * run_catching_end traps the program's end so that its exit code, -100 when no block is refused,
 * and the refusal message can be checked.
 */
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
    // A length of 15 and one cell each way give the weight pass a caisson it can weigh.
    g_blocks[2].box.dimensions[8] = 15.0;
    g_blocks[2].box.cells_across = 1;
    g_blocks[2].box.cells_along = 1;
    stand_on(2, {0});
  }
};

TEST_F(BlocksInUseCheckTest, AcceptsBlocksTheWeightPassCanWeigh) {
  EXPECT_EQ(run_catching_end([] { EXPECT_EQ(check_blocks_in_use(), 0); }).exit_code, -100);
  // Blocks that stand on no check point in use are not checked.
  g_block_report_order[5] = 20;
  // Report order 20 on block 5 and -1 on the empty block 6 must not be refused.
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
    // Slot 2 is named the 3rd block in the message, as counting there starts at one.
    expect_refused(run_catching_end([] { check_blocks_in_use(); }),
                   {utf8(u8"ブロック設定ファイル (GVRBLK.CAL) の 3 番目のブロックの報告順 (") +
                        std::to_string(position) + utf8(u8") が範囲外です。")});
  }
}

}  // namespace
