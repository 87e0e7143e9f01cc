#include "earth_pressure/wedge_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "earth_pressure/earth_pressure_layers.h"
#include "earth_pressure/point_surcharge.h"
#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"
#include "tests/earth_pressure/earth_pressure_test.h"

namespace {

// A vertical wall back (10, 0)–(10, −10), one layer of 10 m whose failure
// angle at the bottom end is 60°; partial surcharge; emergence x of the
// record preset to 77 so that an untouched value shows.
class WedgeConversionTest : public EarthPressureTest {
 protected:
  void SetUp() override {
    EarthPressureTest::SetUp();
    set_pressure_points(g_check_points[0], {{10.0, 0.0}, {10.0, -10.0}});
    use_check_points(1);
    g_rwl = -20.0;
    prepare_earth_pressure_layers();
    g_earth_pressure_work[0].failure_angle[0][LAYER_BOTTOM] = 60.0;
    g_partial_surcharge_count = 1;
  }

  static void set_zone(int z, double start, double end, double q, int active = 1) {
    g_surcharge_zones.start_x[z] = start;
    g_surcharge_zones.end_x[z] = end;
    g_surcharge_zones.intensity[z][SURCHARGE_LWL_ORDINARY] = q;
    g_surcharge_zone_active[z] = active;
  }

  // ω and the emergence x of the ordinary variant at layer 0, `end`.
  void convert(int end) {
    omega_ = -1.0;
    emergence_ = 77.0;
    EXPECT_EQ(convert_surcharge_on_wedge(0, 0, end, &omega_, &emergence_), 0);
  }

