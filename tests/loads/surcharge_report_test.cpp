/*
 * Tests the surcharge report step, with the check point's surcharge rows filled by hand so the
 * report is checked apart from the loads that produce them. write_surcharge_page writes one page
 * file per check point and appends that page's name to a list file the caller has opened. The page
 * holds its own name, a line count, the check point heading and then either a notice that no
 * surcharge acts or the vertical table, plus the horizontal table in seismic cases.
 * write_surcharge_report writes the page list GVR04JSK.PDT and a page for each check point. It
 * returns -1 and writes no list when nothing is to be reported.
 */
#include "loads/surcharge_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "report/report_output.h"
#include "tests/loads/loads_step_test.h"
#include "tests/support/file_text.h"

namespace {

// One table row as the page prints it: intensity and width, then V with its arm x and moment MV,
// then H with its arm y and moment MH.
struct Row {
  double q, width, v, x, mv, h, y, mh;
};

// Two check points, a at -10.000 and b at +1.500; the surcharge rows are set
// by hand; the run date 2026-12-16 09:30:00 and the data name "DATA".
class SurchargeReportTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_check_point(0, 0.0, -10.0, 9.0, 3.0, {});
    set_check_point(1, 0.0, 1.5, 9.0, 3.0, {});
    use_check_points(2);
    g_kh_inertia = 0.15;
    // Without a set flag, write_surcharge_report has nothing to report and returns -1, as
    // NothingToReport shows.
    g_wall_surcharge_flags[0] = 1;
    // Gives the "00  2-3" entry expected in the page list.
    set_page_list_heading(2, 3);
  }

  // Replaces a check point's rows and recomputes the four sums from them, so the totals row
  // matches the rows. An empty vector sets the segment count to 0, which the page prints as the
  // "上載荷重は作用しない" notice.
  static void set_rows(int check_point, const std::vector<Row>& rows) {
    WallSurcharge& s = g_wall_surcharge[check_point];
    s.segment_count = static_cast<int>(rows.size());
    s.q.clear(), s.width.clear(), s.v.clear(), s.x.clear();
    s.mv.clear(), s.h.clear(), s.y.clear(), s.mh.clear();
    // The sums are reset first; otherwise totals from an earlier case in the loop would carry into
    // the next one.
    s.sum_v = s.sum_mv = s.sum_h = s.sum_mh = 0.0;
    for (const Row& r : rows) {
      s.q.push_back(r.q), s.width.push_back(r.width), s.v.push_back(r.v), s.x.push_back(r.x);
      s.mv.push_back(r.mv), s.h.push_back(r.h), s.y.push_back(r.y), s.mh.push_back(r.mh);
      s.sum_v += r.v, s.sum_mv += r.mv, s.sum_h += r.h, s.sum_mh += r.mh;
    }
  }
};

const std::string VERTICAL_HEAD =
    "     鉛直力及びモーメント\n"
    "   ┌─┬─────────┬─────┬────┬──────┐\n"
    "   │No│上載荷重    作用幅│Ｖ$SJ$Z (kN/m)│ ｘ  (m)│Ｍ$SVJ$Z(kN･m/m)│\n"
    "   ├─┼─────────┼─────┼────┼──────┤\n";
const std::string HORIZONTAL_HEAD =
    "\n"
    "     水平力及びモーメント\n"
    "   ┌─┬─────────┬─────┬────┬──────┐\n"
    "   │No│上載荷重      Kh  │Ｈ$SJ$Z (kN/m)│ ｙ  (m)│Ｍ$SHJ$Z(kN･m/m)│\n"
    "   ├─┼─────────┼─────┼────┼──────┤\n";
// Closes a one-row table directly, with no totals row; two or more rows close with TOTAL_RULE, a
// 合計 row and TOTAL_END instead.
const std::string ONE_ROW_END = "   └─┴─────────┴─────┴────┴──────┘\n";
const std::string TOTAL_RULE = "   ├─┴─────────┼─────┼────┼──────┤\n";
const std::string TOTAL_END = "   └───────────┴─────┴────┴──────┘\n";

// Rows of the two-segment page: q 10 over 0.500 and 8.500 (V 5 and 85, x
// 0.25 and 4.75, MV 1.25 and 403.75), seismic H 0.75 and 12.75 at y 11 and
// 13 (MH 8.25, 165.75); sums V 90, MV 405, H 13.5, MH 174.
const std::vector<Row> TWO_ROWS = {{10, 0.5, 5, 0.25, 1.25, 0.75, 11, 8.25},
                                   {10, 8.5, 85, 4.75, 403.75, 12.75, 13, 165.75}};

