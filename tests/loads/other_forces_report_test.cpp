/*
 * Tests the page and page-list writers for the other external forces at a check point, driving
 * them only through globals. The fixture sets check point 0 at -10.000 and the list heading.
 * set_force fills one named force row, and each test reads back the files written into the scratch
 * directory. The page test checks the line count on the page's second line, the page body and the
 * single line appended to an open list file. The report tests check the list named after the case
 * under way, and that nothing is written for an empty slot.
 */
#include "loads/other_forces_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/loads/loads_step_test.h"
#include "tests/support/file_text.h"

namespace {

// Check point a at -10.000; the other forces at the check point are set by
// hand; run date 2026-12-16 09:30:00, data name "DATA".
class OtherForcesReportTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_check_point(0, 0.0, -10.0, 9.0, 3.0, {});
    use_check_points(1);
    set_page_list_heading(3, 4);
  }

  // The name goes into the item table of `slot`, but the six values always go into check point 0
  // at index i, whatever the slot, so the caller must pass the slot the code under test reads.
  static void set_force(int slot, int i, const char* name, double v, double x, double mv,
                        double h, double y, double mh) {
    std::strcpy(g_other_force_items[i][slot].name, name);
    CheckPointOtherForces& o = g_check_point_other_forces[0];
    o.v[i] = v, o.x[i] = x, o.mv[i] = mv, o.h[i] = h, o.y[i] = y, o.mh[i] = mh;
  }
};

const std::string VERTICAL_TABLE_HEAD =
    "\n"
    "     鉛直力及びモーメント\n"
    "   ┌──────────┬─────┬────┬──────┐\n"
    "   │  名            称  │Ｖ$SG$Z (kN/m)│ ｘ  (m)│Ｍ$SVG$Z(kN･m/m)│\n"
    "   ├──────────┼─────┼────┼──────┤\n";
const std::string HORIZONTAL_TABLE_HEAD =
    "\n"
    "     水平力及びモーメント\n"
    "   ┌──────────┬─────┬────┬──────┐\n"
    "   │  名            称  │Ｈ$SG$Z (kN/m)│ ｙ  (m)│Ｍ$SHG$Z(kN･m/m)│\n"
    "   ├──────────┼─────┼────┼──────┤\n";
const std::string TABLE_END = "   └──────────┴─────┴────┴──────┘\n";

TEST_F(OtherForcesReportTest, PagesByHand) {
  struct PageCase {
    const char* name;
    int count;
    std::vector<double> v;  // per force: v, x, mv, h, y, mh
    std::string expected;
  };
  const std::string heading = "    a点 < -10.000m 面 >\n";
  const std::vector<PageCase> cases = {
      // A force of the slot that was dropped at this check point (a
      // horizontal force at or below it): nothing acts, 4 lines.
      {"nothing acting", 1, {0, 0, 0, 0, 0, 0},
       "M_GAI0A.PFM\n4\n\n\n" + heading + "   この検討面でその他の外力は作用しない\n"},
      // One vertical force: rv = 1 + 6, rh = 0, 7 + 0 + 2 = 9.
      {"vertical only", 1, {20, 2, 40, 0, 0, 0},
       "M_GAI0A.PFM\n9\n\n" + heading + VERTICAL_TABLE_HEAD +
           "   │車両荷重            │    20.000│   2.000│      40.000│\n" + TABLE_END},
      // One force with both components, one vertical-only after it: rv = 2 +
      // 6, rh = 1 + 6, 8 + 7 + 2 = 17.
      {"both components", 2, {-12.5, 1.25, -15.625, 35, 13, 455, 20, 2, 40, 0, 0, 0},
       "M_GAI0A.PFM\n17\n\n" + heading + VERTICAL_TABLE_HEAD +
           "   │船舶牽引力          │   -12.500│   1.250│     -15.625│\n"
           "   │車両荷重            │    20.000│   2.000│      40.000│\n" +
           TABLE_END + HORIZONTAL_TABLE_HEAD +
           "   │船舶牽引力          │    35.000│  13.000│     455.000│\n" + TABLE_END},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the whole record before each case keeps the index-1 values of the two-force case
    // from leaking into a later single-force case.
    g_check_point_other_forces[0] = CheckPointOtherForces{};
    g_other_force_counts[OTHER_FORCE_LWL_ORDINARY] = c.count;
    // Only the two-force case renames its first force; index 1 always takes the second name, so
    // the names line up with the expected rows.
    const char* names[] = {c.count == 2 ? "船舶牽引力" : "車両荷重", "車両荷重"};
    for (int i = 0; i < c.count; ++i) {
      // Force i takes six consecutive values from c.v, so c.v must hold 6 x count numbers.
      const double* r = &c.v[6 * i];
      set_force(OTHER_FORCE_LWL_ORDINARY, i, names[i], r[0], r[1], r[2], r[3], r[4], r[5]);
    }
    // The list is created empty and then opened for append, so its expected content is exactly the
    // one line the page writer adds.
    write_file("list", "");
    std::FILE* list = std::fopen("list", "a");
    ASSERT_EQ(write_other_forces_page(0, list), 0);
    std::fclose(list);
    EXPECT_EQ(read_file("M_GAI0A.PFM"), c.expected);
    EXPECT_EQ(read_file("list"), "$0  M_GAI0A.PFM\n");
  }
}

TEST_F(OtherForcesReportTest, PageListOfACase) {
  // With the fixture's first case under way, the list is named GVR04GAI.PDT and its title line
  // carries the first case title.
  g_other_force_counts[OTHER_FORCE_LWL_ORDINARY] = 1;
  set_force(OTHER_FORCE_LWL_ORDINARY, 0, "車両荷重", 20, 2, 40, 0, 0, 0);
  ASSERT_EQ(write_other_forces_report(), 0);
  EXPECT_EQ(read_file("GVR04GAI.PDT"),
            "その他の外力　　 〈常  時 L.W.L.〉\n"
            "  26  12  16   9  30   0        DATA\n"
            "$1  GVR_GAI.PFM\n"
            "00  3-4\n"
            "$0  M_GAI0A.PFM\n");
}

TEST_F(OtherForcesReportTest, RecessionCaseTakesItsOwnSlotAndTideName) {
  // The recession pass: slot 2, case digit 4 + 1, the design tide's name.
  set_case_under_way(1, 2, 0, 1);
  std::strcpy(g_recession_conditions.tide_name[1], "H.W.L.");
  g_other_force_counts[OTHER_FORCE_LWL_ORDINARY] = 1;
  // A count in the ordinary slot alone is not enough here: the writer returns -1 and leaves no
  // list, so it reads the recession slot.
  EXPECT_EQ(write_other_forces_report(), -1);
  EXPECT_FALSE(file_exists("GVR54GAI.PDT"));
  g_other_force_counts[OTHER_FORCE_RECESSION] = 1;
  set_force(OTHER_FORCE_RECESSION, 0, "車両荷重", 20, 2, 40, 0, 0, 0);
  ASSERT_EQ(write_other_forces_report(), 0);
  const std::string list = read_file("GVR54GAI.PDT");
  EXPECT_EQ(list.substr(0, list.find('\n')), "その他の外力　　　[引波時 H.W.L.]");
  EXPECT_NE(list.find("$0  M_GAI5A.PFM\n"), std::string::npos);
}

// With no count set in this test, the writer returns -1 and creates no list file.
TEST_F(OtherForcesReportTest, NoForceInTheSlot) {
  EXPECT_EQ(write_other_forces_report(), -1);
  EXPECT_FALSE(file_exists("GVR04GAI.PDT"));
}

}  // namespace
