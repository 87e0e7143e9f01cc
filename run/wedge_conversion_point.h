#pragma once

#include "model/backfill_soil.h"
#include "model/model_limits.h"

// The embankment conversion along the failure wedge at one layer end: the
// embankment polygons cut by the wedge, their weights, and the surcharge rows
// over the wedge. Printed by the conversion report entries and drawn by the
// embankment diagram.

// One polygon per embankment stratum: the five embankment layers, one of
// them cut at R.W.L., make at most six strata.
inline constexpr int MAX_WEDGE_POLYGONS = MAX_EMBANKMENT_LAYERS + 1;
// The walk along the embankment gives at most its 16 points, the surface
// point and the emergence point; each of the five cuts at a stratum bottom
// inserts at most one point on each of the 17 edges of the walk.
inline constexpr int MAX_WEDGE_POLYGON_VERTICES = 128;
inline constexpr int MAX_WEDGE_ZONE_ROWS = 4;

struct WedgeConversionPoint {
  int polygon_count;                                                       // at most 6
  int vertex_count[MAX_WEDGE_POLYGONS];                                    // at most 128 each
  double vertex_x[MAX_WEDGE_POLYGONS][MAX_WEDGE_POLYGON_VERTICES];         // (m)
  double vertex_y[MAX_WEDGE_POLYGONS][MAX_WEDGE_POLYGON_VERTICES];         // (m)
  double area_terms[MAX_WEDGE_POLYGONS][MAX_WEDGE_POLYGON_VERTICES];       // per-vertex area terms
  double area_sum[MAX_WEDGE_POLYGONS];       // |Σ area_terms|
  double area[MAX_WEDGE_POLYGONS];           // A (m2)
  double unit_weight[MAX_WEDGE_POLYGONS];    // γ above R.W.L., γ' below
  double weight[MAX_WEDGE_POLYGONS];         // A·γ (kN/m)
  double centre_x[MAX_WEDGE_POLYGONS];
  double centre_y[MAX_WEDGE_POLYGONS];
  double left_x[MAX_WEDGE_POLYGONS];         // vertex of smallest x on the stratum's bottom line
  double left_y[MAX_WEDGE_POLYGONS];
  double right_x[MAX_WEDGE_POLYGONS];        // vertex of largest x on the stratum's bottom line
  double right_y[MAX_WEDGE_POLYGONS];
  double total_weight;                       // Σ weight
  double span;                               // top width of the wedge (m)
  double equivalent_surcharge;               // ω (kN/m2)
  double surface_x;                          // where the wedge line meets the embankment surface
  double surface_y;
  int zone_row_count;                        // surcharge rows, at most 3
  double zone_intensity[MAX_WEDGE_ZONE_ROWS];  // q (kN/m2)
  double zone_length[MAX_WEDGE_ZONE_ROWS];     // loaded length (m)
  double zone_load[MAX_WEDGE_ZONE_ROWS];       // q·length
  double zone_start[MAX_WEDGE_ZONE_ROWS];      // x from which the length counts
  double total_zone_load;                      // Σ zone_load
};

// [check point][layer][end]; only bottom ends (end 1) are written.
extern WedgeConversionPoint g_wedge_conversion_store[MAX_CHECK_POINTS][MAX_SOIL_LAYERS][2];
