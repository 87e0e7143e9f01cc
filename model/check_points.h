#pragma once

#include "model/backfill_soil.h"
#include "model/model_limits.h"
#include "model/wall_blocks.h"

// The check points 検討点 of the wall, as the check-point file "gvrknt.cal"
// describes them: levels at which all forces are summed and the stability
// of the wall is computed. The file always holds 15 records; the condition
// file says how many are in use.

// Earth-pressure points a check point may give in the file.
inline constexpr int MAX_PRESSURE_POINTS = 16;
// Earth-pressure points of a check point as the earth-pressure step prepares
// them for a case: where the residual water level cuts a layer a point is
// inserted, so the list can hold one point more than the file gives. Every
// table filled from the prepared list is sized by this; 17 points make 16
// soil layers, which every per-layer table holds.
inline constexpr int MAX_PREPARED_PRESSURE_POINTS = MAX_PRESSURE_POINTS + 1;

struct CheckPoint {
  double x;         // reference of the moment arms (m)
  double level;     // level of the check point (m)
  double friction;  // friction coefficient μ of its base
  int row_count;    // table rows of its weight and inertia pages
  // Per block slot: 1 = the block stands on this check point.
  int related_blocks[MAX_BLOCKS];
  // Earth-pressure points 土圧作用点 behind the wall, from the top down;
  // soil layer j lies between points j and j + 1. The file fills at most
  // MAX_PRESSURE_POINTS; the last place takes the point inserted at the
  // residual water level.
  int pressure_point_count;
  double pressure_point_x[MAX_PREPARED_PRESSURE_POINTS];
  double pressure_point_level[MAX_PREPARED_PRESSURE_POINTS];
  BackfillSoil soil;  // used when the backfill has several layers
};

extern CheckPoint g_check_points[MAX_CHECK_POINTS];

// A block stands on (is summed at) a check point only when its flag is
// exactly 1.
inline bool block_stands_on(const CheckPoint& point, int slot) {
  return point.related_blocks[slot] == 1;
}
