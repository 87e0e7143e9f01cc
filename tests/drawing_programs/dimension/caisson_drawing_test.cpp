#include "drawing_programs/dimension/caisson_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_programs/dimension/caisson_views.h"
#include "tests/drawing_programs/dimension/caisson_blocks.h"
#include "tests/drawing_programs/dimension/dimension_page_test.h"

namespace {

using CaissonDrawingTest = DimensionPageTest;
using Texts = std::vector<std::string>;

void lay_out(int slot) {
  build_caisson_view_outlines(slot);
  measure_caisson_views(slot);
  layout_caisson_views();
}

std::string dimension_records(int slot) {
  return records_of([slot](DrawingPage* page) { draw_caisson_dimensions(slot, page); });
}

std::string outline_records(int slot) {
  return records_of([slot](DrawingPage* page) { draw_caisson_outlines(slot, page); });
}

void expect_contains(const std::string& records, const std::string& part) {
  EXPECT_NE(records.find(part), std::string::npos) << "missing:\n" << part;
}

// The example caisson (s = 3000/27; section origin (200, 2633), side (1933,
// 2633), plan (200, 4899); see caisson_blocks.h).
TEST_F(CaissonDrawingTest, ExampleCaissonTitlesAndChains) {
  set_example_caisson(0);
  lay_out(0);
  const std::string records = dimension_records(0);

  // Section title at 200 + trunc(12 s = 1333.3)/2 - 200 = 666, 2633 + 5·50 +
  // 100 = 2983. S1 (base y0 + 100 = 2733, extension lines 2633 + 90 to 2633 +
  // 110, entries 0.7, 0.3, 0.4, 0.2, 1.75, (0.2, 0.2, 0.2, 1.75) × 3, 0.2,
  // 0.4, 0.3, 0.7, total 12: 200 + trunc(12 s) = 1533):
  // - 0.7: seg trunc(77.8) = 77, e 277, tick 2723-2743; "0.70" (w 100) is
  //   longer; r1 = 77 + trunc(0.3 s = 33.3) = 110, not > 125; l1 (index 0)
  //   = 277 > 125: runs back, x = 277 - 100 = 177, above at 2733 - 20.
  // - 0.3: seg 33, e 200 + trunc(1.0 s) = 311; r1 = 33 + trunc(0.4 s) = 77,
  //   l1 (index 1) = 233: runs back to 211, below at 2733 + 70 = 2803.
  expect_contains(records,
                  "K  666 2983   80   80    0 2\n断  面  図\n"
                  "L  200 2723  200 2743 0 2\n"
                  "L 1533 2723 1533 2743 0 2\n"
                  "L  200 2733 1533 2733 0 2\n"
                  "L  277 2723  277 2743 0 2\n"
                  "K  177 2713   50   50    0 2\n0.70\n"
                  "L  311 2723  311 2743 0 2\n"
                  "K  211 2803   50   50    0 2\n0.30\n");

  // S4 (right of the section at xr = 1533: base 1533 + 120 = 1653) ends with
  // H - tf - hf = 10.9: e = 2633 - trunc(12 s) = 1300, p = 2633 - trunc(1.1 s
  // = 122.2) = 2511, seg trunc(1211.1) > w 125: centred at (2511 + 1300)/2 +
  // 62 = 1967; the third label, so on the left again: 1653 - 20 = 1633. The
  // side title follows: 1933 + trunc(15 s = 1666.7)/2 - 200 = 2566, 2983.
  expect_contains(records,
                  "K 1633 1967   50   50   90 2\n10.90\n"
                  "K 2566 2983   80   80    0 2\n側  面  図\n");

  // D5 of a caisson (xr = 1933 + 1666 = 3599): extension lines 3599 + 220
  // right by 20, base at 3599 + trunc(4.6 · 50) = 3599 + 229 = 3828 from 2633
  // up to 2633 - 1333 = 1300; "12.00" (w 125) centred at (2633 + 1300)/2 +
  // 62 = 2028, left at 3808. Then the plan title at 200 + 1333/2 - 200 = 666,
  // 4899 + 300 + 100 = 5299.
  expect_contains(records,
                  "L 3819 2633 3839 2633 0 2\n"
                  "L 3819 1300 3839 1300 0 2\n"
                  "L 3828 2633 3828 1300 0 2\n"
                  "K 3808 2028   50   50   90 2\n12.00\n"
                  "K  666 5299   80   80    0 2\n平  面  図\n");
}

struct LabelCase {
  const char* label;
  BlockKind kind;
  int code;
  double tf;
  double hf;
  std::vector<Texts> views;  // section, side, plan labels in order
};

// The labels of every chain of the small block (one cell each way, f 1): 
// S1 left pair, ws 0.5, hv 0.25, a0 - 2hv = 1.5, hv, ws, right pair; S2 0.5,
// 2, 0.5; S3 (f), B 3, (f); S4 tf, hf, 4 - tf - hf; D1 0.5, 0.25, 4 - 0.5 =
// 3.5, 0.25, 0.5; D2 0.5, 4, 0.5; D3 5; D4 0.5, 0.2, 4 - 0.5 - 0.2 = 3.3; D5
// 4 (caissons); P1 as S3; P2 the overall width (not code 5); P3 5. Entries of
// 0 or less have no label.
TEST_F(CaissonDrawingTest, ChainsOfEachFootingCode) {
  const Texts side = {"0.50", "0.25", "3.50", "0.25", "0.50", "0.50", "4.00",
                      "0.50", "5.00", "0.50", "0.20", "3.30", "4.00"};
  Texts side_cellular = side;
  side_cellular.pop_back();
  const Texts cells = {"0.50", "0.25", "1.50", "0.25", "0.50"};
  const Texts walls = {"0.50", "2.00", "0.50"};
  auto section = [&](Texts left, Texts right, Texts overall, Texts height) {
    Texts texts = left;
    texts.insert(texts.end(), cells.begin(), cells.end());
    texts.insert(texts.end(), right.begin(), right.end());
    texts.insert(texts.end(), walls.begin(), walls.end());
    texts.insert(texts.end(), overall.begin(), overall.end());
    texts.insert(texts.end(), height.begin(), height.end());
    return texts;
  };
  auto plan = [](Texts overall, Texts width) {
    Texts texts = overall;
    texts.insert(texts.end(), width.begin(), width.end());
    texts.push_back("5.00");
    return texts;
  };
  const LabelCase cases[] = {
      // No footing, tf = hf = 0: S1's zero pairs skipped, S3 and P1 B alone,
      // no P2, S4 H alone.
      {"code 5 caisson", BLOCK_CAISSON, 5, 0, 0,
       {section({}, {}, {"3.00"}, {"4.00"}), side, plan({"3.00"}, {})}},
      {"code 5 cellular block: no D5", BLOCK_CELLULAR, 5, 0, 0,
       {section({}, {}, {"3.00"}, {"4.00"}), side_cellular, plan({"3.00"}, {})}},
      // Both sides with the haunch: (f - hf, hf) = (0.75, 0.25) and (0.25,
      // 0.75); S4 0.5, 0.25, 4 - 0.5 - 0.25 = 3.25; P2 B + 2f = 5.
      {"code 1", BLOCK_CAISSON, 1, 0.5, 0.25,
       {section({"0.75", "0.25"}, {"0.25", "0.75"}, {"1.00", "3.00", "1.00"},
                {"0.50", "0.25", "3.25"}),
        side, plan({"1.00", "3.00", "1.00"}, {"5.00"})}},
      // Left only, haunch over the projection: (f, 0) on the left, (0, 0) on
      // the right; P2 B + f = 4.
      {"code 4", BLOCK_CAISSON, 4, 0.5, 0.25,
       {section({"1.00"}, {}, {"1.00", "3.00"}, {"0.50", "0.25", "3.25"}), side,
        plan({"1.00", "3.00"}, {"4.00"})}},
      // Right only: (0, f) on the right; S3 starts with a zero entry.
      {"code 7", BLOCK_CAISSON, 7, 0.5, 0.25,
       {section({}, {"1.00"}, {"3.00", "1.00"}, {"0.50", "0.25", "3.25"}), side,
        plan({"3.00", "1.00"}, {"4.00"})}},
      // Another code of 4 and below: no footing pairs, but f in S3 and P1,
      // and P2 (B alone) is written.
      {"code 0", BLOCK_CAISSON, 0, 0.5, 0.25,
       {section({}, {}, {"1.00", "3.00"}, {"0.50", "0.25", "3.25"}), side,
        plan({"1.00", "3.00"}, {"3.00"})}},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.label);
    set_small_box(0, c.kind, c.code, 1, c.tf, c.hf);
    lay_out(0);
    const std::vector<Texts> views = texts_by_view(dimension_records(0));
    ASSERT_EQ(views.size(), 4u);
    EXPECT_TRUE(views[0].empty());
    EXPECT_EQ(views[1], c.views[0]);
    EXPECT_EQ(views[2], c.views[1]);
    EXPECT_EQ(views[3], c.views[2]);
    free_view_points();
  }
}

