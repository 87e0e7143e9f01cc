/*
 * Holds the three global view point lists and allocates and frees them. Allocation goes through
 * allocate_records with an error message that names the array.
 */
#include "drawing_programs/dimension/view_points.h"

#include <cstdio>

#include "run/record_allocation.h"

ViewPointList g_section_points;
ViewPointList g_side_points;
ViewPointList g_plan_points;

namespace {

void allocate_coordinates(std::unique_ptr<double[]>& coordinates, int count, const char* name) {
  char message[64];
  // The message is built before the allocation, so a failure can report the array's name.
  std::snprintf(message, sizeof message, "メモリー(%s)が確保できません", name);
  // One extra element: a count of 14 allocates 15.
  allocate_records(coordinates, static_cast<std::size_t>(count) + 1, message);
}

void free_list(ViewPointList* list) {
  list->x.reset();
  list->y.reset();
  // The count is reset as well, so a freed list reads as empty.
  list->count = 0;
}

}  // namespace

void allocate_view_points(ViewPointList* list, int count, const char* x_name, const char* y_name) {
  allocate_coordinates(list->x, count, x_name);
  allocate_coordinates(list->y, count, y_name);
  list->count = count;
}

void free_view_points() {
  free_list(&g_section_points);
  free_list(&g_side_points);
  free_list(&g_plan_points);
}
