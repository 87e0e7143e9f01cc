/*
 * Each test runs the wedge search on a fixed wall and then writes the page list, checking
 * "kusabi.pdt" against text built line by line. write_trial_wedge_report() takes no arguments and
 * reads what search() left behind, so search() must run first in every test. Each page opens with
 * a "$1" or "$0" line naming its form, followed by numbered fields, and the fields appear in the
 * order the report writes them, not in numeric order. The area tables use JKJU_TT pages: the part
 * above the water level comes first, then a "$R" line, then the part below it.
 */
#include "trial_wedge/trial_wedge_report.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_text.h"
#include "tests/trial_wedge/trial_wedge_data.h"
#include "trial_wedge/wedge_search.h"

namespace {

// The fixture adds nothing to TrialWedgeTest; every test here starts from that fixture's setup.
class TrialWedgeReportTest : public TrialWedgeTest {};

// Both full-list tests expect these two head lines word for word; the numbers on the second line
// are the same for the level and the rising wall.
const char* const LIST_HEAD =
    "試行くさび法 土圧算定\n"
    "  26  12  16   9  30   0        試行くさび\n";

// Level ground, ordinary (Kh 0), δ 15 given; the adopted wedge of the
// search test: ω 57, W1 27.844, W2 35.8, q 90.92, Pa 440.978, n 3.
// - one ground segment: a = 2 < n, point 2 (30,0) after (0,0), q 10;
// - upper table, terms (x[i-1] - x[i+1]) · y[i] of (0,0), (9.092,0),
//   (6.819,-3.5), (0,-3.5): 0, 0, 9.092·-3.5 = -31.822, 6.819·-3.5 =
//   -23.8665; |sum| 55.6885, half 27.84425;
// - lower table ($R 2·3 + 8 = 14), (6.819,-3.5), (0,-14), (0,-3.5):
//   (0 - 0)·-3.5 = 0, (6.819 - 0)·-14 = -95.466, (0 - 6.819)·-3.5 = 23.8665;
//   |sum| 71.5995, half 35.79975;
// - result page: 05 = 27.844·18 + 90.92 + 35.8·10 = 950.112;
//   12 = 440.978 · sin 15° = 114.13351; 13 = 440.978 · cos 15° = 425.95222;
//   15 = 14/3 -> 4.667; 18 = 10 - 4.667·tan 0 = 10; 19 = 114.134 · 10;
//   20 = 425.952 · 4.667 = 1987.917984.
TEST_F(TrialWedgeReportTest, PageListOfTheLevelGroundWall) {
  // The adopted wedge of this search (ω 57, n 3) is what the report below prints.
  search(level_ground_wall());
  write_trial_wedge_report();
  // The list runs as follows: the input page KUSABI1, one KUSABI_T page per ground segment, the
  // drawing line, the upper area table, "$R 14", the lower table, and the KUSABI2 result page.
  // KUSABI2 is used because Kh is 0.
  const std::string expected = std::string(LIST_HEAD) +
      "$1  KUSABI1.PFM\n"
      "01   14.000\n"
      "09   10.000\n"
      "02    0.000\n"
      "03   15.000\n"
      "04   30.000\n"
      "05   18.000\n"
      "06  10.000\n"
      "07  10.500\n"
      "08   0.000\n"
      "$0  KUSABI_T.PFM\n"
      "01    1\n"
      "02  30.000\n"
      "03   0.000\n"
      "04  10.000\n"
      "$0                   KUSABI1.PZK\n"
      "$1  JKJU_TT2.PFM\n"
      "01  水上部\n"
      "$0  JKJU_TT3.PFM\n"
      "00  Ｗ1\n"
      "01       0.000\n"
      "02       0.000\n"
      "03          0.000000\n"
      "$0  JKJU_TT4.PFM\n"
      "01       9.092\n"
      "02       0.000\n"
      "03          0.000000\n"
      "$0  JKJU_TT4.PFM\n"
      "01       6.819\n"
      "02      -3.500\n"
      "03        -31.822000\n"
      "$0  JKJU_TT4.PFM\n"
      "01       0.000\n"
      "02      -3.500\n"
      "03        -23.866500\n"
      "$0  JKJU_TT5.PFM\n"
      "00         55.688500\n"
      "01        27.8442500\n"
      "$R  14\n"
      "$0  JKJU_TT2.PFM\n"
      "01  水中部\n"
      "$0  JKJU_TT3.PFM\n"
      "00  Ｗ2\n"
      "01       6.819\n"
      "02      -3.500\n"
      "03          0.000000\n"
      "$0  JKJU_TT4.PFM\n"
      "01       0.000\n"
      "02     -14.000\n"
      "03        -95.466000\n"
      "$0  JKJU_TT4.PFM\n"
      "01       0.000\n"
      "02      -3.500\n"
      "03         23.866500\n"
      "$0  JKJU_TT5.PFM\n"
      "00         71.599500\n"
      "01        35.7997500\n"
      "$0  KUSABI2.PFM\n"
      "00    27.844\n"
      "01  18.000\n"
      "02    35.800\n"
      "03  10.000\n"
      "04    90.920\n"
      "05   950.112\n"
      "06   950.112\n"
      "07  57\n"
      "08  30.000\n"
      "09  15.000\n"
      "10  -0.000\n"
      "21    0.000\n"
      "11   440.978\n"
      "12   114.134\n"
      "13   425.952\n"
      "14  14.000\n"
      "15   4.667\n"
      "17  10.000\n"
      "18  10.000\n"
      "19  1141.340\n"
      "20  1987.918\n";
  // The whole file is compared, so any change in field order, width or decimals fails this test.
  EXPECT_EQ(read_file("kusabi.pdt"), expected);
}

// Rising ground, seismic (Kh 0.12), δ from the wedge; the adopted wedge of
// the search test: ω 51, n 4, W1 29.854, W2 32.796, q 78.721, δ 10.65,
// Pa 370.733, θ 6.843.
// - field 03 of the input page is the wedge's δ; two ground segments
//   (a = 2, 3 < n): (3,0) after (0,0) and (15,2) after (3,0);
// - upper terms of (0,0), (3,0), (10.765,1.294), (7.288,-3), (0,-3):
//   0, 0, (3 - 7.288)·1.294 = -5.548672, (10.765 - 0)·-3 = -32.295,
//   (7.288 - 0)·-3 = -21.864; |sum| 59.707672, half 29.853836;
// - lower terms of (7.288,-3), (0,-12), (0,-3): 0, 7.288·-12 = -87.456,
//   -7.288·-3 = 21.864; |sum| 65.592, half 32.796;
// - KUSABI3 with field 16 θ: 12 = 370.733 · sin 10.65° = 68.514815,
//   13 = 370.733 · cos 10.65° = 364.346919, 15 = 12/3 = 4,
//   19 = 68.515 · 9 = 616.635, 20 = 364.347 · 4 = 1457.388.
TEST_F(TrialWedgeReportTest, PageListWithFrictionFromTheWedgeAndSeismicPage) {
  // This wall is the seismic case (Kh 0.12), and δ is taken from the wedge rather than given.
  search(rising_ground_wall());
  write_trial_wedge_report();
  // The list differs from the level wall in three ways: it has two KUSABI_T pages, field 03 of
  // KUSABI1 carries the wedge's δ 10.65, and the result page is KUSABI3, which adds field 16 (θ
  // 6.843).
  const std::string expected = std::string(LIST_HEAD) +
      "$1  KUSABI1.PFM\n"
      "01   12.000\n"
      "09    9.000\n"
      "02    0.000\n"
      "03   10.650\n"
      "04   35.000\n"
      "05   18.000\n"
      "06  10.000\n"
      "07   9.000\n"
      "08   0.120\n"
      "$0  KUSABI_T.PFM\n"
      "01    1\n"
      "02   3.000\n"
      "03   0.000\n"
      "04   0.000\n"
      "$0  KUSABI_T.PFM\n"
      "01    2\n"
      "02  12.000\n"
      "03   2.000\n"
      "04  10.000\n"
      "$0                   KUSABI1.PZK\n"
      "$1  JKJU_TT2.PFM\n"
      "01  水上部\n"
      "$0  JKJU_TT3.PFM\n"
      "00  Ｗ1\n"
      "01       0.000\n"
      "02       0.000\n"
      "03          0.000000\n"
      "$0  JKJU_TT4.PFM\n"
      "01       3.000\n"
      "02       0.000\n"
      "03          0.000000\n"
      "$0  JKJU_TT4.PFM\n"
      "01      10.765\n"
      "02       1.294\n"
      "03         -5.548672\n"
      "$0  JKJU_TT4.PFM\n"
      "01       7.288\n"
      "02      -3.000\n"
      "03        -32.295000\n"
      "$0  JKJU_TT4.PFM\n"
      "01       0.000\n"
      "02      -3.000\n"
      "03        -21.864000\n"
      "$0  JKJU_TT5.PFM\n"
      "00         59.707672\n"
      "01        29.8538360\n"
      "$R  14\n"
      "$0  JKJU_TT2.PFM\n"
      "01  水中部\n"
      "$0  JKJU_TT3.PFM\n"
      "00  Ｗ2\n"
      "01       7.288\n"
      "02      -3.000\n"
      "03          0.000000\n"
      "$0  JKJU_TT4.PFM\n"
      "01       0.000\n"
      "02     -12.000\n"
      "03        -87.456000\n"
      "$0  JKJU_TT4.PFM\n"
      "01       0.000\n"
      "02      -3.000\n"
      "03         21.864000\n"
      "$0  JKJU_TT5.PFM\n"
      "00         65.592000\n"
      "01        32.7960000\n"
      "$0  KUSABI3.PFM\n"
      "00    29.854\n"
      "01  18.000\n"
      "02    32.796\n"
      "03  10.000\n"
      "04    78.721\n"
      "05   944.053\n"
      "06   944.053\n"
      "07  51\n"
      "08  35.000\n"
      "09  10.650\n"
      "10  -0.000\n"
      "21    0.000\n"
      "11   370.733\n"
      "12    68.515\n"
      "13   364.347\n"
      "14  12.000\n"
      "15   4.000\n"
      "16   6.843\n"
      "17   9.000\n"
      "18   9.000\n"
      "19   616.635\n"
      "20  1457.388\n";
  // The whole file is compared here as well.
  EXPECT_EQ(read_file("kusabi.pdt"), expected);
}

// The sign of the term -α (field 10) and the lever B - (H/3) tan α
// (field 18), level ground with α ±5:
//   α 5:  "-5.000"; 18 = 10 - (14/3) tan 5° = 10 - 4.666667·0.0874887 = 9.591723 -> 9.592
//   α -5: "+5.000"; 18 = 10 + 0.408281 = 10.408 (tan -5° = -0.0874887)
TEST_F(TrialWedgeReportTest, WallAngleTermCarriesItsSign) {
  // Each case pairs a wall angle with the exact field 10 line and the exact field 18 line expected
  // in the list.
  struct SignCase {
    double wall_angle;
    // Field 10 prints the negated α, so α 0 appears as "-0.000" rather than "+0.000".
    const char* term;
    // Field 18 is B - (H/3) tan α, rounded to 3 decimals: for α 5, 10 - 0.408281 gives "9.592".
    const char* lever;
  } const cases[] = {
      {5.0, "10  -5.000\n", "18   9.592\n"},
      {-5.0, "10  +5.000\n", "18  10.408\n"},
      {0.0, "10  -0.000\n", "18  10.000\n"},
  };
  // Each case reruns the search and rewrites "kusabi.pdt", so a failure is traced by its wall
  // angle.
  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.wall_angle);
    // The search state is cleared between cases, so one angle's wedge cannot carry into the next
    // report.
    reset_wedge_search();
    WedgeData data = level_ground_wall();
    data.wall_angle = c.wall_angle;
    search(data);
    write_trial_wedge_report();
    const std::string list = read_file("kusabi.pdt");
    // Only the two lines are looked for; the rest of the list changes with α and is not checked
    // here.
    EXPECT_NE(list.find(c.term), std::string::npos) << list;
    EXPECT_NE(list.find(c.lever), std::string::npos) << list;
  }
}

