#pragma once

#include "model/given_earth_pressures.h"

class ConditionLineReader;

// Refuses the given earth pressures of "GVRDAP.CAL" that no backfill can
// exert, on the line just read, for a case the run computes at a check
// point in use (the reader decides that): each would turn a failing wall
// into a passing one.
// - A segment (source 1) runs from its top level down to its bottom level,
//   as the earth-pressure points of a check point do: a bottom above its top
//   by EQUALITY_TOLERANCE or more holds nothing where it was meant to press.
//   Equal levels (a segment without thickness) are kept.
// - Earth pressure pushes the wall and never pulls it: an intensity below 0
//   (source 1) or a horizontal force below 0 (source 2). 0 is kept (a check
//   point above the backfill); the vertical force and both moments keep any
//   sign (a wall friction of either sign).
// A refusal is an "error" box naming GVRDAP.CAL, the line, the case, the
// check point and the value as written, then status -1.

// The case and check point whose line is read, as a message names them.
struct GivenPressurePoint {
  int case_index;
  int point;  // 0 for check point a
};

// Segment `segment` (0 the first) of `record`, its line just read.
void check_given_segment(const ConditionLineReader& in, const EarthPressureInput& record,
                         int segment, const GivenPressurePoint& at);

// The resultants of `record`, their line just read.
void check_given_resultants(const ConditionLineReader& in, const EarthPressureInput& record,
                            const GivenPressurePoint& at);
