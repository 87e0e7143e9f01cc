/*
 * Writes a case's ground-reaction diagram as a page list followed by one drawing page per
 * surcharge variant and design section. write_variant_pages gives a page to each section whose
 * ground type lies from GROUND_SAND to GROUND_SCP, or one NO_DESIGN_SECTION page when there are no
 * sections. Each page sets g_reaction_char_size and draws its frame and title.
 * compute_ground_reaction_scales then sets g_drawing_scale and g_reaction_pressure_scale, which
 * the figure writers read afterwards. draw_section_figures also sets g_front_spread_tangent and
 * chooses the one-layer, two-layer or rubble-mound spread figure.
 */
#include "diagrams/ground_reaction_diagram.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "diagrams/drawing_kit.h"
#include "diagrams/mound_spread_figure.h"
#include "diagrams/reaction_figures.h"
#include "diagrams/reaction_page.h"
#include "diagrams/section_mapping.h"
#include "loads/bearing_pass.h"
#include "loads/section_letter.h"
#include "loads/spread_angles.h"
#include "loads/step_page_list.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"

// Index of the last check point; it is -1 when there are none, which stops the diagram before any
// output.
int g_base_check_point;
double g_reaction_pressure_scale;
double g_front_spread_tangent;

namespace {

// A reaction_case at or above this value makes layer_reaction exchange p1 and p2.
constexpr int FIRST_REVERSED_CASE = 3;
// The wall base line of the figures (paper y).
constexpr int BASE_LINE_Y = 1800;

// The left origin of the figures: 1.5·ch + 300.
int figure_left() { return truncated_paper_units(1.5 * g_reaction_char_size) + 300; }

// ---- Frame and title ---------------------------------------------------------

std::string page_title(int section, int variant) {
  // Only a design-section page puts the section letter in its title.
  const bool with_sections = section != NO_DESIGN_SECTION;
  // Variant 1 is the one with the wall surcharge. Variant 0 says the surcharge is left out only
  // when variant 1 also exists; otherwise it gets the plain title.
  if (variant == 1)
    return with_sections
               ? formatted_text("《 地盤反力図 》〈 %s断面 〉壁体上の上載荷重を考慮した場合",
                                section_letter(section))
               : "《 地盤反力図 》 壁体上の上載荷重を考慮した場合";
  if (wall_surcharge_variant_exists())
    return with_sections
               ? formatted_text("《 地盤反力図 》〈 %s断面 〉壁体上の上載荷重を考慮しない場合",
                                section_letter(section))
               : "《 地盤反力図 》 壁体上の上載荷重を考慮しない場合";
  return with_sections ? formatted_text("《 地盤反力図 》〈 %s断面 〉", section_letter(section))
                       : "《 地盤反力図 》";
}

}  // namespace

void write_ground_reaction_frame(int section, DrawingPage* page, int variant) {
  draw_line(page, 100, 300, 4000, 300, LINE_SOLID, PEN_FRAME);
  draw_line(page, 4000, 300, 4000, 6200, LINE_SOLID, PEN_FRAME);
  draw_line(page, 4000, 6200, 100, 6200, LINE_SOLID, PEN_FRAME);
  draw_line(page, 100, 6200, 100, 300, LINE_SOLID, PEN_FRAME);
  draw_line(page, 100, 600, 4000, 600, LINE_SOLID, PEN_FRAME);
  draw_text(page, 200, 510, 120, 120, TEXT_LEVEL, PEN_ORDINARY, page_title(section, variant).c_str(),
            SHORT_PEN_TEXT_FORM);
}

// ---- Scales ----------------------------------------------------------------------

