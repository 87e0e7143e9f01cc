#include "earth_pressure/embankment_wedge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "earth_pressure/earth_pressure_computation.h"
#include "earth_pressure/earth_pressure_layers.h"
#include "earth_pressure/pressure_layers.h"
#include "earth_pressure/wedge_conversion.h"
#include "model/design_model.h"
#include "run/wedge_conversion_point.h"
#include "run/work_areas.h"
#include "tests/earth_pressure/earth_pressure_test.h"

namespace {

// The embankment of the worked example: shape (10, 3), (14, 5), (40, 5);
// one embankment layer topped 5.0 with γ 18, γ' 10; zone 0 from 14 on with
// q 10 on its crest. The wall back runs from (10, 3.0) to (10, −10.0)
// (split at R.W.L. 0.67 into points 0, 1, 2); φ 40, δ 15 give in the
// ordinary case ζ = 63.152587° at every layer end, tan ζ = 1.975530.
//
// Point 1 (layer 0's bottom): xw = 10 + 2.33 / 1.975530 = 11.179389,
// span 1.179389. Point 2 (layer 1's bottom): xw = 10 + 13 / 1.975530
// = 16.580281, span 6.580281. The wedge line rises from (xw, 3) at ζ.
class EmbankmentWedgeTest : public EarthPressureTest {
 protected:
  void SetUp() override {
    EarthPressureTest::SetUp();
    set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -10.0}});
    set_soil_layers(g_check_points[0], {{40.0, 15.0, 15.0, 18.0, 10.0, 20.0}});
    use_check_points(1);
    g_rwl = 0.67;
    g_embankment_shape_mode = 1;
    set_shape({{10.0, 3.0}, {14.0, 5.0}, {40.0, 5.0}});
    g_embankment_layer_count = 1;
    g_embankment_layers[0] = {5.0, 18.0, 10.0};
    set_surcharge_zone(0, 14.0, 999.0, 10.0, 10.0);
  }

  static void set_shape(std::initializer_list<PointXY> points) {
    g_embankment_shape.count = 0;
    for (const PointXY& p : points) {
      g_embankment_shape.x[g_embankment_shape.count] = p.x;
      g_embankment_shape.y[g_embankment_shape.count] = p.level;
      ++g_embankment_shape.count;
    }
  }

  // The ordinary computation of the case, as the earth-pressure pass runs it.
  static void compute() {
    clear_earth_pressure_work();
    prepare_earth_pressure_layers();
    compute_earth_pressure_ordinary();
  }

  // The record of earth-pressure point p (layer p − 1, bottom end).
  static const WedgeConversionPoint& record(int p) {
    return g_wedge_conversion_store[0][p - 1][LAYER_BOTTOM];
  }

  static std::string vertices(const WedgeConversionPoint& r, int k) {
    std::string text;
    for (int v = 0; v < r.vertex_count[k]; ++v)
      text += "(" + formatted("%.4f", r.vertex_x[k][v]) + ", " +
              formatted("%.4f", r.vertex_y[k][v]) + ")";
    return text;
  }
};

