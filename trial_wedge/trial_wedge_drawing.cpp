#include "trial_wedge/trial_wedge_drawing.h"

#include <cmath>
#include <cstdio>

#include "model/plane_geometry.h"
#include "report/report_output.h"
#include "trial_wedge/trial_wedge_input.h"
#include "trial_wedge/wedge_search.h"

namespace {

// Paper units of the page.
constexpr int BASE_LINE_Y = 2000;
constexpr int BASE_LINE_START_X = 250;
constexpr int WALL_X = 500;
constexpr double PAPER_HEIGHT = 2000.0;
// Metres past the top point to which the ground, the base line and the
// water line reach, and where the water mark stands.
constexpr double GROUND_BEYOND_TOP = 5.0;
constexpr double WATER_MARK_BEYOND_TOP = 2.0;
// Smallest surcharge and water height drawn.
constexpr double NO_SURCHARGE = 0.0001;
constexpr double NO_WATER = 0.0001;
// Load arrows: spacing, head, and a shaft of 0.1 m per kN/m2.
constexpr int ARROW_SPACING = 50;
constexpr int ARROW_HEAD_HALF_WIDTH = 20;
constexpr int ARROW_HEAD_LENGTH = 40;
// Dimensions: heads 20 long and 10 to either side, ticks 50 to either side.
constexpr int DIMENSION_HEAD_LENGTH = 20;
constexpr int DIMENSION_HEAD_HALF_WIDTH = 10;
constexpr int DIMENSION_TICK = 50;
// The Pa table.
constexpr int TABLE_X = 1000;
constexpr int TABLE_TITLE_Y = 2200;
constexpr int TABLE_ROW_HEIGHT = 80;
constexpr int TABLE_ROWS_AROUND = 2;

// Paper values are truncated toward zero; an input that would reach past
// the int range is held at its edge (no undefined conversion).
int truncate_to_paper(double value) {
  constexpr double LIMIT = 1e9;
  if (!(value < LIMIT)) return static_cast<int>(LIMIT);
  if (!(value > -LIMIT)) return static_cast<int>(-LIMIT);
  return static_cast<int>(value);
}

void draw_small_text(DrawingPage* page, int x, int y, int size, int angle,
                     const char* text) {
  draw_text(page, x, y, size, size, angle, PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);
}

void draw_fine_line(DrawingPage* page, int x1, int y1, int x2, int y2) {
  draw_line(page, x1, y1, x2, y2, LINE_SOLID, PEN_FINE);
}

void draw_ordinary_line(DrawingPage* page, int x1, int y1, int x2, int y2) {
  draw_line(page, x1, y1, x2, y2, LINE_SOLID, PEN_ORDINARY);
}

// A dimension line from (x1, y1) to (x2, y2), horizontal or vertical: the
// line, at each end two head strokes 20 toward the other end and 10 to one
// side then the other (above then below, left then right), then a tick
// across each end 50 to either side. All strokes solid, pen 1.
void draw_dimension(DrawingPage* page, int x1, int y1, int x2, int y2) {
  draw_fine_line(page, x1, y1, x2, y2);
  const bool horizontal = (y1 == y2);
  const int along = horizontal ? ((x2 >= x1) ? 1 : -1) : ((y2 >= y1) ? 1 : -1);
  const int ends[2][3] = {{x1, y1, along}, {x2, y2, -along}};
  for (const auto& end : ends) {
    const int x = end[0];
    const int y = end[1];
    const int toward = end[2] * DIMENSION_HEAD_LENGTH;
    for (int side : {-DIMENSION_HEAD_HALF_WIDTH, DIMENSION_HEAD_HALF_WIDTH}) {
      if (horizontal)
        draw_fine_line(page, x, y, x + toward, y + side);
      else
        draw_fine_line(page, x, y, x + side, y + toward);
    }
  }
  for (const auto& end : ends) {
    const int x = end[0];
    const int y = end[1];
    if (horizontal)
      draw_fine_line(page, x, y - DIMENSION_TICK, x, y + DIMENSION_TICK);
    else
      draw_fine_line(page, x - DIMENSION_TICK, y, x + DIMENSION_TICK, y);
  }
}

// A vertical dimension at paper x from level `top` down to level `bottom`,
// its label turned by 90 degrees at the middle plus `label_shift`.
void draw_height_dimension(DrawingPage* page, const WedgePaper& paper, int x,
                           double top, double bottom, int label_shift,
                           const char* label) {
  const int y1 = paper_y(paper, top);
  const int y2 = paper_y(paper, bottom);
  draw_dimension(page, x, y1, x, y2);
  draw_small_text(page, x, (y1 + y2) / 2 + label_shift, 50, 90, label);
}

// The surface's paper y at paper x, between the segment's paper ends.
int surface_paper_y(int xa, int ya, int xb, int yb, int x) {
  if (xb == xa) return ya;
  return truncate_to_paper(ya + static_cast<double>(yb - ya) * (x - xa) / (xb - xa));
}

void draw_load_arrow(DrawingPage* page, int x, int surface_y, int shaft) {
  draw_ordinary_line(page, x, surface_y, x, surface_y - shaft);
  draw_ordinary_line(page, x, surface_y, x - ARROW_HEAD_HALF_WIDTH, surface_y - ARROW_HEAD_LENGTH);
  draw_ordinary_line(page, x, surface_y, x + ARROW_HEAD_HALF_WIDTH, surface_y - ARROW_HEAD_LENGTH);
}

// The surcharge q over the ground from A to B: the band q/10 m above it,
// its label, and load arrows every 50 units from A and one at B.
void draw_surcharge_band(DrawingPage* page, const WedgePaper& paper,
                         const SurfacePoint& a, const SurfacePoint& b, double q) {
  const int xa = paper_x(paper, a.x);
  const int xb = paper_x(paper, b.x);
  const int band_ya = paper_y(paper, a.y + q / 10.0);
  const int band_yb = paper_y(paper, b.y + q / 10.0);
  draw_ordinary_line(page, xa, band_ya, xb, band_yb);
  char label[64];
  std::snprintf(label, sizeof label, "q=%1.3lfkN/㎡", q);
  draw_small_text(page, truncate_to_paper((xa + xb) * 0.5 - 112),
                  band_ya < band_yb ? band_ya : band_yb, 50, 0, label);

  const int ya = paper_y(paper, a.y);
  const int yb = paper_y(paper, b.y);
  const int shaft = truncate_to_paper(0.1 * q * paper.scale);
  for (int x = xa; x < xb; x += ARROW_SPACING)
    draw_load_arrow(page, x, surface_paper_y(xa, ya, xb, yb, x), shaft);
  draw_load_arrow(page, xb, yb, shaft);
}

// The wall back face and the ground, as far as x_hit + 5: a segment that
// reaches past it is cut there (its y interpolated); each with its band
// when the surcharge on it is above 0.0001.
void draw_ground(DrawingPage* page, const WedgePaper& paper, double clip_x) {
  SurfacePoint points[SURFACE_POINTS_READ];
  const int count = surface_point_count();
  for (int i = 0; i < count; ++i) points[i] = g_surface_points[i];
  for (int i = 0; i + 1 < count; ++i) {
    SurfacePoint& a = points[i];
    SurfacePoint& b = points[i + 1];
    if (std::fabs(a.x - clip_x) < EQUALITY_TOLERANCE) break;
    if (clip_x < b.x) {
      if (b.x != a.x) b.y = a.y + (b.y - a.y) * (clip_x - a.x) / (b.x - a.x);
      b.x = clip_x;
    }
    draw_line(page, paper_x(paper, a.x), paper_y(paper, a.y), paper_x(paper, b.x),
              paper_y(paper, b.y), LINE_SOLID, PEN_HEAVY);
    if (b.q > NO_SURCHARGE) draw_surcharge_band(page, paper, a, b, b.q);
  }
}

// b, the width of the wedge at the ground, and, when the wall friction
// comes from the wedge, b/2 with the broken line from the wall top to its
// end at the height of the top point, and the angle β' of that line.
void draw_wedge_width(DrawingPage* page, const WedgePaper& paper) {
  const TrialWedgeInput& input = g_trial_wedge_input;
  const CriticalWedge& critical = g_critical_wedge;
  const SurfacePoint& top = g_surface_points[1];
  const SurfacePoint& next = g_surface_points[2];
  const bool from_wedge = input.friction_from_wedge == 1;
  const double hit_x = critical.top_point.x;
  const double start_x = from_wedge ? next.x : top.x;

  const int xs = paper_x(paper, start_x);
  const int xe = paper_x(paper, hit_x);
  draw_dimension(page, xs, 200, xe, 200);
  char label[64];
  std::snprintf(label, sizeof label, "b=%1.3lf", std::fabs(hit_x - start_x));
  draw_small_text(page, truncate_to_paper((xs + xe) * 0.5 - 80), 200, 50, 0, label);
  if (!from_wedge) return;

  const double half_start_x = (next.x <= hit_x) ? next.x : top.x;
  const int xh = paper_x(paper, half_start_x);
  const int xm = truncate_to_paper(
      (unrounded_paper_x(paper, hit_x) + unrounded_paper_x(paper, half_start_x)) * 0.5);
  draw_dimension(page, xh, 300, xm, 300);
  draw_small_text(page, truncate_to_paper((xh + xm) * 0.5) - 37, 300, 50, 0, "b/2");

  const int x1 = paper_x(paper, top.x);
  const int y1 = paper_y(paper, top.y);
  draw_line(page, x1, y1, xm, paper_y(paper, critical.top_point.y), LINE_BROKEN, PEN_FRAME);
  std::snprintf(label, sizeof label, "β'=%1.3lf°", critical.friction_used);
  draw_small_text(page, x1 + 100, y1, 60, 0, label);
  draw_fine_line(page, x1, y1, x1 + 500, y1);
}

// Pa of the adopted angle and of the two angles either side; an angle
// outside 0..89 shows 0 (no trial there).
void draw_thrust_table(DrawingPage* page) {
  const int omega_max = g_critical_wedge.omega_max;
  draw_small_text(page, TABLE_X, TABLE_TITLE_Y, 80, 0, "         ω      Pa");
  for (int k = -TABLE_ROWS_AROUND; k <= TABLE_ROWS_AROUND; ++k) {
    const int omega = omega_max + k;
    const double pa =
        (omega >= 0 && omega < ANGLE_TABLE_SIZE) ? g_pa_by_angle[omega] : 0.0;
    char row[64];
    std::snprintf(row, sizeof row,
                  k == 0 ? "※採用値 %2d°%8.3lfkN/m" : "         %2d°%8.3lfkN/m", omega, pa);
    const int y = TABLE_TITLE_Y + (k + TABLE_ROWS_AROUND + 1) * TABLE_ROW_HEIGHT;
    draw_small_text(page, TABLE_X, y, 80, 0, row);
  }
}

// The water line from the back face to x_hit + 5 and its mark at x_hit + 2:
// a triangle standing on its tip at the level, three dashes under it and
// "W.L.".
void draw_water_level(DrawingPage* page, const WedgePaper& paper) {
  const TrialWedgeInput& input = g_trial_wedge_input;
  const SurfacePoint& heel = g_surface_points[0];
  const SurfacePoint& top = g_surface_points[1];
  const double hit_x = g_critical_wedge.top_point.x;
  const double level = heel.y + input.water_height;
  const double face_x = heel.x + (top.x - heel.x) * input.water_height / input.wall_height;
  const int y = paper_y(paper, level);
  draw_ordinary_line(page, paper_x(paper, face_x), y,
                     paper_x(paper, hit_x + GROUND_BEYOND_TOP), y);

  const int xm = paper_x(paper, hit_x + WATER_MARK_BEYOND_TOP);
  draw_fine_line(page, xm - 30, y - 30, xm + 30, y - 30);
  draw_fine_line(page, xm - 30, y - 30, xm, y);
  draw_fine_line(page, xm + 30, y - 30, xm, y);
  draw_fine_line(page, xm - 40, y + 20, xm + 40, y + 20);
  draw_fine_line(page, xm - 20, y + 35, xm + 20, y + 35);
  draw_fine_line(page, xm - 5, y + 50, xm + 5, y + 50);
  draw_small_text(page, xm + 100, y, 60, 0, "W.L.");
}

}  // namespace

