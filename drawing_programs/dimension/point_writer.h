#pragma once

#include "drawing_programs/dimension/view_points.h"

// Writes the points of a view list in order; each point may be placed
// relative to the one written before it.
class PointWriter {
 public:
  explicit PointWriter(ViewPointList& list) : list_(list) {}
  void add(double x, double y) {
    list_.x[next_] = x;
    list_.y[next_] = y;
    ++next_;
  }
  // The point written last.
  double last_x() const { return list_.x[next_ - 1]; }
  double last_y() const { return list_.y[next_ - 1]; }

 private:
  ViewPointList& list_;
  int next_ = 0;
};