// Point 1: the edge (10, 3)–(14, 5), y = 3 + 0.5 (x − 10), meets the wedge
// line y = 3 + 1.975530 (x − 11.179389) at x = 11.578950, y = 3.789475.
// Polygon (10, 3), (11.5790, 3.7895), (11.1794, 3): A = 1.179389 · 0.789475
// / 2 = 0.465569, W = 18 A = 8.3802; the zone begins beyond the surface
// point: no row; ω = 8.380249 / 1.179389 = 7.105586.
// Point 2: the wedge line from (16.580281, 3) reaches y 5 at
// 16.580281 + 2 / 1.975530 = 17.592632 on the crest edge. Polygon (10, 3),
// (14, 5), (17.5926, 5), (16.5803, 3): A = 4 (10..14) + 2 · 3.592632
// (14..17.59) − 1.012351 (the triangle beyond the wedge line) = 10.172913,
// W = 183.112425; one row q 10 from 14 to 17.592632: 35.926317;
// ω = (183.112425 + 35.926317) / 6.580281 = 33.287142.
// Centre: no horizontal run of three, so the plain mean of the four:
// ((10 + 14 + 17.5926 + 16.5803) / 4, (3 + 5 + 5 + 3) / 4) = (14.5432, 4).
TEST_F(EmbankmentWedgeTest, EmbankmentInsideTheWedgeOfEachPoint) {
  compute();
  const EarthPressureWork& work = g_earth_pressure_work[0];
  EXPECT_EQ(formatted("%.6f", work.failure_angle[1][LAYER_BOTTOM]), "63.152587");

  const WedgeConversionPoint& first = record(1);
  EXPECT_EQ(first.polygon_count, 1);
  EXPECT_EQ(vertices(first, 0), "(10.0000, 3.0000)(11.5790, 3.7895)(11.1794, 3.0000)");
  EXPECT_EQ(formatted("%.6f", first.area[0]), "0.465569");
  EXPECT_EQ(formatted("%.6f", first.area_sum[0]), "0.931139");
  EXPECT_EQ(first.unit_weight[0], 18.0);
  EXPECT_EQ(formatted("%.4f", first.weight[0]), "8.3802");
  EXPECT_EQ(formatted("%.4f", first.span), "1.1794");
  EXPECT_EQ(first.zone_row_count, 0);
  EXPECT_EQ(first.total_zone_load, 0.0);
  EXPECT_EQ(formatted("%.6f", first.equivalent_surcharge), "7.105586");
  EXPECT_EQ(formatted("%.4f", first.surface_x), "11.5790");
  EXPECT_EQ(formatted("%.4f", first.surface_y), "3.7895");

  const WedgeConversionPoint& second = record(2);
  EXPECT_EQ(second.polygon_count, 1);
  EXPECT_EQ(vertices(second, 0),
            "(10.0000, 3.0000)(14.0000, 5.0000)(17.5926, 5.0000)(16.5803, 3.0000)");
  EXPECT_EQ(formatted("%.6f", second.area[0]), "10.172913");
  EXPECT_EQ(formatted("%.4f", second.weight[0]), "183.1124");
  EXPECT_EQ(formatted("%.4f", second.total_weight), "183.1124");
  ASSERT_EQ(second.zone_row_count, 1);
  EXPECT_EQ(second.zone_intensity[0], 10.0);
  EXPECT_EQ(formatted("%.4f", second.zone_length[0]), "3.5926");
  EXPECT_EQ(formatted("%.4f", second.zone_load[0]), "35.9263");
  EXPECT_EQ(second.zone_start[0], 14.0);
  EXPECT_EQ(formatted("%.4f", second.span), "6.5803");
  EXPECT_EQ(formatted("%.6f", second.equivalent_surcharge), "33.287142");
  EXPECT_EQ(formatted("%.4f", second.centre_x[0]), "14.5432");
  EXPECT_EQ(formatted("%.4f", second.centre_y[0]), "4.0000");
  // The bottom line y 3 holds (10, 3) and (16.5803, 3).
  EXPECT_EQ(second.left_x[0], 10.0);
  EXPECT_EQ(formatted("%.4f", second.right_x[0]), "16.5803");
  EXPECT_EQ(second.right_y[0], 3.0);

  // The work record: ω of each bottom end, the top end of layer 1 from the
  // layer above, the top point from the zone over x0 (none), the emergence
  // x at the surface point.
  EXPECT_EQ(work.surcharge[0][LAYER_TOP], 0.0);
  EXPECT_EQ(work.surcharge[0][LAYER_BOTTOM], first.equivalent_surcharge);
  EXPECT_EQ(work.surcharge[1][LAYER_TOP], first.equivalent_surcharge);
  EXPECT_EQ(work.surcharge[1][LAYER_BOTTOM], second.equivalent_surcharge);
  EXPECT_EQ(work.emergence_x[1], second.surface_x);
}

