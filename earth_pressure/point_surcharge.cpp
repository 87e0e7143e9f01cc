/*
 * Reads the case's surcharge zones against the x of a check point's first earth-pressure point.
 * find_point_surcharge sets the shared w and the partial-zone count that the conversion goes by.
 * The other lookups return a surcharge for the top point or for a layer's top end.
 */
#include "earth_pressure/point_surcharge.h"

#include <cmath>

#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "run/case_globals.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"

double g_point_surcharge;
int g_check_point_partial_surcharge_counts[MAX_CHECK_POINTS];

namespace {

// An intensity above this loads the ground.
constexpr double INTENSITY_TOLERANCE = 0.0001;

double zone_intensity(int zone) {
  return g_surcharge_zones.intensity[zone][surcharge_case_column()];
}

double top_point_x(int check_point) { return g_check_points[check_point].pressure_point_x[0]; }

}  // namespace

void find_point_surcharge(int check_point, PartialZoneTest test) {
  const double x0 = top_point_x(check_point);
  const SurchargeZones& zones = g_surcharge_zones;
  const bool every_zone = test == PartialZoneTest::EVERY_ZONE;
  int count = 0;
  double w = 0.0;
  for (int z = 0; z < SURCHARGE_ZONES; ++z) {
    // Zones inactive in the case, or ending at or before x0, are ignored.
    if (g_surcharge_zone_active[z] == 0 || !(zones.end_x[z] > x0)) continue;
    if (zones.start_x[z] <= x0) {
      w = zone_intensity(z);
      // For example, a bounded zone over x0 with w = 10 and a zone starting behind x0 with
      // intensity 0 give a count of 1, or 2 with EVERY_ZONE.
      if (zones.end_x[z] < UNBOUNDED_SURCHARGE_END && (every_zone || w > INTENSITY_TOLERANCE))
        ++count;
    } else if (every_zone || zone_intensity(z) > INTENSITY_TOLERANCE) {
      ++count;
    }
  }
  g_point_surcharge = w;
  g_partial_surcharge_count = count;
  // The per-point entry keeps this count after the next check point overwrites the shared one.
  g_check_point_partial_surcharge_counts[check_point] = count;
}

double surcharge_over_top_point(int check_point) {
  const double x0 = top_point_x(check_point);
  const SurchargeZones& zones = g_surcharge_zones;
  for (int z = 0; z < SURCHARGE_ZONES; ++z)
    if (g_surcharge_zone_active[z] != 0 && zones.start_x[z] <= x0 && x0 < zones.end_x[z])
      return zone_intensity(z);
  return 0.0;
}

// Unlike surcharge_over_top_point, this makes no activity test.
double surcharge_over_embankment_top_point(int check_point) {
  const double x0 = top_point_x(check_point);
  const SurchargeZones& zones = g_surcharge_zones;
  for (int z = 0; z < SURCHARGE_ZONES; ++z)
    if (std::fabs(zones.end_x[z] - zones.start_x[z]) >= EQUALITY_TOLERANCE &&
        zones.start_x[z] <= x0 && x0 < zones.end_x[z])
      return zone_intensity(z);
  return 0.0;
}

double surcharge_from_layer_above(int check_point, int layer,
                                  double (*over_top_point)(int check_point)) {
  const CheckPoint& point = g_check_points[check_point];
  // Walks upward past ledges to the nearest layer with thickness.
  for (int m = layer - 1; m >= 0; --m)
    if (layer_has_thickness(point, m))
      return g_earth_pressure_work[check_point].surcharge[m][LAYER_BOTTOM];
  return over_top_point(check_point);
}
