#include "diagrams/level_scale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/diagrams/section_drawing_test.h"

namespace {

using LevelScaleTest = SectionDrawingTest;

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct Entry {
  double level;
  int kind;
  std::string label;
  bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* out) {
  *out << "{" << e.level << ", " << e.kind << ", \"" << e.label << "\"}";
}

std::vector<Entry> entries_of(int mode) {
  LevelScaleEntry entries[MAX_LEVEL_ENTRIES];
  const int count = collect_level_scale_entries(mode, entries);
  std::vector<Entry> list;
  for (int k = 0; k < count; ++k) list.push_back({entries[k].level, entries[k].kind, entries[k].label});
  return list;
}

void set_elevations(std::initializer_list<double> levels) {
  int k = 0;
  for (double level : levels) g_dimension_points.y[DIMENSION_ELEVATION][k++] = level;
  g_dimension_points.count[DIMENSION_ELEVATION] = k;
}

TEST_F(LevelScaleTest, TheScaleOfACheckPointOnTheForceSummary) {
  // Entries of a: H.W.L. 1.8, R.W.L. 0.6, L.W.L. 0 (water), a at -5, the
  // crest 3 and the base -12; in descending order 3, 1.8, 0.6, 0, -5, -12.
  // c = 70: leaders from y 5285 to 5285 + 70 = 5355 and on by (70/2) × 11 =
  // 385 (other), 35 × 17 = 595 (check point), 595 + 150 (water); labels at
  // y 5355 + 35 × 15 = 5880, x of the leader end - trunc(0.2 × 70) = - 14;
  // water marks at x of the leader end, y 6100 - 35 - 75 = 5990.
  // Paper x: 3 → 1104, 1.8 → 1299, 0.6 → 3800 - trunc(14.54397 × 163 =
  // 2305.47) = 1495, 0 → 1593, -5 → 3800 - 1392 = 2408, -12 → 3549.
  // L.W.L. lies 98 < trunc(1.6 × 70) = 112 after R.W.L.: bent to 1495 + 112.
  set_force_summary_state();
  const std::vector<std::string> expected = joined({
      {"L 1104 5285 1104 5740 0 2", "K 1090 5880   70   70   90 2", "        +3.000"},
      {"L 1299 5285 1299 6100 0 2", "K 1285 5880   70   70   90 2", "H.W.L   +1.800"},
      quarter_turned_water_mark(1299, 5990),
      {"L 1495 5285 1495 6100 0 2", "K 1481 5880   70   70   90 2", "R.W.L   +0.600"},
      quarter_turned_water_mark(1495, 5990),
      {"L 1593 5285 1593 5320 0 2", "L 1593 5320 1607 5355 0 2", "L 1607 5355 1607 6100 0 2",
       "K 1593 5880   70   70   90 2", "L.W.L   +0.000"},
      quarter_turned_water_mark(1607, 5990),
      {"L 2408 5285 2408 5950 0 2", "K 2394 5880   70   70   90 2", " a点    -5.000"},
      {"L 3549 5285 3549 5740 0 2", "K 3535 5880   70   70   90 2", "       -12.000"},
  });
  EXPECT_EQ(records([](DrawingPage* page) { write_level_scale(0, page); }), expected);
  // The first mark, as the rule gives it.
  EXPECT_EQ(expected[6], "L 1299 5990 1249 6015 0 2");
  EXPECT_EQ(expected[11], "L 1329 6015 1329 5965 0 2");
}

TEST_F(LevelScaleTest, EqualLevelsAreBothDrawnInReversedOrder) {
  // Mode -1 with H.W.L. at the crest (3): the exchange sort swaps equal
  // levels, so the crest comes first at 3800 - trunc(15 × 186.67) = 1000 and
  // H.W.L. is pushed to 1000 + 112 = 1112.
  set_condition_state();
  g_hwl = 3.0;
  EXPECT_EQ(entries_of(LEVELS_OF_CONDITIONS),
            (std::vector<Entry>{{3.0, LEVEL_OTHER, "     "}, {3.0, LEVEL_WATER, "H.W.L"},
                                {0.0, LEVEL_WATER, "L.W.L"}, {-12.0, LEVEL_OTHER, "     "}}));
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_level_scale(LEVELS_OF_CONDITIONS, page); });
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "L 1000 5078 1000 5533 0 2");
  EXPECT_EQ(lines[3], "L 1000 5078 1000 5113 0 2");
  EXPECT_EQ(lines[4], "L 1000 5113 1112 5148 0 2");
  EXPECT_EQ(lines[5], "L 1112 5148 1112 5893 0 2");
}

