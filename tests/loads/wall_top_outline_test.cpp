#include "loads/wall_top_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "loads/surcharge_segments.h"
#include "loads/wall_surcharge_loads.h"
#include "tests/loads/loads_step_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

struct OutlinePoint {
  double x, y, q;
};

struct Segment {
  double x1, y1, x2, y2, q;
};

// The base wall: a lower block 1 (slot 0) from -10 to +1 over x 0..10 and an
// upper block 2 (slot 1) from +1 to +3 over x 0.5..9, both clockwise; the
// back-face top E of the only check point is (9,3); zone 0 from 0.0 to 999.0
// with 10 kN/m2 in every case column.
class WallTopOutlineTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_polygon_block(0, {{0, -10}, {0, 1}, {10, 1}, {10, -10}});
    set_polygon_block(1, {{0.5, 1}, {0.5, 3}, {9, 3}, {9, 1}});
    set_check_point(0, 0.0, -10.0, 9.0, 3.0, {0, 1});
    use_check_points(1);
    set_zone(0, 0.0, 999.0, 10.0);
  }

  static void set_zone(int zone, double start, double end, double q) {
    g_surcharge_zones.start_x[zone] = start;
    g_surcharge_zones.end_x[zone] = end;
    for (double& column : g_surcharge_zones.intensity[zone]) column = q;
    g_surcharge_zone_active[zone] = 1;
  }
};

struct OutlineCase {
  const char* name;
  std::function<void()> change;  // what differs from the base wall
  std::vector<OutlinePoint> outline;
  std::vector<Segment> segments;
  double tolerance;
};

constexpr double EXACT = 1e-9;