// No trial with Pa > 0 (φ 89.9): no ground segment (n 0), no area table, a result
// page of zeros; the list still ends without "$E".
TEST_F(TrialWedgeReportTest, NoPositiveTrialListsTheInputAndAZeroResult) {
  WedgeData data = level_ground_wall();
  // With φ 89.9, sin(ω - 89.9°) is negative for every trial angle, so no trial gives Pa > 0 and no
  // wedge is adopted.
  data.friction_angle = 89.9;
  search(data);
  write_trial_wedge_report();
  const std::string list = read_file("kusabi.pdt");
  // With n 0 there are no ground segment pages and no area tables, and the list carries no "$E"
  // end mark either.
  EXPECT_EQ(list.find("KUSABI_T.PFM"), std::string::npos);
  EXPECT_EQ(list.find("JKJU_TT"), std::string::npos);
  EXPECT_EQ(list.find("$E"), std::string::npos);
  // The expected tail is the drawing line followed by a KUSABI2 page. Every field that comes from
  // a wedge is zero, while the input fields H 14, γ 18, γ' 10 and B 10, and the lever 14/3 =
  // 4.667, keep their values.
  const std::string tail =
      "$0                   KUSABI1.PZK\n"
      "$0  KUSABI2.PFM\n"
      "00     0.000\n"
      "01  18.000\n"
      "02     0.000\n"
      "03  10.000\n"
      "04     0.000\n"
      "05     0.000\n"
      "06     0.000\n"
      "07  0\n"
      "08  89.900\n"
      "09   0.000\n"
      "10  -0.000\n"
      "21    0.000\n"
      "11     0.000\n"
      "12     0.000\n"
      "13     0.000\n"
      "14  14.000\n"
      "15   4.667\n"
      "17  10.000\n"
      "18  10.000\n"
      "19     0.000\n"
      "20     0.000\n";
  // This check stops the test before substr is given a start past the end of a list shorter than
  // the tail.
  ASSERT_GE(list.size(), tail.size());
  // Only the end of the list is compared, because the input page before it is the same as in the
  // level-ground test.
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
}

}  // namespace