struct StrataCase {
  const char* name;
  double shift;  // x of the whole section moved by this
};

// R.W.L. 4.0 lies inside the embankment (the wall back 3.0 → −10.0 is not
// split): strata (5, 4) above with γ 18 and (4, 3) below with γ' 10, one cut
// at 4.0. The edge (10, 3)–(14, 5) is cut at (12, 4), the wedge line between
// (17.592632, 5) and (16.580281, 3) at (17.086456, 4).
// Above: (12, 4), (14, 5), (17.5926, 5), (17.0865, 4): a trapezoid of height
// 1 with sides 3.592632 and 5.086456: A = 4.339544.
// Below: (10, 3), (12, 4), (17.0865, 4), (16.5803, 3): sides 5.086456 and
// 6.580281: A = 5.833369.
// ω = (18 · 4.339544 + 10 · 5.833369 + 35.926317) / 6.580281 = 26.195204.
// The same section 300 m further back cuts the same: the horizontal of a cut
// spans the points, wherever they lie.
TEST_F(EmbankmentWedgeTest, StrataCutAtTheResidualWaterLevel) {
  const StrataCase cases[] = {{"in place", 0.0}, {"300 m further back", 300.0}};
  for (const StrataCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_pressure_points(g_check_points[0], {{10.0 + c.shift, 3.0}, {10.0 + c.shift, -10.0}});
    set_shape({{10.0 + c.shift, 3.0}, {14.0 + c.shift, 5.0}, {40.0 + c.shift, 5.0}});
    set_surcharge_zone(0, 14.0 + c.shift, 999.0 + c.shift, 10.0, 10.0);
    g_rwl = 4.0;
    compute();
    const WedgeConversionPoint& r = record(1);
    ASSERT_EQ(r.polygon_count, 2);
    EXPECT_EQ(formatted("%.6f", r.area[0]), "4.339544");
    EXPECT_EQ(r.unit_weight[0], 18.0);
    EXPECT_EQ(formatted("%.6f", r.area[1]), "5.833369");
    EXPECT_EQ(r.unit_weight[1], 10.0);
    EXPECT_EQ(formatted("%.6f", r.equivalent_surcharge), "26.195204");
    EXPECT_EQ(r.vertex_count[0], 4);
    EXPECT_EQ(formatted("%.4f", r.vertex_x[0][0] - c.shift), "12.0000");
    EXPECT_EQ(formatted("%.4f", r.vertex_x[0][3] - c.shift), "17.0865");
    // The upper polygon's bottom line (y 4) runs from the cut at 12 to the
    // cut on the wedge line.
    EXPECT_EQ(formatted("%.4f", r.left_x[0] - c.shift), "12.0000");
    EXPECT_EQ(formatted("%.4f", r.right_x[0] - c.shift), "17.0865");
  }
}

// Failure-angle mode 1: the wedge line stands vertical at xw = 16.580281.
// Polygon (10, 3), (14, 5), (16.5803, 5), (16.5803, 3): A = 4 + 2 · 2.580281
// = 9.160562; the row runs 14 → 16.580281: 2.5803, load 25.802808;
// ω = (18 · 9.160562 + 25.802808) / 6.580281 = 28.979450.
TEST_F(EmbankmentWedgeTest, VerticalWedgeLine) {
  g_embankment_failure_angle_mode = 1;
  compute();
  const WedgeConversionPoint& r = record(2);
  EXPECT_EQ(formatted("%.6f", r.area[0]), "9.160562");
  EXPECT_EQ(formatted("%.4f", r.zone_length[0]), "2.5803");
  EXPECT_EQ(formatted("%.6f", r.equivalent_surcharge), "28.979450");
}