namespace {

// The smallest of terms numerator / divisor, leaving out a term whose
// divisor is not positive (a width, depth or reaction of 0 has no scale).
class SmallestQuotient {
 public:
  // Keeps the running minimum, and the negated test also turns away a NaN divisor. Example:
  // offer(3000, 20) gives 150, then offer(5100, 30) gives 170, so 150 stays.
  void offer(double numerator, double divisor) {
    if (!(divisor > 0.0)) return;
    const double quotient = numerator / divisor;
    if (!found_ || quotient < value_) value_ = quotient;
    found_ = true;
  }
  // The minimum when there is one and it is finite and positive, else 0.
  double usable_value() const {
    // A negative, zero or infinite minimum, or no accepted term at all, gives 0, which callers
    // read as no scale.
    return found_ && std::isfinite(value_) && value_ > 0.0 ? value_ : 0.0;
  }

 private:
  bool found_ = false;
  double value_ = 0.0;
};

struct FigureSize {
  double width;  // W (m)
  double depth;  // H (m)
};

// Without design sections the figure is square, its side the larger of the reaction width and the
// base width. Two-layer grounds use the second-layer width over ds[0] + dn[0]. Clay uses the
// second-layer width over dn[0], and every other type the spread width over ds[0].
FigureSize figure_size(int j, const BearingResult& r) {
  if (j == NO_DESIGN_SECTION) {
    const double w = r.reaction_width > r.base_width ? r.reaction_width : r.base_width;
    return {w, w};
  }
  const GroundSection& g = g_ground_sections[j];
  switch (g.ground_type) {
    case GROUND_SAND_OVER_CLAY:
    case GROUND_SAND_OVER_SCP:
      return {r.layer2_width[j], g.ds[0] + g.dn[0]};
    case GROUND_CLAY:
      return {r.layer2_width[j], g.dn[0]};
    default:
      return {r.spread_width[j], g.ds[0]};
  }
}

// ps: the base reaction p1 and the first reaction below it take 80 % of the
// depth drawn above them, the lowest one 80 % of what is left of 4700.
double pressure_scale(int j, const BearingResult& r, double s) {
  // Example for sand: s 100, ds[0] 10 m, p1 200 and spread_p1 150 give 800/200 = 4 and 2960/150 =
  // 19.73, so ps is 4 units per kN/m2. Without sections, p1 alone is drawn 500 units long.
  SmallestQuotient ps;
  if (j == NO_DESIGN_SECTION) {
    ps.offer(500.0, r.p1);
    return ps.usable_value();
  }
  const GroundSection& g = g_ground_sections[j];
  const double ds1 = g.ds[0], dn1 = g.dn[0];
  switch (g.ground_type) {
    case GROUND_SAND_OVER_CLAY:
    case GROUND_SAND_OVER_SCP:
      ps.offer(std::trunc(s * ds1 * 0.8), r.p1);
      ps.offer(std::trunc(s * dn1 * 0.8), r.spread_p1[j]);
      ps.offer(std::trunc((4700 - s * (ds1 + dn1)) * 0.8), r.layer2_p1[j]);
      break;
    case GROUND_CLAY:
      ps.offer(std::trunc(s * dn1 * 0.8), r.p1);
      ps.offer(std::trunc((4700 - s * dn1) * 0.8), r.layer2_p1[j]);
      break;
    default:
      ps.offer(std::trunc(s * ds1 * 0.8), r.p1);
      ps.offer(std::trunc((4700 - s * ds1) * 0.8), r.spread_p1[j]);
      break;
  }
  return ps.usable_value();
}

}  // namespace

// With ch 50 the width term is 3000 units: over a 20 m width that is 150, and 5100 over a 30 m
// depth is 170, so g_drawing_scale is 150. The pressure scale is computed only from a positive
// drawing scale.
int compute_ground_reaction_scales(int section, const BearingResult& result) {
  const FigureSize size = figure_size(section, result);
  SmallestQuotient s;
  s.offer(3400 - truncated_paper_units(8.0 * g_reaction_char_size), size.width);
  s.offer(5100.0, size.depth);
  g_drawing_scale = s.usable_value();
  g_reaction_pressure_scale =
      g_drawing_scale > 0.0 ? pressure_scale(section, result, g_drawing_scale) : 0.0;
  return g_drawing_scale > 0.0 && g_reaction_pressure_scale > 0.0 ? 0 : -1;
}

