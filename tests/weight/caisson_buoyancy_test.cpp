#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_text.h"
#include "tests/weight/caisson_test.h"
#include "weight/block_loads.h"
#include "weight/caisson_block.h"

namespace {

class CaissonBuoyancyTest : public CaissonTest {
 protected:
  void SetUp() override {
    CaissonTest::SetUp();
    g_water_unit_weight = 10.1;
  }
  const LoadSum& buoyancy() const { return g_block_loads[0].half[BUOYANCY_HALF]; }

  int float_at(double rwl) {
    g_rwl = rwl;
    int result = 0;
    page_list_of([&](std::FILE* list) { result = compute_caisson_buoyancy(0, list); });
    return result;
  }
};

int stated_lines(const std::string& page) {
  return std::stoi(page.substr(page.find('\n') + 1));
}

// C1 (per metre, γw 10.1): base −11.0, footing top −10.4, haunch top −10.1,
// top 1.5; the body 10.0 wide at xb 6.0, footings 1.0 × 0.6 (2), the
// haunch triangle 0.3 × 0.3.
// R.W.L. 0.60, zone 1 (h0 = 0.6 + 11 = 11.6):
//   body    10 × 11.6 × 10.1           = 1171.600 at (6.000, 5.8 − 11 = −5.200)
//   footing 1.0 × 0.6 × 10.1 × 2       =   12.120 at (6.000, −10.700)
//   haunch  0.3 × 0.3 × 10.1 / 2 × 2   =    0.909 at (6.000, 0.7 − 11 = −10.300)
//   U 1184.629; U·x 7029.6 + 72.72 + 5.454 = 7107.774 → 6.000; U·y
//   −6092.32 − 129.684 − 9.3627 (→ −9.363) = −6231.367 → −5.2602 → −5.260.
// N = 2·3 + 16 = 22.
TEST_F(CaissonBuoyancyTest, C1InTheBodyWholePage) {
  const std::string list = page_list_of([](std::FILE* list) {
    g_rwl = 0.60;
    EXPECT_EQ(compute_caisson_buoyancy(0, list), 0);
  });
  EXPECT_EQ(list, "$0  FKVV_000.PFM\n");
  expect_half(buoyancy(), 1184.629, 6.000, -5.260, 7107.774, -6231.367);
  EXPECT_EQ(read_file("FKVV_000.PFM"),
            "FKVV_000.PFM\n22\n\n"
            "    《A:ケーソン》 \n"
            "   ┌─────┬─────────────┬─┬─────┐\n"
            "   │ 名    称 │  形状寸法 (m)            │数│  重  量  │\n"
            "   │          │                          │  │ Ｗ (kN/m)│\n"
            "   ├─────┼─────────────┼─┼─────┤\n"
            "   │ケーソン  │10.000x11.600x10.100      │ 1│  1171.600│\n"
            "   │ﾌｰﾁﾝｸﾞ    │ 1.000x 0.600x10.100      │ 2│    12.120│\n"
            "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ │ 0.300x 0.300x10.100x1/2  │ 2│     0.909│\n"
            "   ├─────┼─────────────┴─┼─────┤\n"
            "   │     計   │                              │  1184.629│\n"
            "   └─────┴───────────────┴─────┘\n"
            "   ┌─────┬─────┬────┬────┬──────┬──────┐\n"
            "   │ 名    称 │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │\n"
            "   │          │ Ｗ (kN/m)│ ｘ (m) │ ｙ (m) │  (kN･m/m)  │  (kN･m/m)  │\n"
            "   ├─────┼─────┼────┼────┼──────┼──────┤\n"
            "   │ケーソン  │  1171.600│   6.000│  -5.200│    7029.600│   -6092.320│\n"
            "   │ﾌｰﾁﾝｸﾞ    │    12.120│   6.000│ -10.700│      72.720│    -129.684│\n"
            "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ │     0.909│   6.000│ -10.300│       5.454│      -9.363│\n"
            "   ├─────┼─────┼────┼────┼──────┼──────┤\n"
            "   │     計   │  1184.629│*  6.000│* -5.260│    7107.774│   -6231.367│\n"
            "   └─────┴─────┴────┴────┴──────┴──────┘\n");
}

// The zones of C1 by R.W.L. (compared without tolerance).
TEST_F(CaissonBuoyancyTest, ZonesOfC1) {
  struct ZoneCase {
    double rwl;
    int lines;
    double u;
    double y_g;
  };
  const ZoneCase cases[] = {
      // Above the top: body 12.5 high, 1262.500 at −4.75: U 1275.529, U·y
      // −5996.875 − 129.684 − 9.363 = −6135.922 → −4.8104.
      {1.80, 22, 1275.529, -4.810},
      // Exactly at the top: zone 1 with h0 = 12.5, the same values.
      {1.50, 22, 1275.529, -4.810},
      // In the footing haunch, d = −10.1 + 10.25 = 0.15: body 10 × 0.75 ×
      // 10.1 = 75.750 at −10.625, footings 12.120 at −10.700, triangle 0.15
      // × 0.15 × 10.1 / 2 × 2 = 0.227 at 0.6 + 0.05 → −10.350, rectangle
      // 0.15 × 0.15 × 10.1 × 2 = 0.454 at 0.6 + 0.075 → −10.325: U 88.551;
      // U·y −804.844 (−804.84375) − 129.684 − 2.349 (−2.34945) − 4.688
      // (−4.68755) = −941.565 → −10.6330. N = 2·4 + 16 = 24.
      {-10.25, 24, 88.551, -10.633},
      // In the footing: body 10 × 0.5 × 10.1 = 50.500 and footings 1 × 0.5
      // × 10.1 × 2 = 10.100, both at −10.750: U 60.600. N = 20.
      {-10.50, 20, 60.600, -10.750},
      // Exactly at the footing top: body and footings 0.6 high, no haunch
      // rows: 60.600 + 12.120 = 72.720 at −10.700.
      {-10.40, 20, 72.720, -10.700},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(c.rwl);
    EXPECT_EQ(float_at(c.rwl), 0);
    EXPECT_NEAR(buoyancy().w, c.u, 1e-9);
    EXPECT_NEAR(buoyancy().x_g, 6.000, 1e-9);
    EXPECT_NEAR(buoyancy().y_g, c.y_g, 1e-9);
    EXPECT_EQ(stated_lines(read_file("FKVV_000.PFM")), c.lines);
  }
  EXPECT_NE(read_file("FKVV_000.PFM").find("ﾌｰﾁﾝｸﾞ    │ 1.000x 0.600x10.100"), std::string::npos);
  float_at(-10.25);
  const std::string page = read_file("FKVV_000.PFM");
  EXPECT_NE(page.find("   │ﾌｰﾁﾝｸﾞﾊﾝﾁ1│ 0.150x 0.150x10.100x1/2  │ 2│     0.227│\n"),
            std::string::npos);
  EXPECT_NE(page.find("   │ﾌｰﾁﾝｸﾞﾊﾝﾁ2│ 0.150x 0.150x10.100      │ 2│     0.454│\n"),
            std::string::npos);
}

// At or below the base: the short page, only W reset, result −1.
TEST_F(CaissonBuoyancyTest, NoBuoyancyAtTheBase) {
  float_at(0.60);
  EXPECT_EQ(float_at(-11.00), -1);
  EXPECT_EQ(read_file("FKVV_000.PFM"), "FKVV_000.PFM\n2\n\n    《A:ケーソン》 浮力は作用しない\n");
  EXPECT_EQ(buoyancy().w, 0.0);
  EXPECT_NEAR(buoyancy().sum_wx, 7107.774, 1e-9);
}

// Footing haunch rows and their x by shape code, C1 with bf 1.0, kf 0.3,
// in the haunch zone at R.W.L. −10.20 (d = 0.1, submerged haunch 0.2).
// e = bf for codes up to 4 (xb 6.0), else 0 (xb 5.0).
//   code 3: triangle 0.2 wide at (1 − 0.1) − 0.2/3 = 0.8333 → 0.833,
//           rectangle 0.1 at 1 − 0.05 = 0.950; footing 0.500
//   code 4: b3 = 1·0.1/0.3 = 0.3333, b2 = 0.6667 at 2·b2/3 = 0.444,
//           rectangle at 1 − b3/2 = 0.833
//   code 6: triangle at 10 + 0.1 + 0.2/3 = 10.167, rectangle 10.050,
//           footing 10.500
//   code 7: triangle at 10 + b3 + b2/3 = 10.556, rectangle at 10.167
// W of the triangle: b2 · 0.2 · 10.1 / 2 (one footing): code 3 0.202, code 4
// 0.6667·0.2·10.1/2 = 0.673. The rectangle at 0.6 + 0.2/2 − 11 = −10.300.
TEST_F(CaissonBuoyancyTest, FootingHaunchByShapeCode) {
  struct ShapeCase {
    int code;
    double footing_x, triangle_x, rectangle_x, triangle_w;
  };
  const ShapeCase cases[] = {
      {3, 0.500, 0.833, 0.950, 0.202},
      {4, 0.500, 0.444, 0.833, 0.673},
      {6, 10.500, 10.167, 10.050, 0.202},
      {7, 10.500, 10.556, 10.167, 0.673},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.code);
    g_blocks[0].shape_code = static_cast<std::int16_t>(c.code);
    float_at(-10.20);
    char row[160];
    const std::string page = read_file("FKVV_000.PFM");
    std::snprintf(row, sizeof row, "│ﾌｰﾁﾝｸﾞ    │     6.060│%8.3f│", c.footing_x);
    EXPECT_NE(page.find(row), std::string::npos) << row;
    std::snprintf(row, sizeof row, "│ﾌｰﾁﾝｸﾞﾊﾝﾁ1│%10.3f│%8.3f│", c.triangle_w, c.triangle_x);
    EXPECT_NE(page.find(row), std::string::npos) << row;
    std::snprintf(row, sizeof row, "│%8.3f│ -10.300│", c.rectangle_x);
    EXPECT_NE(page.find(row), std::string::npos) << row;
  }
}