// S2 (above the section: top edge 2800 - 1500 = 1300, base 1300 - 100, its
// extension lines from 1300 - 90 up by 20) starts at x0 + trunc(s·f) = 200 +
// 375 for every code up to 4, negative ones too, and at x0 for the others;
// it spans ws + a0 + ws = 3 m, 1125 units.
TEST_F(CaissonDrawingTest, TopChainOfTheSectionStartsAtTheBodyForLeftFootings) {
  const std::string at_body =
      "L  575 1210  575 1190 0 2\nL 1700 1210 1700 1190 0 2\nL  575 1200 1700 1200 0 2\n";
  const std::string at_origin =
      "L  200 1210  200 1190 0 2\nL 1325 1210 1325 1190 0 2\nL  200 1200 1325 1200 0 2\n";
  const struct {
    int code;
    const std::string& lines;
  } cases[] = {{-1, at_body}, {0, at_body}, {4, at_body}, {5, at_origin}, {6, at_origin},
               {7, at_origin}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    set_small_box(0, BLOCK_CAISSON, c.code, 1, 0.5, 0.25);
    lay_out(0);
    expect_contains(dimension_records(0), c.lines);
    free_view_points();
  }
}

// Outlines of the small block, code 1 (s = 375): section 4 + 5 lines (the
// caisson cell is an open polyline of six points), side 10 + 1 lines, plan 4
// + 8 lines of the body and the cell, then 8 footing lines. The plan spans x
// -1 to 4, so x maps to 200 + trunc((x + 1)·375), y to 5275 - trunc(y·375):
// body corners (575, 5275), (1700, 5275), (1700, 3400), (575, 3400); footing
// x -1 → 200, 4 → 2075, -0.25 → 200 + trunc(281.25) = 481, 3.25 → 200 +
// trunc(1593.75) = 1793.
TEST_F(CaissonDrawingTest, OutlinesOfTheThreeViewsWithTheFootingLines) {
  set_small_box(0, BLOCK_CAISSON, 1, 1, 0.5, 0.25);
  lay_out(0);
  const std::string records = outline_records(0);
  EXPECT_EQ(std::count(records.begin(), records.end(), '\n'), 9 + 11 + 12 + 8);
  const std::string footing =
      "L  575 5275  200 5275 0 2\n"
      "L  200 3400  200 5275 0 2\n"
      "L  200 3400  575 3400 0 2\n"
      "L 1700 5275 2075 5275 0 2\n"
      "L 2075 3400 2075 5275 0 2\n"
      "L 2075 3400 1700 3400 0 2\n"
      "L  481 5275  481 3400 0 2\n"
      "L 1793 5275 1793 3400 0 2\n";
  EXPECT_EQ(records.substr(records.size() - footing.size()), footing);
  // The section's cell: five lines from (0.5, 4) → (200 + 187, 2800 - 1500).
  expect_contains(records, "L  387 1300  387 2538 0 2\n");
}

