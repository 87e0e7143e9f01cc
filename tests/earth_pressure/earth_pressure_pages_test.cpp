#include <gtest/gtest.h>

#include <string>

#include "earth_pressure/earth_pressure_pass.h"
#include "model/design_model.h"
#include "run/work_areas.h"
#include "tests/earth_pressure/earth_pressure_pass_test.h"
#include "tests/support/file_text.h"

namespace {

// Rubble of the examples: φ 40, δ 15, γ 18, γ' 10, γsat 20.
constexpr SoilLayerValues EXAMPLE_RUBBLE{40.0, 15.0, 15.0, 18.0, 10.0, 20.0};

// Adds nothing to EarthPressurePassTest; it gives the page tests their own suite name and is the
// base of the fixtures below.
class EarthPressurePagesTest : public EarthPressurePassTest {};

// Example 1, ordinary L.W.L.: check point a (+1.000) above check point b
// (−10.000, moment reference x 0.0); back (10, 3.0)–(10, −10.0) split at
// R.W.L. 0.67; rubble φ 40, δ 15; ω 10 everywhere (one unbounded zone);
// Ka 0.2011 (ψ 0, β 0).
class Example1PagesTest : public EarthPressurePagesTest {
 protected:
  // Shared setup for the Example 1 page tests.
  void SetUp() override {
    // The base SetUp has to run first, so that the data written below is what run_pass sees.
    EarthPressurePagesTest::SetUp();
    // Check point a at +1.000: its back stops at its own level, so it gets one layer and the
    // rubble is given once.
    set_pressure_points(check_point(0, 1.0), {{10.0, 3.0}, {10.0, 1.0}});
    set_soil_layers(g_check_points[0], {EXAMPLE_RUBBLE});
    // Check point b at −10.000: one layer from 3.0 to −10.0, which the pass splits at R.W.L. 0.67
    // into two layers. Its pages end in B.
    set_pressure_points(check_point(1, -10.0), {{10.0, 3.0}, {10.0, -10.0}});
    set_soil_layers(g_check_points[1], {EXAMPLE_RUBBLE});
    // One zone from 0 to 999 with ω 10 covers every point. The fifth value is the ω 5 that the
    // seismic test's derivation uses.
    set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
    // Runs the pass over both check points; every page read below belongs to the second one.
    run_pass(2);
  }
};

// Two layers with thickness: N = 2·2 + 7 = 11.
TEST_F(Example1PagesTest, CoefficientPage) {
  // Eleven lines: seven of heading and frame plus two per layer (a row and a separator or the
  // bottom rule) for the two split layers.
  EXPECT_EQ(read_file("M_DKS0B.PFM"),
            page_text("M_DKS0B.PFM", 11,
                      {"", "", "    b点 < -10.000m 面 >",
                       "   ┌────────┬───┬───┬───┬───┬───┐",
                       "   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │  Ｋ$Sa$Z │",
                       "   │      (m)       │ (度) │ (度) │ (度) │ (度) │      │",
                       "   ├────────┼───┼───┼───┼───┼───┤",
                       "   │  3.000～  0.670│   0.0│  40.0│  15.0│   0.0│0.2011│",
                       "   ├────────┼───┼───┼───┼───┼───┤",
                       "   │  0.670～-10.000│   0.0│  40.0│  15.0│   0.0│0.2011│",
                       "   └────────┴───┴───┴───┴───┴───┘"}));
}

// N = 3·2 + 7 = 13. w = 10·cos 0/cos 0 = 10.000;
//   3.00:  Σγh 0,                   pa = 10·0.2011 = 2.011;
//   0.67:  h 2.330, γh 2.33·18 = 41.940, pa = 51.94·0.2011 = 10.445134 → 10.445;
//   the top of layer 1 shows layer 0's h and γh again;
//  −10.0:  h 10.670, γh 10.67·10 = 106.700, Σγh 148.640,
//          pa = 158.64·0.2011 = 31.902504 → 31.903.
TEST_F(Example1PagesTest, IntensityPage) {
  // Each layer prints a top and a bottom row. pa = (Σγh + w)·Ka, rounded to three places; for
  // example 51.94·0.2011 = 10.445134 → 10.445.
  EXPECT_EQ(read_file("M_DKK0B.PFM"),
            page_text("M_DKK0B.PFM", 13,
                      {"", "", "    b点 < -10.000m 面 >",
                       "   ┌────┬───┬────┬────┬───┬─────┬───┬────┐",
                       "   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │ Ｋ$Sa$Z  │   Ｐ$Sa$Z  │",
                       "   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│      │ (kN/m$U2$Z)│",
                       "   ├────┼───┼────┼────┼───┼─────┼───┼────┤",
                       "   │   3.000│ 0.000│   0.000│   0.000│   0.0│   10.000 │0.2011│   2.011│",
                       "   │   0.670│ 2.330│  41.940│  41.940│   0.0│   10.000 │0.2011│  10.445│",
                       "   ├────┼───┼────┼────┼───┼─────┼───┼────┤",
                       "   │   0.670│ 2.330│  41.940│  41.940│   0.0│   10.000 │0.2011│  10.445│",
                       "   │ -10.000│10.670│ 106.700│ 148.640│   0.0│   10.000 │0.2011│  31.903│",
                       "   └────┴───┴────┴────┴───┴─────┴───┴────┘"}));
  // intensity[layer][end] keeps the rounded figure. Index 1, 1 is the bottom of layer 1, so the
  // stored value is 31.903, not 31.902504.
  EXPECT_DOUBLE_EQ(g_earth_pressure_work[1].intensity[1][1], 31.903);
}

// N = (2 + 1) + (2 + 1) + 7 = 13. P = ½·pa·h:
//   ½·2.011·2.33 = 2.342815 → 2.343;  ½·10.445·2.33 = 12.168425 → 12.168;
//   ½·10.445·10.67 = 55.724075 → 55.724;  ½·31.903·10.67 = 170.202505 → 170.203.
TEST_F(Example1PagesTest, ResultantPage) {
  // Every layer gives two triangles, numbered on across layers. P uses the rounded pa of the
  // intensity page, so ½·10.445·2.33 = 12.168425 → 12.168.
  EXPECT_EQ(read_file("M_DAT0B.PFM"),
            page_text("M_DAT0B.PFM", 13,
                      {"", "", "    b点 < -10.000m 面 >",
                       "   ┌──┬─────────────────┬─────┐",
                       "   │    │  算    式                        │    Ｐ$SG$Z   │",
                       "   │番号│           Ｐ$Sa$Z(kN/m$U2$Z)      ｈ(m)  │   (kN/m) │",
                       "   ├──┼─────────────────┼─────┤",
                       "   │   1│   1/2   x    2.011   x    2.330  │    2.343 │",
                       "   │   2│   1/2   x   10.445   x    2.330  │   12.168 │",
                       "   ├──┼─────────────────┼─────┤",
                       "   │   3│   1/2   x   10.445   x   10.670  │   55.724 │",
                       "   │   4│   1/2   x   31.903   x   10.670  │  170.203 │",
                       "   └──┴─────────────────┴─────┘"}));
}

// N = 6 + 9 = 15. f = cos 15° = 0.965926 → 0.966;
//   y = 3 − 2.33/3 + 10 = 12.223, 3 − 2·2.33/3 + 10 = 11.447,
//       0.67 − 10.67/3 + 10 = 7.113, 0.67 − 2·10.67/3 + 10 = 3.557;
//   PH = 0.966·2.343 = 2.263, ·12.168 = 11.754, ·55.724 = 53.829, ·170.203 = 164.416;
//   MPH = 2.263·12.223 = 27.661, 11.754·11.447 = 134.548, 53.829·7.113 = 382.886,
//         164.416·3.557 = 584.828;
//   ΣPH = 232.262, ΣMPH = 1129.923.
TEST_F(Example1PagesTest, HorizontalForcePage) {
  // The lever arms y are measured up from the check point level −10. A triangle's arm is top − h/3
  // or top − 2h/3, plus 10. Each PH and MPH is formed from the rounded figures before them.
  EXPECT_EQ(read_file("M_DAH0B.PFM"),
            page_text("M_DAH0B.PFM", 15,
                      {"", "", "    b点 < -10.000m 面 >",
                       "   ┌──┬─────┬─────┬─────┬──────┬──────┐",
                       "   │番号│ 土圧     │          │ 水平分力 │  作用長さ  │水平力ﾓｰﾒﾝﾄ │",
                       "   │    │Ｐ$SG$Z (kN/m)│cos(ψ+δ)│Ｐ$SH$Z (kN/m)│    (m)     │Ｍ$SPH$Z(kN･m/m)│",
                       "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                       "   │   1│    2.343 │    0.966 │    2.263 │     12.223 │     27.661 │",
                       "   │   2│   12.168 │    0.966 │   11.754 │     11.447 │    134.548 │",
                       "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                       "   │   3│   55.724 │    0.966 │   53.829 │      7.113 │    382.886 │",
                       "   │   4│  170.203 │    0.966 │  164.416 │      3.557 │    584.828 │",
                       "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                       "   │合計│          │          │  232.262 │            │   1129.923 │",
                       "   └──┴─────┴─────┴─────┴──────┴──────┘"}));
  // The stored totals equal the sums of the printed rounded rows: 2.263 + 11.754 + 53.829 +
  // 164.416 = 232.262.
  EXPECT_DOUBLE_EQ(forces(1).sum_ph, 232.262);
  // 27.661 + 134.548 + 382.886 + 584.828 = 1129.923.
  EXPECT_DOUBLE_EQ(forces(1).sum_mph, 1129.923);
}

// s = sin 15° = 0.258819 → 0.259; x = 10 − 0 = 10.000 for every triangle;
//   PV = 0.259·2.343 = 0.607, ·12.168 = 3.152, ·55.724 = 14.433, ·170.203 = 44.083;
//   MPV = 10·PV; ΣPV = 62.275, ΣMPV = 622.750.
TEST_F(Example1PagesTest, VerticalForcePage) {
  // The vertical arm is the back's x (10) minus the moment reference x (0), the same for every
  // triangle on this vertical back.
  EXPECT_EQ(read_file("M_DAV0B.PFM"),
            page_text("M_DAV0B.PFM", 15,
                      {"", "", "    b点 < -10.000m 面 >",
                       "   ┌──┬─────┬─────┬─────┬──────┬──────┐",
                       "   │番号│ 土圧     │          │ 鉛直分力 │  作用長さ  │鉛直力ﾓｰﾒﾝﾄ │",
                       "   │    │Ｐ$SG$Z (kN/m)│sin(ψ+δ)│Ｐ$SV$Z (kN/m)│    (m)     │Ｍ$SPV$Z(kN･m/m)│",
                       "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                       "   │   1│    2.343 │    0.259 │    0.607 │     10.000 │      6.070 │",
                       "   │   2│   12.168 │    0.259 │    3.152 │     10.000 │     31.520 │",
                       "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                       "   │   3│   55.724 │    0.259 │   14.433 │     10.000 │    144.330 │",
                       "   │   4│  170.203 │    0.259 │   44.083 │     10.000 │    440.830 │",
                       "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                       "   │合計│          │          │   62.275 │            │    622.750 │",
                       "   └──┴─────┴─────┴─────┴──────┴──────┘"}));
  // 0.607 + 3.152 + 14.433 + 44.083 = 62.275.
  EXPECT_DOUBLE_EQ(forces(1).sum_pv, 62.275);
  // Every arm is 10, so ΣMPV is exactly ten times ΣPV.
  EXPECT_DOUBLE_EQ(forces(1).sum_mpv, 622.750);
}

// A ledge between two layers: (10, 3)–(10, 1)–(11, 1)–(11, −10), sand
// (φ 30, δ 15: Ka 0.3014), all above R.W.L. −12, ω 10. The ledge gets no
// row on any page; the top row of the lowest layer shows the h and γh of
// the layer above the ledge (2.000, 2·18 = 36.000):
//   3.00: pa = 10·0.3014 = 3.014;  1.00: pa = 46·0.3014 = 13.8644 → 13.864;
//  −10.0: h 11.000, γh 198.000, Σγh 234.000, pa = 244·0.3014 = 73.5416 → 73.542.
// N: coefficient page 2·2 + 7 = 11, intensity 3·2 + 7 = 13, resultant
// 3 + 3 + 7 = 13, forces 6 + 9 = 15.
TEST_F(EarthPressurePagesTest, LedgeIsSkippedAndTheShownHeightWalksUp) {
  // A single check point, so all pages end in A. The two points at level 1.0 form the ledge.
  set_pressure_points(check_point(0, -10.0),
                      {{10.0, 3.0}, {10.0, 1.0}, {11.0, 1.0}, {11.0, -10.0}});
  // Three layers for four points; the middle one is the ledge.
  set_soil_layers(g_check_points[0], {SAND, SAND, SAND});
  set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
  // R.W.L. −12 lies below every point, so nothing is split and no layer is below R.W.L.
  g_rwl = -12.0;
  // Runs the pass over one check point only.
  run_pass(1);

  // The ledge has no rows. The lowest layer's top row repeats h 2.000 and γh 36.000 from the layer
  // above the ledge, and its Σγh 36.000 carries straight through.
  EXPECT_EQ(read_file("M_DKK0A.PFM"),
            page_text("M_DKK0A.PFM", 13,
                      {"", "", "    a点 < -10.000m 面 >",
                       "   ┌────┬───┬────┬────┬───┬─────┬───┬────┐",
                       "   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │ Ｋ$Sa$Z  │   Ｐ$Sa$Z  │",
                       "   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│      │ (kN/m$U2$Z)│",
                       "   ├────┼───┼────┼────┼───┼─────┼───┼────┤",
                       "   │   3.000│ 0.000│   0.000│   0.000│   0.0│   10.000 │0.3014│   3.014│",
                       "   │   1.000│ 2.000│  36.000│  36.000│   0.0│   10.000 │0.3014│  13.864│",
                       "   ├────┼───┼────┼────┼───┼─────┼───┼────┤",
                       "   │   1.000│ 2.000│  36.000│  36.000│   0.0│   10.000 │0.3014│  13.864│",
                       "   │ -10.000│11.000│ 198.000│ 234.000│   0.0│   10.000 │0.3014│  73.542│",
                       "   └────┴───┴────┴────┴───┴─────┴───┴────┘"}));
  const struct {
    const char* page;
    const char* count;
  } counts[] = {{"M_DKS0A.PFM", "11"}, {"M_DAT0A.PFM", "13"}, {"M_DAH0A.PFM", "15"},
                {"M_DAV0A.PFM", "15"}};
  for (const auto& c : counts) {
    const std::string text = read_file(c.page);
    const std::size_t second = text.find('\n') + 1;
    EXPECT_EQ(text.substr(second, text.find('\n', second) - second), c.count) << c.page;
    // N counts every line after line 2.
    std::size_t lines = 0;
    for (std::size_t k = text.find('\n', second) + 1; k < text.size(); ++k)
      if (text[k] == '\n') ++lines;
    // The counted lines must equal the number printed in the header.
    EXPECT_EQ(std::to_string(lines), c.count) << c.page;
  }
  // Index 1 is the ledge layer and index 0 its top: the ledge keeps a zero intensity.
  EXPECT_EQ(g_earth_pressure_work[0].intensity[1][0], 0.0);
}

// Layers whose vertical factor is negative, left out by the switch: the
// rows show the note, add nothing, and the separators merge the three
// right-hand cells on the left-out side; the totals row counts as a full
// row. Points (10, 3)–(10, 0)–(10, −10), R.W.L. 0.0 (no split), sand with
// δ 15 over sand with δ −20, ω 10, check point −10.000:
//   layer 0: s = sin 15° → 0.259, P = ½·3.014·3 = 4.521 and ½·19.290·3
//     = 28.935 (pa 10·0.3014 and (54 + 10)·0.3014 = 19.2896 → 19.290);
//     PV = 1.171 (4.521·0.259 = 1.170939), 7.494 (7.494165); x 10.000;
//   layer 1: s = sin(−20°) = −0.342 < 0: left out; Ka(δ −20) = 0.4694,
//     pa = (54 + 10)·0.4694 = 30.0416 → 30.042 and (154 + 10)·0.4694 = 76.9816
//     → 76.982; P = ½·30.042·10 = 150.210, ½·76.982·10 = 384.910.
//   ΣPV = 1.171 + 7.494 = 8.665, ΣMPV = 11.710 + 74.940 = 86.650.
TEST_F(EarthPressurePagesTest, LeftOutVerticalComponentsMergeTheCells) {
  // The middle point lies exactly at R.W.L. 0.0, so no point is added.
  set_pressure_points(check_point(0, -10.0), {{10.0, 3.0}, {10.0, 0.0}, {10.0, -10.0}});
  SoilLayerValues negative_friction = SAND;
  // δ −20 on the lower layer makes sin(ψ+δ) = sin(−20°) negative.
  negative_friction.delta = -20.0;
  set_soil_layers(g_check_points[0], {SAND, negative_friction});
  set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
  g_rwl = 0.0;
  // Mode 1 turns on leaving out layers whose vertical factor is negative. Those rows print the
  // note and add nothing to ΣPV or ΣMPV.
  g_negative_vertical_pressure_mode = 1;
  run_pass(1);

  // Above the first left-out row the separator closes the three right-hand cells with ┴. Below the
  // last one it reopens them with ┬ for the totals row.
  EXPECT_EQ(read_file("M_DAV0A.PFM"),
            page_text("M_DAV0A.PFM", 15,
                      {"", "", "    a点 < -10.000m 面 >",
                       "   ┌──┬─────┬─────┬─────┬──────┬──────┐",
                       "   │番号│ 土圧     │          │ 鉛直分力 │  作用長さ  │鉛直力ﾓｰﾒﾝﾄ │",
                       "   │    │Ｐ$SG$Z (kN/m)│sin(ψ+δ)│Ｐ$SV$Z (kN/m)│    (m)     │Ｍ$SPV$Z(kN･m/m)│",
                       "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                       "   │   1│    4.521 │    0.259 │    1.171 │     10.000 │     11.710 │",
                       "   │   2│   28.935 │    0.259 │    7.494 │     10.000 │     74.940 │",
                       "   ├──┼─────┼─────┼─────┴──────┴──────┤",
                       "   │   3│  150.210 │   -0.342 │ sin(ψ+δ) < 0 のため土圧を無視する  │",
                       "   │   4│  384.910 │   -0.342 │ sin(ψ+δ) < 0 のため土圧を無視する  │",
                       "   ├──┼─────┼─────┼─────┬──────┬──────┤",
                       "   │合計│          │          │    8.665 │            │     86.650 │",
                       "   └──┴─────┴─────┴─────┴──────┴──────┘"}));
  // Only layer 0 counts: 1.171 + 7.494 = 8.665.
  EXPECT_DOUBLE_EQ(forces(0).sum_pv, 8.665);
  // 11.710 + 74.940 = 86.650, each being PV times the arm 10.
  EXPECT_DOUBLE_EQ(forces(0).sum_mpv, 86.650);
}

// Two left-out layers in a row are separated by one merged cell:
// back (10, 3)–(6.1, −10) split at 0.67, ψ −16.7 on both layers, sand,
// check point x 2.0: s = sin(−16.7° + 15°) = −0.029666 → −0.030 on both.
TEST_F(EarthPressurePagesTest, TwoLeftOutLayersShareOneMergedSeparator) {
  // The third argument 2.0 is the moment reference x. The back leans from x 10 at 3.0 to x 6.1 at
  // −10.0, which gives ψ −16.7 on both layers.
  set_pressure_points(check_point(0, -10.0, 2.0), {{10.0, 3.0}, {6.1, -10.0}});
  set_soil_layers(g_check_points[0], {SAND});
  set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
  // Left-out mode again; sin(−16.7° + 15°) is negative on both layers, so neither adds anything.
  g_negative_vertical_pressure_mode = 1;
  run_pass(1);

  // Only the parts that matter are looked for; the page text is printed when a search fails.
  const std::string page = read_file("M_DAV0A.PFM");
  // Between two left-out rows the separator merges the three right-hand cells into one wide cell
  // and has no ┼ inside it.
  EXPECT_NE(page.find("   │   2│   12.005 │   -0.030 │ sin(ψ+δ) < 0 のため土圧を無視する  │\n"
                      "   ├──┼─────┼─────┼───────────────────┤\n"
                      "   │   3│   54.977 │   -0.030 │ sin(ψ+δ) < 0 のため土圧を無視する  │\n"),
            std::string::npos)
      << page;
  // The separator above the totals reopens the cells, and both sums are 0.000 because every layer
  // is left out.
  EXPECT_NE(page.find("   ├──┼─────┼─────┼─────┬──────┬──────┤\n"
                      "   │合計│          │          │    0.000 │            │      0.000 │\n"),
            std::string::npos)
      << page;
}

// Example 1, seismic L.W.L. with the point formula (k 0.15, γw 10.1, ω 5):
//   layer 0 (3.000～0.670) lies above R.W.L.: k 0.15 at both ends,
//     θ = atan 0.15 = 8.5308° → 8.53, Ka(φ 40, δ 15, θ 8.53) = 0.2833: one row;
//   layer 1 (0.670～−10.000): top k' = k (depth 0 below R.W.L.) → 0.15,
//     8.53, 0.2833; bottom k' = 0.15·(148.64 + 5 + 10.1·10.67)/(148.64 + 5)
//     = 0.255214 → 0.26, θ = atan 0.26 = 14.5742° → 14.57, Ka 0.3620:
//     Ka and θ differ, two rows.
//   N = 7 + 2 + 3 = 12.
TEST_F(EarthPressurePagesTest, SeismicCoefficientPageShowsADifferingLayerInTwoRows) {
  // One layer from 3.0 to −10.0; the pass splits it at R.W.L. 0.67.
  set_pressure_points(check_point(0, -10.0), {{10.0, 3.0}, {10.0, -10.0}});
  set_soil_layers(g_check_points[0], {EXAMPLE_RUBBLE});
  set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
  // Selects the case whose pages carry 1 in their name (M_DKS1A).
  set_case_under_way(0, 0, 1, 0);
  // The point formula works out k' separately at each end of a layer. Below R.W.L. this can differ
  // from k, as at −10.000 where 0.255214 → 0.26.
  g_kh_method = POINT_FORMULA;
  run_pass(1);

  // Layer 0 has the same k, θ and Ka at both ends and takes one row. Layer 1 differs, so its level
  // range and values are spread over two rows. N = 7 + 2 + 3 = 12.
  EXPECT_EQ(read_file("M_DKS1A.PFM"),
            page_text("M_DKS1A.PFM", 12,
                      {"", "", "    a点 < -10.000m 面 >",
                       "   ┌────────┬───┬───┬───┬───┬───┬───┬───┐",
                       "   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │ｋ or │  θ  │  Ｋ$Sa$Z │",
                       "   │      (m)       │ (度) │ (度) │ (度) │ (度) │   ｋ'│ (度) │      │",
                       "   ├────────┼───┼───┼───┼───┼───┼───┼───┤",
                       "   │  3.000～  0.670│   0.0│  40.0│  15.0│   0.0│  0.15│  8.53│0.2833│",
                       "   ├────────┼───┼───┼───┼───┼───┼───┼───┤",
                       "   │  0.670～       │   0.0│  40.0│  15.0│   0.0│  0.15│  8.53│0.2833│",
                       "   │         -10.000│      │      │      │      │  0.26│ 14.57│0.3620│",
                       "   └────────┴───┴───┴───┴───┴───┴───┴───┘"}));
}

// Horizontal intensities (component mode 1) on the inclined back
// (10, 3)–(11, −7), split at R.W.L. 0.67 at x = 10 + 0.1·2.33 = 10.233,
// sand (φ 30, δ 15, γ 18, γ' 10), ψ 5.7 on both layers, ω 10, check point
// −7.000 with moment reference x 0:
//   K = rnd(0.3433·cos(5.7° + 15°), 0.0001) = rnd(0.321125) = 0.3211;
//   w = 10·cos 5.7°/cos 5.7° = 10.000;
//   pa 10·0.3211 = 3.211, 51.94·0.3211 = 16.677934 → 16.678,
//      (41.940 + 76.700 + 10)·0.3211 = 41.306304 → 41.306;
//   P  ½·3.211·2.33 = 3.740815 → 3.741, ½·16.678·2.33 = 19.429870 → 19.430,
//      ½·16.678·7.67 = 63.960130 → 63.960, ½·41.306·7.67 = 158.408510 → 158.409;
//   PH = P; y 3 − 2.33/3 + 7 = 9.223, 3 − 4.66/3 + 7 = 8.447,
//      0.67 − 7.67/3 + 7 = 5.113, 0.67 − 15.34/3 + 7 = 2.557;
//   MPH 34.503243 → 34.503, 164.125210 → 164.125, 327.027480 → 327.027,
//      405.051813 → 405.052; ΣPH 245.540, ΣMPH 930.707;
//   t = tan 20.7° = 0.377869 → 0.378; PV 1.414098 → 1.414, 7.344540 → 7.345,
//      24.176880 → 24.177, 59.878602 → 59.879;
//   x 10 + 0.233/3 = 10.078, 10 + 0.466/3 = 10.155, 10.233 + 0.767/3 = 10.489,
//      10.233 + 1.534/3 = 10.744;
//   MPV 14.250292 → 14.250, 74.588475 → 74.588, 253.592553 → 253.593,
//      643.339976 → 643.340; ΣPV 92.815, ΣMPV 985.771.
class HorizontalIntensityPagesTest : public EarthPressurePagesTest {
 protected:
  // Shared setup for the component-mode-1 pages on the inclined back.
  void SetUp() override {
    // The base SetUp runs first, as in the Example 1 fixture.
    EarthPressurePagesTest::SetUp();
    // The back runs from (10, 3) to (11, −7) and is split at R.W.L. 0.67 at x 10.233. The check
    // point level −7.000 is the origin of the lever arms y.
    set_pressure_points(check_point(0, -7.0), {{10.0, 3.0}, {11.0, -7.0}});
    set_soil_layers(g_check_points[0], {SAND});
    set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
    // Mode 1 changes three pages: the intensity coefficient becomes Ka·cos(δ+ψ), the horizontal
    // page drops its cosine column, and the vertical page uses tan(ψ+δ).
    g_earth_pressure_component_mode = 1;
    // Runs the pass over one check point.
    run_pass(1);
  }
};

// Checks the intensity page under component mode 1.
TEST_F(HorizontalIntensityPagesTest, IntensityPageHeadsTheCoefficientKaCosine) {
  // K is rounded to four places (0.321125 → 0.3211) before pa is formed. The ψ column shows 5.7 on
  // both layers.
  EXPECT_EQ(read_file("M_DKK0A.PFM"),
            page_text("M_DKK0A.PFM", 13,
                      {"", "", "    a点 <  -7.000m 面 >",
                       "   ┌────┬───┬────┬────┬───┬─────┬───┬────┐",
                       "   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │Kacos(│   Ｐ$Sa$Z  │",
                       "   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│δ+ψ)│ (kN/m$U2$Z)│",
                       "   ├────┼───┼────┼────┼───┼─────┼───┼────┤",
                       "   │   3.000│ 0.000│   0.000│   0.000│   5.7│   10.000 │0.3211│   3.211│",
                       "   │   0.670│ 2.330│  41.940│  41.940│   5.7│   10.000 │0.3211│  16.678│",
                       "   ├────┼───┼────┼────┼───┼─────┼───┼────┤",
                       "   │   0.670│ 2.330│  41.940│  41.940│   5.7│   10.000 │0.3211│  16.678│",
                       "   │  -7.000│ 7.670│  76.700│ 118.640│   5.7│   10.000 │0.3211│  41.306│",
                       "   └────┴───┴────┴────┴───┴─────┴───┴────┘"}));
}

// Checks the horizontal force page under component mode 1.
TEST_F(HorizontalIntensityPagesTest, HorizontalForcePageHasFourColumns) {
  // PH equals P here, so the page has four columns: number, P_H, lever arm and moment.
  EXPECT_EQ(read_file("M_DAH0A.PFM"),
            page_text("M_DAH0A.PFM", 15,
                      {"", "", "    a点 <  -7.000m 面 >",
                       "   ┌──┬─────┬──────┬──────┐",
                       "   │番号│ 土  圧   │  作用長さ  │水平力ﾓｰﾒﾝﾄ │",
                       "   │    │Ｐ$SH$Z (kN/m)│    (m)     │Ｍ$SPH$Z(kN･m/m)│",
                       "   ├──┼─────┼──────┼──────┤",
                       "   │   1│    3.741 │      9.223 │     34.503 │",
                       "   │   2│   19.430 │      8.447 │    164.125 │",
                       "   ├──┼─────┼──────┼──────┤",
                       "   │   3│   63.960 │      5.113 │    327.027 │",
                       "   │   4│  158.409 │      2.557 │    405.052 │",
                       "   ├──┼─────┼──────┼──────┤",
                       "   │合計│  245.540 │            │    930.707 │",
                       "   └──┴─────┴──────┴──────┘"}));
  // 3.741 + 19.430 + 63.960 + 158.409 = 245.540.
  EXPECT_DOUBLE_EQ(forces(0).sum_ph, 245.540);
  // 34.503 + 164.125 + 327.027 + 405.052 = 930.707.
  EXPECT_DOUBLE_EQ(forces(0).sum_mph, 930.707);
}

// Checks the vertical force page under component mode 1.
TEST_F(HorizontalIntensityPagesTest, VerticalForcePageTakesTheTangent) {
  // PV = P·tan(ψ+δ), with the tangent rounded to 0.378. The arms follow the sloping back from the
  // top x of each layer, for example 10 + 0.233/3 = 10.078.
  EXPECT_EQ(read_file("M_DAV0A.PFM"),
            page_text("M_DAV0A.PFM", 15,
                      {"", "", "    a点 <  -7.000m 面 >",
                       "   ┌──┬─────┬─────┬─────┬──────┬──────┐",
                       "   │番号│ 土圧     │          │ 鉛直分力 │  作用長さ  │鉛直力ﾓｰﾒﾝﾄ │",
                       "   │    │Ｐ$SG$Z (kN/m)│tan(ψ+δ)│Ｐ$SV$Z (kN/m)│    (m)     │Ｍ$SPV$Z(kN･m/m)│",
                       "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                       "   │   1│    3.741 │    0.378 │    1.414 │     10.078 │     14.250 │",
                       "   │   2│   19.430 │    0.378 │    7.345 │     10.155 │     74.588 │",
                       "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                       "   │   3│   63.960 │    0.378 │   24.177 │     10.489 │    253.593 │",
                       "   │   4│  158.409 │    0.378 │   59.879 │     10.744 │    643.340 │",
                       "   ├──┼─────┼─────┼─────┼──────┼──────┤",
                       "   │合計│          │          │   92.815 │            │    985.771 │",
                       "   └──┴─────┴─────┴─────┴──────┴──────┘"}));
  // 1.414 + 7.345 + 24.177 + 59.879 = 92.815.
  EXPECT_DOUBLE_EQ(forces(0).sum_pv, 92.815);
  // 14.250 + 74.588 + 253.593 + 643.340 = 985.771.
  EXPECT_DOUBLE_EQ(forces(0).sum_mpv, 985.771);
}

}  // namespace
