#include "report/report_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "model/design_model.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/support/scratch_directory.h"

namespace {

// Page list written to memory, for the entries a page writer appends.
class MemoryList {
 public:
  MemoryList() { stream_ = open_memstream(&data_, &size_); }
  ~MemoryList() {
    if (stream_) std::fclose(stream_);
    std::free(data_);
  }
  std::FILE* stream() { return stream_; }
  std::string text() {
    std::fflush(stream_);
    return std::string(data_, size_);
  }

 private:
  std::FILE* stream_ = nullptr;
  char* data_ = nullptr;
  size_t size_ = 0;
};

// ---- Check-point headings ------------------------------------------------

TEST(CheckPointHeading, LetterAndNumberedForms) {
  struct HeadingCase {
    int naming;
    int index;
    double level;
    const char* note;
    const char* expected;
  };
  // "%+7.3f" pads a level with one integer digit to seven columns:
  // "< " + " +2.500"; a two-digit level fills them ("-12.345").
  const HeadingCase cases[] = {
      {0, 0, 2.5, "", "    a点 <  +2.500m 面 >"},
      // The tenth check point is "j"; a two-digit negative level fills %+7.3f.
      {0, 9, -12.345, "", "    j点 < -12.345m 面 >"},
      {0, 14, -3.0, "", "    o点 <  -3.000m 面 >"},
      {1, 0, 0.0, "", "    Sec.1 <  +0.000m 面 >"},
      {1, 9, -3.5, "", "    Sec.10 <  -3.500m 面 >"},
      // Any naming value other than 0 numbers the check points.
      {2, 1, 10.25, "", "    Sec.2 < +10.250m 面 >"},
      // A note after the closing ">".
      {0, 1, -1.0, "    残留水圧は考慮しない",
       "    b点 <  -1.000m 面 >    残留水圧は考慮しない"},
  };
  std::strcpy(g_check_point_prefix, "Sec.");
  for (const HeadingCase& c : cases) {
    g_check_point_naming = c.naming;
    ReportPage page;
    begin_report_page(&page, "X");
    add_check_point_heading(&page, c.index, c.level, c.note);
    EXPECT_EQ(page.text, std::string(c.expected) + "\n") << c.expected;
  }
  g_check_point_naming = 0;
}

TEST(CheckPointHeading, NameAloneForFieldValues) {
  char name[CHECK_POINT_NAME_SIZE];
  std::strcpy(g_check_point_prefix, "Sec.");
  g_check_point_naming = 0;
  EXPECT_STREQ(format_check_point_name(name, sizeof name, 9), "j点");
  g_check_point_naming = 1;
  EXPECT_STREQ(format_check_point_name(name, sizeof name, 9), "Sec.10");
  g_check_point_naming = 0;
}

// ---- Generated pages: entry, N and the file ------------------------------

class ReportPageTest : public ScratchDirectoryTest {};

TEST_F(ReportPageTest, CountsTheLinesAfterLineTwo) {
  // Two blank lines, the heading, one note: N = 4.
  g_check_point_naming = 0;
  MemoryList list;
  ReportPage page;
  begin_report_page(&page, "M_HAT%1d%c.PFM", 4, 'A' + 2);
  add_blank_lines(&page, 2);
  add_check_point_heading(&page, 2, -5.0, "");
  add_page_line(&page, "     この検討面で負の波圧は作用しない");
  EXPECT_EQ(report_page_line_count(&page), 4);
  EXPECT_EQ(finish_report_page(&page, list.stream()), PAGE_WRITTEN);

  EXPECT_EQ(list.text(), "$0  M_HAT4C.PFM\n");
  EXPECT_EQ(read_file("M_HAT4C.PFM"),
            "M_HAT4C.PFM\n"
            "4\n"
            "\n"
            "\n"
            "    c点 <  -5.000m 面 >\n"
            "     この検討面で負の波圧は作用しない\n");
}

TEST_F(ReportPageTest, NoteOnTheHeadingGivesThree) {
  MemoryList list;
  ReportPage page;
  begin_report_page(&page, "M_ZAN%1d%c.PFM", 2, 'A');
  add_blank_lines(&page, 2);
  add_check_point_heading(&page, 0, 1.0, "    残留水圧は考慮しない");
  finish_report_page(&page, list.stream());
  EXPECT_EQ(read_file("M_ZAN2A.PFM"),
            "M_ZAN2A.PFM\n3\n\n\n    a点 <  +1.000m 面 >    残留水圧は考慮しない\n");
}

TEST_F(ReportPageTest, LineBreaksInsideATextCountAsLines) {
  // "\n\n   [1] 滑  動" is two blank lines and the heading: three lines.
  ReportPage page;
  begin_report_page(&page, "P.PFM");
  add_page_line(&page, "\n\n   [1] 滑  動");
  add_page_line(&page, "%5.3f\n", 0.6);  // the value and one blank line
  EXPECT_EQ(report_page_line_count(&page), 5);
  finish_report_page(&page, nullptr);
  EXPECT_EQ(read_file("P.PFM"), "P.PFM\n5\n\n\n   [1] 滑  動\n0.600\n\n");
}

TEST_F(ReportPageTest, StatedCountWinsOverTheLinesHeld) {
  // A page of fixed shape states its N whatever it holds; so does a page
  // whose count comes from the design data.
  MemoryList list;
  ReportPage page;
  begin_report_page(&page, "GVR_SKJ.PFM");
  std::strcpy(page.first_line, "gvr_skj.pfm");
  page.stated_line_count = 60;
  page.opens_group = true;
  add_blank_lines(&page, 2);
  add_page_line(&page, "1.設計条件");
  EXPECT_EQ(report_page_line_count(&page), 60);
  finish_report_page(&page, list.stream());
  EXPECT_EQ(list.text(), "$1  GVR_SKJ.PFM\n");
  EXPECT_EQ(read_file("GVR_SKJ.PFM"), "gvr_skj.pfm\n60\n\n\n1.設計条件\n");
}

TEST_F(ReportPageTest, EmptyPageStatesZero) {
  // A formula page of a check point whose layers all lie above R.W.L. is
  // listed and written with line 2 "0" and no text.
  MemoryList list;
  ReportPage page;
  begin_report_page(&page, "M_ARYK%1d%c.PFM", 1, 'B');
  finish_report_page(&page, list.stream());
  EXPECT_EQ(list.text(), "$0  M_ARYK1B.PFM\n");
  EXPECT_EQ(read_file("M_ARYK1B.PFM"), "M_ARYK1B.PFM\n0\n");
}

TEST_F(ReportPageTest, EntryWithTheDrawingPageBesideIt) {
  // The intensity page: its 11-character name, five blanks, the figure in
  // column 21.
  MemoryList list;
  ReportPage page;
  begin_report_page(&page, "M_DKK%1d%c.PFM", 0, 'A');
  std::strcpy(page.drawing_beside, "GVR_DKK0.PZK");
  finish_report_page(&page, list.stream());
  const std::string entry = list.text();
  EXPECT_EQ(entry, "$0  M_DKK0A.PFM     GVR_DKK0.PZK\n");
  EXPECT_EQ(entry.find("GVR_DKK0.PZK"), 20u);  // column 21
}

TEST_F(ReportPageTest, ListsThePageBeforeCreatingIt) {
  // A page that cannot be created (a directory holds its name) is an error;
  // its entry is already in the list.
  std::filesystem::create_directory("M_DAT0A.PFM");
  MemoryList list;
  ReportPage page;
  begin_report_page(&page, "M_DAT0A.PFM");
  add_blank_lines(&page, 2);
  const RunOutcome outcome = run_catching_end([&] { finish_report_page(&page, list.stream()); });
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(list.text(), "$0  M_DAT0A.PFM\n");
  EXPECT_EQ(outcome.status_word, "-1\n");
}

TEST_F(ReportPageTest, ReplacesAnOlderPage) {
  write_file("M_BKV0A.PFM", "older page with more lines\nx\ny\nz\n");
  ReportPage page;
  begin_report_page(&page, "M_BKV0A.PFM");
  add_page_line(&page, "new");
  finish_report_page(&page, nullptr);
  EXPECT_EQ(read_file("M_BKV0A.PFM"), "M_BKV0A.PFM\n1\nnew\n");
}

// ---- Markup and table borders --------------------------------------------

TEST(PageMarkup, CodesEncloseScriptsAndTakeNoColumn) {
  EXPECT_EQ(with_subscript("Ｋ", "a"), "Ｋ$Sa$Z");
  EXPECT_EQ(with_subscript("Ｍ", "PH"), "Ｍ$SPH$Z");
  EXPECT_EQ(with_superscript("kN/m", "2"), "kN/m$U2$Z");
  // Ｋ is two bytes, a one: three columns.
  EXPECT_EQ(printed_width("Ｋ$Sa$Z"), 3);
  EXPECT_EQ(printed_width("(kN/m$U2$Z)"), 7);
  // A header row and its border line up once the codes are left out:
  // 3 + 2 + 16 + 2 + 4 × (6 + 2) + (6 + 2) = 63 columns.
  EXPECT_EQ(printed_width("   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │  Ｋ$Sa$Z │"),
            63);
  EXPECT_EQ(printed_width("   ┌────────┬───┬───┬───┬───┬───┐"), 63);
}

TEST(TableBorders, RulesFromCellWidths) {
  struct RuleCase {
    const char* joints;
    std::initializer_list<int> widths;
    const char* expected;
  };
  const RuleCase cases[] = {
      {TABLE_TOP, {8, 3, 3, 3, 3, 3}, "┌────────┬───┬───┬───┬───┬───┐"},
      {TABLE_SEPARATOR, {8, 3, 3, 3, 3, 3}, "├────────┼───┼───┼───┼───┼───┤"},
      {TABLE_BOTTOM, {8, 3, 3, 3, 3, 3}, "└────────┴───┴───┴───┴───┴───┘"},
      {TABLE_TOP, {12}, "┌────────────┐"},
      // Merged cells: the three right-hand cells close below, open above,
      // or stay one cell.
      {"├┼┼┼┴┴┤", {2, 5, 5, 5, 6, 6}, "├──┼─────┼─────┼─────┴──────┴──────┤"},
      {"├┼┼┼┬┬┤", {2, 5, 5, 5, 6, 6}, "├──┼─────┼─────┼─────┬──────┬──────┤"},
      {"├┼┼┼──┤", {2, 5, 5, 5, 6, 6}, "├──┼─────┼─────┼───────────────────┤"},
      // Two cells: the kind and the full list are the same three joints.
      {"├┴┤", {4, 4}, "├────┴────┤"},
  };
  for (const RuleCase& c : cases) EXPECT_EQ(table_rule(c.joints, c.widths), c.expected);
}

TEST(TableBorders, PageRuleCarriesTheIndent) {
  ReportPage page;
  begin_report_page(&page, "T.PFM");
  add_table_rule(&page, TABLE_BOTTOM, {2, 17, 5});
  EXPECT_EQ(page.text, "   └──┴─────────────────┴─────┘\n");
  EXPECT_EQ(report_page_line_count(&page), 1);
}

// ---- Drawing pages ----------------------------------------------------------

class DrawingPageTest : public ScratchDirectoryTest {};

TEST_F(DrawingPageTest, EveryRecordInItsForm) {
  DrawingPage page;
  begin_drawing_page(&page, "M_GZM0A.PZK", PORTRAIT_SHEET);
  draw_line(&page, 100, 300, 4000, 300, LINE_SOLID, PEN_FRAME);
  draw_line(&page, 500, 520, 3300, 520, LINE_CHAIN, PEN_FINE);
  draw_line(&page, 10, 20, 30, 40, LINE_BROKEN, PEN_ORDINARY, WIDE_LINE_FORM);
  draw_line(&page, 10, 20, 30, 40, LINE_BROKEN, PEN_ORDINARY, WIDE_TYPE_LINE_FORM);
  // Numbers wider than their fields stay apart by one blank.
  draw_line(&page, -1250, 12345, 0, -5, 10, 12);
  draw_text(&page, 325, 6000, 150, 150, 90, PEN_ORDINARY, "作用方向");
  draw_text(&page, 325, 6000, 150, 150, 90, PEN_ORDINARY, "θ=30.0ﾟ",
            SHORT_PEN_TEXT_FORM);
  draw_text(&page, 100, 200, 60, 60, 90, PEN_ORDINARY, "kN/m\\U2",
            NARROW_ANGLE_TEXT_FORM);
  // An empty text and a text that looks like a record are text lines.
  draw_text(&page, -20, 7000, 80, 80, 0, PEN_ORDINARY, "");
  draw_text(&page, 1710, 360, 80, 80, 12345, PEN_ORDINARY, "L 1 2 3 4 0 2");
  draw_text(&page, 1710, 360, 80, 80, 0, PEN_ORDINARY, "#枠線");
  draw_arrow(&page, 1000, 2000, 1000, 2300, 50, 30, ARROW);
  draw_arrow(&page, 500, 600, 900, 600, 35, 20, DIMENSION_LINE,
             SHORT_HEAD_ARROW_FORM);
  draw_arrow(&page, -10000, 0, 0, 0, 35, 20, ARROW);
  draw_arc(&page, 100, 200, 300, 400, 500, 600, PEN_ORDINARY);
  draw_arc(&page, -100, 20000, 300, 400, 500, 600, PEN_ORDINARY);
  draw_circle(&page, 1500, 2500, 10, PEN_ORDINARY);
  draw_circle(&page, 1500, 2500, 10, PEN_ORDINARY, SHORT_PEN_CIRCLE_FORM);
  draw_circle(&page, 1500, 2500, 123456, PEN_ORDINARY, SHORT_PEN_CIRCLE_FORM);
  draw_comment(&page, "枠線");
  draw_comment(&page, "");
  finish_drawing_page(&page);

  EXPECT_EQ(read_file("M_GZM0A.PZK"),
            "M_GZM0A.PZK\n"
            "46  65\n"
            "L  100  300 4000  300 0 3\n"
            "L  500  520 3300  520 3 1\n"
            "L   10   20   30   40  1  2\n"
            "L   10   20   30   40  1 2\n"
            "L -1250 12345    0   -5 10 12\n"
            "K  325 6000  150  150   90  2\n"
            "作用方向\n"
            "K  325 6000  150  150   90 2\n"
            "θ=30.0ﾟ\n"
            "K  100  200   60   60  90  2\n"
            "kN/m\\U2\n"
            "K  -20 7000   80   80    0  2\n"
            "\n"
            "K 1710  360   80   80 12345  2\n"
            "L 1 2 3 4 0 2\n"
            "K 1710  360   80   80    0  2\n"
            "#枠線\n"
            "Y 1000 2000 1000 2300   50   30 1\n"
            "Y  500  600  900  600 35 20 2\n"
            "Y -10000    0    0    0   35   20 1\n"
            "P  100  200  300  400  500  600 2\n"
            "P -100 20000  300  400  500  600 2\n"
            "A 1500 2500   10    2\n"
            "A 1500 2500   10 2\n"
            "A 1500 2500 123456 2\n"
            "#枠線\n"
            "#\n");
}

TEST_F(DrawingPageTest, OwnNameAndSheetOfOtherPrograms) {
  DrawingPage page;
  begin_drawing_page(&page, "kusabi1.pzk", TRIAL_WEDGE_SHEET, "JS_DTS1.PZK");
  finish_drawing_page(&page);
  EXPECT_EQ(read_file("kusabi1.pzk"), "JS_DTS1.PZK\n45 30\n");

  begin_drawing_page(&page, "M_TRSG1.PZK", LANDSCAPE_SHEET);
  draw_line(&page, 0, 0, 4300, 0, LINE_SOLID, PEN_ORDINARY);
  finish_drawing_page(&page);
  EXPECT_EQ(read_file("M_TRSG1.PZK"), "M_TRSG1.PZK\n47  31\nL    0    0 4300    0 0 2\n");
}

}  // namespace