// A shape (10, 3), (14, 5), (15, 5) that ends before the wedge line: the
// surface point is its last point, the polygon (10, 3), (14, 5), (15, 5),
// (16.5803, 3): A = 4 + 2 + 1.580281 · 2 / 2 = 7.580281; the row runs
// 14 → 15: load 10; ω = (18 · 7.580281 + 10) / 6.580281 = 22.255138.
TEST_F(EmbankmentWedgeTest, ShapeEndingBeforeTheWedgeLine) {
  set_shape({{10.0, 3.0}, {14.0, 5.0}, {15.0, 5.0}});
  compute();
  const WedgeConversionPoint& r = record(2);
  EXPECT_EQ(r.surface_x, 15.0);
  EXPECT_EQ(r.surface_y, 5.0);
  EXPECT_EQ(formatted("%.6f", r.area[0]), "7.580281");
  EXPECT_EQ(formatted("%.4f", r.zone_length[0]), "1.0000");
  EXPECT_EQ(formatted("%.6f", r.equivalent_surcharge), "22.255138");
  EXPECT_EQ(g_earth_pressure_work[0].emergence_x[1], 15.0);
}

// A later point at the top point starts the list again: the detour (12, 4)
// before it leaves no trace, the polygon is that of the plain shape.
TEST_F(EmbankmentWedgeTest, LaterPointAtTheTopPointStartsTheListAgain) {
  set_shape({{10.0, 3.0}, {12.0, 4.0}, {10.0, 3.0}, {14.0, 5.0}, {40.0, 5.0}});
  compute();
  const WedgeConversionPoint& r = record(2);
  EXPECT_EQ(vertices(r, 0),
            "(10.0000, 3.0000)(14.0000, 5.0000)(17.5926, 5.0000)(16.5803, 3.0000)");
  EXPECT_EQ(formatted("%.6f", r.equivalent_surcharge), "33.287142");
}

// A point inside a level run of the polygon, (16, 5) on the crest between
// (14, 5) and (17.5926, 5), is a vertex but not part of the centre: the
// centre stays the mean of the other four, (14.5432, 4.0), not the mean of
// all five, (14.8346, 4.2).
TEST_F(EmbankmentWedgeTest, CentreLeavesOutPointsInsideALevelRun) {
  set_shape({{10.0, 3.0}, {14.0, 5.0}, {16.0, 5.0}, {40.0, 5.0}});
  compute();
  const WedgeConversionPoint& r = record(2);
  EXPECT_EQ(r.vertex_count[0], 5);
  EXPECT_EQ(formatted("%.6f", r.area[0]), "10.172913");
  EXPECT_EQ(formatted("%.4f", r.centre_x[0]), "14.5432");
  EXPECT_EQ(formatted("%.4f", r.centre_y[0]), "4.0000");
}

// No point of the shape at the top point: no polygon; the surface point is
// the emergence point (16.580281, 3) and the row runs 14 → 16.580281:
// ω = 10 · 2.580281 / 6.580281 = 3.921232.
TEST_F(EmbankmentWedgeTest, NoPointAtTheTopPoint) {
  set_shape({{9.0, 3.0}, {14.0, 5.0}, {40.0, 5.0}});
  compute();
  const WedgeConversionPoint& r = record(2);
  EXPECT_EQ(r.polygon_count, 0);
  EXPECT_EQ(r.total_weight, 0.0);
  EXPECT_EQ(formatted("%.6f", r.surface_x), "16.580281");
  EXPECT_EQ(r.surface_y, 3.0);
  EXPECT_EQ(formatted("%.6f", r.equivalent_surcharge), "3.921232");
}

// A failure line that reaches y0 at x0 (ζ 0, as after a Yes to the
// failure-angle warning) gives a wedge without top width: ω 0, not a
// division by zero. The horizontal wedge line meets the shape at the top
// point itself: a list without area, no polygon.
TEST_F(EmbankmentWedgeTest, WedgeWithoutTopWidthCarriesNothing) {
  compute();
  EarthPressureWork& work = g_earth_pressure_work[0];
  work.failure_angle[0][LAYER_BOTTOM] = 0.0;
  work.failure_angle[1][LAYER_BOTTOM] = 0.0;
  double omega = -1.0;
  double emergence = -1.0;
  convert_surcharge_on_wedge(0, 1, LAYER_BOTTOM, &omega, &emergence);
  EXPECT_EQ(omega, 0.0);
  EXPECT_EQ(record(2).span, 0.0);
  EXPECT_EQ(record(2).polygon_count, 0);
  EXPECT_EQ(emergence, 10.0);
}

