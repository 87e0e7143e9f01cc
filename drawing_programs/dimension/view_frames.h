#pragma once

#include "report/report_output.h"

// The three views of a dimension drawing page (section 断面図, side 側面図,
// plan 平面図): their extents in metres, their place on the paper and the
// one scale they share. Each page measures and places its views anew; the
// view builders of the block kinds fill these globals, the drawers read them.

struct ViewFrame {
  // Extents of the view's points (m).
  double x_min;
  double x_max;
  double y_min;
  double y_max;
  double width;   // x_max - x_min
  double height;  // y_max - y_min
  // The paper point (paper units, y growing downward) of (x_min, y_min).
  int origin_x;
  int origin_y;
};

extern ViewFrame g_section_view;
extern ViewFrame g_side_view;
extern ViewFrame g_plan_view;
// Paper units per metre, common to the three views.
extern double g_drawing_scale;
// Size of the dimension texts in paper units; every offset of the chains is
// a multiple of it. The page driver sets it to DIMENSION_TEXT_SIZE.
inline constexpr int DIMENSION_TEXT_SIZE = 50;
extern int g_text_size;

// k times the text size in double precision, truncated toward zero:
// text_offset(4.6) is 229 for a text size of 50, not 230.
int text_offset(double k);

// A length in metres on the paper: trunc(scale · metres).
int paper_length(double metres);

// ---- Measuring ----------------------------------------------------------------

// Sets the extents of `frame` from `count` points: the minima start at
// 9999.9 and the maxima at -9999.9, a point lowers a minimum it is strictly
// below and raises a maximum it is strictly above; then width and height.
// Single-precision points (a caisson's stored section) are taken as their
// float values widened to double.
void measure_view(ViewFrame* frame, const double* x, const double* y, int count);
void measure_view(ViewFrame* frame, const float* x, const float* y, int count);

// ---- Layout -----------------------------------------------------------------

// How a block kind places its views: the section and the side view side by
// side with their bottoms on one paper line, the plan view below the
// section.
struct ViewLayoutRule {
  int width_budget;      // paper units for the section and side widths
  int section_origin_x;  // paper x of the section's left edge
  int side_gap;          // added beyond 6t between the section and the side view
};

// The paper room for the section and plan heights: 4700 - trunc(18t).
int height_budget();

// True when the measured views give the scale something to divide by: the
// section and side widths, and the section and plan heights, each add up to
// more than 0.
bool views_have_width();
bool views_have_height();

// Sets g_drawing_scale = min(width budget / (section + side width), height
// budget / (section + plan height)) and the origins: the section at
// (section_origin_x, trunc(section height · s) + trunc(6t) + 1000), the side
// view at section_origin_x + trunc(section width · s) + trunc(6t) + side_gap
// on the same line, the plan view at section_origin_x, trunc(6t) +
// trunc(plan height · s) + 300 below the section's origin.
void layout_views(const ViewLayoutRule& rule);

// ---- Paper points -----------------------------------------------------------

struct PaperPoint {
  int x;
  int y;
};

// The paper point of (x, y) of a view placed at `placed`'s origin and
// measured from `measured`'s minima (the same frame for every view but the
// plan of an L-shaped block): (origin_x + trunc((x - x_min)·s), origin_y -
// trunc((y - y_min)·s)).
PaperPoint map_view_point(const ViewFrame& placed, const ViewFrame& measured, double x, double y);
inline PaperPoint map_view_point(const ViewFrame& view, double x, double y) {
  return map_view_point(view, view, x, y);
}

// The paper x of the view's right edge, origin_x + trunc(width·s), and the
// paper y of its top edge, origin_y - trunc(height·s).
int view_right_edge(const ViewFrame& view);
int view_top_edge(const ViewFrame& view);

// ---- Records of the dimension pages -------------------------------------------

// Every line of the views and chains: "L %4d %4d %4d %4d 0 2".
void draw_view_line(DrawingPage* page, PaperPoint from, PaperPoint to);

// The view's title ("断  面  図", ...), 80 units high, centred over the view:
// at (origin_x + trunc(width·s)/2 - 200, origin_y + `below` + 100), where
// `below` is 5t for the section and side views and 6t for the plan view.
inline constexpr const char* SECTION_VIEW_TITLE = "断  面  図";
inline constexpr const char* SIDE_VIEW_TITLE = "側  面  図";
inline constexpr const char* PLAN_VIEW_TITLE = "平  面  図";
void write_view_title(DrawingPage* page, const ViewFrame& view, int below, const char* title);
