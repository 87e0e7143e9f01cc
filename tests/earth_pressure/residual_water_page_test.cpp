#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "earth_pressure/residual_water_page.h"
#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/check_point_forces.h"
#include "run/residual_water_detail.h"
#include "run/work_areas.h"
#include "tests/earth_pressure/earth_pressure_pass_test.h"
#include "tests/support/file_text.h"

namespace {

constexpr int TRIANGLE = 0;
constexpr int RECTANGLE = 1;
constexpr int TRAPEZOID = 2;

// The residual water pressure of one check point, written into the page
// list "ZAN.PDT". Every test sets its own levels: R.W.L. 0.67, L.W.L. 0.0,
// crest 3.0, γw 10.1 unless it says otherwise.
class ResidualWaterTest : public EarthPressureTest {
 protected:
  void SetUp() override {
    EarthPressureTest::SetUp();
    g_water_unit_weight = 10.1;
    g_rwl = 0.67;
    g_lwl = 0.0;
    g_wall_crest_level = 3.0;
    g_residual_water_bottom_mode = 0;
    use_check_points(2);
    g_check_points[0].level = 1.0;
    g_check_points[1].level = -10.0;
  }

  // Writes the page of check point p and answers the page list's text.
  std::string write_page(int p) {
    std::FILE* list = std::fopen("ZAN.PDT", "w");
    EXPECT_EQ(write_residual_water_page(p, list), 0);
    std::fclose(list);
    return read_file("ZAN.PDT");
  }

