#pragma once

// Refuses the design conditions of the condition file that no design can
// have, where a computed case of the run works with them
// (find_cases_of_run): each would turn a failing wall into a passing one.
// - the seismic coefficients of line 11 below 0: a seismic coefficient is a
//   magnitude that the seismic cases apply in the one unfavourable
//   direction; below 0 it turns the earth pressure, the inertia forces and
//   the dynamic water pressure against the wall into forces that hold it.
//   The coefficient for earth pressure kh where a seismic case computes the
//   earth pressure from the soil (g_earth_pressure_source 0) at a check
//   point in use or the dynamic water pressure (g_dynamic_water_enabled 1),
//   the given apparent coefficient k' where the earth pressure is computed
//   at a check point and the method takes it (g_kh_method 1), the
//   coefficient for inertia kh wherever a seismic case is computed with a
//   check point in use. 0 is kept: a seismic case without earthquake load.
// - the unit weight of water γw (line 15) of 0 or less, wherever a case is
//   computed with a check point in use (the residual water pressure and the
//   buoyancy of every case weigh water with it); without one, where the
//   wave-recession pass or the dynamic water pressure is computed.
// - the design wave height HD (line 142) below 0 of a design tide that the
//   wave-recession pass computes: the negative wave pressure and the
//   negative uplift would turn to 0 or to holding forces. 0 is kept (no
//   wave).
// A run without a check point in use keeps what only the check points
// would use: its cases compute no force there.
// A refusal is an "error" box naming GVRJKN.CAL, the line, the item and the
// value as written, then status -1. Called once the condition file is read
// (the cases of the run follow from its last section).
void check_case_values_in_use();
