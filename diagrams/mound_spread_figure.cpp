/*
 * Lays out the rubble-mound spread figure in metres, fits a scale to it and draws it.
 * compute_mound_spread_geometry must run first for the same section and result. It derives k, the
 * kN/m2 drawn per metre, from p1 and the mound depth, and fills g_spread_point_x/y with three
 * mound pictures stacked downward 5 m apart. It then fits the extent and sets g_drawing_scale.
 * write_mound_spread_figure converts every point into g_spread_paper_x/y. It then draws the
 * outlines, pressure blocks, axes, dimension rows, load inclination, levels and centre-line mark
 * from those shared arrays.
 */
#include "diagrams/mound_spread_figure.h"

#include <algorithm>
#include <cmath>

#include "diagrams/drawing_kit.h"
#include "diagrams/reaction_page.h"
#include "diagrams/section_mapping.h"
#include "model/design_model.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"

// Points in metres: x is measured from the wall's front face, and y is a level.
double g_spread_point_x[SPREAD_POINT_COUNT];
double g_spread_point_y[SPREAD_POINT_COUNT];
int g_spread_point_count = SPREAD_POINT_COUNT;
// Paper points, written by convert_points_to_paper from the metre points and the scale.
int g_spread_paper_x[SPREAD_POINT_COUNT];
int g_spread_paper_y[SPREAD_POINT_COUNT];