TEST_F(WallTopOutlineTest, OutlinesAndSegmentsWorkedByHand) {
  const std::vector<OutlineCase> cases = {
      // Start: the vertical x = 0 meets block 1's top at (0,1), heading for
      // (10,1). Block 2's front bottom corner (0.5,1) lies on that edge: the
      // walk turns up it to (0.5,3), along its top to E. The line behind E
      // runs level to 9999. Zone 0 holds x in [-0.0001, 999): the points up
      // to E carry 10, 9999 none. The start limit 0.0 is on no edge; the end
      // limit 999 cuts (9,3)-(9999,3); the vertical (0.5,1)-(0.5,3) met in
      // both scans carries none. Segments: edge 0 closes at once (the level
      // two points on, 3, is not its start level 1); edges 2 and 3 run on at
      // level 3 until the next edge carries none.
      {"base", [] {},
       {{0, 1, 10}, {0.5, 1, -1}, {0.5, 3, 10}, {9, 3, 10}, {999, 3, -1}, {9999, 3, -1}},
       {{0, 1, 0.5, 1, 10}, {0.5, 3, 999, 3, 10}},
       EXACT},
      // β = 5°: tan 5° = 0.0874887; 9999: 3 + 0.0874887 x 9990 = 877.012;
      // the cut at 999: 3 + 0.0874887 x 990 = 89.614. Edge (0.5,3)-(9,3)
      // closes, the level two points on being 89.614.
      {"sloped ground", [] { g_backfill_soil.beta = 5.0; },
       {{0, 1, 10}, {0.5, 1, -1}, {0.5, 3, 10}, {9, 3, 10}, {999, 89.614, -1}, {9999, 877.012, -1}},
       {{0, 1, 0.5, 1, 10}, {0.5, 3, 9, 3, 10}, {9, 3, 999, 89.614, 10}},
       0.0005},
      // Zone 0 to 5.0 and zone 1 from 5.0: (9,3) takes zone 1's 10 (5 - 0.0001
      // <= 9 < 999); the start limit 5.0 inserts (5,3) with zone 1's 10; the
      // end limit 5.0 is on no edge strictly. One merged segment.
      {"two zones of one intensity",
       [] {
         set_zone(0, 0.0, 5.0, 10.0);
         set_zone(1, 5.0, 999.0, 10.0);
       },
       {{0, 1, 10}, {0.5, 1, -1}, {0.5, 3, 10}, {5, 3, 10}, {9, 3, 10}, {999, 3, -1}, {9999, 3, -1}},
       {{0, 1, 0.5, 1, 10}, {0.5, 3, 999, 3, 10}},
       EXACT},
      {"two zones of different intensities",
       [] {
         set_zone(0, 0.0, 5.0, 10.0);
         set_zone(1, 5.0, 999.0, 20.0);
       },
       {{0, 1, 10}, {0.5, 1, -1}, {0.5, 3, 10}, {5, 3, 20}, {9, 3, 20}, {999, 3, -1}, {9999, 3, -1}},
       {{0, 1, 0.5, 1, 10}, {0.5, 3, 5, 3, 10}, {5, 3, 999, 3, 20}},
       EXACT},
      // E = (9,2): the walk goes on from (9,3) down block 2's back face; its
      // end (9,1) lies on block 1's top, a contact; it is on the vertical
      // below E and becomes E. The back face (9,3)-(9,2) is vertical: none.
      {"back face below the crest",
       [] { g_check_points[0].pressure_point_level[0] = 2.0; },
       {{0, 1, 10}, {0.5, 1, -1}, {0.5, 3, 10}, {9, 3, -1}, {9, 2, 10}, {999, 2, -1}, {9999, 2, -1}},
       {{0, 1, 0.5, 1, 10}, {0.5, 3, 9, 3, 10}, {9, 2, 999, 2, 10}},
       EXACT},
      // The embankment's first point coincides with the outline's end; its
      // other points follow. No edge strictly holds 999: nothing inserted.
      {"embankment",
       [] {
         g_embankment_shape_mode = 1;
         g_embankment_shape.count = 3;
         const double x[] = {9, 15, 30}, y[] = {3, 5, 5};
         for (int k = 0; k < 3; ++k) {
           g_embankment_shape.x[k] = x[k];
           g_embankment_shape.y[k] = y[k];
         }
       },
       {{0, 1, 10}, {0.5, 1, -1}, {0.5, 3, 10}, {9, 3, 10}, {15, 5, 10}, {30, 5, 10}},
       {{0, 1, 0.5, 1, 10}, {0.5, 3, 9, 3, 10}, {9, 3, 15, 5, 10}, {15, 5, 30, 5, 10}},
       EXACT},
      // No vertex lies beyond x 20: no start. The outline is E and (9999,3);
      // (9,3) lies in no zone; the start limit 20 inserts (20,3) with 10.
      {"zone beyond the wall", [] { set_zone(0, 20.0, 999.0, 10.0); },
       {{9, 3, -1}, {20, 3, 10}, {999, 3, -1}, {9999, 3, -1}},
       {{20, 3, 999, 3, 10}},
       EXACT},
      // The H.W.L. seismic case takes column 3 of the intensities.
      {"case column",
       [] {
         set_case_under_way(0, 1, 1, 0);
         g_surcharge_zones.intensity[0][SURCHARGE_HWL_SEISMIC] = 7.0;
       },
       {{0, 1, 7}, {0.5, 1, -1}, {0.5, 3, 7}, {9, 3, 7}, {999, 3, -1}, {9999, 3, -1}},
       {{0, 1, 0.5, 1, 7}, {0.5, 3, 999, 3, 7}},
       EXACT},
      // Two blocks side by side, 0..4 and 4..10, tops at +1, E = (10,1): the
      // end of block 1's top (4,1) is block 2's vertex, a contact turning
      // straight on; the level run (0,1) (4,1) (10,1) keeps its ends.
      {"blocks side by side",
       [] {
         set_polygon_block(0, {{0, -10}, {0, 1}, {4, 1}, {4, -10}});
         set_polygon_block(1, {{4, -10}, {4, 1}, {10, 1}, {10, -10}});
         g_check_points[0].pressure_point_x[0] = 10.0;
         g_check_points[0].pressure_point_level[0] = 1.0;
       },
       {{0, 1, 10}, {10, 1, 10}, {999, 1, -1}, {9999, 1, -1}},
       {{0, 1, 999, 1, 10}},
       EXACT},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.change();
    ASSERT_EQ(build_wall_surcharge_segments(), 0);

    const WallTopOutline& o = g_wall_top_outline;
    ASSERT_EQ(o.point_count, static_cast<int>(c.outline.size()));
    for (int i = 0; i < o.point_count; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(o.x[i], c.outline[i].x, c.tolerance);
      EXPECT_NEAR(o.y[i], c.outline[i].y, c.tolerance);
      if (i + 1 < o.point_count) {
        EXPECT_EQ(o.q[i], c.outline[i].q);
      }
    }
    const SurchargeSegments& s = g_surcharge_segments;
    ASSERT_EQ(s.count, static_cast<int>(c.segments.size()));
    for (int k = 0; k < s.count; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(s.x1[k], c.segments[k].x1, c.tolerance);
      EXPECT_NEAR(s.y1[k], c.segments[k].y1, c.tolerance);
      EXPECT_NEAR(s.x2[k], c.segments[k].x2, c.tolerance);
      EXPECT_NEAR(s.y2[k], c.segments[k].y2, c.tolerance);
      EXPECT_EQ(s.q[k], c.segments[k].q);
    }
    // The rows of the check point are sized by the segment count.
    EXPECT_EQ(g_wall_surcharge[0].v.size(), c.segments.size());
    EXPECT_EQ(g_wall_surcharge[0].mh.size(), c.segments.size());
  }
}

