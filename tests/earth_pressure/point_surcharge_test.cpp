#include "earth_pressure/point_surcharge.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/design_model.h"
#include "run/surcharge_zone_flags.h"
#include "tests/earth_pressure/earth_pressure_test.h"

namespace {

struct Zone {
  double start;
  double end;
  double intensity;  // in the column of the case
  int active;
};

struct PointSurchargeCase {
  const char* name;
  std::vector<Zone> zones;
  double w;
  int count;
};

class PointSurchargeTest : public EarthPressureTest {
 protected:
  // Zones in the L.W.L. ordinary column (0); the other columns hold 99 so
  // that a wrong column shows.
  static void set_zones(const std::vector<Zone>& zones) {
    for (int z = 0; z < static_cast<int>(zones.size()); ++z) {
      g_surcharge_zones.start_x[z] = zones[z].start;
      g_surcharge_zones.end_x[z] = zones[z].end;
      for (int c = 0; c < SURCHARGE_CASES; ++c) g_surcharge_zones.intensity[z][c] = 99.0;
      g_surcharge_zones.intensity[z][SURCHARGE_LWL_ORDINARY] = zones[z].intensity;
      g_surcharge_zone_active[z] = zones[z].active;
    }
  }
};

// Top earth-pressure point x0 = 10.
TEST_F(PointSurchargeTest, SurchargeOverThePointAndPartialZones) {
  const PointSurchargeCase cases[] = {
      {"unbounded over the point", {{0.0, 999.0, 10.0, 1}}, 10.0, 0},
      {"bounded over the point", {{0.0, 13.0, 10.0, 1}}, 10.0, 1},
      {"behind the point", {{15.0, 999.0, 10.0, 1}}, 0.0, 1},
      {"bounded, no intensity in the column", {{0.0, 13.0, 0.0, 1}}, 0.0, 0},
      {"two over the point: the last gives w",
       {{0.0, 999.0, 10.0, 1}, {5.0, 20.0, 20.0, 1}}, 20.0, 1},
      {"ending at x0", {{0.0, 10.0, 10.0, 1}}, 0.0, 0},
      {"not acting in the case", {{0.0, 13.0, 10.0, 0}, {15.0, 999.0, 10.0, 0}}, 0.0, 0},
      {"over and behind",
       {{0.0, 13.0, 20.0, 1}, {13.0, 999.0, 10.0, 1}}, 20.0, 2},
  };
  for (const PointSurchargeCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset_design_model();
    set_pressure_points(g_check_points[2], {{10.0, 3.0}, {10.0, -10.0}});
    set_zones(c.zones);
    g_partial_surcharge_count = 7;
    find_point_surcharge(2);
    EXPECT_EQ(g_point_surcharge, c.w);
    EXPECT_EQ(g_partial_surcharge_count, c.count);
    EXPECT_EQ(g_check_point_partial_surcharge_counts[2], c.count);
  }
}

// The first step takes the last zone over the point, the top-point rule of
// the conversion the first: [0, 999) q 10 then [5, 20) q 20 give w 20 and a
// top-point surcharge of 10.
TEST_F(PointSurchargeTest, TopPointRuleTakesTheFirstZone) {
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -10.0}});
  set_zones({{0.0, 999.0, 10.0, 1}, {5.0, 20.0, 20.0, 1}});
  find_point_surcharge(0);
  EXPECT_EQ(g_point_surcharge, 20.0);
  EXPECT_EQ(surcharge_over_top_point(0), 10.0);
  // Only active zones count for the top point.
  g_surcharge_zone_active[0] = 0;
  EXPECT_EQ(surcharge_over_top_point(0), 20.0);
}

// The column of the case: the H.W.L. seismic case reads column 3, the
// wave-recession pass column 4.
TEST_F(PointSurchargeTest, IntensityOfTheCaseColumn) {
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -10.0}});
  set_zones({{0.0, 999.0, 10.0, 1}});
  g_surcharge_zones.intensity[0][SURCHARGE_HWL_SEISMIC] = 3.0;
  g_surcharge_zones.intensity[0][SURCHARGE_RECESSION] = 4.0;
  set_case_under_way(0, 1, 1, 0);
  find_point_surcharge(0);
  EXPECT_EQ(g_point_surcharge, 3.0);
  set_case_under_way(1, 2, 0, 1);
  find_point_surcharge(0);
  EXPECT_EQ(g_point_surcharge, 4.0);
}

}  // namespace