namespace {

constexpr double PI = 3.141592653589793;
// Reaction cases from which the eccentricity points to the back.
constexpr int FIRST_REVERSED_CASE = 3;
// reaction_case values that get the b' row and its extension line in draw_base_rows.
constexpr int TRIANGLE = 1;
constexpr int REVERSED_TRIANGLE = 4;
// Paper room of the figure: across (less 8·ch) and down; its top edge.
constexpr int ROOM_ACROSS = 3900;
constexpr int ROOM_DOWN = 5600;
constexpr int FIGURE_TOP = 800;
// Gap between the three pictures (m).
constexpr double PICTURE_GAP = 5.0;

void set_point(int point, double x, double y) {
  g_spread_point_x[point] = x;
  g_spread_point_y[point] = y;
}

// The pressure per metre of drawing: p1 is drawn 0.9·D long.
double pressure_per_metre(double p1, double mound_depth) { return (p1 / mound_depth) / 0.9; }

void fill_spread_points(int j, const BearingResult& r, double k) {
  const GroundSection& ground = g_ground_sections[j];
  const double wf1 = ground.front_berm_width, wf2 = ground.front_slope_width;
  const double wb1 = ground.back_berm_width, wb2 = ground.back_slope_width;
  const double base = g_check_points[g_check_point_count - 1].level;
  const double depth = r.route_mound_depth[j];
  const double width = r.base_width;
  const double x = r.half_effective_width;
  // The resultant lies width/2 − e from the front face, so a 10 m width with e 1 m puts it at 4 m.
  const double resultant = width / 2 - r.eccentricity;
  const bool reversed = r.reaction_case >= FIRST_REVERSED_CASE;
  // Each picture starts below the one above it, under that mound and the pressure block hanging
  // from it, then another 5 m lower. Base 0, depth 5, q' 90 and k 60 give y2 = −11.5.
  const double y2 = base - depth - r.bottom_spread_pressure[j] / k - PICTURE_GAP;
  const double y3 = y2 - depth - r.bottom_overburden[j] / k - PICTURE_GAP;

  set_point(BASE_BACK, width, base);
  set_point(BASE_FRONT, 0.0, base);
  set_point(BASE_CENTRE, width / 2, base);
  set_point(RESULTANT, resultant, base);
  set_point(MOUND_TOP_BACK, width + wb1, base);
  set_point(MOUND_TOP_FRONT, -wf1, base);
  set_point(MOUND_BOTTOM_BACK, width + wb1 + wb2, base - depth);
  set_point(MOUND_BOTTOM_FRONT, -wf1 - wf2, base - depth);
  // The effective width 2x starts at the front face, or ends at the back face for reversed cases.
  // Width 10 and x 4 give 0 to 8, or 2 to 10 when reversed.
  set_point(EFFECTIVE_FRONT, reversed ? width - 2 * x : 0.0, base);
  set_point(EFFECTIVE_BACK, reversed ? width : 2 * x, base);
  // The spread and equivalent widths are laid off on both sides of the resultant, and the
  // bottom-weight widths on both sides of the base centre.
  set_point(SPREAD_FRONT, resultant - r.front_spread_width[j], base - depth);
  set_point(SPREAD_BACK, resultant + r.back_spread_width[j], base - depth);
  set_point(CREST_BACK, width, g_wall_crest_level);
  set_point(CREST_FRONT, 0.0, g_wall_crest_level);
  set_point(SECOND_TOP_FRONT, -wf1, y2);
  set_point(SECOND_TOP_BACK, width + wb1, y2);
  set_point(SECOND_BOTTOM_BACK, width + wb1 + wb2, y2 - depth);
  set_point(SECOND_BOTTOM_FRONT, -wf1 - wf2, y2 - depth);
  set_point(WEIGHT_FRONT, width / 2 - r.front_bottom_width[j], y2 - depth);
  set_point(WEIGHT_BACK, width / 2 + r.back_bottom_width[j], y2 - depth);
  set_point(THIRD_TOP_FRONT, -wf1, y3);
  set_point(THIRD_TOP_BACK, width + wb1, y3);
  set_point(THIRD_BOTTOM_BACK, width + wb1 + wb2, y3 - depth);
  set_point(THIRD_BOTTOM_FRONT, -wf1 - wf2, y3 - depth);
  set_point(EQUIVALENT_FRONT, resultant - r.front_equivalent_width[j], y3 - depth);
  set_point(EQUIVALENT_BACK, resultant + r.back_equivalent_width[j], y3 - depth);

  // The pressure points reuse x values set above, so they must follow their base points. Each
  // block hangs below its line by pressure/k metres.
  const double* px = g_spread_point_x;
  set_point(EFFECTIVE_PRESSURE_FRONT, px[EFFECTIVE_FRONT], base - r.effective_pressure / k);
  set_point(EFFECTIVE_PRESSURE_BACK, px[EFFECTIVE_BACK], base - r.effective_pressure / k);
  const double spread_top = base - depth - r.bottom_spread_pressure[j] / k;
  set_point(SPREAD_PRESSURE_FRONT, px[SPREAD_FRONT], spread_top);
  set_point(SPREAD_PRESSURE_BACK, px[SPREAD_BACK], spread_top);
  const double weight_top = y2 - depth - r.bottom_overburden[j] / k;
  set_point(WEIGHT_PRESSURE_FRONT, px[WEIGHT_FRONT], weight_top);
  set_point(WEIGHT_PRESSURE_BACK, px[WEIGHT_BACK], weight_top);
  const double equivalent_top = y3 - depth - r.bottom_pressure[j] / k;
  set_point(EQUIVALENT_PRESSURE_FRONT, px[EQUIVALENT_FRONT], equivalent_top);
  set_point(EQUIVALENT_PRESSURE_BACK, px[EQUIVALENT_BACK], equivalent_top);

  // The base reaction over b, from the front edge or up to the back edge.
  const double b = r.reaction_width;
  set_point(REACTION_BASE_FRONT, reversed ? px[EFFECTIVE_BACK] - b : px[EFFECTIVE_FRONT], base);
  set_point(REACTION_BASE_BACK, reversed ? px[EFFECTIVE_BACK] : px[EFFECTIVE_FRONT] + b, base);
  // p1 sits at the front edge, or at the back edge for reversed cases.
  const double back_pressure = reversed ? r.p1 : r.p2;
  const double front_pressure = reversed ? r.p2 : r.p1;
  set_point(REACTION_TOP_BACK, px[REACTION_BASE_BACK], base - back_pressure / k);
  set_point(REACTION_TOP_FRONT, px[REACTION_BASE_FRONT], base - front_pressure / k);
}

void fit_extent_to_points() {
  // The extent starts at 0, so it always takes in x 0 and level 0. The 1 m margins keep each span
  // at 2 m or more.
  g_extent_x_min = g_extent_x_max = g_extent_y_min = g_extent_y_max = 0.0;
  for (int k = 0; k < SPREAD_POINT_COUNT; ++k) {
    const double x = g_spread_point_x[k], y = g_spread_point_y[k];
    if (x < g_extent_x_min) g_extent_x_min = x;
    if (x > g_extent_x_max) g_extent_x_max = x;
    if (y < g_extent_y_min) g_extent_y_min = y;
    if (y > g_extent_y_max) g_extent_y_max = y;
  }
  g_extent_x_min -= 1.0;
  g_extent_x_max += 1.0;
  g_extent_y_min -= 1.0;
  g_extent_y_max += 1.0;
}

}  // namespace

