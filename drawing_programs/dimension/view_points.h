#pragma once

#include <memory>

// The points of the views of the page being written, in metres in each
// view's own frame. The view builders allocate and fill them; the page
// driver frees them once the page is closed. Each list holds one element
// more than its count, all zero before the points are written.

struct ViewPointList {
  std::unique_ptr<double[]> x;
  std::unique_ptr<double[]> y;
  int count = 0;
};

// The section points of an L-shaped block (d_x, d_y); a caisson's section
// is its stored outline.
extern ViewPointList g_section_points;
// The side-view points (s_x, s_y).
extern ViewPointList g_side_points;
// The plan-view points (h_x, h_y).
extern ViewPointList g_plan_points;

// Allocates `count` + 1 zeroed points, x before y. When a list cannot be had
// the run ends with "メモリー(<name>)が確保できません" in an "error" box
// (`x_name` or `y_name`, e.g. "s_x") and status -1.
void allocate_view_points(ViewPointList* list, int count, const char* x_name, const char* y_name);

// Frees the three lists (after each page).
void free_view_points();
