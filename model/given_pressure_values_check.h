#pragma once

#include "model/condition_line_reader.h"
#include "model/given_earth_pressures.h"

// Refuses the given earth pressures of "GVRDAP.CAL" that no backfill can
// exert or that contradict themselves, on the line just read, for a case the
// run computes at a check point in use (the reader decides that): each would
// turn a failing wall into a passing one.
// - A segment (source 1) runs from its top level down to its bottom level,
//   as the earth-pressure points of a check point do: a bottom above its top
//   by EQUALITY_TOLERANCE or more holds nothing where it was meant to press.
//   Equal levels (a segment without thickness) are kept.
// - The segments of a check point follow one another down its levels: each
//   starts where the one before it ends (within EQUALITY_TOLERANCE). Where
//   the two copies of a level differ, the placement by level would take the
//   first segment over an overlap and 0 in a gap.
// - The segments cover the check point's earth-pressure column of
//   "gvrknt.cal", from its highest point to its lowest (within
//   EQUALITY_TOLERANCE): an end of a layer no segment holds would press with
//   0. Segments may reach beyond the column; a check point given no segment
//   at all keeps zeros, as a case without a block does.
// - Earth pressure pushes the wall and never pulls it: an intensity below 0
//   (source 1), a horizontal force below 0 (source 2), and, since it acts on
//   the wall above the check point, a moment of the horizontal force about
//   the check point's level below 0. 0 is kept (a check point above the
//   backfill); the vertical force and its moment keep any sign (a wall
//   friction of either sign).
// - The front end writes one block per case: a second block of a computed
//   case would replace the first and leave the case it was meant for
//   without earth pressure.
// A refusal is an "error" box naming GVRDAP.CAL, the line, the case, the
// check point and the value as written (a case given twice: the case line
// and the line of its first block), then status -1.

// The case and check point whose lines are read, as a message names them.
struct GivenPressurePoint {
  int case_index;
  int point;  // 0 for check point a
};

// The segment lines of one check point of a computed case, checked as they
// are read, each against the line before it.
class GivenSegmentsCheck {
 public:
  GivenSegmentsCheck(const ConditionLineReader& in, const EarthPressureInput& record,
                     const GivenPressurePoint& at, int segment_count);

  // Segment `segment` (0 the first, in order), its line just read.
  void check(int segment);

 private:
  void check_meets_segment_before(int segment) const;
  void check_covers_column(int segment) const;
  void remember_bottom(int segment);

  const ConditionLineReader& in_;
  const EarthPressureInput& record_;
  GivenPressurePoint at_;
  int segment_count_;
  // The line of the segment before and its bottom level as written there.
  int line_before_ = 0;
  char bottom_before_[SHOWN_VALUE_SIZE] = {};
};

// The resultants of `record`, their line just read.
void check_given_resultants(const ConditionLineReader& in, const EarthPressureInput& record,
                            const GivenPressurePoint& at);

// Refuses the case line just read, which names a computed case whose block
// began on line `first_line` already.
[[noreturn]] void refuse_case_given_twice(const ConditionLineReader& in, int case_index,
                                          int first_line);
