/*
 * Tests the sweep graph in two parts: round_sweep_graph_axis, which rounds a range of factors or
 * levels to a stepped axis, and write_sweep_graph, which writes the list file GVRTRSG.PDT and one
 * page per check point and surcharge variant. The fixture fills the global run date, data name and
 * trial array that write_sweep_graph reads. Expected pages are assembled from FRAME_A, TICKS_A and
 * curves_a(), each worked out by hand from the trial factors. TearDown releases the trial array so
 * each test starts with none.
 */
#include "diagrams/sweep_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "diagrams/drawing_kit.h"
#include "model/design_model.h"
#include "report/report_output.h"
#include "run/result_records.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"

namespace {

// ---- Rounded axes ----------------------------------------------------------

struct AxisCase {
  // The largest and smallest value that go into the axis.
  double max, min;
  // The expected rounded ends and step; bottom is the value the tick labels show, while the search
  // itself compares against the lower end plus 0.001 of a step.
  double top, bottom, step;
  int divisions;
};

// Steps tried in order 0.1, 0.2, 0.25, 0.5, 1, ...; top = (trunc(max/s) + 1)
// s, low = (floor(min/s) + 0.001) s; the first of 3, 4, 5 divisions that
// covers top - low wins.
const AxisCase AXIS_CASES[] = {
    // s 0.1: top 15 × 0.1 = 1.5, low 12.001 × 0.1 = 1.2001; 0.2999 <= 0.3.
    {1.41, 1.23, 1.5, 1.2, 0.1, 3},
    // s 0.1: top 1.5, low 10.001 × 0.1 = 1.0001; 0.4999 > 0.4, <= 0.5.
    {1.41, 1.02, 1.5, 1.0, 0.1, 5},
    // s 0.1: 2.9 - 1.0001 > 0.5; s 0.2: 3.0 - 1.0002 > 1.0; s 0.25: 3.0 -
    // 1.00025 > 1.25; s 0.5: top 6 × 0.5 = 3.0, low 2.001 × 0.5 = 1.0005,
    // 1.9995 > 1.5, <= 2.0.
    {2.87, 1.06, 3.0, 1.0, 0.5, 4},
    // The low end rounds down: floor(-0.35/0.5) = -1, low -0.4995; top 2 ×
    // 0.5 = 1.0 (s 0.1: 1.0 + 0.3999 > 0.5; s 0.2: 1.0 + 0.3998 > 1.0; s
    // 0.25: 1.0 + 0.49975 > 1.25); 1.4995 <= 1.5.
    {0.95, -0.35, 1.0, -0.5, 0.5, 3},
    // One value: top 16 × 0.1 = 1.6, low 1.5001, three divisions down to 1.3.
    {1.5, 1.5, 1.6, 1.3, 0.1, 3},
};

// Each case names the step and division count the search settles on, so a change to the order of
// steps or divisions moves these expectations.
TEST(SweepGraphAxisTest, RoundsEachRangeToTheFirstStepThatFits) {
  for (const AxisCase& c : AXIS_CASES) {
    SCOPED_TRACE(testing::Message() << c.max << " .. " << c.min);
    // 2800 is the paper length of the axis.
    const SweepGraphAxis axis = round_sweep_graph_axis(c.max, c.min, 2800.0);
    EXPECT_NEAR(axis.top, c.top, 1e-12);
    EXPECT_NEAR(axis.bottom, c.bottom, 1e-12);
    EXPECT_NEAR(axis.step, c.step, 1e-12);
    EXPECT_EQ(axis.divisions, c.divisions);
    // units is paper units per axis unit: for 1.0 .. 1.5 that is 2800 / 0.5 = 5600.
    EXPECT_DOUBLE_EQ(axis.units, 2800.0 / (axis.top - axis.bottom));
  }
}

// An infinite maximum makes every span infinite, so only the loop's upper limit on the step stops
// the search, with the last division count (5) left in place.
TEST(SweepGraphAxisTest, AFactorThatIsNotFiniteEndsTheSearch) {
  // No step covers an infinite range; the search stops past 10^9.
  const SweepGraphAxis axis =
      round_sweep_graph_axis(std::numeric_limits<double>::infinity(), 1.0, 2800.0);
  EXPECT_GT(axis.step, 1e9);
  EXPECT_EQ(axis.divisions, 5);
}

// ---- Pages -------------------------------------------------------------------

struct StepFactors {
  // The tide level of the trial step, plotted on the vertical axis.
  double level;
  // Index 0 holds the ordinary case and index 1 the seismic case, matching the first index of the
  // trial's factor arrays.
  double sliding[2];      // ordinary, seismic
  double overturning[2];  // ordinary, seismic
};

class SweepGraphTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    // These six numbers appear in LIST_HEAD as "  26  12  16   9   5   7".
    const int date_time[6] = {26, 12, 16, 9, 5, 7};
    for (int k = 0; k < 6; ++k) g_run_date_time[k] = date_time[k];
    // The data name closes the second line of LIST_HEAD.
    std::snprintf(g_data_name, sizeof g_data_name, "QUAY-1");
  }
  void TearDown() override {
    // Releasing the array makes the next test's first fill_trials allocate a fresh one.
    g_sweep_trials.reset();
    g_sweep_trial_count = 0;
    DesignModelTest::TearDown();
  }

  // Fills the trial records of check point `point` and variant `variant`.
  void fill_trials(int point, int variant, std::initializer_list<StepFactors> steps) {
    // Only the first call allocates, sized by its step count; later calls for other points or
    // variants reuse that array and must pass no more steps than the first.
    if (!g_sweep_trials) {
      g_sweep_trials = std::make_unique<SweepTrial[]>(static_cast<int>(steps.size()));
      g_sweep_trial_count = static_cast<int>(steps.size());
    }
    int t = 0;
    for (const StepFactors& step : steps) {
      // Step t of the list goes to trial t; each call writes only the [point][variant] slot, so
      // calls for different points and variants share the same trials and levels.
      SweepTrial& trial = g_sweep_trials[t++];
      trial.level = step.level;
      for (int s = 0; s < 2; ++s) {
        trial.sliding_factor[s][point][variant] = step.sliding[s];
        trial.overturning_factor[s][point][variant] = step.overturning[s];
      }
    }
  }
};

