/*
 * Tests how compute_drawing_extent and compute_drawing_scale size the section drawing, using
 * section K as the SectionDrawingTest fixture sets it up. A table of cases resets the fixture for
 * each row and applies one change to the globals. It then computes the extent for a kind and
 * checks the drawing extent and g_body_extent. The other tests cover an extent with no block in
 * use, and how the scale is chosen from g_band_width[2] or the vertical room. They also trace the
 * scale through kit_section_mapping to paper coordinates.
 */
#include "diagrams/drawing_extent.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/diagrams/section_drawing_test.h"

namespace {

using DrawingExtentTest = SectionDrawingTest;

// One table row: `change` runs after a fresh SetUp, `kind` goes to compute_drawing_extent, and the
// six numbers are the expected results; body x_min and y_min are checked as -1 and -12 for every
// row, so no row may lower them.
struct ExtentCase {
  const char* label;
  std::function<void()> change;  // applied to section K
  int kind;
  double x_min, x_max, y_min, y_max;  // the extent
  double body_x_max, body_y_max;      // of g_body_extent
};

// The in_use flag sets check point 0's related_blocks entry for the slot, so the same far-off
// block (x 50) can be shown to count or not.
void add_polygon_block(int slot, double x, double y, bool in_use) {
  WallBlock& b = g_blocks[slot];
  b.kind = BLOCK_POLYGON;
  b.polygon.vertex_count = 1;
  b.polygon.vertex_x[0] = x;
  b.polygon.vertex_y[0] = y;
  g_check_points[0].related_blocks[slot] = in_use ? 1 : 0;
}

TEST_F(DrawingExtentTest, EachKindWidensTheBodyByItsOwnPoints) {
  // Section K alone: x -1..11, y -12..3; the water levels 1.8, 0, 0.6 lie
  // within it.
  auto wedge = [](int points, double end) {
    // Sets check point 0's pressure point count and emergence_x[0]. The rows show that 2 points
    // widen by emergence_x + 5, while 1 point or an end of 0 leaves x_max at 11.
    return [=] {
      g_check_points[0].pressure_point_count = points;
      g_earth_pressure_work[0].emergence_x[0] = end;
    };
  };
  // Loads surcharge zone 1 in one column only. The rows show that only the SURCHARGE_LWL_ORDINARY
  // column widens x_max, for kinds 1 and 3 but not 0. A negative load widens too, but one below
  // 0.0001 does not.
  auto zone = [](double start, double end, int column, double q) {
    return [=] {
      g_surcharge_zones.start_x[1] = start;
      g_surcharge_zones.end_x[1] = end;
      g_surcharge_zones.intensity[1][column] = q;
    };
  };
  const ExtentCase cases[] = {
      {"section K", [] {}, EXTENT_CONDITIONS, -1, 11, -12, 3, 11, 3},
      {"block on no check point", [] { add_polygon_block(1, 50, 0, false); }, EXTENT_CONDITIONS,
       -1, 11, -12, 3, 11, 3},
      {"block of a negative kind", [] { add_polygon_block(1, 50, 0, true); g_blocks[1].kind = BLOCK_EMPTY; },
       EXTENT_CONDITIONS, -1, 11, -12, 3, 11, 3},
      // The float 11.3f widened to double, unrounded.
      {"caisson outline as floats",
       [] {
         WallBlock& b = g_blocks[1];
         b.kind = BLOCK_CAISSON;
         b.box.outline_count = 2;
         b.box.outline_x[0] = 11.3f;
         b.box.outline_y[0] = -12.0f;
         b.box.outline_x[1] = 0.0f;
         b.box.outline_y[1] = 3.0f;
         g_check_points[0].related_blocks[1] = 1;
       },
       EXTENT_CONDITIONS, -1, 11.300000190734863, -12, 3, 11.300000190734863, 3},
      // Other forces of any slot widen kind 0, body included, and no other kind.
      {"slot-4 force, kind 0",
       [] {
         g_other_force_counts[OTHER_FORCE_HWL_SEISMIC] = 1;
         g_other_force_items[0][OTHER_FORCE_HWL_SEISMIC].x = 15.0;
         g_other_force_items[0][OTHER_FORCE_HWL_SEISMIC].y = 5.0;
       },
       EXTENT_FORCE_SUMMARY, -1, 15, -12, 5, 15, 5},
      {"slot-4 force, kind 1",
       [] {
         g_other_force_counts[OTHER_FORCE_HWL_SEISMIC] = 1;
         g_other_force_items[0][OTHER_FORCE_HWL_SEISMIC].x = 15.0;
         g_other_force_items[0][OTHER_FORCE_HWL_SEISMIC].y = 5.0;
       },
       EXTENT_CONDITIONS, -1, 11, -12, 3, 11, 3},
      // Water levels come after the body extent.
      {"H.W.L. above the crest", [] { g_hwl = 4.0; }, EXTENT_FORCE_SUMMARY, -1, 11, -12, 4, 11, 3},
      {"zone loaded in column 0", zone(12, 20, SURCHARGE_LWL_ORDINARY, 10.0), EXTENT_CONDITIONS,
       -1, 20, -12, 3, 11, 3},
      {"zone of kind 3", zone(12, 20, SURCHARGE_LWL_ORDINARY, 10.0), EXTENT_EMBANKMENT, -1, 20,
       -12, 3, 11, 3},
      {"zone of kind 0", zone(12, 20, SURCHARGE_LWL_ORDINARY, 10.0), EXTENT_FORCE_SUMMARY, -1, 11,
       -12, 3, 11, 3},
      {"zone loaded only in column 2", zone(12, 20, SURCHARGE_HWL_ORDINARY, 10.0),
       EXTENT_CONDITIONS, -1, 11, -12, 3, 11, 3},
      {"zone below 0.0001", zone(12, 20, SURCHARGE_LWL_ORDINARY, 0.00009), EXTENT_CONDITIONS, -1,
       11, -12, 3, 11, 3},
      {"negative zone", zone(12, 20, SURCHARGE_LWL_ORDINARY, -5.0), EXTENT_CONDITIONS, -1, 20, -12,
       3, 11, 3},
      // 998.9999 + 0.0001 is not below 999: the zone runs on without end.
      {"zone to 998.9999", zone(12, 998.9999, SURCHARGE_LWL_ORDINARY, 10.0), EXTENT_CONDITIONS,
       -1, 11, -12, 3, 11, 3},
      {"zone to 998.99", zone(12, 998.99, SURCHARGE_LWL_ORDINARY, 10.0), EXTENT_CONDITIONS, -1,
       998.99, -12, 3, 11, 3},
      // Wedge end 14 of the last layer (points 2: layer 0): 14 + 5 = 19.
      {"wedge end 14", wedge(2, 14.0), EXTENT_WEDGE, -1, 19, -12, 3, 11, 3},
      {"wedge end 0", wedge(2, 0.0), EXTENT_WEDGE, -1, 11, -12, 3, 11, 3},
      {"wedge with one point", wedge(1, 14.0), EXTENT_WEDGE, -1, 11, -12, 3, 11, 3},
      {"wedge of kind 1", wedge(2, 14.0), EXTENT_CONDITIONS, -1, 11, -12, 3, 11, 3},
      // Embankment points in shape mode 0 as well.
      {"embankment point",
       [] {
         g_embankment_shape_mode = 0;
         g_embankment_shape.count = 1;
         g_embankment_shape.x[0] = 30.0;
         g_embankment_shape.y[0] = 4.0;
       },
       EXTENT_CONDITIONS, -1, 30, -12, 4, 11, 3},
      {"embankment of kind 0",
       [] {
         g_embankment_shape.count = 1;
         g_embankment_shape.x[0] = 30.0;
         g_embankment_shape.y[0] = 4.0;
       },
       EXTENT_FORCE_SUMMARY, -1, 11, -12, 3, 11, 3},
  };
  for (const ExtentCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The fixture runs SetUp once per test, so each row tears down and sets up again; otherwise
    // one row's change would leak into the rows after it.
    TearDown();
    SetUp();
    c.change();
    EXPECT_EQ(compute_drawing_extent(c.kind), 0);
    EXPECT_EQ(g_extent_x_min, c.x_min);
    EXPECT_EQ(g_extent_x_max, c.x_max);
    EXPECT_EQ(g_extent_y_min, c.y_min);
    EXPECT_EQ(g_extent_y_max, c.y_max);
    EXPECT_EQ(g_body_extent[BODY_X_MAX], c.body_x_max);
    // Every row keeps the same body minima, since no change reaches below x -1 or y -12.
    EXPECT_EQ(g_body_extent[BODY_X_MIN], -1.0);
    EXPECT_EQ(g_body_extent[BODY_Y_MAX], c.body_y_max);
    EXPECT_EQ(g_body_extent[BODY_Y_MIN], -12.0);
  }
}

TEST_F(DrawingExtentTest, WithoutABlockInUseOnlyTheWaterLevelsRemain) {
  // With no check point no block is in use. x keeps its inverted start values 9999.9 and -9999.9,
  // and y spans only the water levels 0 to 1.8.
  g_check_point_count = 0;
  compute_drawing_extent(EXTENT_CONDITIONS);
  EXPECT_EQ(g_extent_x_min, 9999.9);
  EXPECT_EQ(g_extent_x_max, -9999.9);
  EXPECT_EQ(g_extent_y_min, 0.0);
  EXPECT_EQ(g_extent_y_max, 1.8);
  EXPECT_FALSE(drawing_extent_is_drawable());
  // A band width that yields a scale on section K (see the kind 1 case below), so the 0 here comes
  // from the empty extent.
  g_band_width[2] = 2790;
  compute_drawing_scale(EXTENT_CONDITIONS);
  EXPECT_EQ(g_drawing_scale, 0.0);
}

TEST_F(DrawingExtentTest, TheScaleFitsTheBandOrTheVerticalRoom) {
  // Kind 0 on section K with band 2 of 1956: W / dx = 1956 / 12 = 163 below
  // H / dy = 3200 / 15 = 213.3; y_min -12 - ((3200 - 2445) / 3) / 163.
  compute_drawing_extent(EXTENT_FORCE_SUMMARY);
  g_band_width[2] = 1956;
  compute_drawing_scale(EXTENT_FORCE_SUMMARY);
  EXPECT_EQ(g_drawing_scale, 163.0);
  EXPECT_EQ(g_extent_x_min, -1.0);
  EXPECT_DOUBLE_EQ(g_extent_y_min, -13.5439672801636);
  // Paper x of the levels 3, 1.8, 0, -12: 3800 - trunc((z + 13.54397) × 163)
  // = 3800 - 2696, - 2501, - 2207, - 251.
  const SectionMapping mapping = kit_section_mapping(3800, 5255);
  EXPECT_EQ(mapped_paper_x(mapping, 3.0), 1104);
  EXPECT_EQ(mapped_paper_x(mapping, 1.8), 1299);
  EXPECT_EQ(mapped_paper_x(mapping, 0.0), 1593);
  EXPECT_EQ(mapped_paper_x(mapping, -12.0), 3549);
  // Paper y of x -1, 0, 11: 5255 - 0, - 163, - 1956.
  EXPECT_EQ(mapped_paper_y(mapping, -1.0), 5255);
  EXPECT_EQ(mapped_paper_y(mapping, 0.0), 5092);
  EXPECT_EQ(mapped_paper_y(mapping, 11.0), 3299);

  // x -1..5: H / dy = 213.33 is smaller than 1956 / 6 = 326, and kind 0
  // centres the 6 × 213.33 = 1280 units in 1956: x_min = -1 - 338 / 213.33
  // = -2.584375.
  g_extent_x_min = -1.0;
  g_extent_x_max = 5.0;
  g_extent_y_min = -12.0;
  g_extent_y_max = 3.0;
  compute_drawing_scale(EXTENT_FORCE_SUMMARY);
  EXPECT_DOUBLE_EQ(g_drawing_scale, 3200.0 / 15.0);
  EXPECT_DOUBLE_EQ(g_extent_x_min, -2.584375);
  EXPECT_DOUBLE_EQ(g_extent_y_min, -12.0);

  // Kind 2 (and any other kind) has 2700 and never centres: 2700 / 15 = 180
  // against 1956 / 6; y_min stays, x_min stays.
  for (int kind : {EXTENT_WEDGE, 7}) {
    g_extent_x_min = -1.0;
    g_extent_y_min = -12.0;
    // x_min and y_min are reset before each call because compute_drawing_scale can shift them.
    compute_drawing_scale(kind);
    EXPECT_DOUBLE_EQ(g_drawing_scale, 180.0);
    EXPECT_EQ(g_extent_x_min, -1.0);
    EXPECT_DOUBLE_EQ(g_extent_y_min, -12.0);
  }

  // Kind 1 with band 2 of 2790: 2790 / 12 = 232.5 against 2800 / 15 =
  // 186.67; kind 1 lowers y_min by ((2800 - 2800) / 3) / s = 0. With band 2
  // of 1200, 1200 / 12 = 100: y_min = -12 - ((2800 - 1500) / 3) / 100
  // = -16.333...
  compute_drawing_extent(EXTENT_CONDITIONS);
  g_band_width[2] = 2790;
  compute_drawing_scale(EXTENT_CONDITIONS);
  EXPECT_DOUBLE_EQ(g_drawing_scale, 2800.0 / 15.0);
  EXPECT_EQ(g_extent_y_min, -12.0);
  compute_drawing_extent(EXTENT_CONDITIONS);
  g_band_width[2] = 1200;
  compute_drawing_scale(EXTENT_CONDITIONS);
  EXPECT_EQ(g_drawing_scale, 100.0);
  // 1500 is the height 15 times the scale 100, so 1300 is the unused room out of 2800, a third of
  // it going below y_min.
  EXPECT_DOUBLE_EQ(g_extent_y_min, -12.0 - 1300.0 / 3.0 / 100.0);
  EXPECT_EQ(g_extent_x_min, -1.0);
}

}  // namespace
