/*
 * Appends at count and advances it; the assert guards the 100-slot arrays unless NDEBUG is
 * defined.
 */
#include "trial_wedge/wedge_polygon.h"

#include <cassert>

void add_wedge_vertex(WedgePolygon* polygon, double x, double y) {
  assert(polygon->count < WEDGE_VERTEX_CAPACITY);
  polygon->x[polygon->count] = x;
  polygon->y[polygon->count] = y;
  ++polygon->count;
}
