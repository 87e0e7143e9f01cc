#pragma once

#include <vector>

// The top outline of the wall: the upper boundary of the union of the wall's
// blocks, walked front to back from where the first surcharge zone begins to
// the back-face top, then carried on along the ground surface behind the wall
// and cut at the zone limits. Edge i runs from point i to point i + 1 and
// carries the intensity q[i]; NO_SURCHARGE marks an edge without surcharge
// (the last point's q belongs to no edge). Rebuilt for every case from the
// last check point.
struct WallTopOutline {
  int point_count;
  std::vector<double> q;  // intensity of the edge that starts here (kN/m2)
  std::vector<double> x;  // m
  std::vector<double> y;  // level (m)
};

inline constexpr double NO_SURCHARGE = -1.0;
// The ground line behind the wall runs out to this x.
inline constexpr double GROUND_LINE_END_X = 9999.0;

extern WallTopOutline g_wall_top_outline;

// Adds a point (intensity 0.0) at the end of the outline.
void append_outline_point(double x, double y);

// Two points coincide when they differ by less than EQUALITY_TOLERANCE in x
// and in level.
bool points_coincide(double ax, double ay, double bx, double by);

// Two levels that differ by no more than EQUALITY_TOLERANCE are one level.
bool same_level(double a, double b);

// a lies before b by more than EQUALITY_TOLERANCE. Computed x values come a
// hair off the exact ones; one within the tolerance of b is not before it.
bool lies_clearly_before(double a, double b);

// The point where the walk of the wall top begins: on the highest block edge
// that the vertical at the start of the first acting zone (that yields a
// crossing) meets, at a corner the edge that leads to the right. Gives the
// block slot, the index of the vertex the walk heads for first and the
// crossing (rounded to 0.001). 0, or -1 when there is no such point.
int find_outline_start(int* block_slot, int* vertex_index, double* x, double* level);

// Walks the wall top from the start point to the back-face top of
// `check_point` (its first earth-pressure point) and keeps the two ends of
// every level run. 0, or -1 without a start point (the outline is then
// empty). A walk that does not come to an end (a block whose vertices share
// one x) is refused with an "error" box naming the check point, status -1.
int trace_wall_top_outline(int check_point);

// Carries the outline on along the ground surface behind the wall (the
// embankment polygon, or the line of the backfill inclination out to
// GROUND_LINE_END_X), gives every point the intensity of its zone in the case
// under way and cuts the outline at the limits of the acting zones. Returns 0.
int extend_outline_with_surcharge_zones(int check_point);
