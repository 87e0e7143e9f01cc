#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/weight/cellular_test.h"
#include "weight/block_loads.h"
#include "weight/block_units.h"
#include "weight/cellular_block.h"

namespace {

class CellularBlockTest : public CellularTest {
 protected:
  const LoadSum& half(int flag) const { return g_block_loads[0].half[flag]; }

  // The load `flag` of the block in slot 0 computed, with its page list.
  std::string load(int flag, int expected_result = 0) {
    return page_list_of([&](std::FILE* list) {
      EXPECT_EQ(compute_cellular_load(0, list, flag), expected_result);
    });
  }
};

// Rules of the volume page.
const std::string VOLUME_TOP = "   ┌────────┬───────────┬─┬────┬────┬─────┐\n";
const std::string VOLUME_SEPARATOR = "   ├────────┼───────────┼─┼────┼────┼─────┤\n";
const std::string GROUP_END = "   ├────────┼───────────┴─┼────┼────┼─────┤\n";
const std::string GROUP_OPEN = "   ├────────┼───────────┬─┼────┼────┼─────┤\n";
const std::string VOLUME_TOTAL = "   ├────────┼─────────────┼────┼────┼─────┤\n";
const std::string VOLUME_BOTTOM = "   └────────┴─────────────┴────┴────┴─────┘\n";
const std::string VOLUME_UNITS =
    "   │                │                      │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │\n";
// Rules and head of the centroid page.
const std::string CENTROID_HEAD =
    "   ┌────────┬─────┬────┬────┬──────┬──────┐\n"
    "   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │\n"
    "   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │\n"
    "   ├────────┼─────┼────┼────┼──────┼──────┤\n";
const std::string CENTROID_SEPARATOR = "   ├────────┼─────┼────┼────┼──────┼──────┤\n";
const std::string CENTROID_BOTTOM = "   └────────┴─────┴────┴────┴──────┴──────┘\n";

// The weight of CELL, every value rounded to 0.001; x = 2.5 on every row.
// Members whole, γ 22.6, 3.0 high at y 1.5 − 2 = −0.5:
//   outer walls  0.3 × 5 × 3 × 2        = 9.000   W 203.400  W·x 508.500  W·y −101.700
//   partition    0.2 × 5 × 3 × 1        = 3.000      67.800      169.500       −33.900
//   end walls    4.2 × 0.3 × 3 × 2      = 7.560     170.856      427.140       −85.428
//   partition    4.2 × 0.2 × 3 × 1      = 2.520      56.952      142.380       −28.476
//   v. haunches  0.15² × 3 / 2 × 16     = 0.540      12.204       30.510        −6.102
//   (the footing rows have count 0: no footing; the group closes on the
//   vertical haunches.) Subtotal 22.620, 511.212, 1278.030 → 2.500,
//   −255.606 → −0.500.
// R.W.L. 0.60 is 2.6 above the base, inside the layer 3.0 → 0.0:
//   above, 3.0 → 2.6 (0.4 high, y 2.8 − 2 = 0.8), γ 18:
//     cells 2.1 × 2.1 × 0.4 × 4 = 7.056   W 127.008  W·x 317.520  W·y 101.6064 → 101.606
//     haunches 0.15² × 0.4 / 2 × 16 = −0.072   −1.296   −3.240   −1.0368 → −1.037
//     subtotal 6.984, 125.712, 314.280 → 2.500, 100.569 → 0.799995 → 0.800
//   below, 2.6 → 0.0 (y 1.3 − 2 = −0.7), γ 20:
//     cells 2.1 × 2.1 × 2.6 × 4 = 45.864   W 917.280  W·x 2293.200  W·y −642.096
//     haunches 0.15² × 2.6 / 2 × 16 = −0.468   −9.360   −23.400    6.552
//     subtotal 45.396, 907.920, 2269.800 → 2.500, −635.544 → −0.700
// Total ΣV 75.000 (the textbook 75 − 52.92 + 0.54 for the members), W
// 1544.844, ΣW·x 3862.110 → 2.500, ΣW·y −790.581 → −0.51175 → −0.512.
// N = 8 + 12 printed rows + 3 group ends + 3 subtotals = 26.
TEST_F(CellularBlockTest, WeightBothPages) {
  EXPECT_EQ(load(WEIGHT_HALF), "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n");
  expect_half(half(WEIGHT_HALF), 1544.844, 2.500, -0.512, 3862.110, -790.581);
  EXPECT_NEAR(half(WEIGHT_HALF).sum_v, 75.000, 1e-9);
  EXPECT_EQ(half(BUOYANCY_HALF).w, 0.0);
  EXPECT_EQ(read_file("BKVV_000.PFM"),
            "BKVV_000.PFM\n26\n\n"
            "    《A:セル》\n" +
                VOLUME_TOP +
                "   │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │   γ   │    Ｗ    │\n" +
                VOLUME_UNITS + VOLUME_SEPARATOR +
                "   │側 壁   縦断側  │ 0.30x 5.00x 3.000    │ 2│   9.000│  22.600│   203.400│\n"
                "   │隔 壁   縦断側  │ 0.20x 5.00x 3.000    │ 1│   3.000│  22.600│    67.800│\n"
                "   │側 壁   横断側  │ 4.20x 0.30x 3.000    │ 2│   7.560│  22.600│   170.856│\n"
                "   │隔 壁   横断側  │ 4.20x 0.20x 3.000    │ 1│   2.520│  22.600│    56.952│\n"
                "   │垂直ﾊﾝﾁ         │ 0.15x 0.15x 3.000x1/2│16│   0.540│  22.600│    12.204│\n" +
                GROUP_END +
                "   │    小  計      │                          │  22.620│        │   511.212│\n" +
                GROUP_OPEN +
                "   │中詰石          │ 2.10x 2.10x 0.400    │ 4│   7.056│  18.000│   127.008│\n"
                "   │      垂直ハンチ│ 0.15x 0.15x 0.400x1/2│16│  -0.072│  18.000│    -1.296│\n" +
                GROUP_END +
                "   │    小  計      │                          │   6.984│        │   125.712│\n" +
                GROUP_OPEN +
                "   │中詰石          │ 2.10x 2.10x 2.600    │ 4│  45.864│  20.000│   917.280│\n"
                "   │      垂直ハンチ│ 0.15x 0.15x 2.600x1/2│16│  -0.468│  20.000│    -9.360│\n" +
                GROUP_END +
                "   │    小  計      │                          │  45.396│        │   907.920│\n" +
                VOLUME_TOTAL +
                "   │    合  計      │                          │  75.000│        │  1544.844│\n" +
                VOLUME_BOTTOM);
  EXPECT_EQ(read_file("BKVM_000.PFM"),
            "BKVM_000.PFM\n26\n\n"
            "    《A:セル》\n" +
                CENTROID_HEAD +
                "   │側 壁   縦断側  │   203.400│   2.500│  -0.500│     508.500│    -101.700│\n"
                "   │隔 壁   縦断側  │    67.800│   2.500│  -0.500│     169.500│     -33.900│\n"
                "   │側 壁   横断側  │   170.856│   2.500│  -0.500│     427.140│     -85.428│\n"
                "   │隔 壁   横断側  │    56.952│   2.500│  -0.500│     142.380│     -28.476│\n"
                "   │垂直ﾊﾝﾁ         │    12.204│   2.500│  -0.500│      30.510│      -6.102│\n" +
                CENTROID_SEPARATOR +
                "   │    小  計      │   511.212│   2.500│  -0.500│    1278.030│    -255.606│\n" +
                CENTROID_SEPARATOR +
                "   │中詰石          │   127.008│   2.500│   0.800│     317.520│     101.606│\n"
                "   │      垂直ハンチ│    -1.296│   2.500│   0.800│      -3.240│      -1.037│\n" +
                CENTROID_SEPARATOR +
                "   │    小  計      │   125.712│   2.500│   0.800│     314.280│     100.569│\n" +
                CENTROID_SEPARATOR +
                "   │中詰石          │   917.280│   2.500│  -0.700│    2293.200│    -642.096│\n"
                "   │      垂直ハンチ│    -9.360│   2.500│  -0.700│     -23.400│       6.552│\n" +
                CENTROID_SEPARATOR +
                "   │    小  計      │   907.920│   2.500│  -0.700│    2269.800│    -635.544│\n" +
                CENTROID_SEPARATOR +
                "   │    合  計      │  1544.844│*  2.500│* -0.512│    3862.110│    -790.581│\n" +
                CENTROID_BOTTOM);
  // Per metre of wall in the check-point sums: 1544.844 / 5.0 = 308.9688.
  EXPECT_DOUBLE_EQ(weight_per_metre(0), 308.969);
}

// The buoyancy of CELL at R.W.L. 0.60: zone 1 (no footing: haunch top =
// footing top = base −2.0 < 0.60 ≤ top 1.0), walls h = 2.6 at y 1.3 − 2 =
// −0.7, γ − γ' = 22.6 − 12.5 = 10.1; x = 2.5 on every row:
//   outer walls 0.3 × 5 × 2.6 × 2 = 7.800   W 78.780     W·x 196.950   W·y −55.146
//   partition   0.2 × 5 × 2.6     = 2.600     26.260          65.650       −18.382
//   end walls   4.2 × 0.3 × 2.6 × 2 = 6.552   66.1752 → 66.175   165.4375 → 165.438 (tie, to
//               even)   −46.3225 → −46.322 (tie, to even)
//   partition   4.2 × 0.2 × 2.6   = 2.184     22.0584 → 22.058   55.145   −15.4406 → −15.441
//   v. haunches 0.15² × 2.6 / 2 × 16 = 0.468   4.7268 → 4.727   11.8175 → 11.818 (tie)
//               −3.3089 → −3.309
//   subtotal 19.604, 198.000, 495.001 → 2.500005 → 2.500, −138.600 → −0.700
// Fill: only the part below R.W.L., 2.6 → 0.0, γ 20 − 10 = 10:
//   cells 45.864   W 458.640   W·x 1146.600   W·y −321.048
//   haunches −0.468   −4.680   −11.700   3.276
//   subtotal 45.396, 453.960, 1134.900 → 2.500, −317.772 → −0.700
// U 651.960 (198.000 + 453.960), ΣV 65.000, ΣW·x 1629.901 → 2.5000015 →
// 2.500, ΣW·y −456.372 → −0.700. N = 8 + 9 printed + 4 closing = 21.
TEST_F(CellularBlockTest, BuoyancyBothPages) {
  EXPECT_EQ(load(BUOYANCY_HALF), "$0  FKVV_000.PFM\n$0  FKVM_000.PFM\n");
  expect_half(half(BUOYANCY_HALF), 651.960, 2.500, -0.700, 1629.901, -456.372);
  EXPECT_NEAR(half(BUOYANCY_HALF).sum_v, 65.000, 1e-9);
  EXPECT_EQ(half(WEIGHT_HALF).w, 0.0);
  EXPECT_EQ(read_file("FKVV_000.PFM"),
            "FKVV_000.PFM\n21\n\n"
            "    《A:セル》\n" +
                VOLUME_TOP +
                "   │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │ γ－γ'│    Ｗ    │\n" +
                VOLUME_UNITS + VOLUME_SEPARATOR +
                "   │側 壁   縦断側  │ 0.30x 5.00x 2.600    │ 2│   7.800│  10.100│    78.780│\n"
                "   │隔 壁   縦断側  │ 0.20x 5.00x 2.600    │ 1│   2.600│  10.100│    26.260│\n"
                "   │側 壁   横断側  │ 4.20x 0.30x 2.600    │ 2│   6.552│  10.100│    66.175│\n"
                "   │隔 壁   横断側  │ 4.20x 0.20x 2.600    │ 1│   2.184│  10.100│    22.058│\n"
                "   │垂直ﾊﾝﾁ         │ 0.15x 0.15x 2.600x1/2│16│   0.468│  10.100│     4.727│\n" +
                GROUP_END +
                "   │    小  計      │                          │  19.604│        │   198.000│\n" +
                GROUP_OPEN +
                "   │中詰石          │ 2.10x 2.10x 2.600    │ 4│  45.864│  10.000│   458.640│\n"
                "   │      垂直ハンチ│ 0.15x 0.15x 2.600x1/2│16│  -0.468│  10.000│    -4.680│\n" +
                GROUP_END +
                "   │    小  計      │                          │  45.396│        │   453.960│\n" +
                VOLUME_TOTAL +
                "   │    合  計      │                          │  65.000│        │   651.960│\n" +
                VOLUME_BOTTOM);
  EXPECT_EQ(read_file("FKVM_000.PFM"),
            "FKVM_000.PFM\n21\n\n"
            "    《A:セル》\n" +
                CENTROID_HEAD +
                "   │側 壁   縦断側  │    78.780│   2.500│  -0.700│     196.950│     -55.146│\n"
                "   │隔 壁   縦断側  │    26.260│   2.500│  -0.700│      65.650│     -18.382│\n"
                "   │側 壁   横断側  │    66.175│   2.500│  -0.700│     165.438│     -46.322│\n"
                "   │隔 壁   横断側  │    22.058│   2.500│  -0.700│      55.145│     -15.441│\n"
                "   │垂直ﾊﾝﾁ         │     4.727│   2.500│  -0.700│      11.818│      -3.309│\n" +
                CENTROID_SEPARATOR +
                "   │    小  計      │   198.000│   2.500│  -0.700│     495.001│    -138.600│\n" +
                CENTROID_SEPARATOR +
                "   │中詰石          │   458.640│   2.500│  -0.700│    1146.600│    -321.048│\n"
                "   │      垂直ハンチ│    -4.680│   2.500│  -0.700│     -11.700│       3.276│\n" +
                CENTROID_SEPARATOR +
                "   │    小  計      │   453.960│   2.500│  -0.700│    1134.900│    -317.772│\n" +
                CENTROID_SEPARATOR +
                "   │    合  計      │   651.960│*  2.500│* -0.700│    1629.901│    -456.372│\n" +
                CENTROID_BOTTOM);
  // Per metre of wall in the check-point sums: 651.960 / 5.0.
  EXPECT_DOUBLE_EQ(buoyancy_per_metre(0), 130.392);
}

// R.W.L. at the base, or below it: the short page, only W of the buoyancy
// half reset, result −1.
TEST_F(CellularBlockTest, NoBuoyancyAtOrBelowTheBase) {
  for (double rwl : {-2.0, -2.5}) {
    SCOPED_TRACE(rwl);
    g_block_loads[0].half[BUOYANCY_HALF] = {9.0, 1.0, 2.0, 3.0, 4.0, 5.0};
    g_rwl = rwl;
    EXPECT_EQ(load(BUOYANCY_HALF, -1), "$0  FKVV_000.PFM\n");
    EXPECT_EQ(read_file("FKVV_000.PFM"), "FKVV_000.PFM\n2\n\n    《A:セル》 浮力は作用しない\n");
    const LoadSum& u = half(BUOYANCY_HALF);
    EXPECT_EQ(u.w, 0.0);
    EXPECT_EQ(u.x_g, 1.0);
    EXPECT_EQ(u.sum_v, 5.0);
  }
}

// The footed CELL (code 1: tf 0.5, bf 0.5, kf 0.3) by the zone of R.W.L.;
// γ − γ' 10.1, fill [1] − [3] = 10. Walls 0.3·5·2·h + 0.2·5·h + 4.2·0.3·2·h
// + 4.2·0.2·h + 0.15²·h/2·16 = 7.54·h; fill cells 2.1²·4·hp − 0.15²·hp/2·16
// = 17.46·hp.
//   zone 0, R 1.5 > top 1.0: h 3.0 → 22.620; footings 0.5·5·0.5·2 = 2.500;
//     haunch 0.3·5·0.3/2·2 = 0.450; fill 3.0 → 52.380: ΣV 77.950
//   zone 1, R 0.0: h 2.0 → 15.080 + 2.500 + 0.450; fill 2.0 → 34.920: 52.950
//   zone 2, R −1.3 (haunch top −1.2, d 0.1): h 0.7 → 5.278; footings 2.500;
//     triangle b2 = kf − d = 0.2, 0.2·5·0.2/2·2 = 0.200; rectangle b3 = d =
//     0.1, 0.1·5·0.2·2 = 0.200; fill 0.7 → 12.222: 20.400
//   zone 3, R −1.7 (footing top −1.5): h = hf = 0.3 → 2.262; footings
//     0.5·5·0.3·2 = 1.500, no haunch row; fill 0.3 → 5.238: 9.000
TEST_F(CellularBlockTest, FootedBlockByZone) {
  set_footed_cell(0);
  struct Case {
    double rwl;
    double sum_v;
    std::vector<std::string> haunch_rows;  // printed on the volume page
    int member_rows;                       // printed before the first subtotal
  };
  const Case cases[] = {
      {1.5, 77.950,
       {"   │ﾌｰﾁﾝｸﾞﾊﾝﾁ       │ 0.30x 5.00x 0.300x1/2│ 2│   0.450│  10.100│     4.545│\n"}, 7},
      {0.0, 52.950,
       {"   │ﾌｰﾁﾝｸﾞﾊﾝﾁ       │ 0.30x 5.00x 0.300x1/2│ 2│   0.450│  10.100│     4.545│\n"}, 7},
      {-1.3, 20.400,
       {"   │ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     │ 0.20x 5.00x 0.200x1/2│ 2│   0.200│  10.100│     2.020│\n",
        "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     │ 0.10x 5.00x 0.200    │ 2│   0.200│  10.100│     2.020│\n"},
       8},
      {-1.7, 9.000, {}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rwl);
    g_rwl = c.rwl;
    load(BUOYANCY_HALF);
    EXPECT_NEAR(half(BUOYANCY_HALF).sum_v, c.sum_v, 1e-9);
    const std::string page = read_file("FKVV_000.PFM");
    std::string expected_haunches;
    for (const std::string& row : c.haunch_rows) expected_haunches += row;
    if (!c.haunch_rows.empty()) {
      EXPECT_NE(page.find(expected_haunches + GROUP_END + "   │    小  計"), std::string::npos);
    } else {
      EXPECT_EQ(page.find("ﾌｰﾁﾝｸﾞﾊﾝﾁ"), std::string::npos);
    }
    const std::size_t begin = page.find(VOLUME_SEPARATOR) + VOLUME_SEPARATOR.size();
    const std::string members = page.substr(begin, page.find(GROUP_END, begin) - begin);
    const int rows = static_cast<int>(std::count(members.begin(), members.end(), '\n'));
    EXPECT_EQ(rows, c.member_rows);
  }
}

// kv = 0 without footing (code 5): no vertical-haunch member row, the member
// group closes on the transverse partition, no fill deduction. Members
// 22.620 − 0.540 = 22.080 (W 511.212 − 12.204 = 499.008); fill above 7.056
// (127.008), below 45.864 (917.280). N = 8 + 9 printed + 6 closing = 23.
TEST_F(CellularBlockTest, NoVerticalHaunchClosesOnThePartition) {
  g_blocks[0].box.dimensions[BOX_VERTICAL_HAUNCH] = 0.0;
  load(WEIGHT_HALF);
  const std::string page = read_file("BKVV_000.PFM");
  EXPECT_EQ(page.substr(0, 16), "BKVV_000.PFM\n23\n");
  EXPECT_NE(page.find(
                "   │隔 壁   横断側  │ 4.20x 0.20x 3.000    │ 1│   2.520│  22.600│    56.952│\n" +
                GROUP_END +
                "   │    小  計      │                          │  22.080│        │   499.008│\n"),
            std::string::npos);
  EXPECT_EQ(page.find("ﾊﾝﾁ"), std::string::npos);
  EXPECT_EQ(page.find("ハンチ"), std::string::npos);
  EXPECT_NEAR(half(WEIGHT_HALF).w, 499.008 + 127.008 + 917.280, 1e-9);
}

// R.W.L. over the fill or under it: one group for the layer, weighed with
// [1] below the water, [2] above it; the buoyancy has no fill rows when the
// layer stands above R.W.L. Layer 3.0 m: cells 52.920 − haunches 0.540 =
// 52.380; with γ 20: 1058.400 − 10.800 = 1047.600, with γ 18: 952.560 −
// 9.720 = 942.840. Members 511.212.
TEST_F(CellularBlockTest, RwlAboveOrBelowTheFill) {
  struct Case {
    double rwl;
    double weight;
  };
  for (const Case& c : {Case{1.0, 511.212 + 1047.600}, Case{-2.0, 511.212 + 942.840}}) {
    SCOPED_TRACE(c.rwl);
    g_rwl = c.rwl;
    load(WEIGHT_HALF);
    EXPECT_NEAR(half(WEIGHT_HALF).w, c.weight, 1e-9);
    const std::string page = read_file("BKVV_000.PFM");
    EXPECT_EQ(page.find("中詰石"), page.rfind("中詰石"));
  }
  // Buoyancy with R.W.L. at the top of the block (1.0): zone 1, h = 3.0, the
  // whole layer below R.W.L. (R' = 3.0 ≥ its top): 7.54 × 3 = 22.620 +
  // 52.380 = 75.000.
  g_rwl = 1.0;
  load(BUOYANCY_HALF);
  EXPECT_NEAR(half(BUOYANCY_HALF).sum_v, 75.000, 1e-9);
  // The layer below R.W.L. only in part: with R.W.L. at −1.0 (R' 1.0) the
  // members are 1.0 high (7.540) and the fill 1.0 (17.460).
  g_rwl = -1.0;
  load(BUOYANCY_HALF);
  EXPECT_NEAR(half(BUOYANCY_HALF).sum_v, 25.000, 1e-9);
}

// A trapezoidal footing (code 2) without haunch height: the haunch rows
// weigh nothing instead of dividing by kf = 0. Footings 0.5 × 5 × 0.5 × 2
// = 2.500 (W 56.500 with γ 22.6; 25.250 with 10.1), the haunch bf × 5 × 0
// / 2 × 2 = 0.000.
TEST_F(CellularBlockTest, TrapezoidalFootingWithoutHaunchHeight) {
  set_footed_cell(0);
  g_blocks[0].shape_code = 2;
  g_blocks[0].box.dimensions[BOX_FOOTING_HAUNCH] = 0.0;
  for (int flag : {WEIGHT_HALF, BUOYANCY_HALF}) {
    SCOPED_TRACE(flag);
    load(flag);
    const std::string page = read_file(flag == WEIGHT_HALF ? "BKVV_000.PFM" : "FKVV_000.PFM");
    EXPECT_EQ(page.find("nan"), std::string::npos) << page;
    EXPECT_NE(page.find(flag == WEIGHT_HALF
                            ? "   │ﾌｰﾁﾝｸﾞ          │ 0.50x 5.00x 0.500    │ 2│   2.500│  22.600│    56.500│\n"
                              "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ       │ 0.50x 5.00x 0.000x1/2│ 2│   0.000│  22.600│     0.000│\n"
                            : "   │ﾌｰﾁﾝｸﾞ          │ 0.50x 5.00x 0.500    │ 2│   2.500│  10.100│    25.250│\n"
                              "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ       │ 0.50x 5.00x 0.000x1/2│ 2│   0.000│  10.100│     0.000│\n"),
              std::string::npos)
        << page;
  }
}

}  // namespace
