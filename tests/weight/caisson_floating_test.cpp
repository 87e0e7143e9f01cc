#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/rounding.h"
#include "run/result_records.h"
#include "tests/support/file_text.h"
#include "tests/weight/caisson_test.h"
#include "weight/caisson_floating.h"
#include "weight/floating_draft.h"

namespace {

class CaissonFloatingTest : public CaissonTest {
 protected:
  void SetUp() override {
    CaissonTest::SetUp();
    g_water_unit_weight = 10.1;
    g_floating_result = {};
  }
  void TearDown() override {
    g_floating_result = {};
    CaissonTest::TearDown();
  }

  std::string check() {
    return page_list_of(
        [](std::FILE* list) { EXPECT_EQ(check_caisson_floating(0, list), 0); });
  }

  // A caisson without footing in slot 0: code 5, 2 × 3 cells (5.5 across,
  // 3.0 along), Hc 8.0, ts 0.5, Bb 12.0, tw 0.4, tp 0.2, Lc 10.0, te 0.4,
  // tq 0.2, no haunches, γ 24, no fill.
  static void set_plain_caisson() {
    set_c1(0);
    WallBlock& block = g_blocks[0];
    block.shape_code = 5;
    BoxLayout& box = block.box;
    box.cells_across = 2;
    box.cells_along = 3;
    for (double& d : box.dimensions) d = 0.0;
    double* d = box.dimensions;
    d[BOX_HEIGHT] = 8.0;
    d[BOX_BOTTOM_SLAB] = 0.5;
    d[BOX_BODY_WIDTH] = 12.0;
    d[BOX_OUTER_WALL] = 0.4;
    d[BOX_PARTITION_ACROSS] = 0.2;
    d[BOX_LENGTH] = 10.0;
    d[BOX_END_WALL] = 0.4;
    d[BOX_PARTITION_ALONG] = 0.2;
    set_widths(box.cell_width_across, {5.5, 5.5});
    set_widths(box.cell_width_along, {3.0, 3.0, 3.0});
    box.part_count = 0;
  }
};

void expect_result(double depth, double ballast, double gamma) {
  EXPECT_NEAR(g_floating_result.immersion_depth, depth, 1e-9);
  EXPECT_NEAR(g_floating_result.ballast_height, ballast, 1e-9);
  EXPECT_NEAR(g_floating_result.ballast_unit_weight, gamma, 1e-9);
}

const std::string TABLE_HEAD =
    "   ┌────────┬───────────┬──┬────┬────┬─────┐\n"
    "   │  名        称  │ 形状寸法     (m$U3$Z/個) │ 数 │ Ｖ (m$U3$Z)│ ｙ (m) │Ｖ･ｙ (m$U4$Z)│\n"
    "   ├────────┼───────────┼──┼────┼────┼─────┤\n";
const std::string TABLE_TOTAL = "   ├────────┼───────────┴──┼────┼────┼─────┤\n";
const std::string TABLE_BOTTOM_RULE = "   └────────┴──────────────┴────┴────┴─────┘\n";

// Bi = 12 − 0.8 − 0.2 = 11.0, hw = 7.5, ym = 0.5 + 3.75 = 4.25:
//   slab        12 × 10 × 0.5     = 60.000  y 0.250  V·y  15.000
//   walls       0.4 × 10 × 7.5 × 2 = 60.000    4.250      255.000
//   partition   0.2 × 10 × 7.5 × 1 = 15.000    4.250       63.750
//   end walls   11 × 0.4 × 7.5 × 2 = 66.000    4.250      280.500
//   partitions  11 × 0.2 × 7.5 × 2 = 33.000    4.250      140.250
//   ΣV 234.000, ΣV·y 754.500; W = 234 × 24 = 5616.000; G = 3.22436 → 3.224.
// d = 5616 / (12 × 10 × 10.1 = 1212) = 4.6337 → 4.634; Cb = 2.317; B ≥ L:
// I = 12 × 10³ / 12 = 1000.000; V = 12 × 10 × 4.634 = 556.080.
// GM = 1000 / 556.08 − (3.224 − 2.317) = 1.79830 − 0.907 = 0.89130 → 0.891;
// required 0.05 × 4.634 = 0.2317 → 0.232: stable, no ballast.
TEST_F(CaissonFloatingTest, StableCaissonWithoutFooting) {
  set_plain_caisson();
  EXPECT_EQ(check(),
            "$0  FUYU0_00.PFM\n"
            "$0  GVR_KFU1.PFM\n"
            "00   234.000\n01  24.000\n02   5616.000\n03   754.500\n04   3.224\n"
            "05  12.000\n06  10.000\n07  10.100\n08   4.634\n09   2.317\n10  Ｂ･Ｌ\n"
            "11  12.000\n12  10.000\n13   1000.000\n14   556.080\n"
            "$0  GVR_KFU3.PFM\n"
            "00   1000.000\n01   556.080\n02   3.224\n03   2.317\n04   0.891\n05  ＞\n"
            "06   0.232\n07  ≧\n08  ＯＫ\n");
  EXPECT_EQ(read_file("FUYU0_00.PFM"),
            "FUYU0_00.PFM\n14\n\n\n"
            "    《ケーソン》\n" +
                TABLE_HEAD +
                "   │底  版          │12.00x10.00x 0.50     │   1│  60.000│   0.250│    15.000│\n"
                "   │側  壁    縦断側│ 0.40x10.00x 7.50     │   2│  60.000│   4.250│   255.000│\n"
                "   │隔  壁    縦断側│ 0.20x10.00x 7.50     │   1│  15.000│   4.250│    63.750│\n"
                "   │側  壁    横断側│11.00x 0.40x 7.50     │   2│  66.000│   4.250│   280.500│\n"
                "   │隔  壁    横断側│11.00x 0.20x 7.50     │   2│  33.000│   4.250│   140.250│\n" +
                TABLE_TOTAL +
                "   │       計       │                            │ 234.000│        │   754.500│\n" +
                TABLE_BOTTOM_RULE);
  expect_result(4.634, 0.0, 0.0);
}

// C1 (code 1, two footings), γ 24, γw 10.1. Body, y local:
//   slab 90.000 × 0.300 = 27.000; walls 160.650 × 6.550 = 1052.2575 →
//   1052.258 (tie, to even); partitions 89.250 × 6.55 = 584.5875 → 584.588;
//   end walls 92.106 × 6.55 = 603.2943 → 603.294; partitions 76.755 × 6.55
//   = 502.74525 → 502.745; footings 18.000 × 0.3 = 5.400; haunches 1.350 ×
//   0.7 = 0.945. ΣV 528.111, ΣV·y 2776.230, W 12674.664, G 5.25690 → 5.257.
// d = (12674.664 − 2 × 15 × 10.1 × (1.0 × 0.6 + ½ × 0.3 × 0.3)) / (10 × 15 ×
// 10.1) = (12674.664 − 195.435) / 1515 = 12479.229 / 1515 = 8.23711 → 8.237.
// Parts: body 10 × 15 × 8.237 = 1235.550 at 4.1185 → 4.118 (tie, to even),
// 5087.9949 → 5087.995; footings 2 × 1.0 × 15 × 0.6 = 18.000 at 0.300,
// 5.400; haunches 2 × ½ × 0.3 × 15 × 0.3 = 1.350 at 0.700, 0.945.
// V 1254.900, Σ 5094.340, Cb 4.05956 → 4.060; B < L: I = 15 × 10³ / 12 =
// 1250.000. GM = 0.996095 − 1.197 = −0.2009 → −0.201 ("＜" 0); required
// 0.41185 → 0.412: "＜", "ＯＵＴ".
const char* const C1_FIELDS =
    "$0  FUYU0_00.PFM\n"
    "$0  GVR_KFU2.PFM\n"
    "00   528.111\n01  24.000\n02  12674.664\n03  2776.230\n04   5.257\n"
    "05   1.00\n06   0.60\n07   0.30\n08   0.30\n"
    "09  15.000\n10  10.100\n11  10.000\n12   8.237\n13  15.000\n14  15.000\n"
    "15  1235.550\n16     4.118\n17    5087.995\n"
    "18    18.000\n19     0.300\n20       5.400\n"
    "21     1.350\n22     0.700\n23       0.945\n"
    "24  1254.900\n25    5094.340\n26   4.060\n27  Ｌ･Ｂ\n28  15.000\n29  10.000\n"
    "30   1250.000\n"
    "$0  GVR_KFU3.PFM\n"
    "00   1250.000\n01  1254.900\n02   5.257\n03   4.060\n04  -0.201\n05  ＜\n"
    "06   0.412\n07  ＜\n08  ＯＵＴ\n";

// The fill of C1 gives no unit weight above the water ([2] 0): no ballast
// can help, so there is no ballast search and no ballast page.
TEST_F(CaissonFloatingTest, UnstableCaissonWithoutBallastMaterial) {
  EXPECT_EQ(check(), C1_FIELDS);
  EXPECT_FALSE(file_exists("FUYU1_00.PFM"));
  expect_result(8.237, 0.0, 0.0);
}

// With [2] 18.0 for the sand, the ballast stops at 0.55 m. Ballast on the
// slab (y = 0.6 + 0.275 = 0.875), cells 2.9 and 2.85 across, 3.3 and 3.375
// along:
//   2.9 × 3.3 × 0.55 × 2 = 10.527, V·y 9.211125 → 9.211
//   2.85 × 3.3 × 0.55 × 4 = 20.691, 18.104625 → 18.105
//   2.9 × 3.375 × 0.55 × 2 = 10.76625 → 10.766, 9.42025 → 9.420
//   2.85 × 3.375 × 0.55 × 4 = 21.16125 → 21.161, 18.515875 → 18.516
//   VN 63.145, ΣV·yN 55.252; WN = 63.145 × 18 = 1136.610; MN = 1136.61 ×
//   55.252 / 63.145 = 994.5360 → 994.536; W' = 13811.274.
// G' = (12674.664 × 2776.230 / 528.111 + 994.536) / 13811.274 = (66629.75 +
// 994.536) / 13811.274 = 4.8963 → 4.896.
// d = (13811.274 − 195.435) / 1515 = 8.98735 → 8.987; body 1348.050 at
// 4.4935 → 4.494 (tie, to even), 6058.1367 → 6058.137; V 1367.400, Σ
// 6064.482, Cb 4.43504 → 4.435; GM = 1250 / 1367.4 − (4.896 − 4.435) =
// 0.91414 − 0.461 = 0.45314 → 0.453 ≥ 0.05 × 8.987 = 0.44935 → 0.449.
// At 0.54 m it is still short (the search takes the first height that
// holds).
TEST_F(CaissonFloatingTest, UnstableCaissonTakesBallast) {
  g_blocks[0].box.part_values[FILL_UNIT_WEIGHT_DRY][1] = 18.0;
  EXPECT_EQ(check(),
            std::string(C1_FIELDS) +
                "$0  FUYU1_00.PFM\n"
                "$0  GVR_KFU6.PFM\n"
                "00  12674.664\n01   1136.610\n02  13811.274\n03  2776.230\n04   528.111\n"
                "05    994.536\n06   4.896\n"
                "07   1.00\n08   0.60\n09   0.30\n10   0.30\n"
                "11  15.000\n12  10.100\n13  10.000\n14   8.987\n15  15.000\n16  15.000\n"
                "17  1348.050\n18     4.494\n19    6058.137\n"
                "20    18.000\n21     0.300\n22       5.400\n"
                "23     1.350\n24     0.700\n25       0.945\n"
                "26  1367.400\n27    6064.482\n28   4.435\n29  15.000\n30  10.000\n"
                "31   1250.000\n"
                "$0  GVR_KFU3.PFM\n"
                "00   1250.000\n01  1367.400\n02   4.896\n03   4.435\n04   0.453\n05  ＞\n"
                "06   0.449\n07  ≧\n08  ＯＫ\n");
  EXPECT_EQ(read_file("FUYU1_00.PFM"),
            "FUYU1_00.PFM\n19\n\n\n"
            "〈中詰め砂の体積及びモーメント〉\n\n"
            "     不安定であるため  0.55m 中詰め砂を投入する\n\n" +
                TABLE_HEAD +
                "   │中詰め砂        │ 2.90x 3.30x 0.55     │   2│  10.527│   0.875│     9.211│\n"
                "   │                │ 2.85x 3.30x 0.55     │   4│  20.691│   0.875│    18.105│\n"
                "   │                │ 2.90x 3.38x 0.55     │   2│  10.766│   0.875│     9.420│\n"
                "   │                │ 2.85x 3.38x 0.55     │   4│  21.161│   0.875│    18.516│\n" +
                TABLE_TOTAL +
                "   │       計       │                            │  63.145│        │    55.252│\n" +
                TABLE_BOTTOM_RULE +
                "\n"
                "     中詰め材重量 Ｗ$SN$Z ＝   63.145x18.000                     ＝  1136.610\n"
                "     中詰め材ﾓｰﾒﾝﾄ Ｍ$SN$Z ＝  1136.610x  55.252/  63.145         ＝   994.536\n");
  expect_result(8.987, 0.55, 18.0);
}

// A ballast that weighs next to nothing never makes C1 stable: the search
// stops at the inner height of the cells, Hc − ts = 12.5 − 0.6 = 11.90 m,
// and the last stability fields say "ＯＵＴ".
TEST_F(CaissonFloatingTest, BallastSearchStopsAtTheInnerHeight) {
  g_blocks[0].box.part_values[FILL_UNIT_WEIGHT_DRY][1] = 0.001;
  const std::string list = check();
  EXPECT_EQ(list.substr(list.size() - std::string("07  ＜\n08  ＯＵＴ\n").size()),
            "07  ＜\n08  ＯＵＴ\n");
  EXPECT_NE(read_file("FUYU1_00.PFM").find("     不安定であるため 11.90m 中詰め砂を投入する\n"),
            std::string::npos);
  EXPECT_NEAR(g_floating_result.ballast_height, 11.9, 1e-9);
  EXPECT_NEAR(g_floating_result.ballast_unit_weight, 0.001, 1e-12);
}

// Shape codes 6 and 7 (one footing on the far side) float as footed
// caissons with one footing: C1 with code 6 loses one footing and one
// haunch: ΣV 528.111 − 18.000/2 − 1.350/2 = 518.436; d = (518.436 × 24 −
// 15 × 10.1 × 0.645) / 1515 = (12442.464 − 97.7175) / 1515 = 8.14834 → 8.148.
TEST_F(CaissonFloatingTest, FarSideFootingCountsOnce) {
  g_blocks[0].shape_code = 6;
  const std::string list = check();
  EXPECT_NE(list.find("$0  GVR_KFU2.PFM\n00   518.436\n"), std::string::npos);
  EXPECT_NE(list.find("12   8.148\n"), std::string::npos);
  EXPECT_NE(list.find("18     9.000\n"), std::string::npos);  // 1 × 1.0 × 15 × 0.6
}

// The report lists its opening template and checks every caisson that
// stands at a check point, in slot order; without one it writes nothing.
TEST_F(CaissonFloatingTest, ReportOverTheCaissonsInUse) {
  EXPECT_EQ(page_list_of([](std::FILE* list) {
              EXPECT_EQ(write_floating_stability_report(list), -1);
            }),
            "");
  stand_on(0, {0});
  const std::string list = page_list_of(
      [](std::FILE* list) { EXPECT_EQ(write_floating_stability_report(list), 0); });
  EXPECT_EQ(list, std::string("$1  GVR_KFU0.PFM\n") + C1_FIELDS);
}

// The draft without footing by itself: B < L takes L·B³/12.
TEST(FloatingDraftTest, LongSideTimesShortSideCubed) {
  // d = 1212 / (4 × 10 × 10.1 = 404) = 3.000; I = 10 × 4³ / 12 = 53.3333 →
  // 53.333; V = 120.000; GM = 53.333 / 120 − (2.0 − 1.5) = −0.05556 → −0.056.
  const FloatingDraft draft = compute_floating_draft(1212.0, 4.0, 10.0, 10.1);
  EXPECT_DOUBLE_EQ(draft.depth, 3.0);
  EXPECT_DOUBLE_EQ(draft.buoyancy_centre, 1.5);
  EXPECT_FALSE(draft.width_is_long);
  EXPECT_DOUBLE_EQ(draft.inertia, 53.333);
  EXPECT_DOUBLE_EQ(draft.volume, 120.0);
  EXPECT_DOUBLE_EQ(metacentric_height(draft, 2.0), -0.056);
  EXPECT_DOUBLE_EQ(required_metacentric_height(draft.depth), 0.15);
}

// The ballast takes its share of the haunches: C2 (C1 with kv = kh = 0.2,
// γN 18) stops at 0.52 m, above kh, so the slab haunches count in full.
// Ballast rows (y of the cells 0.6 + 0.26 = 0.860; slab haunches at 0.6 +
// 0.2/3 = 0.667, corners at 0.6 + 3·0.2/8 = 0.675 with KESON 1):
//   2.9 × 3.3 × 0.52 × 2 = 9.9528 → 9.953, × 0.86 = 8.5596 → 8.560
//   2.85 × 3.3 × 0.52 × 4 = 19.5624 → 19.562, 16.823; 2.9 × 3.375 × 0.52
//   × 2 = 10.179, 8.754; 2.85 × 3.375 × 0.52 × 4 = 20.007, 17.206
//   across (2.9 − 0.4) × 0.2 × 0.2 / 2 × (1 × 4 × 2 = 8) = −0.400, −0.267;
//   (2.85 − 0.4) × 0.04 / 2 × 16 = −0.784, −0.523
//   along 0.2 × (3.3 − 0.4) × 0.2 / 2 × (2 × 3 × 2 = 12) = −0.696, −0.464;
//   0.2 × 2.975 × 0.2 / 2 × 12 = −0.714, −0.476
//   vertical 0.2 × 0.2 × 0.52 / 2 × 48 = −0.4992 → −0.499, −0.429
//   corners 0.2³ / 3 × 48 = −0.128, −0.0864 → −0.086
//   VN 56.480, ΣV·yN 49.098; N = 10 rows + 15 = 25.
TEST_F(CaissonFloatingTest, BallastOverTheSlabHaunches) {
  double* d = g_blocks[0].box.dimensions;
  d[BOX_VERTICAL_HAUNCH] = d[BOX_HORIZONTAL_HAUNCH] = 0.2;
  g_blocks[0].box.part_values[FILL_UNIT_WEIGHT_DRY][1] = 18.0;
  const std::string list = check();
  EXPECT_EQ(list.substr(list.size() - std::string("07  ≧\n08  ＯＫ\n").size()),
            "07  ≧\n08  ＯＫ\n");
  EXPECT_NEAR(g_floating_result.ballast_height, 0.52, 1e-9);
  const std::string page = read_file("FUYU1_00.PFM");
  EXPECT_EQ(page.substr(0, 16), "FUYU1_00.PFM\n25\n");
  EXPECT_NE(
      page.find(
          "   │中詰め砂        │ 2.90x 3.30x 0.52     │   2│   9.953│   0.860│     8.560│\n"
          "   │                │ 2.85x 3.30x 0.52     │   4│  19.562│   0.860│    16.823│\n"
          "   │                │ 2.90x 3.38x 0.52     │   2│  10.179│   0.860│     8.754│\n"
          "   │                │ 2.85x 3.38x 0.52     │   4│  20.007│   0.860│    17.206│\n"
          "   │    水平横ハンチ│ 2.50x 0.20x 0.20x1/2 │   8│  -0.400│   0.667│    -0.267│\n"
          "   │                │ 2.45x 0.20x 0.20x1/2 │  16│  -0.784│   0.667│    -0.523│\n"
          "   │    水平縦ハンチ│ 0.20x 2.90x 0.20x1/2 │  12│  -0.696│   0.667│    -0.464│\n"
          "   │                │ 0.20x 2.98x 0.20x1/2 │  12│  -0.714│   0.667│    -0.476│\n"
          "   │      垂直ハンチ│ 0.20x 0.20x 0.52x1/2 │  48│  -0.499│   0.860│    -0.429│\n"
          "   │    隅角部ハンチ│ 0.20x 0.20x 0.20x1/3 │  48│  -0.128│   0.675│    -0.086│\n" +
          TABLE_TOTAL +
          "   │       計       │                            │  56.480│        │    49.098│\n"),
      std::string::npos)
      << page;
}

// Below kh the slab haunches stay out of the ballast: with kh 0.8 the search
// stops at 0.25 m and only the vertical haunches, 0.2 × 0.2 × 0.25 / 2 × 48
// = 0.240, are deducted (N = 5 rows + 15 = 20).
TEST_F(CaissonFloatingTest, BallastBelowTheSlabHaunches) {
  double* d = g_blocks[0].box.dimensions;
  d[BOX_VERTICAL_HAUNCH] = 0.2;
  d[BOX_HORIZONTAL_HAUNCH] = 0.8;
  g_blocks[0].box.part_values[FILL_UNIT_WEIGHT_DRY][1] = 18.0;
  check();
  EXPECT_NEAR(g_floating_result.ballast_height, 0.25, 1e-9);
  const std::string page = read_file("FUYU1_00.PFM");
  EXPECT_EQ(page.substr(0, 16), "FUYU1_00.PFM\n20\n");
  EXPECT_NE(page.find("   │      垂直ハンチ│ 0.20x 0.20x 0.25x1/2 │  48│  -0.240│   0.725│    -0.174│\n"),
            std::string::npos);
  EXPECT_EQ(page.find("水平"), std::string::npos);
  EXPECT_EQ(page.find("隅角部"), std::string::npos);
}

// C1 without footing (code 5) floats deeper and tips: ΣV 528.111 − 18.000 −
// 1.350 = 508.761, ΣV·y 2776.230 − 5.400 − 0.945 = 2769.885, W = 12210.264,
// G = 5.44436 → 5.444; d = 12210.264 / 1515 = 8.05958 → 8.060, Cb 4.030, V
// = 150 × 8.06 = 1209.000, GM = 1250 / 1209 − 1.414 = −0.3799 → −0.380
// against 0.403. Ballasted, the fields of GVR_KFU5 hold the draft of W':
// d = rnd(W' / 1515), Cb = rnd(d/2), V = rnd(150·d), I 1250.
TEST_F(CaissonFloatingTest, UnstableCaissonWithoutFootingTakesBallast) {
  g_blocks[0].shape_code = 5;
  g_blocks[0].box.part_values[FILL_UNIT_WEIGHT_DRY][1] = 18.0;
  const std::string list = check();
  EXPECT_EQ(list.substr(0, list.find("$0  FUYU1_00.PFM\n")),
            "$0  FUYU0_00.PFM\n"
            "$0  GVR_KFU1.PFM\n"
            "00   508.761\n01  24.000\n02  12210.264\n03  2769.885\n04   5.444\n"
            "05  10.000\n06  15.000\n07  10.100\n08   8.060\n09   4.030\n10  Ｌ･Ｂ\n"
            "11  15.000\n12  10.000\n13   1250.000\n14  1209.000\n"
            "$0  GVR_KFU3.PFM\n"
            "00   1250.000\n01  1209.000\n02   5.444\n03   4.030\n04  -0.380\n05  ＜\n"
            "06   0.403\n07  ＜\n08  ＯＵＴ\n");
  const std::size_t at = list.find("$0  GVR_KFU5.PFM\n");
  ASSERT_NE(at, std::string::npos);
  double w = 0, d = 0, cb = 0, v = 0;
  ASSERT_EQ(std::sscanf(list.c_str() + list.find("02  ", at), "02  %lf", &w), 1);
  ASSERT_EQ(std::sscanf(list.c_str() + list.find("10  ", at), "10  %lf", &d), 1);
  ASSERT_EQ(std::sscanf(list.c_str() + list.find("11  ", at), "11  %lf", &cb), 1);
  ASSERT_EQ(std::sscanf(list.c_str() + list.find("15  ", at), "15  %lf", &v), 1);
  EXPECT_DOUBLE_EQ(d, round_to_unit(w / 1515.0, 0.001, ROUND_NEAREST_EVEN));
  EXPECT_DOUBLE_EQ(cb, round_to_unit(d / 2.0, 0.001, ROUND_NEAREST_EVEN));
  EXPECT_DOUBLE_EQ(v, round_to_unit(150.0 * d, 0.001, ROUND_NEAREST_EVEN));
  EXPECT_NE(list.find("07  10.000\n08  15.000\n09  10.100\n", at), std::string::npos);
  EXPECT_NE(list.find("12  15.000\n13  10.000\n14   1250.000\n", at), std::string::npos);
  EXPECT_NEAR(g_floating_result.immersion_depth, d, 1e-9);
}

}  // namespace