struct StartCase {
  const char* name;
  std::function<void()> change;
  int result, slot, vertex;
  double x, level;
};

TEST_F(WallTopOutlineTest, StartPoint) {
  const std::vector<StartCase> cases = {
      // The vertical x = 0 meets block 1's top (0,1)-(10,1) and its bottom.
      {"base", [] {}, 0, 0, 2, 0.0, 1.0},
      // At x 0.5 the highest crossing is block 2's top at (0.5,3), heading
      // for (9,3) (block 2's front face is vertical and not met).
      {"start on the upper block", [] { set_zone(0, 0.5, 999.0, 10.0); }, 0, 1, 2, 0.5, 3.0},
      // A corner at the zone start: block 1 reshaped as (-2,-10) (-2,0) (0,1)
      // (10,1) (10,-10). Both edges at (0,1) cross at level 1: the one
      // arriving (second vertex (0,1), index 2, found first) and the one
      // leading right (second vertex (10,1), index 3), which wins.
      {"corner leading right",
       [] { set_polygon_block(0, {{-2, -10}, {-2, 0}, {0, 1}, {10, 1}, {10, -10}}); }, 0, 0, 3,
       0.0, 1.0},
      // Zone 0 acts not, zone 1 from 5.0 does: its vertical finds (5,3).
      {"first zone not acting",
       [] {
         g_surcharge_zone_active[0] = 0;
         set_zone(1, 5.0, 999.0, 10.0);
       },
       0, 1, 2, 5.0, 3.0},
      // Zone 0 from 20.0 (not acting) still decides that no vertex lies
      // beyond its start, though zone 1 from 5.0 would cross the wall.
      {"no vertex beyond zone 0",
       [] {
         set_zone(0, 20.0, 999.0, 10.0);
         g_surcharge_zone_active[0] = 0;
         set_zone(1, 5.0, 999.0, 10.0);
       },
       -1, -7, -7, -7.0, -7.0},
      // A crossing is rounded: x 1/3 (in front of block 2) meets block 1's
      // top at (0.333,1).
      {"crossing rounded", [] { set_zone(0, 1.0 / 3.0, 999.0, 10.0); }, 0, 0, 2, 0.333, 1.0},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.change();
    int slot = -7, vertex = -7;
    double x = -7.0, level = -7.0;
    EXPECT_EQ(find_outline_start(&slot, &vertex, &x, &level), c.result);
    EXPECT_EQ(slot, c.slot);
    EXPECT_EQ(vertex, c.vertex);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(level, c.level);
  }
}

