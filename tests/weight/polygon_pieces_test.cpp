#include "weight/polygon_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/design_model.h"
#include "tests/support/file_text.h"
#include "tests/weight/weight_step_test.h"
#include "weight/block_loads.h"
#include "weight/polygon_block.h"

namespace {

class PolygonPiecesTest : public WeightStepTest {
 protected:
  // The trapezoid (0,0), (0,3), (2,3), (3,0) at origin (5.0 + shift, −0.4):
  // absolute (5,−0.4), (5,2.6), (7,2.6), (8,−0.4), slot 0, letter A.
  static void set_trapezoid(double gamma, double gamma_submerged, double gamma_saturated,
                            double shift = 0.0) {
    set_polygon_block(0, 0, "笠コンクリート", {{0, 0}, {0, 3}, {2, 3}, {3, 0}}, 5.0 + shift, -0.4,
                      gamma, gamma_submerged, gamma_saturated);
  }

  // The "$R" line that the weight or buoyancy writes first.
  static std::string reserve_line(const std::string& list) {
    return list.substr(0, list.find('\n') + 1);
  }
};

struct PolygonCase {
  const char* label;
  double gamma, gamma_submerged, gamma_saturated, rwl, shift;
  int weight_reserve;
  LoadSum weight;  // W, xG, yG, ΣW·x, ΣW·y
  int buoyancy_reserve;  // 0: no piece under water, the short page
  LoadSum buoyancy;
};

// The pieces of the divided section (see the preparation test), each row
// W = rnd(rnd(base) × rnd(height) [× ½] × γe), x = rnd(xc), y = rnd(yc),
// W·x = rnd(W·x), W·y = rnd(W·y); xG, yG = rnd(ΣW·x / W), rnd(ΣW·y / W).
//
// Whole block: rectangle 2.000 × 3.000 at (6.000, 1.100), triangle
// 1.000 × 3.000 at (7.333, 0.600).
// Cut at 0.6, above: rectangle 2.000 × 2.000 at (6.000, 1.600), triangle
// 0.667 × 2.000 at (7.222, 1.267); below: rectangle 2.667 × 1.000 at
// (6.333, 0.100), triangle 0.333 × 1.000 at (7.778, −0.067).
const PolygonCase POLYGON_CASES[] = {
    // γ = γsat 22.6: 2 × 3 × 22.6 = 135.600 (W·x 813.600, W·y 149.160) and
    // 1 × 3 × ½ × 22.6 = 33.900 (W·x 33.9 × 7.333 = 248.5887 -> 248.589,
    // W·y 20.340); W 169.500, ΣW·x 1062.189 -> xG 6.26660 -> 6.267, ΣW·y
    // 169.500 -> yG 1.000 (the shoelace centroid is (6.2667, 1.0000)).
    // Buoyancy, γsat − γ' = 10.1: 2.667 × 1 × 10.1 = 26.9367 -> 26.937 (W·x
    // × 6.333 = 170.592021 -> 170.592, W·y 2.6937 -> 2.694) and 0.333 × 1 × ½
    // × 10.1 = 1.68165 -> 1.682 (W·x × 7.778 = 13.082596 -> 13.083, W·y
    // × −0.067 = −0.112694 -> −0.113); U 28.619 (the exact 2.6667 × 10.1 +
    // 0.1667 × 10.1 = 28.617: the rounded base and height show), ΣW·x
    // 183.675 -> xG 6.41794 -> 6.418, ΣW·y 2.581 -> yG 0.09018 -> 0.090.
    {"one unit weight", 22.6, 12.5, 22.6, 0.60, 0.0, 13, {169.500, 6.267, 1.000, 1062.189, 169.500, 0},
     13, {28.619, 6.418, 0.090, 183.675, 2.581, 0}},
    // γ 18 above, γsat 20 below: 2 × 2 × 18 = 72.000 (W·x 432, W·y 115.2),
    // 0.667 × 2 × ½ × 18 = 12.006 (W·x × 7.222 = 86.707332 -> 86.707, W·y
    // × 1.267 = 15.211602 -> 15.212), 2.667 × 1 × 20 = 53.340 (W·x
    // 337.80222 -> 337.802, W·y 5.334), 0.333 × 1 × ½ × 20 = 3.330 (W·x
    // 25.90074 -> 25.901, W·y −0.22311 -> −0.223); W 140.676, ΣW·x 882.410
    // -> xG 6.27269 -> 6.273, ΣW·y 135.523 -> yG 0.96337 -> 0.963.
    // Buoyancy γsat − γ' = 10: 26.670 (W·x 168.90111 -> 168.901, W·y 2.667)
    // and 1.665 (W·x 12.95037 -> 12.950, W·y −0.111555 -> −0.112); U 28.335,
    // ΣW·x 181.851 -> 6.41789 -> 6.418, ΣW·y 2.555 -> 0.09017 -> 0.090.
    {"two unit weights", 18.0, 10.0, 20.0, 0.60, 0.0, 17, {140.676, 6.273, 0.963, 882.410, 135.523, 0},
     13, {28.335, 6.418, 0.090, 181.851, 2.555, 0}},
    // Wholly above: γ only, 2 × 3 × 18 = 108.000 (W·x 648, W·y 118.8) and
    // 1 × 3 × ½ × 18 = 27.000 (W·x 197.991, W·y 16.2); W 135.000, ΣW·x
    // 845.991 -> 6.26660 -> 6.267, ΣW·y 135.000 -> 1.000. No buoyancy.
    {"wholly above", 18.0, 10.0, 20.0, -1.0, 0.0, 13, {135.000, 6.267, 1.000, 845.991, 135.000, 0},
     0, {}},
    // R.W.L. on the bottom edge: the part below has no area, hence no piece.
    {"on the bottom edge", 18.0, 10.0, 20.0, -0.4, 0.0, 13,
     {135.000, 6.267, 1.000, 845.991, 135.000, 0}, 0, {}},
    // Wholly below: γsat 20: 120.000 (720, 132) and 30.000 (219.990, 18);
    // W 150.000, ΣW·x 939.990 -> 6.26660 -> 6.267, yG 1.000. Buoyancy γe 10:
    // 60.000 (360, 66) and 15.000 (109.995, 9): U 75.000, ΣW·x 469.995 ->
    // 6.267, yG 1.000.
    {"wholly below", 18.0, 10.0, 20.0, 3.0, 0.0, 13, {150.000, 6.267, 1.000, 939.990, 150.000, 0},
     13, {75.000, 6.267, 1.000, 469.995, 75.000, 0}},
    // R.W.L. through the top vertices, γ = γsat 22.6, γ' 12.5: the buoyancy
    // of the whole block, 2 × 3 × 10.1 = 60.600 (363.6, 66.66) and 1 × 3 × ½ ×
    // 10.1 = 15.150 (111.09495 -> 111.095, 9.09): U 75.750, ΣW·x 474.695 ->
    // 6.26660 -> 6.267, ΣW·y 75.750 -> 1.000.
    {"through the top vertices", 22.6, 12.5, 22.6, 2.6, 0.0, 13,
     {169.500, 6.267, 1.000, 1062.189, 169.500, 0}, 13, {75.750, 6.267, 1.000, 474.695, 75.750, 0}},
    // Shifted by +150 m: 135.6 × 156 = 21153.600, 33.9 × 157.333 =
    // 5333.5887 -> 5333.589; ΣW·x 26487.189 -> 156.26660 -> 156.267.
    {"shifted by 150 m", 22.6, 12.5, 22.6, -1.0, 150.0, 13,
     {169.500, 156.267, 1.000, 26487.189, 169.500, 0}, 0, {}},
};

TEST_F(PolygonPiecesTest, WeighsTheRoundedPiecesOfTheDividedSection) {
  for (const PolygonCase& c : POLYGON_CASES) {
    SCOPED_TRACE(c.label);
    set_trapezoid(c.gamma, c.gamma_submerged, c.gamma_saturated, c.shift);
    g_rwl = c.rwl;
    // What an earlier buoyancy left; a block without buoyancy resets only W.
    g_block_loads[0].half[BUOYANCY_HALF] = LoadSum{9.0, 1.5, 2.5, 3.0, 4.0, 7.0};

    const std::string weight_list =
        page_list_of([](std::FILE* l) { EXPECT_EQ(compute_polygon_weight(0, l), 0); });
    EXPECT_EQ(reserve_line(weight_list), "$R  " + std::to_string(c.weight_reserve) + "\n");
    expect_half(g_block_loads[0].half[WEIGHT_HALF], c.weight.w, c.weight.x_g, c.weight.y_g,
                c.weight.sum_wx, c.weight.sum_wy);

    const int answer = c.buoyancy_reserve ? 0 : -1;
    const std::string buoyancy_list = page_list_of(
        [answer](std::FILE* l) { EXPECT_EQ(compute_polygon_buoyancy(0, l), answer); });
    if (c.buoyancy_reserve) {
      EXPECT_EQ(reserve_line(buoyancy_list), "$R  " + std::to_string(c.buoyancy_reserve) + "\n");
      expect_half(g_block_loads[0].half[BUOYANCY_HALF], c.buoyancy.w, c.buoyancy.x_g,
                  c.buoyancy.y_g, c.buoyancy.sum_wx, c.buoyancy.sum_wy);
      EXPECT_NE(buoyancy_list.find("01  γ-γ'\n"), std::string::npos);
    } else {
      EXPECT_EQ(buoyancy_list, "$0  FKNI_000.PFM\n");
      EXPECT_EQ(read_file("FKNI_000.PFM"),
                "FKNI_000.PFM\n2\n\n    《A:笠コンクリート》 浮力は作用しない\n");
      expect_half(g_block_loads[0].half[BUOYANCY_HALF], 0.0, 1.5, 2.5, 3.0, 4.0);
    }
    EXPECT_EQ(g_block_loads[0].half[BUOYANCY_HALF].sum_v, 7.0);
  }
}

TEST_F(PolygonPiecesTest, WritesThePieceTableIntoThePageList) {
  set_trapezoid(22.6, 12.5, 22.6);
  g_rwl = 0.60;
  EXPECT_EQ(page_list_of([](std::FILE* l) { compute_polygon_weight(0, l); }),
            "$R  13\n"
            "$T  \n"
            "$0  GVR_BK00.PFM\n"
            "00  《A:笠コンクリート》 \n"
            "01   γ   \n"
            "$H  GVR_BK03.PFM\n"
            "01   γ   \n"
            "$F  GVR_BK04.PFM\n"
            "$0  GVR_BK01.PFM\n"
            "00   1│\n"
            "01      \n"
            "02   2.000\n"
            "03   3.000\n"
            "04  22.600\n"
            "05    135.600\n"
            "06     6.000\n"
            "07     1.100\n"
            "08     813.600\n"
            "09     149.160\n"
            "$0  GVR_BK01.PFM\n"
            "00   2│\n"
            "01  1/2x\n"
            "02   1.000\n"
            "03   3.000\n"
            "04  22.600\n"
            "05     33.900\n"
            "06     7.333\n"
            "07     0.600\n"
            "08     248.589\n"
            "09      20.340\n"
            "$0  GVR_BK02.PFM\n"
            "00    169.500\n"
            "01    6.267\n"
            "02    1.000\n"
            "03    1062.189\n"
            "04     169.500\n"
            "$H  \n"
            "$F  \n"
            "$L  \n");
}

TEST_F(PolygonPiecesTest, EachRowPrintsItsOwnUnitWeightUnderOneLabel) {
  // Cut at 0.6 with γ 18 and γsat 20: rows above print 18.000, rows below
  // 20.000, and both label lines stay " γ   ".
  set_trapezoid(18.0, 10.0, 20.0);
  g_rwl = 0.60;
  const std::string list = page_list_of([](std::FILE* l) { compute_polygon_weight(0, l); });
  const std::string rows = list.substr(0, list.find("GVR_BK02.PFM"));
  std::vector<std::string> unit_weights;
  for (size_t at = rows.find("\n04  "); at != std::string::npos; at = rows.find("\n04  ", at + 1))
    unit_weights.push_back(rows.substr(at + 5, 6));
  EXPECT_EQ(unit_weights, (std::vector<std::string>{"18.000", "18.000", "20.000", "20.000"}));
  EXPECT_NE(list.find("$0  GVR_BK00.PFM\n00  《A:笠コンクリート》 \n01   γ   \n$H  GVR_BK03.PFM\n01   γ   \n"),
            std::string::npos);
}

TEST_F(PolygonPiecesTest, WeighsGivenPiecesWithTheirShapeRule) {
  set_trapezoid(24.0, 14.0, 24.0);
  struct PieceCase {
    const char* label;
    DivisionPiece piece;
    double w;
    double rounded_base;
    double x_g;
  };
  const PieceCase cases[] = {
      // Triangle 2.0 × 3.0 × ½ × 24 = 72.000; rectangle 2 × 3 × 24 = 144.000.
      {"triangle", {6.0, 1.0, 2.0, 3.0, PIECE_TRIANGLE}, 72.000, 2.0, 6.0},
      {"rectangle", {6.0, 1.0, 2.0, 3.0, PIECE_RECTANGLE}, 144.000, 2.0, 6.0},
      // Base 0.0104 -> 0.010 in place, 0.010 × 0.010 × 24 = 0.0024 -> 0.002.
      {"base rounded first", {6.0, 1.0, 0.0104, 0.0104, PIECE_RECTANGLE}, 0.002, 0.010, 6.0},
      // 0.010 × 0.001 × 24 = 0.00024 -> 0.000: a total that rounds to 0 gives
      // xG = yG = 0 although the piece lies at x 6.
      {"total rounding to 0", {6.0, 1.0, 0.010, 0.001, PIECE_RECTANGLE}, 0.0, 0.010, 0.0},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<PolygonPiece> pieces = {{c.piece, PART_ABOVE}};
    page_list_of([&pieces](std::FILE* l) { write_polygon_pieces(0, pieces, WEIGHT_HALF, l); });
    EXPECT_NEAR(g_block_loads[0].half[WEIGHT_HALF].w, c.w, 1e-9);
    EXPECT_NEAR(g_block_loads[0].half[WEIGHT_HALF].x_g, c.x_g, 1e-9);
    EXPECT_NEAR(pieces[0].piece.base, c.rounded_base, 1e-12);
  }
}

TEST_F(PolygonPiecesTest, AWeightWithoutPiecesStillWritesTheTable) {
  set_trapezoid(24.0, 14.0, 24.0);
  g_block_loads[0].half[WEIGHT_HALF] = LoadSum{5.0, 5.0, 5.0, 5.0, 5.0, 0.0};
  std::vector<PolygonPiece> none;
  const std::string list = page_list_of(
      [&none](std::FILE* l) { EXPECT_EQ(write_polygon_pieces(0, none, WEIGHT_HALF, l), 0); });
  EXPECT_EQ(list.substr(0, 7), "$R  9\n$");
  EXPECT_EQ(list.find("GVR_BK01.PFM"), std::string::npos);
  EXPECT_NE(list.find("$0  GVR_BK02.PFM\n00      0.000\n01    0.000\n02    0.000\n"),
            std::string::npos)
      << list;
  expect_half(g_block_loads[0].half[WEIGHT_HALF], 0.0, 0.0, 0.0, 0.0, 0.0);
  EXPECT_FALSE(file_exists("FKNI_000.PFM"));
}

}  // namespace
