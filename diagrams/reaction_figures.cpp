/*
 * Draws the two kinds of reaction figure on the upright ground-reaction page: the base reaction
 * under the wall and a reaction spread onto a lower line. Both draw a closed outline whose
 * pressure side lies at larger paper y than the reaction line, a row of load arrows between the
 * two, and a level label at LEVEL_LABEL_END. The base figure then adds the width, resultant,
 * eccentricity and inclination, all from one BearingResult. The layer figure joins its line ends
 * to two given points of the line above and places its width dimension by the room left below.
 */
#include "diagrams/reaction_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "diagrams/drawing_kit.h"
#include "diagrams/ground_reaction_diagram.h"
#include "diagrams/reaction_page.h"
#include "diagrams/section_mapping.h"
#include "loads/spread_angles.h"
#include "model/design_model.h"
#include "run/bearing_result.h"

namespace {

constexpr double PI = 3.141592653589793;
// Values of BearingResult::reaction_case read here: case 2 and case 3 move the eccentricity row;
// every case from 3 up swaps p1 and p2; case 4 measures the resultant from the back end; cases 0
// and 1 put the e label after the resultant.
constexpr int UNIFORM = 2;
constexpr int FIRST_REVERSED_CASE = 3;
constexpr int REVERSED_TRIANGLE = 4;
// The level labels stand between this paper x less 5·ch and it.
constexpr int LEVEL_LABEL_END = 3800;

// Metres to paper units, truncated toward zero; at a drawing scale of 200, 2.5 m gives 500.
int paper_length(double metres) { return truncated_paper_units(metres * g_drawing_scale); }
int pressure_length(double pressure) {
  return truncated_paper_units(pressure * g_reaction_pressure_scale);
}

void line(DrawingPage* page, int x1, int y1, int x2, int y2, int pen = PEN_ORDINARY) {
  draw_line(page, x1, y1, x2, y2, LINE_SOLID, pen);
}

// The outline of a reaction: its line from (x, y) to (xr, y) and its
// pressure line from (x, pa) to (xr, pb).
void draw_reaction_outline(DrawingPage* page, int x, int y, int xr, int pa, int pb) {
  line(page, x, y, x, pa);
  line(page, x, pa, xr, pb);
  line(page, xr, pb, xr, y);
  line(page, xr, y, x, y);
}

// The level of a reaction line at the right of the page.
void draw_level_label(DrawingPage* page, int y, double level) {
  const int ch = g_reaction_char_size;
  // At ch 70 the leader runs from 3450 to 3800 and the text starts at 3485, 21 above the leader.
  const int start = LEVEL_LABEL_END - truncated_paper_units(5.0 * ch);
  line(page, start, y, LEVEL_LABEL_END, y);
  draw_reaction_text(page, start + ch / 2, y - (3 * ch) / 10, TEXT_LEVEL,
                     formatted_text("%+8.3lf", level));
}

double wall_base_level() { return g_check_points[g_base_check_point].level; }

// ---- Base reaction -----------------------------------------------------------

void draw_base_width(DrawingPage* page, int x, int xb, int y, double width) {
  const int ch = g_reaction_char_size;
  // The dimension stands 6·ch above the line, and the extension lines rise 7·ch, one ch past it.
  const int row = y - 6 * ch;
  draw_reaction_dimension(page, x, row, xb, row);
  const std::string text = formatted_text("%6.3f m", width);
  // The text starts size·ch/4 left of the midpoint: "12.345 m" is 8 bytes, so at ch 70 it starts
  // 140 units left.
  draw_reaction_text(page, (x + xb) / 2 - (static_cast<int>(text.size()) * ch) / 4,
                     row - (3 * ch) / 10, TEXT_LEVEL, text);
  line(page, x, y, x, y - 7 * ch);
  line(page, xb, y, xb, y - 7 * ch);
}

// The resultant at paper x `xd`: its mark and x measured from the front end
// of the reaction, or x' from its back end for a reversed triangle.
void draw_resultant(DrawingPage* page, int x, int xb, int y, int xd, const BearingResult& r) {
  const int ch = g_reaction_char_size;
  // For case 4 the dimension runs to the back end xb and shows x'; otherwise it runs to the front
  // end x and shows x.
  const bool from_back = r.reaction_case == REVERSED_TRIANGLE;
  line(page, xd, y, xd, y - 5 * ch);
  const int other_end = from_back ? xb : x;
  const int row = y - 4 * ch;
  draw_reaction_dimension(page, xd, row, other_end, row);
  const std::string text = from_back ? formatted_text("x'=%6.3fm", r.reversed_distance)
                                     : formatted_text("x=%6.3fm", r.resultant_distance);
  draw_reaction_text(page, (xd + other_end) / 2 - (static_cast<int>(text.size()) * ch) / 4,
                     row - (3 * ch) / 10, TEXT_LEVEL, text);
}

// The eccentricity between the resultant and the base centre `xe`: a
// dimension, or a plain fine line when the two lie 1.5·ch or closer.
void draw_eccentricity(DrawingPage* page, int y, int xd, int xe, const BearingResult& r) {
  const int ch = g_reaction_char_size;
  line(page, xe, y, xe, y - 5 * ch);
  // Cases 2 and 3 put this row at y - 4.5·ch (315 above the line at ch 70) rather than on the
  // resultant's row at y - 4·ch.
  const bool low_row = r.reaction_case == UNIFORM || r.reaction_case == FIRST_REVERSED_CASE;
  const int row = low_row ? y - 5 * ch + ch / 2 : y - 4 * ch;
  // At ch 70, ends 105 units apart or closer get a fine plain line in place of a dimension.
  if (std::abs(xe - xd) <= 1.5 * ch)
    line(page, xe, row, xd, row, PEN_FINE);
  else
    draw_reaction_dimension(page, xe, row, xd, row);
  const std::string text = formatted_text("e=%6.3fm", r.eccentricity);
  // Cases 0 and 1 start the text ch/2 after the resultant; others end it before: "e= 0.123m" is 9
  // bytes, so at ch 70 it starts 350 left of xd.
  const int text_x = r.reaction_case <= 1
                         ? xd + ch / 2
                         : xd - ((static_cast<int>(text.size()) + 1) * ch) / 2;
  draw_reaction_text(page, text_x, row - (3 * ch) / 10, TEXT_LEVEL, text);
}

// The load's inclination θ at the resultant: the arrow, the arc when θ is
// not 0, and the value.
void draw_inclination(DrawingPage* page, int y, int xd, const BearingResult& r) {
  const int ch = g_reaction_char_size;
  const double theta = r.inclination * PI / 180.0;
  // The tail stands 3·ch above the line, moved along x by tan θ · 3·ch, so the arrow meets the
  // resultant at the load's angle; θ = 10° at ch 70 moves it 37.
  draw_arrow(page, xd + truncated_paper_units(std::tan(theta) * (3.0 * ch)), y - 3 * ch, xd, y,
             ch / 2, ch / 4, ARROW);
  const int arc_x = xd + truncated_paper_units(std::sin(theta) * (2.0 * ch));
  const int arc_y = y - truncated_paper_units(std::cos(theta) * (2.0 * ch));
  // At θ = 0 the point (arc_x, arc_y) equals (xd, y - 2·ch), so the arc is drawn only for |θ|
  // above 0.0001.
  if (std::fabs(r.inclination) > 0.0001) draw_arc(page, arc_x, arc_y, xd, y, xd, y - 2 * ch, PEN_ORDINARY);
  draw_reaction_text(page, arc_x + ch / 2, arc_y + ch / 2, TEXT_LEVEL,
                     formatted_text("θ=%4.1f°", r.inclination));
}

}  // namespace

