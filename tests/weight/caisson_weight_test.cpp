#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tests/support/file_text.h"
#include "tests/weight/caisson_test.h"
#include "weight/block_loads.h"
#include "weight/caisson_block.h"

namespace {

class CaissonWeightTest : public CaissonTest {
 protected:
  const LoadSum& weight() const { return g_block_loads[0].half[WEIGHT_HALF]; }

  // The weight of the caisson in slot 0 computed, with its page list.
  std::string weigh() {
    return page_list_of([](std::FILE* list) { EXPECT_EQ(compute_caisson_weight(0, list), 0); });
  }
};

// Every value worked out from the rows, each rounded to 0.001:
//
// Concrete, γ 24 (Bi = 10 − 0.9 − 0.5 = 8.6, hw = 11.9, y = −11 + ...):
//   slab       10 × 15 × 0.6          =  90.000  W 2160.000  (6.000, −10.700)
//   walls      0.45 × 15 × 11.9 × 2   = 160.650    3855.600  (6.000,  −4.450)
//   partitions 0.25 × 15 × 11.9 × 2   =  89.250    2142.000  (6.025,  −4.450)
//   end walls  8.6 × 0.45 × 11.9 × 2  =  92.106    2210.544  (51.5875/8.6 → 5.999)
//   partitions 8.6 × 0.25 × 11.9 × 3  =  76.755    1842.120  (5.999, −4.450)
//   footings   1.0 × 15 × 0.6 × 2     =  18.000     432.000  (6.000, −10.700)
//   f. haunch  0.3 × 15 × 0.3 / 2 × 2 =   1.350      32.400  (6.000, −10.300)
//   ΣV 528.111, ΣW 12674.664 (= 528.111 × 24); W·x 12960 + 23133.6 +
//   12905.55 + 13261.053 + 11050.878 + 2592 + 194.4 = 76097.481 → x 6.004;
//   W·y −23112 − 17157.42 − 9531.9 − 9836.921 − 8197.434 − 4622.4 − 333.72
//   = −72791.795 → y −5.743.
// Cells: across (2.90, 1), (2.85, 2) at x 2.900 and (6.025 + 9.125)/2 =
// 7.575; along (3.30, 2), (3.375, 2).
// Lid 12.5 → 12.0 (y 12.25 − 11 = 1.25), γ 22.6:
//   2.9 × 3.3 × 0.5 × 2 = 9.570 → 216.282; 2.85 × 3.3 × 0.5 × 4 = 18.810 →
//   425.106; 2.9 × 3.375 × 0.5 × 2 = 9.7875 → 9.788 → 221.2088 → 221.209;
//   2.85 × 3.375 × 0.5 × 4 = 19.2375 → 19.238 → 434.7788 → 434.779.
//   ΣV 57.406 (57.405 unrounded), ΣW 1297.376; W·x 627.218 + 3220.178 +
//   641.506 + 3293.451 = 7782.353 → 5.999; W·y 270.352 + 531.382 + 276.511
//   + 543.474 = 1621.719 → 1.250.
// Sand 12.0 → 0.6 (y 6.3 − 11 = −4.7), γ 20:
//   218.196 → 4363.920; 428.868 → 8577.360; 223.155 → 4463.100; 438.615 →
//   8772.300. ΣV 1308.834, ΣW 26176.680; W·x 12655.368 + 64973.502 +
//   12942.990 + 66450.172 (66450.1725) = 157022.032 → 5.999; W·y −20510.424
//   − 40313.592 − 20976.570 − 41229.810 = −123030.396 → −4.700.
// Total: ΣV 1894.351, W 40148.720, ΣW·x 240901.866 → xG 6.000, ΣW·y
// −194200.472 → yG −4.837.
// N = 8 + P + M = 8 + 18 printed rows + 6 group ends and subtotals = 32.
TEST_F(CaissonWeightTest, C1BothPages) {
  const std::string list = weigh();
  EXPECT_EQ(list, "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n");
  const LoadSum& half = weight();
  expect_half(half, 40148.720, 6.000, -4.837, 240901.866, -194200.472);
  EXPECT_NEAR(half.sum_v, 1894.351, 1e-9);
  const std::string close = "   ├────────┼───────────┴──┼─────┼────┼──────┤\n";
  const std::string open = "   ├────────┼───────────┬──┼─────┼────┼──────┤\n";
  EXPECT_EQ(read_file("BKVV_000.PFM"),
            "BKVV_000.PFM\n32\n\n"
            "    《A:ケーソン》 重量の算定\n"
            "   ┌────────┬───────────┬──┬─────┬────┬──────┐\n"
            "   │  名        称  │ 形状寸法 (m)         │ 数 │    Ｖ    │   γ   │     Ｗ     │\n"
            "   │                │                      │    │   (m$U3$Z)   │ (kN/m$U3$Z)│    (kN)    │\n"
            "   ├────────┼───────────┼──┼─────┼────┼──────┤\n"
            "   │底  版          │10.00x15.00x 0.600    │   1│    90.000│  24.000│    2160.000│\n"
            "   │側  壁    縦断側│ 0.45x15.00x11.900    │   2│   160.650│  24.000│    3855.600│\n"
            "   │隔  壁    縦断側│ 0.25x15.00x11.900    │   2│    89.250│  24.000│    2142.000│\n"
            "   │側  壁    横断側│ 8.60x 0.45x11.900    │   2│    92.106│  24.000│    2210.544│\n"
            "   │隔  壁    横断側│ 8.60x 0.25x11.900    │   3│    76.755│  24.000│    1842.120│\n"
            "   │フーチング      │ 1.00x15.00x 0.600    │   2│    18.000│  24.000│     432.000│\n"
            "   │フーチングハンチ│ 0.30x15.00x 0.300x1/2│   2│     1.350│  24.000│      32.400│\n" +
                close +
                "   │    小  計      │                            │   528.111│        │   12674.664│\n" +
                open +
                "   │蓋コンクリート  │ 2.90x 3.30x 0.500    │   2│     9.570│  22.600│     216.282│\n"
                "   │                │ 2.85x 3.30x 0.500    │   4│    18.810│  22.600│     425.106│\n"
                "   │                │ 2.90x 3.38x 0.500    │   2│     9.788│  22.600│     221.209│\n"
                "   │                │ 2.85x 3.38x 0.500    │   4│    19.238│  22.600│     434.779│\n" +
                close +
                "   │    小  計      │                            │    57.406│        │    1297.376│\n" +
                open +
                "   │中詰め砂        │ 2.90x 3.30x11.400    │   2│   218.196│  20.000│    4363.920│\n"
                "   │                │ 2.85x 3.30x11.400    │   4│   428.868│  20.000│    8577.360│\n"
                "   │                │ 2.90x 3.38x11.400    │   2│   223.155│  20.000│    4463.100│\n"
                "   │                │ 2.85x 3.38x11.400    │   4│   438.615│  20.000│    8772.300│\n" +
                close +
                "   │    小  計      │                            │  1308.834│        │   26176.680│\n"
                "   ├────────┼──────────────┼─────┼────┼──────┤\n"
                "   │    合  計      │                            │  1894.351│        │   40148.720│\n"
                "   └────────┴──────────────┴─────┴────┴──────┘\n");
  const std::string rule = "   ├────────┼──────┼────┼────┼──────┼──────┤\n";
  EXPECT_EQ(read_file("BKVM_000.PFM"),
            "BKVM_000.PFM\n32\n\n"
            "    《A:ケーソン》 重心の算定\n"
            "   ┌────────┬──────┬────┬────┬──────┬──────┐\n"
            "   │  名        称  │   重  量   │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │\n"
            "   │                │   Ｗ (kN)  │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │\n" +
                rule +
                "   │底  版          │    2160.000│   6.000│ -10.700│   12960.000│  -23112.000│\n"
                "   │側  壁    縦断側│    3855.600│   6.000│  -4.450│   23133.600│  -17157.420│\n"
                "   │隔  壁    縦断側│    2142.000│   6.025│  -4.450│   12905.550│   -9531.900│\n"
                "   │側  壁    横断側│    2210.544│   5.999│  -4.450│   13261.053│   -9836.921│\n"
                "   │隔  壁    横断側│    1842.120│   5.999│  -4.450│   11050.878│   -8197.434│\n"
                "   │フーチング      │     432.000│   6.000│ -10.700│    2592.000│   -4622.400│\n"
                "   │フーチングハンチ│      32.400│   6.000│ -10.300│     194.400│    -333.720│\n" +
                rule +
                "   │    小  計      │   12674.664│*  6.004│* -5.743│   76097.481│  -72791.795│\n" +
                rule +
                "   │蓋コンクリート  │     216.282│   2.900│   1.250│     627.218│     270.352│\n"
                "   │                │     425.106│   7.575│   1.250│    3220.178│     531.382│\n"
                "   │                │     221.209│   2.900│   1.250│     641.506│     276.511│\n"
                "   │                │     434.779│   7.575│   1.250│    3293.451│     543.474│\n" +
                rule +
                "   │    小  計      │    1297.376│*  5.999│*  1.250│    7782.353│    1621.719│\n" +
                rule +
                "   │中詰め砂        │    4363.920│   2.900│  -4.700│   12655.368│  -20510.424│\n"
                "   │                │    8577.360│   7.575│  -4.700│   64973.502│  -40313.592│\n"
                "   │                │    4463.100│   2.900│  -4.700│   12942.990│  -20976.570│\n"
                "   │                │    8772.300│   7.575│  -4.700│   66450.172│  -41229.810│\n" +
                rule +
                "   │    小  計      │   26176.680│*  5.999│* -4.700│  157022.032│ -123030.396│\n" +
                rule +
                "   │    合  計      │   40148.720│*  6.000│* -4.837│  240901.866│ -194200.472│\n"
                "   └────────┴──────┴────┴────┴──────┴──────┘\n");
}

// The count of lines of a page (line 2).
int stated_lines(const std::string& page) {
  const std::size_t first = page.find('\n');
  return std::stoi(page.substr(first + 1));
}

bool has_line(const std::string& page, const std::string& line) {
  return page.find(line + "\n") != std::string::npos;
}

// C2 = C1 with kv = kh = 0.2 (3 × 4 cells: 4·3·4 = 48 cell corners).
// Concrete adds: vertical haunches 0.2·0.2·11.9/2·48 = 11.424, across
// 7.4·0.2·0.2/2·8 = 1.184, along 0.2·11.75·0.2/2·6 = 1.410, corners
// 0.2³/3·48 = 0.128: ΣV 528.111 + 14.146 = 542.257, W 12674.664 + 274.176 +
// 28.416 + 33.840 + 3.072 = 13014.168.
// Lid (not the last layer): the vertical haunches only, 0.2·0.2·0.5/2·48 =
// 0.480: V 57.406 − 0.480 = 56.926, W 1297.376 − 10.848 = 1286.528.
// Sand (the last layer), deductions on the slab: across (2.9 − 0.4)·0.2·0.2
// /2·(1·4·2) = 0.400 and 2.45·0.04/2·16 = 0.784; along 0.2·2.9·0.2/2·12 =
// 0.696 and 0.2·2.975·0.2/2·12 = 0.714; vertical 0.2·0.2·11.4/2·48 =
// 10.944; corners 0.128: V 1308.834 − 13.666 = 1295.168, W 26176.680 −
// 273.320 = 25903.360. Total W 40204.056; ΣV 1894.351 (kv = kh: the concrete
// added is the fill removed). N = 8 + (12 + 6 + 11) + 2·3 = 43.
TEST_F(CaissonWeightTest, C2WithHaunches) {
  g_blocks[0].box.dimensions[BOX_VERTICAL_HAUNCH] = 0.2;
  g_blocks[0].box.dimensions[BOX_HORIZONTAL_HAUNCH] = 0.2;
  weigh();
  EXPECT_NEAR(weight().w, 40204.056, 1e-9);
  EXPECT_NEAR(weight().sum_v, 1894.351, 1e-9);
  EXPECT_NEAR(weight().x_g, 6.000, 1e-9);
  EXPECT_NEAR(weight().y_g, -4.838, 1e-9);
  const std::string volumes = read_file("BKVV_000.PFM");
  EXPECT_EQ(stated_lines(volumes), 43);
  for (const char* line : {
           "   │垂直ハンチ      │ 0.20x 0.20x11.900x1/2│  48│    11.424│  24.000│     274.176│",
           "   │水平ハンチ横断側│ 7.40x 0.20x 0.200x1/2│   8│     1.184│  24.000│      28.416│",
           "   │水平ハンチ縦断側│ 0.20x11.75x 0.200x1/2│   6│     1.410│  24.000│      33.840│",
           "   │隅角部ハンチ    │ 0.20x 0.20x 0.200x1/3│  48│     0.128│  24.000│       3.072│",
           "   │    小  計      │                            │   542.257│        │   13014.168│",
           "   │      垂直ハンチ│ 0.20x 0.20x 0.500x1/2│  48│    -0.480│  22.600│     -10.848│",
           "   │    小  計      │                            │    56.926│        │    1286.528│",
           "   │    水平横ハンチ│ 2.50x 0.20x 0.200x1/2│   8│    -0.400│  20.000│      -8.000│",
           "   │                │ 2.45x 0.20x 0.200x1/2│  16│    -0.784│  20.000│     -15.680│",
           "   │    水平縦ハンチ│ 0.20x 2.90x 0.200x1/2│  12│    -0.696│  20.000│     -13.920│",
           "   │                │ 0.20x 2.98x 0.200x1/2│  12│    -0.714│  20.000│     -14.280│",
           "   │      垂直ハンチ│ 0.20x 0.20x11.400x1/2│  48│   -10.944│  20.000│    -218.880│",
           "   │    隅角部ハンチ│ 0.20x 0.20x 0.200x1/3│  48│    -0.128│  20.000│      -2.560│",
           "   │    小  計      │                            │  1295.168│        │   25903.360│",
           "   │    合  計      │                            │  1894.351│        │   40204.056│"})
    EXPECT_TRUE(has_line(volumes, line)) << line;
  // The sand's deductions in its order: sizes, across, along, vertical,
  // corner, subtotal.
  EXPECT_LT(volumes.find("2.45x 0.20x 0.200"), volumes.find("0.20x 2.90x 0.200"));
  EXPECT_LT(volumes.find("0.20x 2.98x 0.200"), volumes.find("0.20x 0.20x11.400"));
  // Centroid page: the corner deduction on the slab, x = 18.05/3 → 6.017,
  // y = 0.6 + 3·0.2/8 − 11 = −10.325; W·x = −2.56·6.017 = −15.40352 →
  // −15.404, W·y = 26.432. The across deduction of 2.50 at the one cell of
  // that width (2.900), y = 0.6 + 0.2/3 − 11 → −10.333: W·x −23.200, W·y
  // 82.664.
  const std::string centroids = read_file("BKVM_000.PFM");
  EXPECT_EQ(stated_lines(centroids), 43);
  EXPECT_TRUE(has_line(centroids,
                       "   │    隅角部ハンチ│      -2.560│   6.017│ -10.325│     -15.404│      26.432│"));
  EXPECT_TRUE(has_line(centroids,
                       "   │    水平横ハンチ│      -8.000│   2.900│ -10.333│     -23.200│      82.664│"));
}

// Kept as the block is designed: the member rows size the horizontal
// haunches kh × kh, the fill deductions kv × kh, so with kv 0.2 and kh 0.3
// the concrete added and the fill removed differ. Member row: (8.6 −
// 2·3·0.3)·0.3·0.3/2·8 = 6.8·0.09/2·8 = 2.448, W 58.752; deduction of the
// 2.90 cells: 2.5·0.2·0.3/2·8 = 0.600, W −12.000.
TEST_F(CaissonWeightTest, HorizontalHaunchesSizedByKhInConcreteAndByKvAndKhInFill) {
  g_blocks[0].box.dimensions[BOX_VERTICAL_HAUNCH] = 0.2;
  g_blocks[0].box.dimensions[BOX_HORIZONTAL_HAUNCH] = 0.3;
  weigh();
  const std::string volumes = read_file("BKVV_000.PFM");
  EXPECT_TRUE(has_line(
      volumes, "   │水平ハンチ横断側│ 6.80x 0.30x 0.300x1/2│   8│     2.448│  24.000│      58.752│"));
  EXPECT_TRUE(has_line(
      volumes, "   │    水平横ハンチ│ 2.50x 0.20x 0.300x1/2│   8│    -0.600│  20.000│     -12.000│"));
}

// A caisson without fill: the member rows and one subtotal, which the total
// repeats; N = 8 + 8 + 2 = 18. With nx = ny = 1 the partition rows (count
// 0) weigh nothing and are not printed: 8 + 6 + 2 = 16.
TEST_F(CaissonWeightTest, WithoutFillAndWithRowsOfCountZero) {
  g_blocks[0].box.part_count = 0;
  weigh();
  std::string volumes = read_file("BKVV_000.PFM");
  EXPECT_EQ(stated_lines(volumes), 18);
  EXPECT_TRUE(has_line(volumes,
                       "   │    小  計      │                            │   528.111│        │   12674.664│\n"
                       "   ├────────┼──────────────┼─────┼────┼──────┤\n"
                       "   │    合  計      │                            │   528.111│        │   12674.664│"));

  g_blocks[0].box.cells_across = 1;
  g_blocks[0].box.cells_along = 1;
  weigh();
  volumes = read_file("BKVV_000.PFM");
  EXPECT_EQ(stated_lines(volumes), 16);
  EXPECT_EQ(volumes.find("隔  壁"), std::string::npos);
  EXPECT_EQ(stated_lines(read_file("BKVM_000.PFM")), 16);
}

// Eight layers of 1.0 m over the four cell sizes with haunches (kv = kh =
// 0.2): 12 member rows, 7 layers of 4 + 1 + 1 rows, the last of 4 + 2 + 2 +
// 1 + 1 + 1: 65 rows. N = 8 + 65 + 2·9 = 91. Per layer 19.14 + 37.62 +
// 19.575 + 38.475 = 114.810 less the vertical haunches 0.2·0.2·1/2·48 =
// 0.960; the last layer less 0.4 + 0.784 + 0.696 + 0.714 + 0.128 = 2.722
// more, still on the slab although the layer ends at 4.5 above the base:
// ΣV = 542.257 + 8·113.850 − 2.722 = 1450.335.
TEST_F(CaissonWeightTest, EightLayersOverFourSizes) {
  BoxLayout& box = g_blocks[0].box;
  box.dimensions[BOX_VERTICAL_HAUNCH] = 0.2;
  box.dimensions[BOX_HORIZONTAL_HAUNCH] = 0.2;
  box.part_count = 8;
  for (int layer = 0; layer < 8; ++layer) {
    char name[16];
    std::snprintf(name, sizeof name, "layer %d", layer);
    set_layer(box, layer, name, 1.0, 10.0);
  }
  weigh();
  EXPECT_NEAR(weight().sum_v, 1450.335, 1e-9);
  const std::string volumes = read_file("BKVV_000.PFM");
  EXPECT_EQ(stated_lines(volumes), 91);
  // 8 + 91 lines after line 2 counted: the page holds N + 2 lines.
  EXPECT_EQ(std::count(volumes.begin(), volumes.end(), '\n'), 93);
  EXPECT_TRUE(has_line(read_file("BKVM_000.PFM"),
                       "   │    水平横ハンチ│      -4.000│   2.900│ -10.333│     -11.600│      41.332│"));
}

// A layer name longer than 16 bytes whose 16th byte begins a kanji is cut
// before the kanji and padded: "a中詰め砂利石材料" (17 bytes) prints as
// "a中詰め砂利石材 ".
TEST_F(CaissonWeightTest, LayerNameCutBeforeASplitKanji) {
  set_layer(g_blocks[0].box, 1, "a中詰め砂利石材料", 11.4, 20.0);
  weigh();
  EXPECT_NE(read_file("BKVV_000.PFM").find("   │a中詰め砂利石材 │ 2.90x 3.30x11.400"),
            std::string::npos);
  EXPECT_NE(read_file("BKVM_000.PFM").find("   │a中詰め砂利石材 │    4363.920│"),
            std::string::npos);
}

}  // namespace