// Footing lines per code: the codes draw 8, 6, 4, 3, 0, 4, 3 lines.
TEST_F(CaissonDrawingTest, FootingLineCountsByCode) {
  const int footing_lines[] = {8, 6, 4, 3, 0, 4, 3};
  for (int code = 1; code <= 7; ++code) {
    SCOPED_TRACE(code);
    set_small_box(0, BLOCK_CAISSON, code, 1, 0.5, 0.25);
    lay_out(0);
    const std::string records = outline_records(0);
    EXPECT_EQ(std::count(records.begin(), records.end(), '\n'), 32 + footing_lines[code - 1]);
    free_view_points();
  }
}

// A cellular block's cell is two separate lines (stored points 0-1 and 2-3
// after the outline), not a polyline: 4 + 2 section lines.
TEST_F(CaissonDrawingTest, CellularCellIsTwoSeparateLines) {
  set_caisson(0, {BLOCK_CELLULAR, 5, 4, 0.5, 0, 3, 0, 0.5, 0, 5, 0.5, 0, 0.25, 0.2, 0, {2}, {4}},
              "CELL", {{0, 0}, {0, 4}, {3, 4}, {3, 0}}, {{0.5, 4}, {0.5, 0.5}, {2.5, 0.5}, {2.5, 4}});
  lay_out(0);
  const std::string records = outline_records(0);
  // After the closing line of the outline (3,0)-(0,0): (0.5, 4)-(0.5, 0.5)
  // and (2.5, 0.5)-(2.5, 4): x 200 + trunc(187.5) = 387 and 200 +
  // trunc(937.5) = 1137, y 1300 and 2800 - 187 = 2613; then the side view.
  expect_contains(records,
                  "L 1325 2800  200 2800 0 2\n"
                  "L  387 1300  387 2613 0 2\n"
                  "L 1137 2613 1137 1300 0 2\n"
                  "L 1725 2800 3600 2800 0 2\n");
}

}  // namespace