PaperPoint write_base_reaction_figure(DrawingPage* page, PaperPoint left,
                                      const BearingResult& r) {
  const int ch = g_reaction_char_size;
  const int x = left.x, y = left.y;
  const bool reversed = r.reaction_case >= FIRST_REVERSED_CASE;
  // Negative intensities are drawn as 0, and the outline side falls back onto the line.
  const double front = std::max(reversed ? r.p2 : r.p1, 0.0);
  const double back = std::max(reversed ? r.p1 : r.p2, 0.0);
  const int xb = x + paper_length(r.reaction_width);
  const int pa = y + pressure_length(front);
  const int pb = y + pressure_length(back);
  draw_reaction_outline(page, x, y, xb, pa, pb);
  // Intensities of 0.0001 or less are left unlabelled; the front label stands ch/2 before x, the
  // back one 1.5·ch after xb.
  if (front > 0.0001)
    draw_reaction_text(page, x - ch / 2, pa - ch / 10, TEXT_UPRIGHT,
                       formatted_text("%1.3f kN/m\\U2", front));
  if (back > 0.0001)
    draw_reaction_text(page, xb + (3 * ch) / 2, pb - ch / 10, TEXT_UPRIGHT,
                       formatted_text("%1.3f kN/m\\U2", back));
  draw_base_width(page, x, xb, y, r.reaction_width);
  write_distributed_arrows(x, xb, y, pa, pb, REACTION_ARROW_STEP, page);
  draw_level_label(page, y, wall_base_level());

  const bool from_back = r.reaction_case == REVERSED_TRIANGLE;
  // xd is the resultant's paper x, from the end its distance is measured from.
  const int xd = from_back ? xb - paper_length(r.reversed_distance)
                           : x + paper_length(r.resultant_distance);
  draw_resultant(page, x, xb, y, xd, r);
  // The base centre, from the same end as the resultant.
  const int xe = from_back ? xb - paper_length(std::fabs(r.eccentricity) + r.reversed_distance)
                           : x + paper_length(r.resultant_distance + r.eccentricity);
  draw_eccentricity(page, y, xd, xe, r);
  if (!uniform_spreads_at_thirty(&r)) draw_inclination(page, y, xd, r);
  // The right end at the reaction line's paper y.
  return {xb, y};
}

