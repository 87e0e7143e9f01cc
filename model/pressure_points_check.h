#pragma once

#include "model/check_points.h"
#include "platform/line_reader.h"

// The earth-pressure points of a check point are given from the top down:
// soil layer j lies between points j and j + 1. A point above the point
// before it makes a layer upside down, whose weight and earth pressure
// count against the wall's load (a check point's earth pressure PH of
// 722.593 read as 251.418), so a check point in use whose points rise is
// refused when the run computes a case. Points at one level (within
// EQUALITY_TOLERANCE, as the earth-pressure step compares them) are kept:
// a layer without thickness, a ledge of a stepped wall back.

// The two lines of a record that give the levels of points 0-7 and 8-15,
// as read.
struct PressurePointLevelLines {
  int first_line;  // of "gvrknt.cal"
  char text[2][LINE_BUFFER_SIZE];
};

// Refuses check point `index` when one of its points in use lies higher
// than the point before it: an "error" box naming GVRKNT.CAL, the line of
// the higher point, the check point, both points and their levels as
// written, then status -1.
void check_pressure_points_descend(const CheckPoint& point, int index,
                                   const PressurePointLevelLines& lines);
