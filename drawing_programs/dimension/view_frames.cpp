/*
 * Measures the points of each view, takes one scale for all three views from the width and height
 * budgets, places the view origins on the paper, and turns points in metres into integer paper
 * points for lines and titles. The order matters: measure_view must run for the section, side and
 * plan views before layout_views, because the scale divides by their summed widths and heights.
 * paper_length, map_view_point and the edge helpers read g_drawing_scale and the origins, so they
 * only give sensible results after layout_views has run.
 */
#include "drawing_programs/dimension/view_frames.h"

#include <algorithm>

ViewFrame g_section_view;
ViewFrame g_side_view;
ViewFrame g_plan_view;
double g_drawing_scale;
int g_text_size = DIMENSION_TEXT_SIZE;

namespace {

// With a count of 0 the extents stay at these starting values, so width and height come out as
// -19999.8.
constexpr double NO_MINIMUM = 9999.9;
constexpr double NO_MAXIMUM = -9999.9;

// A single body serves both the float and the double overloads; each coordinate is widened to
// double before it is compared.
template <class Coordinate>
void measure_points(ViewFrame* frame, const Coordinate* x, const Coordinate* y, int count) {
  frame->x_min = NO_MINIMUM;
  frame->y_min = NO_MINIMUM;
  frame->x_max = NO_MAXIMUM;
  frame->y_max = NO_MAXIMUM;
  for (int k = 0; k < count; ++k) {
    const double px = x[k];
    const double py = y[k];
    if (px < frame->x_min) frame->x_min = px;
    if (px > frame->x_max) frame->x_max = px;
    if (py < frame->y_min) frame->y_min = py;
    if (py > frame->y_max) frame->y_max = py;
  }
  // Example: x values 0.0, 2.5 and 4.0 give x_min 0.0, x_max 4.0 and width 4.0.
  frame->width = frame->x_max - frame->x_min;
  frame->height = frame->y_max - frame->y_min;
}

}  // namespace

int text_offset(double k) { return static_cast<int>(k * g_text_size); }

// This depends on g_drawing_scale, so it is only meaningful after layout_views.
int paper_length(double metres) { return static_cast<int>(g_drawing_scale * metres); }

void measure_view(ViewFrame* frame, const double* x, const double* y, int count) {
  measure_points(frame, x, y, count);
}

void measure_view(ViewFrame* frame, const float* x, const float* y, int count) {
  measure_points(frame, x, y, count);
}

// With a text size of 50, 18t is 900, so the budget is 3800.
int height_budget() { return 4700 - text_offset(18.0); }

bool views_have_width() { return g_section_view.width + g_side_view.width > 0.0; }

bool views_have_height() { return g_section_view.height + g_plan_view.height > 0.0; }

void layout_views(const ViewLayoutRule& rule) {
  // layout_views does not test the sums itself; views_have_width and views_have_height are the
  // checks for a zero divisor. Example: a budget of 2700 with widths 5 + 10 m gives 180, and 3800
  // over heights 6 + 3 m gives 422.2, so the scale is 180.
  const double by_width = rule.width_budget / (g_section_view.width + g_side_view.width);
  const double by_height = height_budget() / (g_section_view.height + g_plan_view.height);
  g_drawing_scale = std::min(by_width, by_height);

  g_section_view.origin_x = rule.section_origin_x;
  // Because paper y grows downward, the origin is the section's bottom. At scale 180 a 6 m section
  // gives 1080 + 300 + 1000 = 2380, which puts its top at 6t + 1000.
  g_section_view.origin_y = paper_length(g_section_view.height) + text_offset(6.0) + 1000;
  // The side view starts 6t plus side_gap to the right of the section's right edge.
  g_side_view.origin_x = rule.section_origin_x + paper_length(g_section_view.width) +
                         text_offset(6.0) + rule.side_gap;
  g_side_view.origin_y = g_section_view.origin_y;
  g_plan_view.origin_x = rule.section_origin_x;
  // This leaves 6t + 300 between the section's bottom and the plan's top edge.
  g_plan_view.origin_y = g_section_view.origin_y + text_offset(6.0) +
                         paper_length(g_plan_view.height) + 300;
}

PaperPoint map_view_point(const ViewFrame& placed, const ViewFrame& measured, double x, double y) {
  // Each axis is truncated on its own; y is flipped, so a higher point in metres gets a smaller
  // paper y.
  return {placed.origin_x + static_cast<int>((x - measured.x_min) * g_drawing_scale),
          placed.origin_y - static_cast<int>((y - measured.y_min) * g_drawing_scale)};
}

int view_right_edge(const ViewFrame& view) { return view.origin_x + paper_length(view.width); }

int view_top_edge(const ViewFrame& view) { return view.origin_y - paper_length(view.height); }

void draw_view_line(DrawingPage* page, PaperPoint from, PaperPoint to) {
  draw_line(page, from.x, from.y, to.x, to.y, LINE_SOLID, PEN_ORDINARY);
}

void write_view_title(DrawingPage* page, const ViewFrame& view, int below, const char* title) {
  constexpr int TITLE_SIZE = 80;
  draw_text(page, view.origin_x + paper_length(view.width) / 2 - 200, view.origin_y + below + 100,
            TITLE_SIZE, TITLE_SIZE, 0, PEN_ORDINARY, title, SHORT_PEN_TEXT_FORM);
}