// ---- Layer reaction ----------------------------------------------------------

namespace {

// The width of a layer reaction below its pressure line: in the room above
// the next reaction line two rows down, or closer, or halfway between.
void draw_layer_width(DrawingPage* page, int x, int xr, int y, int pa, int pb,
                      const LayerReaction& layer, const BearingResult& r) {
  const int ch = g_reaction_char_size;
  const bool reversed = r.reaction_case >= FIRST_REVERSED_CASE;
  // The dimension is placed from the front pressure end, or from the back one for reversed cases.
  const int reference = reversed ? pb : pa;
  const int two_and_a_half = reference + truncated_paper_units(2.5 * ch);
  // Without a line below, limit is 10 past reference + 2.5·ch, which always takes the first
  // placement.
  const int limit = layer.thickness_below < 0 ? two_and_a_half + 10
                                              : y + paper_length(layer.thickness_below);
  const int room = limit - reference;
  const std::string text = formatted_text("%6.3f m", layer.width);
  const int length = static_cast<int>(text.size());
  const int centred_x = (x + xr) / 2 - (length * ch) / 4;
  // At ch 70 with reference 1000: limit 1200 puts the row at 1140; limit 1150 leaves room 150, at
  // least 112, so the row is at 1084; limit 1100 leaves 100, so the row is at 1050 with the text
  // beside the outline.
  if (limit > two_and_a_half) {
    const int row = reference + 2 * ch;
    draw_reaction_dimension(page, x, row, xr, row);
    draw_reaction_text(page, centred_x, row - (3 * ch) / 10, TEXT_LEVEL, text);
    line(page, x, pa + ch / 2, x, row + ch / 2);
    line(page, xr, pb + ch / 2, xr, row + ch / 2);
  } else if (room >= truncated_paper_units(1.6 * ch)) {
    const int row = reference + truncated_paper_units(1.2 * ch);
    draw_reaction_dimension(page, x, row, xr, row);
    draw_reaction_text(page, centred_x, row - ch / 10, TEXT_LEVEL, text);
    line(page, x, pa + (2 * ch) / 10, x, row + truncated_paper_units(0.2 * ch));
    line(page, xr, pb + (2 * ch) / 10, xr, row + truncated_paper_units(0.2 * ch));
  } else {
    const int row = (reference + limit) / 2;
    draw_reaction_dimension(page, x, row, xr, row);
    // Beside the outline: ch inside the front end for reversed cases, else ending ch before the
    // back end.
    const int text_x = reversed ? x + ch : xr - (length * ch) / 2 - ch;
    draw_reaction_text(page, text_x, row - (2 * ch) / 10, TEXT_LEVEL, text);
    line(page, x, pa + (2 * ch) / 10, x, limit - (2 * ch) / 10);
    line(page, xr, pb + (2 * ch) / 10, xr, limit - (2 * ch) / 10);
  }
}

}  // namespace

PaperPoint write_layer_reaction_figure(DrawingPage* page, PaperPoint left,
                                       const LayerReaction& layer, PaperPoint above_front,
                                       PaperPoint above_back, const BearingResult& r) {
  const int ch = g_reaction_char_size;
  const int x = left.x, y = left.y;
  const int xr = x + paper_length(layer.width);
  const int pa = y + pressure_length(layer.front_pressure);
  const int pb = y + pressure_length(layer.back_pressure);
  draw_reaction_outline(page, x, y, xr, pa, pb);
  // The spread lines from this line's ends up to the ends of the line above.
  line(page, x, y, above_front.x, above_front.y);
  line(page, xr, y, above_back.x, above_back.y);

  const int label_gap = truncated_paper_units(1.5 * ch);
  // The labels stay outside both the outline and the spread lines, at least 1.5·ch beyond the
  // upper ends.
  draw_reaction_text(page, std::min(x, above_front.x - label_gap) - ch / 2, pa - ch / 10,
                     TEXT_UPRIGHT, formatted_text("%1.3f kN/m\\U2", layer.front_pressure));
  draw_reaction_text(page, std::max(xr, above_back.x + label_gap) + ch / 2 + ch, pb - ch / 10,
                     TEXT_UPRIGHT, formatted_text("%1.3f kN/m\\U2", layer.back_pressure));
  draw_layer_width(page, x, xr, y, pa, pb, layer, r);
  write_distributed_arrows(x, xr, y, pa, pb, REACTION_ARROW_STEP, page);
  // The layer's level is its depth below the wall base level.
  draw_level_label(page, y, wall_base_level() - layer.depth);
  return {xr, y};
}