// The walk without a start leaves the outline empty (-1); an upper block on a
// lower one is followed up its front face and down its back face, and the
// walk ends where the outline would turn back to smaller x.
TEST_F(WallTopOutlineTest, WalkAlone) {
  // E beyond the wall at (12,3): after (9,3) the walk goes down block 2's
  // back face to (9,1), a contact on block 1's top that continues to
  // (10,1), then down block 1's back face to (10,-10) and to (0,-10), which
  // turns back: dropped.
  g_check_points[0].pressure_point_x[0] = 12.0;
  ASSERT_EQ(trace_wall_top_outline(0), 0);
  const std::vector<OutlinePoint> expected = {{0, 1, 0},  {0.5, 1, 0}, {0.5, 3, 0},  {9, 3, 0},
                                              {9, 1, 0},  {10, 1, 0},  {10, -10, 0}};
  const WallTopOutline& o = g_wall_top_outline;
  ASSERT_EQ(o.point_count, static_cast<int>(expected.size()));
  for (int i = 0; i < o.point_count; ++i) {
    EXPECT_EQ(o.x[i], expected[i].x) << i;
    EXPECT_EQ(o.y[i], expected[i].y) << i;
  }

  set_zone(0, 20.0, 999.0, 10.0);
  EXPECT_EQ(trace_wall_top_outline(0), -1);
  EXPECT_EQ(g_wall_top_outline.point_count, 0);
}

// A block whose vertices all share one x (2 vertices, (5,1) and (5,3)) on the
// back end of block 1's top (0,2)-(5,2): the walk climbs onto it and would go
// up and down it without end. It is refused after 4 x 6 + 8 steps.
TEST_F(WallTopOutlineTest, WalkThatCannotEndIsRefused) {
  set_polygon_block(0, {{0, -10}, {0, 2}, {5, 2}, {5, -10}});
  set_polygon_block(1, {{5, 1}, {5, 3}});
  g_check_points[0].pressure_point_x[0] = 10.0;
  g_check_points[0].pressure_point_level[0] = 5.0;
  const RunOutcome outcome = run_catching_end([] { trace_wall_top_outline(0); });
  expect_refused(outcome, {utf8(u8"a点"), utf8(u8"壁体天端の形状が追跡できません。")});
}

// ---- A stepped wall, shifted as a whole --------------------------------------

struct WalkPoint {
  double x, y;
};

// A row of the surcharge on the wall at the check point.
struct WallRow {
  double q, width, v, x, mv, h, y, mh;
};

struct Shift {
  double dx, dy;
};

struct SteppedWallCase {
  const char* name;
  std::function<void()> change;  // what differs from the stepped wall
  std::vector<WalkPoint> walk;
  std::vector<Segment> segments;
  std::vector<WallRow> rows;
};