// The title line and the run date, time and data name row that open every list file.
const char* const LIST_HEAD =
    "連続計算結果グラフ\n"
    "  26  12  16   9   5   7        QUAY-1\n";

// The frame of check point a at -5.000 without the surcharge on the wall.
const char* const FRAME_A =
    "M_GRP000.PZK\n"
    "47  31\n"
    "#タイトル\n"
    "K  150  130   80   80    0 2\n"
    "検討点 a ( -5.000m)   壁体上の上載荷重を考慮しない場合\n"
    "#枠線\n"
    "L    0 2850    0    0 0 2\n"
    "L    0    0 4300    0 0 2\n"
    "L 4300    0 4300 2850 0 2\n"
    "L 4300 2850    0 2850 0 2\n"
    "L    0  180 4300  180 0 2\n"
    "#データ枠\n"
    "L  500 2520  500  520 0 2\n"
    "L  500  520 3300  520 0 2\n"
    "L 3300  520 3300 2520 0 2\n"
    "L 3300 2520  500 2520 0 2\n"
    "#X軸タイトル下側\n"
    "K 1710 2760   80   80    0 2\n"
    "滑動安全率\n"
    "#X軸タイトル上側\n"
    "K 1710  360   80   80    0 2\n"
    "転倒安全率\n"
    "#Y軸タイトル\n"
    "K  170 1680   80   80   90 2\n"
    "検討潮位\n";

