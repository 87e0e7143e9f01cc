#pragma once

#include "model/check_points.h"
#include "model/recession_conditions.h"

// The L-shaped block file (the path stem followed by ".KL2") for the
// detailed design of L-shaped blocks: the wall, the backfill, the block's
// sizes and, gathered case by case, the earth pressure, the residual water
// pressure and the base reaction of the L.W.L. ordinary and seismic cases and
// of the first wave-recession case.

struct BearingResult;

// Cases of the gathered rows.
inline constexpr int L_BLOCK_LWL_ORDINARY = 0;
inline constexpr int L_BLOCK_LWL_SEISMIC = 1;
inline constexpr int L_BLOCK_RECESSION = 2;
inline constexpr int L_BLOCK_CASES = 3;

// Two rows per earth-pressure layer of the last check point, whose point list
// may hold the point inserted at R.W.L.
inline constexpr int L_BLOCK_PRESSURE_ROWS = 2 * (MAX_PREPARED_PRESSURE_POINTS - 1);
inline constexpr int L_BLOCK_WATER_POINTS = 2;
inline constexpr int L_BLOCK_WAVE_POINTS = 16;

struct LBlockSideData {
  // Highest level of the other blocks at the back face of the L-shaped
  // blocks; -9999.999 when no vertex lies there.
  double back_top_level;
  int pressure_count[L_BLOCK_CASES];
  double pressure_level[L_BLOCK_CASES][L_BLOCK_PRESSURE_ROWS];
  double pressure_value[L_BLOCK_CASES][L_BLOCK_PRESSURE_ROWS];  // horizontal intensity
  int water_count[L_BLOCK_CASES];  // 0 or 2
  double water_level[L_BLOCK_CASES][L_BLOCK_WATER_POINTS];
  double water_pressure[L_BLOCK_CASES][L_BLOCK_WATER_POINTS];
  double reaction[L_BLOCK_CASES][3];  // p1, p2, b without the surcharge on the wall
  // The wave-recession case only.
  int wave_count;
  double wave_level[L_BLOCK_WAVE_POINTS];
  double wave_pressure[L_BLOCK_WAVE_POINTS];  // negative wave pressure
  int uplift_count;                           // 1 once gathered
  double uplift_width;
  double uplift_intensity;
  long long uplift_code;          // the design tide's uplift switch + 1
  long long residual_water_code;  // its residual-water switch + 1
  char tide_name[TIDE_NAME_SIZE];
  double tide_level;
};

extern LBlockSideData g_l_block_side_data;

// Back to the state at start (all zero), for tests that run several times.
void reset_l_block_side_data();

// Keeps the rows of case `slot` (L_BLOCK_*) from the last check point of the
// case just computed and the bearing pair [0] (its reaction 0 when that
// variant was not computed). Returns 0.
int collect_l_block_pressures(int slot, BearingResult* bearing_pair);

// Sets back_top_level from the outlines of the blocks in use. Returns 0.
int find_l_block_extents();

// Writes the L-shaped block file. A missing "DT_PATH" or a file that cannot
// be created is an error, status -1. Returns 0.
int write_l_block_file();