WedgePaper measure_wedge_paper() {
  const TrialWedgeInput& input = g_trial_wedge_input;
  const SurfacePoint& heel = g_surface_points[0];
  const SurfacePoint& top = g_surface_points[1];
  const double hit_y = g_critical_wedge.top_point.y;
  double depth = input.wall_height + GROUND_BEYOND_TOP;
  if (hit_y > 0.0 && hit_y - heel.y + GROUND_BEYOND_TOP > 0.0)
    depth = hit_y - heel.y + GROUND_BEYOND_TOP;
  const double scale = PAPER_HEIGHT / depth;
  const double left = (heel.x < top.x) ? heel.x : top.x;
  return {scale, WALL_X + std::fabs(scale * left), heel.y};
}

double unrounded_paper_x(const WedgePaper& paper, double x) {
  return paper.scale * x + paper.x_offset;
}

int paper_x(const WedgePaper& paper, double x) {
  return truncate_to_paper(unrounded_paper_x(paper, x));
}

int paper_y(const WedgePaper& paper, double y) {
  return BASE_LINE_Y - truncate_to_paper((y - paper.heel_y) * paper.scale);
}

void write_trial_wedge_drawing() {
  const TrialWedgeInput& input = g_trial_wedge_input;
  const CriticalWedge& critical = g_critical_wedge;
  const SurfacePoint& heel = g_surface_points[0];
  const SurfacePoint& top = g_surface_points[1];
  const WedgePaper paper = measure_wedge_paper();
  const double clip_x = critical.top_point.x + GROUND_BEYOND_TOP;

  DrawingPage page;
  begin_drawing_page(&page, TRIAL_WEDGE_DRAWING, TRIAL_WEDGE_SHEET, "JS_DTS1.PZK");
  draw_comment(&page, " レイアウト枠");
  draw_comment(&page, " 形状");
  draw_line(&page, BASE_LINE_START_X, BASE_LINE_Y, paper_x(paper, clip_x), BASE_LINE_Y,
            LINE_SOLID, PEN_HEAVY);
  draw_ground(&page, paper, clip_x);
  draw_ordinary_line(&page, paper_x(paper, heel.x), paper_y(paper, heel.y),
                     paper_x(paper, critical.top_point.x),
                     paper_y(paper, critical.top_point.y));
  draw_wedge_width(&page, paper);

  char label[64];
  const int wall_x = paper_x(paper, (heel.x < top.x) ? heel.x : top.x);
  std::snprintf(label, sizeof label, "H=%1.3lf", input.wall_height);
  draw_height_dimension(&page, paper, wall_x - 200, top.y, heel.y, 87, label);
  if (input.water_height > NO_WATER) {
    std::snprintf(label, sizeof label, "Hw=%1.3lf", input.water_height);
    draw_height_dimension(&page, paper, paper_x(paper, top.x) - 100,
                          heel.y + input.water_height, heel.y, 100, label);
  }
  std::snprintf(label, sizeof label, "ω=%d°", critical.omega_max);
  draw_small_text(&page, paper_x(paper, heel.x) + 75, paper_y(paper, heel.y) - 25, 80, 0, label);
  draw_thrust_table(&page);
  if (input.water_height > NO_WATER) draw_water_level(&page, paper);
  finish_drawing_page(&page);
}