TEST_F(LevelScaleTest, EachModeListsItsLevelsWithItsOwnDuplicateRule) {
  // Section K: H.W.L. 1.8, L.W.L. 0, R.W.L. 0.6, crest 3, base -12, a at -5.
  // Elevation levels: 1.80005 (within 0.0001 of H.W.L.), 3 (the crest),
  // 1.8002, 1.8002 again, 7.
  set_elevations({1.80005, 3.0, 1.8002, 1.8002, 7.0});
  // Mode -1: elevation levels are compared only with H, L, crest and base.
  EXPECT_EQ(entries_of(LEVELS_OF_CONDITIONS),
            (std::vector<Entry>{{7.0, LEVEL_OTHER, "     "},
                                {3.0, LEVEL_OTHER, "     "},
                                {1.8002, LEVEL_OTHER, "     "},
                                {1.8002, LEVEL_OTHER, "     "},
                                {1.8, LEVEL_WATER, "H.W.L"},
                                {0.0, LEVEL_WATER, "L.W.L"},
                                {-12.0, LEVEL_OTHER, "     "}}));
  // Embankment mode 1: no crest entry, yet an elevation level at the crest
  // stays out.
  g_embankment_shape_mode = 1;
  EXPECT_EQ(entries_of(LEVELS_OF_CONDITIONS).size(), 6u);
  g_embankment_shape_mode = 0;
  // Mode 0 (check point a): elevation levels are compared with every entry so
  // far, the ones just added included; the crest is listed (3 is 8 from -5).
  EXPECT_EQ(entries_of(0), (std::vector<Entry>{{7.0, LEVEL_OTHER, "     "},
                                               {3.0, LEVEL_OTHER, "     "},
                                               {1.8002, LEVEL_OTHER, "     "},
                                               {1.8, LEVEL_WATER, "H.W.L"},
                                               {0.6, LEVEL_WATER, "R.W.L"},
                                               {0.0, LEVEL_WATER, "L.W.L"},
                                               {-5.0, LEVEL_CHECK_POINT, " a点 "},
                                               {-12.0, LEVEL_OTHER, "     "}}));
  // A check point at the crest: no crest entry; in the wave-recession pass
  // the design tide's level is added when it is new.
  g_check_points[0].level = 3.0;
  g_dimension_points.count[DIMENSION_ELEVATION] = 0;
  set_case_under_way(1, 2, 0, 1);
  g_recession_conditions.tide_level[1] = 1.2;
  std::snprintf(g_recession_conditions.tide_name[1], TIDE_NAME_SIZE, "%s", "H.H.W.L");
  EXPECT_EQ(entries_of(0), (std::vector<Entry>{{3.0, LEVEL_CHECK_POINT, " a点 "},
                                               {1.8, LEVEL_WATER, "H.W.L"},
                                               {1.2, LEVEL_WATER, "H.H.W.L"},
                                               {0.6, LEVEL_WATER, "R.W.L"},
                                               {0.0, LEVEL_WATER, "L.W.L"},
                                               {-12.0, LEVEL_OTHER, "     "}}));
  g_recession_conditions.tide_level[1] = 0.6;
  EXPECT_EQ(entries_of(0).size(), 5u);
  set_case_under_way(0, 0, 0, 0);
  // Mode -2: every check point in use, numbered names; crest and base only
  // when new.
  g_check_point_count = 2;
  g_check_points[1].level = -12.0;
  g_check_point_naming = 1;
  std::snprintf(g_check_point_prefix, sizeof g_check_point_prefix, "%s", "Sec.");
  EXPECT_EQ(entries_of(LEVELS_OF_CONVERSION),
            (std::vector<Entry>{{3.0, LEVEL_CHECK_POINT, "Sec.1"},
                                {1.8, LEVEL_WATER, "H.W.L"},
                                {0.0, LEVEL_WATER, "L.W.L"},
                                {-12.0, LEVEL_CHECK_POINT, "Sec.2"}}));
  g_check_point_naming = 0;
  g_check_points[0].level = -5.0;
  EXPECT_EQ(entries_of(LEVELS_OF_CONVERSION),
            (std::vector<Entry>{{3.0, LEVEL_OTHER, "     "},
                                {1.8, LEVEL_WATER, "H.W.L"},
                                {0.0, LEVEL_WATER, "L.W.L"},
                                {-5.0, LEVEL_CHECK_POINT, "  a点"},
                                {-12.0, LEVEL_CHECK_POINT, "  b点"}}));
}