// Sliding: max 1.41, min 1.02 -> 1.0 .. 1.5 by 0.1, units 2800 / 0.5 = 5600.
// Tick j at 500 + trunc(j × 0.1 × 5600) in doubles: (1.2 - 1.0) is
// 0.19999999999999996 and (1.4 - 1.0) 0.3999999999999999, so 1619 and 2739;
// labels "%1.2f" (4 characters) 80 units before the tick.
// Overturning: max 2.87, min 1.06 -> 1.0 .. 3.0 by 0.5, units 1400: ticks
// 500, 1200, 1900, 2600, 3300.
// Tide: levels 0.0 .. 1.0 -> 0.0 .. 1.25 by 0.25, units 2000 / 1.25 = 1600:
// ticks at 2520 - 400 j; labels 500 - 50 - 160 = 290, 40 below the tick.
const char* const TICKS_A =
    "L  500 2520  500 2500 0 2\nK  420 2650   80   80    0 2\n1.00\n"
    "L 1060 2520 1060 2500 0 2\nK  980 2650   80   80    0 2\n1.10\n"
    "L 1619 2520 1619 2500 0 2\nK 1539 2650   80   80    0 2\n1.20\n"
    "L 2180 2520 2180 2500 0 2\nK 2100 2650   80   80    0 2\n1.30\n"
    "L 2739 2520 2739 2500 0 2\nK 2659 2650   80   80    0 2\n1.40\n"
    "L 3300 2520 3300 2500 0 2\nK 3220 2650   80   80    0 2\n1.50\n"
    "L  500  520  500  540 0 2\nK  420  470   80   80    0 2\n1.00\n"
    "L 1200  520 1200  540 0 2\nK 1120  470   80   80    0 2\n1.50\n"
    "L 1900  520 1900  540 0 2\nK 1820  470   80   80    0 2\n2.00\n"
    "L 2600  520 2600  540 0 2\nK 2520  470   80   80    0 2\n2.50\n"
    "L 3300  520 3300  540 0 2\nK 3220  470   80   80    0 2\n3.00\n"
    "L  500 2520  520 2520 0 2\nK  290 2560   80   80    0 2\n0.00\n"
    "L  500 2120  520 2120 0 2\nK  290 2160   80   80    0 2\n0.25\n"
    "L  500 1720  520 1720 0 2\nK  290 1760   80   80    0 2\n0.50\n"
    "L  500 1320  520 1320 0 2\nK  290 1360   80   80    0 2\n0.75\n"
    "L  500  920  520  920 0 2\nK  290  960   80   80    0 2\n1.00\n"
    "L  500  520  520  520 0 2\nK  290  560   80   80    0 2\n1.25\n";

// The marker of an overturning point: four strokes around a square 20 units wide, so square(3118,
// 2520) spans x 3108..3128 and y 2510..2530.
std::string square(int x, int y) {
  char text[256];
  std::snprintf(text, sizeof text,
                "L %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\n"
                "L %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\n",
                x - 10, y - 10, x + 10, y - 10, x + 10, y - 10, x + 10, y + 10, x + 10, y + 10,
                x - 10, y + 10, x - 10, y + 10, x - 10, y - 10);
  return text;
}

