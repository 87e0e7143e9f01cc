#pragma once

#include "model/backfill_soil.h"
#include "model/check_points.h"
#include "model/model_limits.h"
#include "run/bearing_result.h"
#include "run/surcharge_zone_flags.h"

// The routines the driver calls around each case: they restore the design
// data that the steps may change, clear the results of the case before, set
// the residual water level of a wave-recession case and decide which
// surcharge zones act.

inline constexpr int SAVE_CONDITIONS = 0;
inline constexpr int RESTORE_CONDITIONS = 1;

// SAVE_CONDITIONS copies the backfill soil and all 15 check points into a
// private copy; any other flag copies them back. Returns 0.
int save_restore_conditions(int flag);

// The saved copy, as read from the condition files: check point `index`
// (0 to 14) and the backfill soil. Read only.
const CheckPoint& saved_check_point(int index);
const BackfillSoil& saved_backfill_soil();

// Clears the case members of both records of the bearing pair: the base
// reaction, the reaction case, the validity flag and the eight bearing
// quantities of every design section. The reversed distance and the members
// of the equivalent-reaction route keep their values.
void clear_bearing_results(BearingResult pair[2]);

// Clears the force totals of every check point in use and the wedge
// conversion store, whose polygon centres, bottom-line ends and total weight
// stay until the conversion writes them again. Returns 0.
int clear_case_work_areas();

// Sets `g_rwl` for the design tide of the wave-recession case under way by
// the recession rule, rounded to `g_decimal_places` decimals (0 to 9). Returns 0.
int set_recession_rwl();

// Decides which surcharge zones act in the case under way and whether the
// surcharge is partial. With a sloped ground surface only zone 0 remains:
// zones 1 and 2 are cleared in the design model for the rest of the run.
// Returns 0.
int set_surcharge_flags();
