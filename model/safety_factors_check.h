#pragma once

// The required values that the checks of a run compare its results with:
// the sliding factor (line 22 of "gvrjkn.cal"), the overturning factor (line
// 23), the allowable toe pressure (line 25) and the factor for eccentric
// inclined loads (line 26), each an (ordinary, seismic) pair. A required
// value of 0 or less passes every result it is compared with ("0.913 ≧-1.00"
// certifies a wall that slides), so it is refused, but only in a condition
// that a computed case uses it in (find_cases_of_run) and only where a
// check point is in use (the checks are made at the check points):
// - sliding and allowable toe pressure: every computed case (the stability
//   page of every check point, the base reaction of the last one);
// - overturning: the same, under the design standards that check it by
//   the factor MR/MD (ports, fishing ports); from design standard 3 on the
//   overturning is checked by the eccentricity and the factor is not used;
// - eccentric inclined load: the cases whose results go into the result
//   tables, which hand it to the bearing check for eccentric inclined loads
//   (every computed case but those of the tide sweep).
// The bearing factors of sand, clay and SCP-improved ground are refused by
// the bearing check of the design section that uses them.

// Refuses the first required value of 0 or less in use, in line order,
// ordinary before seismic: an "error" box naming GVRJKN.CAL, the line, the
// condition, the item and the value as written, then status -1. Called once
// the condition file is read (the cases of the run follow from its last
// section).
void check_required_safety_factors();