TEST_F(LevelScaleTest, AWallWithoutABaseListsNoBaseInAnyMode) {
  // No block stands on check point a: the wall has no base and its level
  // stays at the "no wall base" value 999.999. Every mode lists what it
  // lists for section K less the base -12 (and never 999.999).
  g_check_points[0].related_blocks[0] = 0;
  find_wall_base_level();
  ASSERT_EQ(g_wall_base_level, NO_WALL_BASE_LEVEL);
  struct Case {
    int mode;
    std::vector<Entry> expected;
  };
  const Case cases[] = {
      {LEVELS_OF_CONDITIONS,
       {{3.0, LEVEL_OTHER, "     "}, {1.8, LEVEL_WATER, "H.W.L"}, {0.0, LEVEL_WATER, "L.W.L"}}},
      {LEVELS_OF_CONVERSION,
       {{3.0, LEVEL_OTHER, "     "},
        {1.8, LEVEL_WATER, "H.W.L"},
        {0.0, LEVEL_WATER, "L.W.L"},
        {-5.0, LEVEL_CHECK_POINT, "  a点"}}},
      {0,
       {{3.0, LEVEL_OTHER, "     "},
        {1.8, LEVEL_WATER, "H.W.L"},
        {0.6, LEVEL_WATER, "R.W.L"},
        {0.0, LEVEL_WATER, "L.W.L"},
        {-5.0, LEVEL_CHECK_POINT, " a点 "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(entries_of(c.mode), c.expected);
  }
}

TEST_F(LevelScaleTest, AnElevationLevelAtTheBaseIsLeftOutOnlyWhileTheWallHasABase) {
  // Mode -1, elevation level -12.00005: 0.00005 from the base -12, less than
  // 0.0001, so it stays out while the base is listed.
  set_elevations({-12.00005});
  EXPECT_EQ(entries_of(LEVELS_OF_CONDITIONS),
            (std::vector<Entry>{{3.0, LEVEL_OTHER, "     "},
                                {1.8, LEVEL_WATER, "H.W.L"},
                                {0.0, LEVEL_WATER, "L.W.L"},
                                {-12.0, LEVEL_OTHER, "     "}}));
  // No block on check point a: no base, and the level lies 0.0001 or more
  // from H.W.L. 1.8, L.W.L. 0 and the crest 3, so it is listed itself.
  g_check_points[0].related_blocks[0] = 0;
  find_wall_base_level();
  ASSERT_EQ(g_wall_base_level, NO_WALL_BASE_LEVEL);
  EXPECT_EQ(entries_of(LEVELS_OF_CONDITIONS),
            (std::vector<Entry>{{3.0, LEVEL_OTHER, "     "},
                                {1.8, LEVEL_WATER, "H.W.L"},
                                {0.0, LEVEL_WATER, "L.W.L"},
                                {-12.00005, LEVEL_OTHER, "     "}}));
}

}  // namespace
