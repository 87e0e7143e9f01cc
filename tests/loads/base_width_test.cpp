#include "loads/base_width.h"

#include <gtest/gtest.h>

#include "run/base_width_option.h"
#include "tests/loads/loads_step_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

// A lower block (slot 0) from -10 to +1 over x 0..10 and an upper block
// (slot 1) from +1 to +3 over x 0.5..9; check point a at +1.0 on the upper
// block, b at -10.0 on both.
class BaseWidthTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_polygon_block(0, {{0, -10}, {0, 1}, {10, 1}, {10, -10}});
    set_polygon_block(1, {{0.5, 1}, {0.5, 3}, {9, 3}, {9, 1}});
    set_check_point(0, 0.5, 1.0, 9.0, 3.0, {1});
    set_check_point(1, 0.0, -10.0, 9.0, 3.0, {0, 1});
    use_check_points(2);
  }
  void TearDown() override {
    g_option_pxem = 0;
    g_option_pxem_width = 0.0;
    LoadsStepTest::TearDown();
  }
};

TEST_F(BaseWidthTest, FromTheVerticesAtTheLevel) {
  // a: block 2's vertices at +1 are x 0.5 and 9 (block 1 does not stand on
  // a): 8.5. b: block 1's at -10, x 0 and 10: 10.
  compute_base_width(0);
  compute_base_width(1);
  EXPECT_EQ(g_stability_results[0].base_width[0], 8.5);
  EXPECT_EQ(g_stability_results[0].base_width[1], 8.5);
  EXPECT_EQ(g_stability_results[1].base_width[0], 10.0);
}

TEST_F(BaseWidthTest, OptionWidthForEveryCheckPoint) {
  g_option_pxem = 1;
  g_option_pxem_width = 7.5;
  // Also where no vertex lies at the level.
  g_check_points[0].level = 2.0;
  compute_base_width(0);
  compute_base_width(1);
  EXPECT_EQ(g_stability_results[0].base_width[0], 7.5);
  EXPECT_EQ(g_stability_results[0].base_width[1], 7.5);
  EXPECT_EQ(g_stability_results[1].base_width[1], 7.5);
}

TEST_F(BaseWidthTest, RefusedWithoutAWidth) {
  // No vertex at +2.0: xmax - xmin = -9999.999 - 9999.999 < 0.0001.
  g_check_points[0].level = 2.0;
  expect_refused(run_catching_end([] { compute_base_width(0); }),
                 {utf8(u8"底面幅が計算できません。処理を中止します。")});
  // A "PXEM" width of 0.0 would be divided by later: refused the same way.
  g_option_pxem = 1;
  g_option_pxem_width = 0.0;
  expect_refused(run_catching_end([] { compute_base_width(1); }),
                 {utf8(u8"底面幅が計算できません。処理を中止します。")});
}

}  // namespace