int compute_mound_spread_geometry(int section, const BearingResult& result) {
  const double k = pressure_per_metre(result.p1, result.route_mound_depth[section]);
  // Returns -1 for a p1 or a depth of zero, a negative ratio or NaN, before any array is touched.
  if (!std::isfinite(k) || k <= 0.0) return -1;
  fill_spread_points(section, result, k);
  fit_extent_to_points();
  const int ch = g_reaction_char_size;
  // The smaller ratio fits both ways. With ch 50, 3500 units over a 20 m extent give 175 and 5600
  // over 40 m give 140, so the scale is 140.
  const double across = (ROOM_ACROSS - truncated_paper_units(8.0 * ch)) /
                        (g_extent_x_max - g_extent_x_min);
  const double down = ROOM_DOWN / (g_extent_y_max - g_extent_y_min);
  g_drawing_scale = across < down ? across : down;
  return 0;
}

// ---- Drawing ---------------------------------------------------------------

namespace {

// The paper points of the page and what the steps of the drawing share.
struct SpreadFigure {
  DrawingPage* page;
  const BearingResult& r;
  int section;
  int ch;
  // These point at the shared paper arrays, so the figure reads whatever convert_points_to_paper
  // last wrote.
  const int* px = g_spread_paper_x;
  const int* py = g_spread_paper_y;