// The stepped wall: a middle block (slot 1) 0.5..7.0 x -4.5..-1.7 standing
// on a lower block (slot 0) 0..7.5 x -7.0..-4.5, both clockwise from the
// lower left corner; one check point at the base (moment reference x 0,
// level -7.0) with the back-face top E = (7.5, 3.0); zone 0 from 1.0 to
// 999.0 with 5 kN/m2; the H.W.L. seismic case, kh 0.15 for inertia forces.
class SteppedWallTest : public WallTopOutlineTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_polygon_block(0, {{0, -7}, {0, -4.5}, {7.5, -4.5}, {7.5, -7}});
    set_polygon_block(1, {{0.5, -4.5}, {0.5, -1.7}, {7, -1.7}, {7, -4.5}});
    set_check_point(0, 0.0, -7.0, 7.5, 3.0, {0, 1});
    use_check_points(1);
    set_zone(0, 1.0, 999.0, 5.0);
    set_case_under_way(0, 1, 1, 0);
    g_kh_inertia = 0.15;
  }

  // Moves every coordinate of the section by (dx, dy), each rounded to the
  // millimetre as a data file would give it.
  static void shift_section(Shift shift) {
    auto move = [](double& value, double by) {
      value = std::round((value + by) * 1000.0) / 1000.0;
    };
    for (WallBlock& block : g_blocks) {
      if (block.kind != BLOCK_POLYGON) continue;
      for (int k = 0; k < block.polygon.vertex_count; ++k) {
        move(block.polygon.vertex_x[k], shift.dx);
        move(block.polygon.vertex_y[k], shift.dy);
      }
    }
    CheckPoint& point = g_check_points[0];
    move(point.x, shift.dx);
    move(point.level, shift.dy);
    move(point.pressure_point_x[0], shift.dx);
    move(point.pressure_point_level[0], shift.dy);
    for (int zone = 0; zone < SURCHARGE_ZONES; ++zone) {
      move(g_surcharge_zones.start_x[zone], shift.dx);
      move(g_surcharge_zones.end_x[zone], shift.dx);
    }
  }

  // Walks the wall, builds the segments and the rows of the check point and
  // compares them, less the shift, with the unshifted wall's.
  static void expect_walk_segments_and_rows(const SteppedWallCase& c, Shift shift) {
    ASSERT_EQ(trace_wall_top_outline(0), 0);
    const WallTopOutline walk = g_wall_top_outline;
    ASSERT_EQ(walk.point_count, static_cast<int>(c.walk.size()));
    for (int i = 0; i < walk.point_count; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(walk.x[i] - shift.dx, c.walk[i].x, EXACT);
      EXPECT_NEAR(walk.y[i] - shift.dy, c.walk[i].y, EXACT);
    }

    ASSERT_EQ(build_wall_surcharge_segments(), 0);
    const SurchargeSegments& segments = g_surcharge_segments;
    ASSERT_EQ(segments.count, static_cast<int>(c.segments.size()));
    for (int k = 0; k < segments.count; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(segments.x1[k] - shift.dx, c.segments[k].x1, EXACT);
      EXPECT_NEAR(segments.y1[k] - shift.dy, c.segments[k].y1, EXACT);
      EXPECT_NEAR(segments.x2[k] - shift.dx, c.segments[k].x2, EXACT);
      EXPECT_NEAR(segments.y2[k] - shift.dy, c.segments[k].y2, EXACT);
      EXPECT_EQ(segments.q[k], c.segments[k].q);
    }

    ASSERT_EQ(compute_wall_surcharge_loads(0), 0);
    const WallSurcharge& s = g_wall_surcharge[0];
    ASSERT_EQ(s.segment_count, static_cast<int>(c.rows.size()));
    for (int k = 0; k < s.segment_count; ++k) {
      SCOPED_TRACE(k);
      const WallRow& row = c.rows[k];
      EXPECT_EQ(s.q[k], row.q);
      EXPECT_NEAR(s.width[k], row.width, EXACT);
      EXPECT_NEAR(s.v[k], row.v, EXACT);
      EXPECT_NEAR(s.x[k], row.x, EXACT);
      EXPECT_NEAR(s.mv[k], row.mv, EXACT);
      EXPECT_NEAR(s.h[k], row.h, EXACT);
      EXPECT_NEAR(s.y[k], row.y, EXACT);
      EXPECT_NEAR(s.mh[k], row.mh, EXACT);
    }
  }
};