  double omega_ = 0.0;
  double emergence_ = 0.0;
};

// The wedge top is 10 / tan 60° = 5.773503 m wide: xw = 15.773503.
// A zone from x0 + 2 to x0 + 4 with 10 kN/m2: ω = 10·2 / 5.773503 = 3.464102.
TEST_F(WedgeConversionTest, PartialZoneSpreadOverTheWedgeTop) {
  set_zone(0, 12.0, 14.0, 10.0);
  convert(LAYER_BOTTOM);
  EXPECT_EQ(formatted("%.6f", omega_), "3.464102");
  EXPECT_EQ(formatted("%.6f", emergence_), "15.773503");
}

struct LoadCase {
  const char* name;
  double start, end, q;
  int active;
  const char* omega;
};

// Load rows on the wedge top [10, 15.773503], one zone each.
TEST_F(WedgeConversionTest, LoadOfAZoneByWhereItsEndsLie) {
  const LoadCase cases[] = {
      // Covers the whole top, bounded beyond it: ω = q.
      {"covers the top", 5.0, 20.0, 10.0, 1, "10.000000"},
      // Begins before x0, ends on the top: 10·(13 − 10) / 5.773503.
      {"ends on the top", 5.0, 13.0, 10.0, 1, "5.196152"},
      // Begins on the top, runs beyond: 10·(15.773503 − 14) / 5.773503.
      {"begins on the top", 14.0, 999.0, 10.0, 1, "3.071797"},
      // Begins beyond the emergence point, or ends before x0: nothing.
      {"beyond the wedge", 16.0, 999.0, 10.0, 1, "0.000000"},
      {"before the wall", 0.0, 9.0, 10.0, 1, "0.000000"},
      // A zone that does not act in the case is loaded all the same.
      {"not acting", 12.0, 14.0, 10.0, 0, "3.464102"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_zone(0, c.start, c.end, c.q, c.active);
    convert(LAYER_BOTTOM);
    EXPECT_EQ(formatted("%.6f", omega_), c.omega);
    EXPECT_EQ(formatted("%.6f", emergence_), "15.773503");
  }
}

// The top point takes the surcharge over it and leaves the emergence x to
// the bottom end; the ordinary variant without a partial zone takes the
// point surcharge and emergence x 0.
TEST_F(WedgeConversionTest, TopPointAndUniformSurcharge) {
  set_zone(0, 0.0, 13.0, 20.0);
  set_zone(1, 13.0, 999.0, 10.0);
  convert(LAYER_TOP);
  EXPECT_EQ(omega_, 20.0);
  EXPECT_EQ(emergence_, 77.0);

  g_partial_surcharge_count = 0;
  g_point_surcharge = 12.5;
  convert(LAYER_BOTTOM);
  EXPECT_EQ(omega_, 12.5);
  EXPECT_EQ(emergence_, 0.0);
}

// A wedge ending in front of the wall top (ζ 120°: xw = 10 + 10/tan 120°
// = 4.226497 < 10) gives 0 and emergence 0; a vertical failure line
// (ζ = 0 adds nothing: xw = x0) gives 0 and emergence xw.
TEST_F(WedgeConversionTest, WedgeWithoutTopWidth) {
  set_zone(0, 0.0, 999.0, 10.0);
  g_earth_pressure_work[0].failure_angle[0][LAYER_BOTTOM] = 120.0;
  convert(LAYER_BOTTOM);
  EXPECT_EQ(omega_, 0.0);
  EXPECT_EQ(emergence_, 0.0);

  g_earth_pressure_work[0].failure_angle[0][LAYER_BOTTOM] = 0.0;
  convert(LAYER_BOTTOM);
  EXPECT_EQ(omega_, 0.0);
  EXPECT_EQ(emergence_, 10.0);
}

// The seismic variant reads the angles in radians and climbs the rounded
// heights, and has no uniform shortcut: with the count 0 it still converts.
TEST_F(WedgeConversionTest, SeismicVariantInRadians) {
  set_zone(0, 12.0, 14.0, 10.0);
  g_partial_surcharge_count = 0;
  g_earth_pressure_work[0].failure_angle[0][LAYER_BOTTOM] = PI / 3.0;
  double omega = -1.0;
  double emergence = 77.0;
  convert_surcharge_on_wedge_rad(0, 0, LAYER_BOTTOM, &omega, &emergence);
  EXPECT_EQ(formatted("%.6f", omega), "3.464102");
  EXPECT_EQ(formatted("%.6f", emergence), "15.773503");
  // The trace takes the rounded height, not the levels: with a height of
  // 5 m the top is 5 / tan 60° = 2.886751 wide, xw = 12.886751, and the
  // zone loads 12 → 12.886751: ω = 10·0.886751 / 2.886751 = 3.071797.
  g_earth_pressure_work[0].height[0] = 5.0;
  convert_surcharge_on_wedge_rad(0, 0, LAYER_BOTTOM, &omega, &emergence);
  EXPECT_EQ(formatted("%.6f", omega), "3.071797");
  EXPECT_EQ(formatted("%.6f", emergence), "12.886751");
}

// The seismic variant's top end of a layer below the first takes the bottom
// value of the nearest layer with thickness above (a ledge in between is
// passed over), or the surcharge over the top point when every layer above
// is a ledge.
TEST_F(WedgeConversionTest, SeismicTopEndFromTheLayerAbove) {
  set_zone(0, 0.0, 999.0, 8.0);
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, 1.0}, {11.0, 1.0}, {11.0, -10.0}});
  prepare_earth_pressure_layers();
  EarthPressureWork& work = g_earth_pressure_work[0];
  work.surcharge[0][LAYER_BOTTOM] = 20.0;
  double omega = -1.0;
  double emergence = 77.0;
  convert_surcharge_on_wedge_rad(0, 2, LAYER_TOP, &omega, &emergence);
  EXPECT_EQ(omega, 20.0);
  EXPECT_EQ(emergence, 0.0);

  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, 3.0}, {11.0, 3.0}, {11.0, -10.0}});
  convert_surcharge_on_wedge_rad(0, 2, LAYER_TOP, &omega, &emergence);
  EXPECT_EQ(omega, 8.0);
}

}  // namespace
