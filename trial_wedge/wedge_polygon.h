#pragma once

// A polygon of the trial-wedge program: the wedge of one trial or one of its
// parts above and below the water level (x to the right, y upward, m).

inline constexpr int WEDGE_VERTEX_CAPACITY = 100;

struct WedgePoint {
  double x;
  double y;
};

struct WedgePolygon {
  int count;
  double x[WEDGE_VERTEX_CAPACITY];
  double y[WEDGE_VERTEX_CAPACITY];
};

// Appends a vertex (the callers stay far below the capacity: a wedge has at
// most 22 vertices and each part at most twice as many).
void add_wedge_vertex(WedgePolygon* polygon, double x, double y);