  static const CheckPointForces& forces(int p) { return g_check_point_forces[p]; }
  static const ResidualWaterDetail& detail(int p) { return g_residual_water_detail[p]; }
};

// A piece as the force table prints it.
struct Piece {
  int type;
  double p, h, force, arm, moment;
};

// A distribution segment of the diagram: shape, top and bottom level,
// pressure at the top and at the bottom.
struct Segment {
  int shape;
  double top, bottom, pressure_top, pressure_bottom;
};

// A piece row: "   │ %2d │1/2 x" (triangle) or five blanks, then
// "%7.3fx%7.3f│  %8.3f│%6.3f│   %8.3f │".
std::string piece_row(int number, const Piece& piece) {
  char row[160];
  std::snprintf(row, sizeof row, "   │ %2d │%s%7.3fx%7.3f│  %8.3f│%6.3f│   %8.3f │", number,
                piece.type == TRIANGLE ? "1/2 x" : "     ", piece.p, piece.h, piece.force,
                piece.arm, piece.moment);
  return row;
}

std::string totals_row(double sum_pw, double sum_mpw) {
  char row[160];
  std::snprintf(row, sizeof row, "   │合計│                    │  %8.3f│      │   %8.3f │",
                sum_pw, sum_mpw);
  return row;
}

// ---- The whole page -------------------------------------------------------------

// Check point b (−10.000), R 0.67, F 0.0, crest 3.0: triangle R–F and
// rectangle F–B.
//   p = 10.1·0.67 = 6.767, h 0.670: Pw = ½·6.767·0.67 = 2.266945 → 2.267,
//     y = 0 + 0.67/3 + 10 = 10.2233 → 10.223, M = 2.267·10.223 = 23.175541 → 23.176;
//   p 6.767, h 10.000: Pw 67.670, y = 10/2 = 5.000, M = 338.350;
//   ΣPw = 2.267 + 67.670 = 69.937, ΣM = 23.176 + 338.350 = 361.526.
// N = 2 pieces + 9 = 11.
TEST_F(ResidualWaterTest, PageOfTriangleAndRectangle) {
  EXPECT_EQ(write_page(1), "$0  M_ZAN0B.PFM\n");
  EXPECT_EQ(read_file("M_ZAN0B.PFM"),
            page_text("M_ZAN0B.PFM", 11,
                      {"", "", "    b点 < -10.000m 面 >",
                       "   ┌──┬──────────┬─────┬───┬──────┐",
                       "   │番号│       p$Sw$Z       ｈ  │Ｐ$Sw$Z (kN/m)│  ｙ  │Ｍ$SPW$Z(kN･m/m)│",
                       "   ├──┼──────────┼─────┼───┼──────┤",
                       "   │  1 │1/2 x  6.767x  0.670│     2.267│10.223│     23.176 │",
                       "   │  2 │       6.767x 10.000│    67.670│ 5.000│    338.350 │",
                       "   ├──┼──────────┼─────┼───┼──────┤",
                       "   │合計│                    │    69.937│      │    361.526 │",
                       "   └──┴──────────┴─────┴───┴──────┘"}));
  EXPECT_NEAR(forces(1).sum_pw, 69.937, 1e-9);
  EXPECT_NEAR(forces(1).sum_mpw, 361.526, 1e-9);
}

// ---- Pieces by the position of crest and bottom ------------------------------

struct PieceCase {
  const char* name;
  double gamma_w, rwl, front, crest, level;
  int bottom_mode;
  double lowest_point;  // last earth-pressure point (bottom mode 1)
  std::vector<Piece> pieces;
  double sum_pw, sum_mpw;
  std::vector<Segment> segments;
};

void set_recession_tide(double tide, double hwl) {
  set_case_under_way(1, 2, 0, 0);
  g_recession_conditions.tide_level[0] = tide;
  g_recession_conditions.residual_water_off[0] = 0;
  g_hwl = hwl;
  g_recession_rwl_rule = 0;
}

TEST_F(ResidualWaterTest, PiecesByPositionOfCrestAndBottom) {
  const PieceCase cases[] = {
      // Check point at 0.5 between F 0 and R 0.67: one triangle R–B.
      //   p = 10.1·0.17 = 1.717, Pw = ½·1.717·0.17 = 0.145945 → 0.146,
      //   y = 0.17/3 = 0.0567 → 0.057, M = 0.146·0.057 = 0.008322 → 0.008.
      {"triangle to the check point", 10.1, 0.67, 0.0, 3.0, 0.5, 0, 0.0,
       {{TRIANGLE, 1.717, 0.170, 0.146, 0.057, 0.008}}, 0.146, 0.008,
       {{TRIANGLE, 0.67, 0.5, 0.0, 1.717}}},
      // Bottom mode 1, lowest point −9.5 above the check point −10:
      //   2.267 as above, y = 0.5 + 0.67/3 + 9.5 = 10.2233 → 10.223, M 23.176;
      //   6.767·9.5 = 64.2865 → 64.286 (tie, to even), y = 0.5 + 9.5/2 = 5.250,
      //   M = 64.286·5.25 = 337.5015 → 337.502 (tie, to even);
      //   Σ 66.553 / 360.678.
      {"bottom at the lowest point", 10.1, 0.67, 0.0, 3.0, -10.0, 1, -9.5,
       {{TRIANGLE, 6.767, 0.670, 2.267, 10.223, 23.176},
        {RECTANGLE, 6.767, 9.500, 64.286, 5.250, 337.502}},
       66.553, 360.678,
       {{TRIANGLE, 0.67, 0.0, 0.0, 6.767}, {RECTANGLE, 0.0, -9.5, 6.767, 6.767}}},
      // Crest 1.0 between F 0 and R 1.5: a trapezoid as two triangles, then
      // the rectangle.
      //   γw(R − T) = 5.050 over T − F = 1: Pw 2.525, y = 2/3 + 10 = 10.667,
      //     M = 2.525·10.667 = 26.934175 → 26.934;
      //   γw(R − F) = 15.150 over 1: Pw 7.575, y = 1/3 + 10 = 10.333,
      //     M = 7.575·10.333 = 78.272475 → 78.272;
      //   15.150 × 10: Pw 151.500, y 5, M 757.500;
      //   Σ 161.600 / 26.934 + 78.272 + 757.500 = 862.706.
      {"crest between front and R.W.L.", 10.1, 1.5, 0.0, 1.0, -10.0, 0, 0.0,
       {{TRIANGLE, 5.050, 1.000, 2.525, 10.667, 26.934},
        {TRIANGLE, 15.150, 1.000, 7.575, 10.333, 78.272},
        {RECTANGLE, 15.150, 10.000, 151.500, 5.000, 757.500}},
       161.600, 862.706,
       {{TRAPEZOID, 1.0, 0.0, 5.05, 15.15}, {RECTANGLE, 0.0, -10.0, 15.15, 15.15}}},
      // Crest 1.1, F 0, R 1.5, bottom 0.5 above the front: two triangles T–B.
      //   γw(R − T) = 10.1·0.4 = 4.040, h 0.6: Pw = ½·4.04·0.6 = 1.212,
      //     y = 2·0.6/3 = 0.400, M = 0.4848 → 0.485;
      //   γw(R − B) = 10.100, h 0.6: Pw 3.030, y = 0.6/3 = 0.200, M 0.606;
      //   Σ 4.242 / 1.091.
      {"trapezoid to the check point", 10.1, 1.5, 0.0, 1.1, 0.5, 0, 0.0,
       {{TRIANGLE, 4.040, 0.600, 1.212, 0.400, 0.485},
        {TRIANGLE, 10.100, 0.600, 3.030, 0.200, 0.606}},
       4.242, 1.091,
       {{TRAPEZOID, 1.1, 0.5, 4.04, 10.1}}},
      // Crest 0.5 below F 1.0 (R 1.5): one rectangle γw(R − F) = 5.050 over
      //   T − B = 10.5: Pw 53.025, y 5.250, M = 278.38125 → 278.381.
      {"crest below the front level", 10.1, 1.5, 1.0, 0.5, -10.0, 0, 0.0,
       {{RECTANGLE, 5.050, 10.500, 53.025, 5.250, 278.381}}, 53.025, 278.381,
       {{RECTANGLE, 0.5, -10.0, 5.05, 5.05}}},
      // γw 10, R 1, F 0, bottom −9: ½·10·1 = 5.000 at 9 + 1/3 = 9.333
      //   (M 46.665), 10·9 = 90.000 at 4.500 (M 405.000); Σ 95.000 / 451.665.
      {"round numbers", 10.0, 1.0, 0.0, 3.0, -9.0, 0, 0.0,
       {{TRIANGLE, 10.000, 1.000, 5.000, 9.333, 46.665},
        {RECTANGLE, 10.000, 9.000, 90.000, 4.500, 405.000}},
       95.000, 451.665,
       {{TRIANGLE, 1.0, 0.0, 0.0, 10.0}, {RECTANGLE, 0.0, -9.0, 10.0, 10.0}}},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_water_unit_weight = c.gamma_w;
    g_rwl = c.rwl;
    g_lwl = c.front;
    g_wall_crest_level = c.crest;
    g_residual_water_bottom_mode = c.bottom_mode;
    g_check_points[0].level = c.level;
    set_pressure_points(g_check_points[0], {{10.0, c.crest}, {10.0, c.lowest_point}});
    g_check_point_forces[0].sum_pw = 999.0;  // set, not added
    g_check_point_forces[0].sum_mpw = 999.0;
    write_page(0);

    const std::string page = read_file("M_ZAN0A.PFM");
    std::string table;
    for (std::size_t k = 0; k < c.pieces.size(); ++k)
      table += piece_row(static_cast<int>(k) + 1, c.pieces[k]) + "\n";
    EXPECT_NE(page.find(table), std::string::npos) << page;
    EXPECT_NE(page.find(totals_row(c.sum_pw, c.sum_mpw)), std::string::npos) << page;
    // N = pieces + 9.
    const std::string head = "M_ZAN0A.PFM\n" + std::to_string(c.pieces.size() + 9) + "\n";
    EXPECT_EQ(page.rfind(head, 0), 0u) << page;

    const ResidualWaterDetail& d = detail(0);
    EXPECT_EQ(d.kind, RESIDUAL_WATER_ACTING);
    ASSERT_EQ(d.piece_count, static_cast<int>(c.pieces.size()));
    for (int k = 0; k < d.piece_count; ++k) {
      const Piece& e = c.pieces[k];
      EXPECT_EQ(d.piece_type[k], e.type);
      EXPECT_NEAR(d.piece_pressure[k], e.p, 1e-9);
      EXPECT_NEAR(d.piece_height[k], e.h, 1e-9);
      EXPECT_NEAR(d.piece_force[k], e.force, 1e-9);
      EXPECT_NEAR(d.piece_arm[k], e.arm, 1e-9);
      EXPECT_NEAR(d.piece_moment[k], e.moment, 1e-9);
    }
    EXPECT_NEAR(forces(0).sum_pw, c.sum_pw, 1e-9);
    EXPECT_NEAR(forces(0).sum_mpw, c.sum_mpw, 1e-9);
    ASSERT_EQ(d.segment_count, static_cast<int>(c.segments.size()));
    for (int s = 0; s < d.segment_count; ++s) {
      const Segment& e = c.segments[s];
      EXPECT_EQ(d.segment_shape[s], e.shape);
      EXPECT_NEAR(d.segment_top[s], e.top, 1e-9);
      EXPECT_NEAR(d.segment_bottom[s], e.bottom, 1e-9);
      EXPECT_NEAR(d.segment_height[s], e.top - e.bottom, 1e-9);
      EXPECT_NEAR(d.segment_pressure_top[s], e.pressure_top, 1e-9);
      EXPECT_NEAR(d.segment_pressure_bottom[s], e.pressure_bottom, 1e-9);
    }
  }
}

// Wave recession, design tide −0.5, H.W.L. 2.0, rule 0 with 3 places:
// R = −0.5 + 2.5/3 = 0.333, F = −0.5 (the tide), page digit 4 + 0.
//   p = 10.1·0.833 = 8.4133 → 8.413, h 0.833: Pw = ½·8.413·0.833 = 3.504015 → 3.504,
//     y = 0.833/3 + 9.5 = 9.7777 → 9.778, M = 3.504·9.778 = 34.262112 → 34.262;
//   8.413·9.5 = 79.9235 → 79.924 (tie, to even), y 4.750,
//     M = 79.924·4.75 = 379.639;
//   Σ 83.428 / 413.901.
TEST_F(ResidualWaterTest, RecessionTakesTheDesignTideAsFrontLevel) {
  set_recession_tide(-0.5, 2.0);
  g_rwl = 0.333;
  EXPECT_EQ(write_page(1), "$0  M_ZAN4B.PFM\n");
  const std::string page = read_file("M_ZAN4B.PFM");
  EXPECT_NE(page.find(piece_row(1, {TRIANGLE, 8.413, 0.833, 3.504, 9.778, 34.262}) + "\n" +
                      piece_row(2, {RECTANGLE, 8.413, 9.500, 79.924, 4.750, 379.639})),
            std::string::npos)
      << page;
  EXPECT_NE(page.find(totals_row(83.428, 413.901)), std::string::npos) << page;

  // Rule 2: the front level is L.W.L. (0.0): p = 10.1·0.333 = 3.3633 → 3.363.
  g_recession_rwl_rule = 2;
  write_page(1);
  EXPECT_NEAR(detail(1).piece_pressure[0], 3.363, 1e-9);
  EXPECT_NEAR(detail(1).piece_height[0], 0.333, 1e-9);
}

// ---- Pages without pressure ---------------------------------------------------------

struct ShortPageCase {
  const char* name;
  int recession_pass, tide_index, recession_case;
  double rwl, front, crest, level;
  const char* page_name;
  int kind;
  std::vector<const char*> lines;
};

TEST_F(ResidualWaterTest, PagesWithoutPressure) {
  const ShortPageCase cases[] = {
      {"check point above R.W.L.", 0, 0, 0, 0.67, 0.0, 3.0, 1.0, "M_ZAN0A.PFM",
       RESIDUAL_WATER_NOT_ACTING,
       {"", "", "    a点 <  +1.000m 面 >", "   この検討面で残留水圧は作用しない"}},
      {"crest below the front, check point above the crest", 0, 0, 0, 1.5, 1.0, 0.5, 1.0,
       "M_ZAN0A.PFM", RESIDUAL_WATER_NOT_ACTING,
       {"", "", "    a点 <  +1.000m 面 >", "   この検討面で残留水圧は作用しない"}},
      {"crest between, check point above the crest", 0, 0, 0, 1.5, 0.0, 0.8, 1.0,
       "M_ZAN0A.PFM", RESIDUAL_WATER_NOT_ACTING,
       {"", "", "    a点 <  +1.000m 面 >", "   この検討面で残留水圧は作用しない"}},
      {"R.W.L. equal to the front level", 0, 0, 0, 0.0, 0.0, 3.0, 1.0, "M_ZAN0A.PFM",
       RESIDUAL_WATER_NO_DIFFERENCE,
       {"", "", "    a点 <  +1.000m 面 >", "   水位差が0.0のため、この検討面で残留水圧は作用しない",
        "     R.W.L =  +0.000    前面水位 =  +0.000"}},
      // 0.0004 − 0 rounds to 0.000: no difference.
      {"difference rounding to 0.000", 0, 0, 0, 0.0004, 0.0, 3.0, 1.0, "M_ZAN0A.PFM",
       RESIDUAL_WATER_NO_DIFFERENCE,
       {"", "", "    a点 <  +1.000m 面 >", "   水位差が0.0のため、この検討面で残留水圧は作用しない",
        "     R.W.L =  +0.000    前面水位 =  +0.000"}},
      {"R.W.L. below the front level", 0, 0, 0, -0.5, 0.25, 3.0, 1.0, "M_ZAN0A.PFM",
       RESIDUAL_WATER_NO_DIFFERENCE,
       {"", "", "    a点 <  +1.000m 面 >", "   水位差が0.0のため、この検討面で残留水圧は作用しない",
        "     R.W.L =  -0.500    前面水位 =  +0.250"}},
      // H.W.L. ordinary: digit 2·1 + 0.
      {"H.W.L. case", 0, 1, 0, 0.67, 0.0, 3.0, 1.0, "M_ZAN2A.PFM",
       RESIDUAL_WATER_NOT_CONSIDERED, {"", "", "    a点 <  +1.000m 面 >    残留水圧は考慮しない"}},
      // Recession design tide 1 with its switch off: digit 4 + 1.
      {"recession tide switched off", 1, 2, 1, 0.67, 0.0, 3.0, 1.0, "M_ZAN5A.PFM",
       RESIDUAL_WATER_NOT_CONSIDERED, {"", "", "    a点 <  +1.000m 面 >    残留水圧は考慮しない"}},
  };
  for (const ShortPageCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_case_under_way(c.recession_pass, c.tide_index, 0, c.recession_case);
    g_recession_conditions.residual_water_off[1] = 1;
    g_recession_conditions.tide_level[1] = c.front;
    g_rwl = c.rwl;
    g_lwl = c.front;
    g_wall_crest_level = c.crest;
    g_check_points[0].level = c.level;
    g_check_point_forces[0].sum_pw = 999.0;
    g_check_point_forces[0].sum_mpw = 999.0;
    g_residual_water_detail[0].piece_count = 3;
    g_residual_water_detail[0].segment_count = 2;

    EXPECT_EQ(write_page(0), std::string("$0  ") + c.page_name + "\n");
    std::string expected = std::string(c.page_name) + "\n" + std::to_string(c.lines.size()) + "\n";
    for (const char* line : c.lines) expected += std::string(line) + "\n";
    EXPECT_EQ(read_file(c.page_name), expected);
    EXPECT_EQ(forces(0).sum_pw, 0.0);
    EXPECT_EQ(forces(0).sum_mpw, 0.0);
    const ResidualWaterDetail& d = detail(0);
    EXPECT_EQ(d.kind, c.kind);
    // Only "does not act" clears the counts; the other outcomes keep them.
    const bool cleared = c.kind == RESIDUAL_WATER_NOT_ACTING;
    EXPECT_EQ(d.piece_count, cleared ? 0 : 3);
    EXPECT_EQ(d.segment_count, cleared ? 0 : 2);
  }
}

// An H.W.L. case after an acting one: kind 0, the sums 0, the pieces of the
// earlier case kept for a reader that looks at the kind first.
TEST_F(ResidualWaterTest, LaterCaseWritesOnlyItsOwnFields) {
  write_page(1);
  ASSERT_EQ(detail(1).kind, RESIDUAL_WATER_ACTING);
  set_case_under_way(0, 1, 1, 0);
  EXPECT_EQ(write_page(1), "$0  M_ZAN3B.PFM\n");
  EXPECT_EQ(detail(1).kind, RESIDUAL_WATER_NOT_CONSIDERED);
  EXPECT_EQ(detail(1).piece_count, 2);
  EXPECT_NEAR(detail(1).piece_force[1], 67.670, 1e-9);
  EXPECT_EQ(forces(1).sum_pw, 0.0);
  EXPECT_EQ(forces(1).sum_mpw, 0.0);
}

}  // namespace