// Where the section lies does not change the walk or the surcharge: for
// every shift the walk's points and the segments (less the shift) and the
// rows of the check point are those worked out for the unshifted wall. Some
// shifts put a computed point a hair off its exact value, the unshifted wall
// among them: where the middle block's back face lands on the lower block,
// x 7.0 comes out as 6.9999999999999991 (also -10, -4.3 and -4.2 in x, +5
// and -3.2 in y; 8.9999999999999982 with +2 in x), but exactly 17.0 with
// +10 in x.
TEST_F(SteppedWallTest, ShiftedSectionGivesTheSameWalkAndWallSurcharge) {
  // The row of the middle block's top 1.0..7.0 at level -1.7: width 6, V 5 x
  // 6 = 30.000, x (7 + 1)/2 - 0 = 4.000, MV 120.000; H 0.15 x 30 = 4.500, y
  // (-1.7 - 1.7)/2 + 7 = 5.300, MH 4.5 x 5.3 = 23.850.
  const WallRow top_row = {5, 6, 30, 4, 120, 4.5, 5.3, 23.85};
  // The row of the rise from (7,-4.5) to E = (7.5,3): width 0.5, V 2.500,
  // x (7.5 + 7)/2 = 7.250, MV 18.125; H 0.375, y (3 - 4.5)/2 + 7 = 6.250,
  // MH 0.375 x 6.25 = 2.34375 -> 2.344.
  const WallRow rise_row = {5, 0.5, 2.5, 7.25, 18.125, 0.375, 6.25, 2.344};
  // The segments of the top, the rise to E and the level line behind E cut
  // at the end limit 999.
  const Segment top = {1, -1.7, 7, -1.7, 5};
  const Segment rise = {7, -4.5, 7.5, 3, 5};
  const Segment line_behind = {7.5, 3, 999, 3, 5};
  const std::vector<SteppedWallCase> cases = {
      // Start at (1,-1.7) on the middle block's top, heading for (7,-1.7);
      // down its back face: (7,-4.5) lies on the lower block's top, a
      // contact continuing to (7.5,-4.5), which is on the vertical below E
      // and becomes E. The line behind E runs level; the start limit 1.0 is
      // on no edge, the end limit 999 cuts the line; the back face carries
      // none. Segments 1..7 at -1.7, (7,-4.5)..(7.5,3) and (7.5,3)..999; the
      // first two stand on the wall (back-face x 7.5). Sums: V 32.500, MH
      // 23.850 + 2.344 = 26.194. (A walk ended at (7,-1.7) by the contact's
      // 6.9999999999999991 would leave one level segment 1..999 at -1.7 and
      // a row of width 6.5 with MH 4.875 x 5.3 = 25.838.)
      {"stepped wall", [] {},
       {{1, -1.7}, {7, -1.7}, {7, -4.5}, {7.5, 3}},
       {top, rise, line_behind},
       {top_row, rise_row}},
      // Zone 0 ends at 7.0, the x where the back face lands: the rise from
      // there to E lies in no zone and carries none; the end limit 7.0 cuts
      // no edge (it is the end of the top). Only the top row. (A contact at
      // 6.9999999999999991 taken as inside the zone would load a rise of no
      // width, cut off at 7.0: a second row.)
      {"zone ending where the back face lands", [] { set_zone(0, 1.0, 7.0, 5.0); },
       {{1, -1.7}, {7, -1.7}, {7, -4.5}, {7.5, 3}},
       {top},
       {top_row}},
      // Zones 0 and 1 of 5 kN/m2 meeting at 4.0 on the middle block's top:
      // the start limit 4.0 cuts the top, which stays one segment (the level
      // two points on is its start level, the next edge carries the same
      // intensity). The same rows as one zone. With +5 in y the start level
      // 3.3 is rounded to 3.3000000000000003 while the top's end vertex is
      // 3.2999999999999998: compared exactly, the top would split in two.
      {"zones of one intensity meeting on the top",
       [] {
         set_zone(0, 1.0, 4.0, 5.0);
         set_zone(1, 4.0, 999.0, 5.0);
       },
       {{1, -1.7}, {7, -1.7}, {7, -4.5}, {7.5, 3}},
       {top, rise, line_behind},
       {top_row, rise_row}},
      // The middle block's top as a peak at the zone start, given from the
      // peak: (1,-1.7) (7,-2.5) (7,-4.5) (0.5,-4.5) (0.5,-2.5). The vertical
      // x 1.0 meets the edge leaving the peak (found first) and the edge
      // coming up to it, both at (1,-1.7). Only the coming edge ends as high
      // as the peak, but its end is the peak itself, on the vertical, not to
      // the right of it: no edge leads right, the first crossing stays, and
      // the walk goes down the leaving edge to (7,-2.5). With -4.3 in x the
      // crossing at x -3.3 is rounded to -3.3000000000000003; taken as left
      // of the peak it would make the walk head back for the peak and list
      // it twice. Row 1: y (-2.5 - 1.7)/2 + 7 = 4.900, MH 4.5 x 4.9 = 22.050.
      {"peak at the zone start",
       [] { set_polygon_block(1, {{1, -1.7}, {7, -2.5}, {7, -4.5}, {0.5, -4.5}, {0.5, -2.5}}); },
       {{1, -1.7}, {7, -2.5}, {7, -4.5}, {7.5, 3}},
       {{1, -1.7, 7, -2.5, 5}, rise, line_behind},
       {{5, 6, 30, 4, 120, 4.5, 4.9, 22.05}, rise_row}},
      // The back-face top E at (7,-4.5), where the middle block's back face
      // lands: the contact there coincides with E and ends the walk. The
      // line behind it runs level at -4.5 and is cut at 999. Segments 1..7
      // at -1.7 (closed: the level two points on is -4.5) and (7,-4.5)..999.
      // Back-face x 7.0: the top row as before, its end x 7 not beyond the
      // back face; the line starts at the back face and loads no part of the
      // wall. (The contact at 6.9999999999999991 taken as in front of it
      // would give a row of width 8.9e-16: V 0.000, x 7.000.)
      {"back-face top where the back face lands",
       [] { set_check_point(0, 0.0, -7.0, 7.0, -4.5, {0, 1}); },
       {{1, -1.7}, {7, -1.7}, {7, -4.5}},
       {top, {7, -4.5, 999, -4.5, 5}},
       {top_row}},
      // Zone 1 lies inside zone 0, from 1.0 to 7.0, the x where the back
      // face lands; zone 0, first, gives every point its 5. The end limit
      // 7.0 of zone 1, scanned last, cuts no edge: the point where the back
      // face lands is on it. The walk, the segments and the rows are the
      // stepped wall's. (The rise from 6.9999999999999991 cut at 7.0 would
      // keep an edge of 8.9e-16 with 5, a segment of its own, and lose the
      // rest to the cut's none: a row of no width instead of the rise, MH
      // 23.850 instead of 26.194.)
      {"zone inside another ending where the back face lands",
       [] { set_zone(1, 1.0, 7.0, 5.0); },
       {{1, -1.7}, {7, -1.7}, {7, -4.5}, {7.5, 3}},
       {top, rise, line_behind},
       {top_row, rise_row}},
      // Zone 0 from 7.5, the x of E, and a block (slot 2) behind the wall,
      // 8..9 x -7..-6, so that some vertex lies beyond the zone start. The
      // vertical x 7.5 meets the lower block's top at its end (7.5,-4.5) and
      // its bottom at (7.5,-7); the back face lies on the vertical and is
      // not crossed. The walk heads for that corner, the start itself: back
      // along the top from (0,-4.5), the middle block's front corner
      // (0.5,-4.5) is the nearest contact, clearly before the start: it is
      // dropped and the walk is the start alone. The start lies at E's x,
      // not behind E: the line runs on level from it, at -4.5, to the end
      // limit 999. It starts at the back face: no row. With -4.2 in x the
      // start x 3.3 is rounded to 3.3000000000000003 while E's is
      // 3.2999999999999998: taken as behind E, the outline would become E and
      // the line at level 3 from it.
      {"zone starting at E's x, a block behind the wall",
       [] {
         set_zone(0, 7.5, 999.0, 5.0);
         set_polygon_block(2, {{8, -7}, {8, -6}, {9, -6}, {9, -7}});
         set_check_point(0, 0.0, -7.0, 7.5, 3.0, {0, 1, 2});
       },
       {{7.5, -4.5}},
       {{7.5, -4.5, 999, -4.5, 5}},
       {}},
  };
  const std::vector<Shift> shifts = {{0, 0}, {10, 0},   {0, 5},    {-10, 0},
                                     {2, 0}, {0, -3.2}, {-4.3, 0}, {-4.2, 0}};
  for (const SteppedWallCase& c : cases) {
    for (const Shift& shift : shifts) {
      char label[96];
      std::snprintf(label, sizeof label, "%s, shift (%+.3f, %+.3f)", c.name, shift.dx, shift.dy);
      SCOPED_TRACE(label);
      TearDown();
      SetUp();
      c.change();
      shift_section(shift);
      expect_walk_segments_and_rows(c, shift);
    }
  }
}

}  // namespace