// ---- Figures of a design section -------------------------------------------

namespace {

// A reaction at a lower line, front to back: the section's (p1, p2)
// exchanged for a reversed eccentricity.
LayerReaction layer_reaction(const BearingResult& r, double p1, double p2, double width,
                             double depth, double thickness_below) {
  const bool reversed = r.reaction_case >= FIRST_REVERSED_CASE;
  return {reversed ? p2 : p1, reversed ? p1 : p2, width, depth, thickness_below};
}


// Ground of one layer below the mound (sand, clay, SCP-improved ground): the
// base reaction and its spread to the mound bottom `depth` m below.
void draw_one_layer(DrawingPage* page, const BearingResult& r, double depth, double p1, double p2,
                    double width) {
  const double s = g_drawing_scale;
  const int x0 = figure_left();
  // The base starts t1 × depth × s right of figure_left, the spread's reach to the front. A
  // tangent of 1.0, a depth of 5 m and s 100 give 500 units. The layer figure receives both base
  // ends, the right one as returned by write_base_reaction_figure.
  const PaperPoint base_left{x0 + truncated_paper_units(g_front_spread_tangent * depth * s), BASE_LINE_Y};
  const PaperPoint base_right = write_base_reaction_figure(page, base_left, r);
  write_layer_reaction_figure(page, {x0, BASE_LINE_Y + truncated_paper_units(s * depth)},
                              layer_reaction(r, p1, p2, width, depth, NO_LAYER_BELOW), base_left,
                              base_right, r);
}

// Sand over a second layer: the base reaction, its spread to the mound
// bottom DS1 down and on to the second layer DN1 further down.
void draw_two_layers(DrawingPage* page, int j, const BearingResult& r) {
  const GroundSection& g = g_ground_sections[j];
  const double ds1 = g.ds[0], dn1 = g.dn[0];
  const double s = g_drawing_scale, t1 = g_front_spread_tangent;
  const int x0 = figure_left();
  // The base is shifted by the reach of both layers, (dn1 + ds1) × t1 × s, and the first spread by
  // dn1 × t1 × s. The lowest and widest figure therefore starts at figure_left.
  const PaperPoint base_left{x0 + truncated_paper_units((dn1 + ds1) * t1 * s), BASE_LINE_Y};
  const PaperPoint base_right = write_base_reaction_figure(page, base_left, r);
  const PaperPoint first_left{x0 + truncated_paper_units(dn1 * t1 * s),
                              BASE_LINE_Y + truncated_paper_units(s * ds1)};
  // The first spread gets dn1 as the thickness below it. Its left end and its returned right end
  // become the top edge of the second-layer figure, which is drawn ds1 + dn1 below the base line.
  const PaperPoint first_right = write_layer_reaction_figure(
      page, first_left, layer_reaction(r, r.spread_p1[j], r.spread_p2[j], r.spread_width[j], ds1, dn1),
      base_left, base_right, r);
  write_layer_reaction_figure(
      page, {x0, BASE_LINE_Y + truncated_paper_units((dn1 + ds1) * s)},
      layer_reaction(r, r.layer2_p1[j], r.layer2_p2[j], r.layer2_width[j], ds1 + dn1,
                     NO_LAYER_BELOW),
      first_left, first_right, r);
}

void draw_mound_spread(DrawingPage* page, int j, int variant, const BearingResult& r) {
  // The geometry call fills the point arrays and replaces g_drawing_scale. When it fails (p1 over
  // mound depth is not finite and positive), the page keeps only its frame and title.
  if (compute_mound_spread_geometry(j, r) == 0) write_mound_spread_figure(page, j, variant, r);
}

void draw_section_figures(DrawingPage* page, int j, int variant, const BearingResult& r,
                          bool scaled) {
  const GroundSection& g = g_ground_sections[j];
  // Set before any figure, because draw_one_layer and draw_two_layers read it from the global.
  g_front_spread_tangent = front_spread_tangent(spread_angles(&r));
  const bool equivalent = r.equivalent_route[j] == 1;
  // Two-layer grounds take the scaled figure whatever the route. The rubble-mound figure has its
  // own scale, so it is drawn even when scaled is false. A type not listed here draws nothing.
  switch (g.ground_type) {
    case GROUND_SAND:
    case GROUND_SCP:
      if (equivalent)
        draw_mound_spread(page, j, variant, r);
      else if (scaled)
        draw_one_layer(page, r, g.ds[0], r.spread_p1[j], r.spread_p2[j], r.spread_width[j]);
      break;
    case GROUND_SAND_OVER_CLAY:
    case GROUND_SAND_OVER_SCP:
      if (scaled) draw_two_layers(page, j, r);
      break;
    case GROUND_CLAY:
      if (equivalent)
        draw_mound_spread(page, j, variant, r);
      else if (scaled)
        draw_one_layer(page, r, g.dn[0], r.layer2_p1[j], r.layer2_p2[j], r.layer2_width[j]);
      break;
  }
}

// ---- Pages -------------------------------------------------------------------

void write_page(std::FILE* list, int j, int variant, const BearingResult& r) {
  char name[PAGE_NAME_SIZE];
  // Example: case 2 gives M_JZM201.PZK for the section-less page of variant 1, and M_JZM2B0.PZK
  // for section 1 of variant 0.
  if (j == NO_DESIGN_SECTION)
    std::snprintf(name, sizeof name, "M_JZM%1d0%1d.PZK", case_number(), variant);
  else
    std::snprintf(name, sizeof name, "M_JZM%1d%c%1d.PZK", case_number(), 'A' + j, variant);
  write_drawing_entry(list, true, name);
  DrawingPage page;
  begin_drawing_page(&page, name, PORTRAIT_SHEET);
  // Set before the frame and the scales, because figure_left and the width term of
  // compute_ground_reaction_scales both read it.
  g_reaction_char_size = REACTION_CHAR_SIZE;
  write_ground_reaction_frame(j, &page, variant);
  const bool scaled = compute_ground_reaction_scales(j, r) == 0;
  if (j == NO_DESIGN_SECTION) {
    if (scaled) write_base_reaction_figure(&page, {figure_left(), BASE_LINE_Y}, r);
  } else {
    draw_section_figures(&page, j, variant, r, scaled);
  }
  finish_drawing_page(&page);
}

void write_variant_pages(std::FILE* list, int variant, const BearingResult& r) {
  if (g_ground_section_count < 1) {
    write_page(list, NO_DESIGN_SECTION, variant, r);
    return;
  }
  for (int j = 0; j < g_ground_section_count; ++j) {
    const int type = g_ground_sections[j].ground_type;
    if (type >= GROUND_SAND && type <= GROUND_SCP) write_page(list, j, variant, r);
  }
}

}  // namespace

int write_ground_reaction_diagram(BearingResult* bearing_pair) {
  // Set before anything else. With no check points it is -1, and the function returns before the
  // list is opened.
  g_base_check_point = g_check_point_count - 1;
  if (g_base_check_point < 0) return -1;
  char name[PAGE_NAME_SIZE];
  std::snprintf(name, sizeof name, "GVR%1d9JZM.PDT", case_number());
  std::FILE* list =
      open_step_page_list(name, "地盤反力図　　　 %s", "地盤反力図　　　　[引波時 %s]");
  const int variants = wall_surcharge_variant_exists() ? 2 : 1;
  for (int variant = 0; variant < variants; ++variant)
    write_variant_pages(list, variant, bearing_pair[variant]);
  write_list_end(list);
  std::fclose(list);
  return 0;
}