// A trapezoidal footing whose haunch has no height: b3 = bf·d/kf is taken
// as 0 (no division by zero) and the haunch row is 0 high, so it weighs 0.
TEST_F(CaissonBuoyancyTest, ZeroHeightTrapezoidalHaunchGivesNoNaN) {
  g_blocks[0].shape_code = 2;
  g_blocks[0].box.dimensions[BOX_FOOTING_HAUNCH] = 0.0;
  EXPECT_EQ(float_at(0.60), 0);
  // 1171.600 + 12.120 + 1.0 × 0 × 10.1 / 2 × 2 = 1183.720
  EXPECT_NEAR(buoyancy().w, 1183.720, 1e-9);
  EXPECT_NE(read_file("FKVV_000.PFM").find("│ﾌｰﾁﾝｸﾞﾊﾝﾁ │ 1.000x 0.000x10.100x1/2  │ 2│     0.000│"),
            std::string::npos);
}

// Shape code 5: no footing, the footing rows have count 0 and only the
// body is printed: N = 2·1 + 16 = 18. The body begins at the origin: x 5.0.
TEST_F(CaissonBuoyancyTest, WithoutFootingOnlyTheBody) {
  g_blocks[0].shape_code = 5;
  float_at(0.60);
  const std::string page = read_file("FKVV_000.PFM");
  EXPECT_EQ(stated_lines(page), 18);
  EXPECT_EQ(page.find("ﾌｰﾁﾝｸﾞ"), std::string::npos);
  expect_half(buoyancy(), 1171.600, 5.000, -5.200, 5858.000, -6092.320);
}

}  // namespace