// The seismic variant reads the angles in radians but traces the embankment
// by the level differences, as the ordinary one: with the rounded heights
// set to nonsense the result is that of the ordinary case.
TEST_F(EmbankmentWedgeTest, SeismicVariantTracesTheLevelDifferences) {
  compute();
  EarthPressureWork& work = g_earth_pressure_work[0];
  for (int m = 0; m < 2; ++m) {
    work.failure_angle[m][LAYER_BOTTOM] = degrees_to_radians(work.failure_angle[m][LAYER_BOTTOM]);
    work.height[m] = 99.0;
  }
  double omega = -1.0;
  double emergence = -1.0;
  convert_surcharge_on_wedge_rad(0, 1, LAYER_BOTTOM, &omega, &emergence);
  EXPECT_EQ(formatted("%.6f", omega), "33.287142");
  EXPECT_EQ(formatted("%.4f", emergence), "17.5926");
}

// The top point takes the first zone over x0 whose ends differ by 0.0001 or
// more, acting or not: zone 0 [10, 10.00005) is too short, zone 1 does not
// act in the case but lies over x0. Emergence x 0 at both top ends; the top
// end of a layer under a ledge takes the layer above the ledge.
TEST_F(EmbankmentWedgeTest, TopEnds) {
  set_surcharge_zone(0, 10.0, 10.00005, 9.0, 9.0);
  set_surcharge_zone(1, 5.0, 20.0, 7.0, 7.0);
  g_surcharge_zone_active[1] = 0;
  double omega = -1.0;
  double emergence = -1.0;
  convert_surcharge_on_wedge(0, 0, LAYER_TOP, &omega, &emergence);
  EXPECT_EQ(omega, 7.0);
  EXPECT_EQ(emergence, 0.0);

  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, 1.0}, {11.0, 1.0}, {11.0, -10.0}});
  g_rwl = -20.0;
  prepare_earth_pressure_layers();
  g_earth_pressure_work[0].surcharge[0][LAYER_BOTTOM] = 20.0;
  emergence = -1.0;
  convert_surcharge_on_wedge(0, 2, LAYER_TOP, &omega, &emergence);
  EXPECT_EQ(omega, 20.0);
  EXPECT_EQ(emergence, 0.0);
}

// A call never clears its record: after a conversion with two polygons
// (R.W.L. 4.0) one with a single polygon leaves the second polygon's
// members as they were, for the diagram; the counts and sums are its own.
TEST_F(EmbankmentWedgeTest, ConversionKeepsWhatItDoesNotReach) {
  g_rwl = 4.0;
  compute();
  const WedgeConversionPoint before = record(1);
  ASSERT_EQ(before.polygon_count, 2);
  g_rwl = 0.67;
  compute();
  const WedgeConversionPoint& after = record(2);
  EXPECT_EQ(after.polygon_count, 1);
  EXPECT_EQ(g_wedge_conversion_store[0][0][LAYER_BOTTOM].polygon_count, 1);
  // Layer 0's record at R.W.L. 4.0 was point 1 of a two-layer wall: now
  // point 1 of the split wall; its second polygon stays.
  const WedgeConversionPoint& first = record(1);
  EXPECT_EQ(first.vertex_count[1], before.vertex_count[1]);
  EXPECT_EQ(first.area[1], before.area[1]);
  EXPECT_EQ(first.centre_x[1], before.centre_x[1]);
  EXPECT_EQ(formatted("%.4f", first.total_weight), "8.3802");
}

}  // namespace