  void line(int a, int b, int type = LINE_SOLID, int pen = PEN_ORDINARY) const {
    draw_line(page, px[a], py[a], px[b], py[b], type, pen);
  }
  void outline(int a, int b, int c, int d, int type = LINE_SOLID, int pen = PEN_ORDINARY) const {
    line(a, b, type, pen);
    line(b, c, type, pen);
    line(c, d, type, pen);
    line(d, a, type, pen);
  }
  void text(int x, int y, const std::string& s) const { draw_reaction_text(page, x, y, TEXT_LEVEL, s); }
  // A dimension of a row at paper y `row` from u to v, its text centred
  // above it.
  void row_dimension(int u, int v, int row, const std::string& s) const {
    draw_reaction_dimension(page, u, row, v, row);
    // Characters are taken as ch/2 wide, so 8 characters at ch 60 start 120 units left of the
    // middle, ch/10 above the row.
    text((u + v) / 2 - (static_cast<int>(s.size()) * ch) / 4, row - ch / 10, s);
  }
  void extension(int x, int y1, int y2) const { draw_line(page, x, y1, x, y2, LINE_SOLID, PEN_ORDINARY); }
};

void convert_points_to_paper() {
  const double s = g_drawing_scale;
  const int ch = g_reaction_char_size;
  // Paper y grows downward, so y is flipped. With levels −20 to 1 and s 100 the height is 2100,
  // level 1 lands at 800 and level −20 at 2900.
  const int height = truncated_paper_units((g_extent_y_max - g_extent_y_min) * s);
  for (int k = 0; k < SPREAD_POINT_COUNT; ++k) {
    g_spread_paper_x[k] = 2 * ch + truncated_paper_units((g_spread_point_x[k] - g_extent_x_min) * s);
    g_spread_paper_y[k] =
        FIGURE_TOP + truncated_paper_units(height - (g_spread_point_y[k] - g_extent_y_min) * s);
  }
}

void draw_outlines(const SpreadFigure& f) {
  // The wall rectangle, the three mound trapezoids, the spread trapezoid from the effective width
  // to the mound bottom, and the base reaction as a fine broken outline.
  f.outline(BASE_BACK, BASE_FRONT, CREST_FRONT, CREST_BACK);
  f.outline(MOUND_BOTTOM_FRONT, MOUND_TOP_FRONT, MOUND_TOP_BACK, MOUND_BOTTOM_BACK);
  f.outline(EFFECTIVE_FRONT, EFFECTIVE_BACK, SPREAD_BACK, SPREAD_FRONT);
  f.outline(SECOND_TOP_FRONT, SECOND_TOP_BACK, SECOND_BOTTOM_BACK, SECOND_BOTTOM_FRONT);
  f.outline(THIRD_TOP_FRONT, THIRD_TOP_BACK, THIRD_BOTTOM_BACK, THIRD_BOTTOM_FRONT);
  f.outline(REACTION_BASE_FRONT, REACTION_BASE_BACK, REACTION_TOP_BACK, REACTION_TOP_FRONT,
            LINE_BROKEN, PEN_FINE);
}

// The block of a pressure over its base line, front to back, with its arrows.
void draw_pressure_block(const SpreadFigure& f, int front, int back, int top_front, int top_back) {
  f.outline(front, back, top_back, top_front);
  write_distributed_arrows(f.px[front], f.px[back], f.py[front], f.py[top_front], f.py[top_back],
                           REACTION_ARROW_STEP, f.page);
}

// The widths of a pressure block on both sides of `centre` in a row below it,
// with their extension lines, and the pressure's label under the row.
void draw_block_widths(const SpreadFigure& f, int top_front, int top_back, int centre,
                       double front_width, double back_width, const std::string& label) {
  const int ch = f.ch;
  const int* px = f.px;
  const int* py = f.py;
  // The row lies 1.5 characters below the lower of the two top corners. The extension lines run
  // from 0.3 characters below each corner to 0.3 characters past the row.
  const int row = std::max(py[top_front], py[top_back]) + (3 * ch) / 2;
  f.row_dimension(px[top_front], px[centre], row, formatted_text("%1.3fm", front_width));
  f.extension(px[top_front], py[top_front] + (3 * ch) / 10, row + (3 * ch) / 10);
  f.row_dimension(px[centre], px[top_back], row, formatted_text("%1.3fm", back_width));
  f.extension(px[top_back], py[top_back] + (3 * ch) / 10, row + (3 * ch) / 10);
  f.text(px[top_front], row + (3 * ch) / 10 + ch, label);
}

void draw_pressure_blocks(const SpreadFigure& f) {
  const BearingResult& r = f.r;
  const int j = f.section;
  const int ch = f.ch;
  draw_pressure_block(f, EFFECTIVE_FRONT, EFFECTIVE_BACK, EFFECTIVE_PRESSURE_FRONT,
                      EFFECTIVE_PRESSURE_BACK);
  // q is written beside the middle of the block's back edge.
  f.text((f.px[EFFECTIVE_BACK] + f.px[EFFECTIVE_PRESSURE_BACK]) / 2 + ch / 2,
         (f.py[EFFECTIVE_BACK] + f.py[EFFECTIVE_PRESSURE_BACK]) / 2 + ch / 2,
         formatted_text("ｑ=%1.3f kN/m\\U2", r.effective_pressure));

  draw_pressure_block(f, SPREAD_FRONT, SPREAD_BACK, SPREAD_PRESSURE_FRONT, SPREAD_PRESSURE_BACK);
  draw_block_widths(f, SPREAD_PRESSURE_FRONT, SPREAD_PRESSURE_BACK, RESULTANT,
                    r.front_spread_width[j], r.back_spread_width[j],
                    formatted_text("ｑ'=%1.3f kN/m\\U2", r.bottom_spread_pressure[j]));

  draw_pressure_block(f, WEIGHT_FRONT, WEIGHT_BACK, WEIGHT_PRESSURE_FRONT, WEIGHT_PRESSURE_BACK);
  draw_block_widths(f, WEIGHT_PRESSURE_FRONT, WEIGHT_PRESSURE_BACK, BASE_CENTRE,
                    r.front_bottom_width[j], r.back_bottom_width[j],
                    formatted_text("ｑ\\DR=%1.3f kN/m\\U2", r.bottom_overburden[j]));

  draw_pressure_block(f, EQUIVALENT_FRONT, EQUIVALENT_BACK, EQUIVALENT_PRESSURE_FRONT,
                      EQUIVALENT_PRESSURE_BACK);
  draw_block_widths(f, EQUIVALENT_PRESSURE_FRONT, EQUIVALENT_PRESSURE_BACK, RESULTANT,
                    r.front_equivalent_width[j], r.back_equivalent_width[j],
                    formatted_text("ｑ\\DG=%1.3f kN/m\\U2", r.bottom_pressure[j]));
}

// The centre line of the base (chain line) and the line of the resultant.
void draw_axes(const SpreadFigure& f) {
  const int* px = f.px;
  const int* py = f.py;
  // The centre line runs from 50 above the crest to halfway between the second and third mound
  // bottoms. The resultant line runs from halfway up the wall to three characters below the
  // equivalent block.
  draw_line(f.page, px[BASE_CENTRE], py[CREST_FRONT] - 50, px[BASE_CENTRE],
            (py[SECOND_BOTTOM_BACK] + py[THIRD_BOTTOM_BACK]) / 2, LINE_CHAIN, PEN_ORDINARY);
  draw_line(f.page, px[RESULTANT], (py[BASE_BACK] + py[CREST_FRONT]) / 2, px[RESULTANT],
            py[EQUIVALENT_PRESSURE_BACK] + 3 * f.ch, LINE_BROKEN, PEN_ORDINARY);
}

// The rows above the base: x, e, b' (triangular reactions) and b with the
// mound widths. Returns nothing; each row lies 2·ch above the one before.
void draw_base_rows(const SpreadFigure& f) {
  const BearingResult& r = f.r;
  const int ch = f.ch;
  const int* px = f.px;
  const int* py = f.py;
  const bool reversed = r.reaction_case >= FIRST_REVERSED_CASE;

  const std::string x_text = formatted_text("x=%1.3fm", r.half_effective_width);
  const int x_length = static_cast<int>(x_text.size());
  int row;
  // x is measured from the front face to the resultant, or from the resultant to the back face for
  // reversed cases. Its text goes to the left of the resultant in the first case and right of the
  // back face in the second.
  if (!reversed) {
    row = py[BASE_FRONT] - (2 * ch) / 3;
    draw_reaction_dimension(f.page, px[BASE_FRONT], row, px[RESULTANT], row);
    f.text(px[RESULTANT] - ((x_length + 1) * ch) / 2, row - ch / 10, x_text);
  } else {
    row = py[BASE_BACK] - (2 * ch) / 3;
    draw_reaction_dimension(f.page, px[RESULTANT], row, px[BASE_BACK], row);
    f.text(px[BASE_BACK] + ch / 2, row - ch / 10, x_text);
  }

  // Each further row lies two characters higher, since paper y falls upward.
  row -= 2 * ch;
  f.row_dimension(px[RESULTANT], px[BASE_CENTRE], row, formatted_text("e=%1.3fm", r.eccentricity));

  if (r.reaction_case == TRIANGLE || r.reaction_case == REVERSED_TRIANGLE) {
    row -= 2 * ch;
    f.row_dimension(px[REACTION_BASE_FRONT], px[REACTION_BASE_BACK], row,
                    formatted_text("b'=%1.3fm", r.reaction_width));
    // The extension marks the end of b' away from the face it starts from: the back end for
    // TRIANGLE, the front end for REVERSED_TRIANGLE. The row then rises a further half character.
    const int end = r.reaction_case == TRIANGLE ? REACTION_BASE_BACK : REACTION_BASE_FRONT;
    f.extension(px[end], row - ch / 2, py[end] - ch / 2);
    row -= ch / 2;
  }

  row -= 2 * ch;
  f.row_dimension(px[BASE_FRONT], px[BASE_BACK], row, formatted_text("b=%1.3fm", r.base_width));
  const GroundSection& ground = g_ground_sections[f.section];
  // The four mound widths, slope and berm on each side, share the b row, each with an extension
  // line at its outer end.
  const struct {
    int from, to, outer;
    double width;
  } mound_widths[] = {
      {MOUND_BOTTOM_FRONT, MOUND_TOP_FRONT, MOUND_BOTTOM_FRONT, ground.front_slope_width},
      {MOUND_TOP_FRONT, BASE_FRONT, MOUND_TOP_FRONT, ground.front_berm_width},
      {BASE_BACK, MOUND_TOP_BACK, MOUND_TOP_BACK, ground.back_berm_width},
      {MOUND_TOP_BACK, MOUND_BOTTOM_BACK, MOUND_BOTTOM_BACK, ground.back_slope_width},
  };
  for (const auto& w : mound_widths) {
    f.row_dimension(px[w.from], px[w.to], row, formatted_text("%1.3fm", w.width));
    f.extension(px[w.outer], py[w.outer] - (3 * ch) / 10, row - (3 * ch) / 10);
  }
}

// The inclination of the load at the resultant, with its arc, when it is
// not 0.
void draw_inclination(const SpreadFigure& f) {
  const BearingResult& r = f.r;
  // Skips inclinations within 0.00001 of zero, and also NaN, because the negated test fails for
  // it.
  if (!(std::fabs(r.inclination) > 0.00001)) return;
  const int ch = f.ch;
  const int x = f.px[RESULTANT], y = f.py[RESULTANT];
  // phi is measured from the horizontal, so the 2·ch line leans from the vertical toward the back
  // by θ. With θ 10° and ch 60 it ends 20 right and 118 up.
  const double phi = (90.0 - r.inclination) * PI / 180.0;
  const int ex = x + truncated_paper_units(std::cos(phi) * (2.0 * ch));
  const int ey = y - truncated_paper_units(std::sin(phi) * (2.0 * ch));
  draw_line(f.page, x, y, ex, ey, LINE_SOLID, PEN_ORDINARY);
  const std::string theta = formatted_text("θ=%1.1fﾟ", r.inclination);
  if (r.reaction_case < FIRST_REVERSED_CASE)
    f.text((x + ex) / 2 + ch / 4, (y + ey) / 2 + ch / 2, theta);
  else
    f.text(ex, ey, theta);
  const double radius = 1.5 * ch;
  // The arc is given by a point on the load line at radius 1.5·ch, the resultant itself, and the
  // point 1.5·ch straight above the resultant.
  draw_arc(f.page, x + truncated_paper_units(std::cos(phi) * radius),
           y - truncated_paper_units(std::sin(phi) * radius), x, y, x,
           y - truncated_paper_units(radius), PEN_ORDINARY);
}

// The levels of the base and of the mound bottom, at the right of the mound.
void draw_levels(const SpreadFigure& f, double base_level, double depth) {
  const int ch = f.ch;
  const int x = f.px[MOUND_BOTTOM_BACK];
  // The level lines reach six characters right of the mound's back bottom corner. Each value ends
  // there, starting (length + 1)·ch/2 back from that point.
  const int end = x + (12 * ch) / 2;
  const auto level_text = [&](int y, double level) {
    const std::string s = formatted_text("%1.3f m", level);
    f.text(end - ((static_cast<int>(s.size()) + 1) * ch) / 2, y - ch / 10, s);
  };
  const int top = f.py[MOUND_TOP_BACK];
  draw_line(f.page, x + (2 * ch) / 10, top, end, top, LINE_SOLID, PEN_ORDINARY);
  level_text(top, base_level);
  const int bottom = f.py[MOUND_BOTTOM_BACK];
  draw_line(f.page, x, bottom, end, bottom, LINE_SOLID, PEN_ORDINARY);
  level_text(bottom, base_level - depth);
}

// "C" and "L" overprinted at the top of the centre line.
void draw_centre_line_mark(const SpreadFigure& f) {
  const int ch = f.ch;
  const int x = f.px[BASE_CENTRE] - ch / 4;
  // C sits 50 plus half a character above the crest, and L, shifted 10 right and 20 down,
  // overprints it.
  const int y = f.py[CREST_FRONT] - 50 - ch / 2;
  f.text(x, y, "C");
  f.text(x + 10, y + 20, "L");
}

}  // namespace

int write_mound_spread_figure(DrawingPage* page, int section, int /*variant*/,
                              const BearingResult& result) {
  // Resets the character size, then converts the points last laid out by
  // compute_mound_spread_geometry.
  g_reaction_char_size = REACTION_CHAR_SIZE;
  convert_points_to_paper();
  const SpreadFigure figure{page, result, section, g_reaction_char_size};
  draw_outlines(figure);
  draw_pressure_blocks(figure);
  draw_axes(figure);
  draw_base_rows(figure);
  draw_inclination(figure);
  // The base level is the last check point's level, as in fill_spread_points.
  draw_levels(figure, g_check_points[g_check_point_count - 1].level,
              result.route_mound_depth[section]);
  draw_centre_line_mark(figure);
  return 0;
}