TEST_F(SurchargeReportTest, PagesByHand) {
  struct PageCase {
    const char* name;
    int seismic;
    std::vector<Row> rows;
    std::string expected;
  };
  // Check point a is named by its letter under the default naming.
  const std::string heading = "\n    a点 < -10.000m 面 >\n\n";
  const std::vector<PageCase> cases = {
      {"no segment", 0, {},
       "M_JSK0A.PFM\n4\n" + heading + "     上載荷重は作用しない\n"},
      // m = 1 ordinary: (1 + 6) x 1 + 2 = 9 lines.
      {"one segment", 0, {TWO_ROWS[0]},
       "M_JSK0A.PFM\n9\n" + heading + VERTICAL_HEAD +
           "   │ 1│ 10.000 x   0.500 │     5.000│   0.250│       1.250│\n" + ONE_ROW_END},
      // m = 2 ordinary: (2 + 8) x 1 + 2 = 12 lines.
      {"two segments", 0, TWO_ROWS,
       "M_JSK0A.PFM\n12\n" + heading + VERTICAL_HEAD +
           "   │ 1│ 10.000 x   0.500 │     5.000│   0.250│       1.250│\n"
           "   │ 2│ 10.000 x   8.500 │    85.000│   4.750│     403.750│\n" +
           TOTAL_RULE + "   │合  計                │    90.000│        │     405.000│\n" +
           TOTAL_END},
      // m = 1 seismic: (1 + 6) x 2 + 2 = 16 lines; the horizontal row prints
      // V and the inertia coefficient 0.15.
      {"one segment seismic", 1, {TWO_ROWS[0]},
       "M_JSK1A.PFM\n16\n" + heading + VERTICAL_HEAD +
           "   │ 1│ 10.000 x   0.500 │     5.000│   0.250│       1.250│\n" + ONE_ROW_END +
           HORIZONTAL_HEAD +
           "   │ 1│  5.000 x   0.150 │     0.750│  11.000│       8.250│\n" + ONE_ROW_END},
      // m = 2 seismic: (2 + 8) x 2 + 2 = 22 lines.
      {"two segments seismic", 1, TWO_ROWS,
       "M_JSK1A.PFM\n22\n" + heading + VERTICAL_HEAD +
           "   │ 1│ 10.000 x   0.500 │     5.000│   0.250│       1.250│\n"
           "   │ 2│ 10.000 x   8.500 │    85.000│   4.750│     403.750│\n" +
           TOTAL_RULE + "   │合  計                │    90.000│        │     405.000│\n" +
           TOTAL_END + HORIZONTAL_HEAD +
           "   │ 1│  5.000 x   0.150 │     0.750│  11.000│       8.250│\n"
           "   │ 2│ 85.000 x   0.150 │    12.750│  13.000│     165.750│\n" +
           TOTAL_RULE + "   │合  計                │    13.500│        │     174.000│\n" +
           TOTAL_END},
  };
  // Each case rewrites the same page name for its seismic flag, so every case checks only the
  // files its own run wrote.
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_case_under_way(0, 0, c.seismic, 0);
    set_rows(0, c.rows);
    // The list is emptied and then reopened for appending, so after the call it holds exactly the
    // one entry this page adds.
    write_file("list", "");
    std::FILE* list = std::fopen("list", "a");
    ASSERT_EQ(write_surcharge_page(0, list), 0);
    std::fclose(list);
    // The page name carries the seismic digit (0 or 1) and the check point letter (A for point a).
    const std::string page_name = c.seismic ? "M_JSK1A.PFM" : "M_JSK0A.PFM";
    EXPECT_EQ(read_file(page_name), c.expected);
    EXPECT_EQ(read_file("list"), "$0  " + page_name + "\n");
  }
}

TEST_F(SurchargeReportTest, PageListOfTheCase) {
  set_rows(0, TWO_ROWS);
  // Point b has no segment, yet it still gets a page with the notice and is still listed.
  set_rows(1, {});
  // Naming 1 with the prefix "Sec." turns point b's heading into "Sec.2" instead of the letter.
  g_check_point_naming = 1;
  std::strcpy(g_check_point_prefix, "Sec.");
  ASSERT_EQ(write_surcharge_report(), 0);
  // The list begins with the title naming the case, then the run stamp and data name, then the
  // page entries in check point order.
  EXPECT_EQ(read_file("GVR04JSK.PDT"),
            "上載荷重　　　　 〈常  時 L.W.L.〉\n"
            "  26  12  16   9  30   0        DATA\n"
            "$1  GVR_JSK.PFM\n"
            "00  2-3\n"
            "$0  M_JSK0A.PFM\n"
            "$0  M_JSK0B.PFM\n");
  EXPECT_EQ(read_file("M_JSK0B.PFM"),
            "M_JSK0B.PFM\n4\n\n    Sec.2 <  +1.500m 面 >\n\n     上載荷重は作用しない\n");
}

TEST_F(SurchargeReportTest, NothingToReport) {
  // Segments at a check point, but neither flag asks for the surcharge on
  // the wall.
  set_rows(0, TWO_ROWS);
  g_wall_surcharge_flags[0] = 0;
  g_wall_surcharge_flags[1] = 0;
  // No list is written when both flags are clear, even though segments exist.
  EXPECT_EQ(write_surcharge_report(), -1);
  EXPECT_FALSE(file_exists("GVR04JSK.PDT"));
  // A flag set (sliding and overturning), but no check point has a segment.
  g_wall_surcharge_flags[1] = 1;
  set_rows(0, {});
  // With a flag set but no segments, the result is the same, and no page is written either.
  EXPECT_EQ(write_surcharge_report(), -1);
  EXPECT_FALSE(file_exists("GVR04JSK.PDT"));
  EXPECT_FALSE(file_exists("M_JSK0A.PFM"));
}

}  // namespace