// Points: sliding x = 500 + trunc((f - 1.0) × 5600): 1.41 -> 2295.99.. =
// 2795, 1.30 -> 2180, 1.23 -> 1788 (1287.99..), 1.10 -> 1060, 1.02 -> 612,
// 1.05 -> 780; overturning x = 500 + trunc((f - 1.0) × 1400): 2.87 -> 3118,
// 2.50 -> 2600, 2.10 -> 2040, 1.06 -> 584, 1.20 -> 779 (279.99..).
// Levels 0.0, 0.5, 1.0 at y 2520, 1720, 920.
std::string curves_a() {
  // Sliding points are circles of radius 10 and overturning points squares; each point after the
  // first is joined to the one before by a line whose fifth field is 0 for ordinary and 1 for
  // seismic.
  return std::string(
             "A 2795 2520   10    2\n"
             "A 2180 1720   10    2\nL 2795 2520 2180 1720  0  2\n"
             "A 1788  920   10    2\nL 2180 1720 1788  920  0  2\n"
             "A 1060 2520   10    2\n"
             "A  612 1720   10    2\nL 1060 2520  612 1720  1  2\n"
             "A  780  920   10    2\nL  612 1720  780  920  1  2\n") +
         square(3118, 2520) + square(2600, 1720) + "L 3118 2520 2600 1720  0  2\n" +
         square(2040, 920) + "L 2600 1720 2040  920  0  2\n" + square(584, 2520) +
         square(779, 1720) + "L  584 2520  779 1720  1  2\n" + square(584, 920) +
         "L  779 1720  584  920  1  2\n" +
         // Minima, text (len + 1) × 30 = 180 before the point: sliding
         // ordinary 1.23 at 1.0, seismic 1.02 at 0.5; overturning ordinary
         // 2.10 at 1.0, seismic 1.06 at 0.0 (tied with the last step; the
         // first wins).
         "K 1608  920   60   60    0 2\n1.230\nL 1788  920 1608  920 0 2\n"
         "K  432 1720   60   60    0 2\n1.020\nL  612 1720  432 1720 0 2\n"
         "K 1860  920   60   60    0 2\n2.100\nL 2040  920 1860  920 0 2\n"
         "K  404 2520   60   60    0 2\n1.060\nL  584 2520  404 2520 0 2\n" +
         // Legend: lx 3450, ly 570 + 320 × index.
         "K 3700  650   80   80    0 2\n滑動/常  時\nA 3550  610   10    2\n"
         "L 3450  610 3650  610  0 2\n"
         "K 3450  740   80   80    0 2\n   Min =  1.230\n"
         "K 3450  830   80   80    0 2\n   W.L.= +1.000\n"
         "K 3700  970   80   80    0 2\n滑動/地震時\nA 3550  930   10    2\n"
         "L 3450  930 3650  930  1 2\n"
         "K 3450 1060   80   80    0 2\n   Min =  1.020\n"
         "K 3450 1150   80   80    0 2\n   W.L.= +0.500\n"
         "K 3700 1290   80   80    0 2\n転倒/常  時\n" +
         square(3550, 1250) +
         "L 3450 1250 3650 1250  0 2\n"
         "K 3450 1380   80   80    0 2\n   Min =  2.100\n"
         "K 3450 1470   80   80    0 2\n   W.L.= +1.000\n"
         "K 3700 1610   80   80    0 2\n転倒/地震時\n" +
         square(3550, 1570) +
         "L 3450 1570 3650 1570  1 2\n"
         "K 3450 1700   80   80    0 2\n   Min =  1.060\n"
         "K 3450 1790   80   80    0 2\n   W.L.= +0.000\n"
         "L 3400  520 4190  520 0 2\n"
         "L 4190  520 4190 1840 0 2\n"
         "L 4190 1840 3400 1840 0 2\n"
         "L 3400 1840 3400  520 0 2\n";
}

// Three tide steps at one check point, variant 0 only: one page, listed once.
TEST_F(SweepGraphTest, OnePagePerCheckPointWithRoundedAxesCurvesMinimaAndLegend) {
  g_check_point_count = 1;
  g_check_points[0].level = -5.0;
  fill_trials(0, 0,
              {{0.0, {1.41, 1.10}, {2.87, 1.06}},
               {0.5, {1.30, 1.02}, {2.50, 1.20}},
               {1.0, {1.23, 1.05}, {2.10, 1.06}}});
  // 0 is the success status.
  EXPECT_EQ(write_sweep_graph(), 0);
  // The list names the page M_GRP000.PZK: check point digit 0, then variant digit 0.
  EXPECT_EQ(read_file("GVRTRSG.PDT"),
            std::string(LIST_HEAD) + "$1                  M_GRP000.PZK\n$E\n");
  EXPECT_EQ(read_file("M_GRP000.PZK"), std::string(FRAME_A) + TICKS_A + curves_a());
  // The tide axis is left in the extent of the drawing kit.
  EXPECT_DOUBLE_EQ(g_extent_y_max, 1.25);
  EXPECT_DOUBLE_EQ(g_extent_y_min, 0.0);
}

// With one step there is nothing to join, so only markers are drawn.
TEST_F(SweepGraphTest, OneStepGivesMarkersWithoutLines) {
  g_check_point_count = 1;
  g_check_points[0].level = -5.0;
  fill_trials(0, 0, {{0.3, {1.20, 1.10}, {2.00, 1.50}}});
  write_sweep_graph();
  const std::string page = read_file("M_GRP000.PZK");
  // Tide: the one level 0.3 is both ends: 0.3 / 0.1 is 2.9999999999999996,
  // so top = 3 × 0.1 = 0.30000000000000004 and low = 2.001 × 0.1 = 0.2001;
  // three divisions down to 0.0, units 2000 / 0.30000000000000004 =
  // 6666.666..., and the level at 2520 - trunc(1999.9999999999998) = 521.
  EXPECT_EQ(page.find("  0  2\n"), std::string::npos);  // no curve line of ordinary
  // The patterns "  0  2" and "  1  2" occur only at the end of connecting curve lines, so neither
  // may appear.
  EXPECT_EQ(page.find("  1  2\n"), std::string::npos);  // nor of seismic
  // The marker of level 0.3 at y 521, as traced in the comment above.
  EXPECT_NE(page.find(" 521   10    2\n"), std::string::npos);
  EXPECT_NE(page.find("   W.L.= +0.300\n"), std::string::npos);
}

// Two check points and both surcharge variants, first with the second variant switched off and
// then on.
TEST_F(SweepGraphTest, TheSurchargeVariantFollowsAllPagesOfTheFirstWhenAskedFor) {
  g_check_point_count = 2;
  // With naming 1 the title uses the prefix and a 1-based number ("Sec.2" for the second point) in
  // place of a letter.
  g_check_point_naming = 1;
  std::snprintf(g_check_point_prefix, sizeof g_check_point_prefix, "Sec.");
  g_check_points[0].level = -5.0;
  g_check_points[1].level = -12.0;
  for (int point = 0; point < 2; ++point)
    for (int variant = 0; variant < 2; ++variant)
      fill_trials(point, variant, {{0.0, {1.4, 1.1}, {2.0, 1.5}}, {0.5, {1.3, 1.0}, {1.9, 1.4}}});

  // Flag 0 leaves out the variant-1 pages, so only M_GRP000 and M_GRP010 are written.
  g_wall_surcharge_flags[1] = 0;
  write_sweep_graph();
  // "$1" goes before the first check point's page and "$0" before the next, in each variant's
  // group.
  EXPECT_EQ(read_file("GVRTRSG.PDT"), std::string(LIST_HEAD) +
                                          "$1                  M_GRP000.PZK\n"
                                          "$0                  M_GRP010.PZK\n$E\n");
  // No variant-1 page is written while the flag is off.
  EXPECT_FALSE(file_exists("M_GRP001.PZK"));

  // With the flag on, the variant-1 pages (last digit 1) follow every variant-0 page.
  g_wall_surcharge_flags[1] = 1;
  write_sweep_graph();
  EXPECT_EQ(read_file("GVRTRSG.PDT"), std::string(LIST_HEAD) +
                                          "$1                  M_GRP000.PZK\n"
                                          "$0                  M_GRP010.PZK\n"
                                          "$1                  M_GRP001.PZK\n"
                                          "$0                  M_GRP011.PZK\n$E\n");
  const std::string page = read_file("M_GRP011.PZK");
  // The second point's variant-1 page carries "Sec.2", its level -12.000 and the heading for the
  // case with the surcharge on the wall.
  EXPECT_EQ(page.substr(0, page.find("#枠線")),
            "M_GRP011.PZK\n47  31\n#タイトル\nK  150  130   80   80    0 2\n"
            "Sec.2 (-12.000m)   壁体上の上載荷重を考慮した場合\n");
}

}  // namespace
