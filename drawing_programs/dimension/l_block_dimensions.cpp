#include <cmath>
#include <cstdio>
#include <cstring>

#include "drawing_programs/dimension/dimension_chain.h"
#include "drawing_programs/dimension/l_block_drawing.h"
#include "drawing_programs/dimension/l_block_views.h"
#include "drawing_programs/dimension/view_frames.h"
#include "drawing_programs/dimension/view_points.h"

namespace {

const ChainRowStyle& rows = L_BLOCK_CHAIN_ROWS;

int t() { return g_text_size; }

void write_horizontal(DrawingPage* page, const ChainRow& row, int start, const DimensionChain& chain,
                      int step) {
  write_chain_on_row(page, row, start, chain, step, write_horizontal_arrow_dimension_chain);
}

// A vertical chain starts at the view's origin and runs up.
void write_vertical(DrawingPage* page, const ChainRow& row, const ViewFrame& v,
                    const DimensionChain& chain, int step) {
  write_chain_on_row(page, row, v.origin_y, chain, step, write_vertical_arrow_dimension_chain);
}

// The spacing before buttress i in the chains: a block with exactly one
// buttress, and every inclined-front-wall block, takes the first spacing
// centred, (L - tb)·0.5; the outline of the other codes keeps the stored one.
double chain_spacing(const LBlockDimensions& d, int i) {
  const bool centred = d.code == L_BLOCK_INCLINED_FRONT_WALL || d.n == 1;
  return i == 0 && centred ? centred_first_spacing(d) : d.a[i];
}

// D1: per buttress the clear distance less its haunches, the haunch, the
// buttress and the haunch; then the first end distance again for the far
// end.
DimensionChain buttress_haunch_chain(const LBlockDimensions& d) {
  DimensionChain chain;
  for (int i = 0; i < d.n; ++i) {
    chain.add(i == 0 ? chain_spacing(d, i) - d.h : chain_spacing(d, i) - 2 * d.h);
    chain.add(d.h);
    chain.add(d.tb);
    chain.add(d.h);
  }
  chain.add(chain_spacing(d, 0) - d.h);
  return chain;
}

// D2: per buttress the clear distance and the buttress; then the first end
// distance again.
DimensionChain buttress_chain(const LBlockDimensions& d) {
  DimensionChain chain;
  for (int i = 0; i < d.n; ++i) {
    chain.add(chain_spacing(d, i));
    chain.add(d.tb);
  }
  chain.add(chain_spacing(d, 0));
  return chain;
}

// The side view's chains; D1 and D2 given.
void write_side_dimensions(const LBlockDimensions& d, const DimensionChain& d1,
                           const DimensionChain& d2, const DimensionChain& d4, DrawingPage* page) {
  const ViewFrame& v = g_side_view;
  write_view_title(page, v, 5 * t(), SIDE_VIEW_TITLE);
  write_horizontal(page, bottom_row(v, rows), v.origin_x, d1, ALTERNATE_SIDES);
  write_horizontal(page, top_row(v, rows), v.origin_x, d2, ALTERNATE_SIDES);
  write_horizontal(page, second_top_row(v, rows), v.origin_x, chain_of({d.L}), ONE_SIDE);
  write_vertical(page, right_row(v, rows), v, d4, ALTERNATE_SIDES);
  write_vertical(page, second_right_row(v, rows), v, chain_of({d.H}), ALTERNATE_SIDES);
}

// ---- The square thickness of an inclined front wall -------------------------------

constexpr double PI = 3.141592653589793;
constexpr int SQUARE_HEAD_LENGTH = 35;
constexpr int SQUARE_HEAD_HALF_WIDTH = 20;

int label_width(const char* label) {
  return static_cast<int>(static_cast<double>(std::strlen(label)) * t() * 0.5);
}

// The thickness tw measured square to the inclined face from the face's
// middle, and beyond it the haunch h, each labelled at the face's slope.
void write_square_thickness(int slot, const LBlockDimensions& d, DrawingPage* page) {
  const ViewFrame& v = g_section_view;
  const double theta = std::atan2(d.bv, d.H - d.hr);
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  const double beside = 0.2 * t();
  const int angle = 360 - static_cast<int>(theta * 180 / PI);

  const double mx = (inclined_section_x(slot, 1) + inclined_section_x(slot, 2)) * 0.5;
  const double my = (inclined_section_y(slot, 1) + inclined_section_y(slot, 2)) * 0.5;
  const double ex = mx + d.tw * c;
  const double ey = my - d.tw * s;
  const PaperPoint mp = map_view_point(v, mx, my);
  const PaperPoint ep = map_view_point(v, ex, ey);
  draw_arrow(page, mp.x, mp.y, ep.x, ep.y, SQUARE_HEAD_LENGTH, SQUARE_HEAD_HALF_WIDTH,
             DIMENSION_LINE, SHORT_HEAD_ARROW_FORM);
  char label[32];
  std::snprintf(label, sizeof label, "%1.2f", d.tw);
  int w = label_width(label);
  draw_text(page, static_cast<int>((mp.x + ep.x) * 0.5 + s * beside - c * w * 0.5),
            static_cast<int>((mp.y + ep.y) * 0.5 - c * beside - s * w * 0.5), t(), t(), angle,
            PEN_ORDINARY, label, SHORT_PEN_TEXT_FORM);

  const PaperPoint fp = map_view_point(v, ex + d.h * c, ey - d.h * s);
  draw_line(page, ep.x, ep.y, fp.x, fp.y, LINE_SOLID, PEN_FINE);
  std::snprintf(label, sizeof label, "%1.2f", d.h);
  w = label_width(label);
  draw_arrow(page, fp.x + static_cast<int>(c * (w + 45)), fp.y + static_cast<int>(s * (w + 45)),
             fp.x, fp.y, SQUARE_HEAD_LENGTH, SQUARE_HEAD_HALF_WIDTH, ARROW, SHORT_HEAD_ARROW_FORM);
  draw_text(page, static_cast<int>(c * 40 + (fp.x + s * beside)),
            static_cast<int>(s * 40 + (fp.y - c * beside)), t(), t(), angle, PEN_ORDINARY, label,
            SHORT_PEN_TEXT_FORM);
}

// The entries from `from` to a corner that may be cut: corner - from alone
// when the cut point lies on the corner (within 0.0001), else cut - from
// and corner - cut.
void add_cut_corner(DimensionChain& chain, double corner, double cut, double from) {
  if (std::fabs(corner - cut) < 0.0001) {
    chain.add(corner - from);
  } else {
    chain.add(cut - from);
    chain.add(corner - cut);
  }
}

}  // namespace

int draw_l_block_dimensions(int slot, DrawingPage* page) {
  const LBlockDimensions d = l_block_dimensions(slot);
  const bool footing_chains = d.code < L_BLOCK_INCLINED_FRONT_WALL;

  const ViewFrame& section = g_section_view;
  write_view_title(page, section, 5 * t(), SECTION_VIEW_TITLE);
  DimensionChain s1;
  if (d.code == L_BLOCK_HORIZONTAL_FOOTING) {
    s1 = chain_of({d.f - d.hf, d.hf});
  } else if (d.code == 2) {
    s1 = chain_of({d.f, 0.0});
  } else {
    s1 = chain_of({0.0, 0.0});
  }
  for (double entry : {d.tw, d.h, d.B - d.tw - d.h}) s1.add(entry);
  write_horizontal(page, bottom_row(section, rows), section.origin_x, s1, ALTERNATE_SIDES);
  write_horizontal(page, top_row(section, rows), section.origin_x + paper_length(d.f),
                   chain_of({d.tw, d.h, d.bv - d.h, d.B - d.tw - d.bv}), ALTERNATE_SIDES);
  write_horizontal(page, second_top_row(section, rows), section.origin_x,
                   chain_of({d.f, d.tw, d.B - d.tw}), ONE_SIDE);
  write_vertical(page, right_row(section, rows), section,
                 chain_of({d.ts, d.h, d.hr - d.h, d.H - d.ts - d.hr}), ALTERNATE_SIDES);
  if (footing_chains)
    write_vertical(page, left_row(section, rows), section, chain_of({d.tf, d.hf}), ALTERNATE_SIDES);

  write_side_dimensions(d, buttress_haunch_chain(d), buttress_chain(d),
                        chain_of({d.ts, d.h, d.H - d.ts - d.h}), page);

  const ViewFrame& plan = g_plan_view;
  write_view_title(page, plan, 6 * t(), PLAN_VIEW_TITLE);
  if (footing_chains)
    write_horizontal(page, bottom_row(plan, rows), plan.origin_x, chain_of({d.f, d.B}), ONE_SIDE);
  if (d.code == L_BLOCK_NO_FOOTING)
    write_horizontal(page, bottom_row(plan, rows), plan.origin_x, chain_of({d.B + d.f}), ONE_SIDE);
  else
    write_horizontal(page, second_bottom_row(plan, rows), plan.origin_x, chain_of({d.B + d.f}),
                     ALTERNATE_SIDES);
  write_vertical(page, right_row(plan, rows), plan, chain_of({d.L}), ONE_SIDE);
  return 0;
}

int draw_inclined_l_block_dimensions(int slot, DrawingPage* page) {
  const LBlockDimensions d = l_block_dimensions(slot);
  auto x = [slot](int k) { return inclined_section_x(slot, k); };
  auto y = [slot](int k) { return inclined_section_y(slot, k); };

  const ViewFrame& section = g_section_view;
  write_view_title(page, section, 5 * t(), SECTION_VIEW_TITLE);
  write_horizontal(page, bottom_row(section, rows), section.origin_x, chain_of({d.B}),
                   ALTERNATE_SIDES);
  DimensionChain s2 = chain_of({d.bv, x(3) - x(2), x(4) - x(3)});
  add_cut_corner(s2, x(5), x(15), x(4));
  write_horizontal(page, top_row(section, rows), section.origin_x, s2, ALTERNATE_SIDES);
  DimensionChain s3 = chain_of({d.ts, d.h});
  add_cut_corner(s3, y(5), y(16), y(6));
  write_vertical(page, right_row(section, rows), section, s3, ALTERNATE_SIDES);
  write_vertical(page, left_row(section, rows), section, chain_of({d.hr, d.H - d.hr}),
                 ALTERNATE_SIDES);
  write_square_thickness(slot, d, page);

  // Without buttresses the side chains hold L alone.
  const DimensionChain d1 = d.n == 0 ? chain_of({d.L}) : buttress_haunch_chain(d);
  const DimensionChain d2 = d.n == 0 ? chain_of({d.L}) : buttress_chain(d);
  write_side_dimensions(d, d1, d2, chain_of({d.ts, d.h, y(5) - y(6), y(3) - y(5), y(2) - y(3)}),
                        page);

  const ViewFrame& plan = g_plan_view;
  write_view_title(page, plan, 6 * t(), PLAN_VIEW_TITLE);
  write_horizontal(page, bottom_row(plan, rows), plan.origin_x, chain_of({d.bv, d.B - d.bv}),
                   ONE_SIDE);
  write_horizontal(page, second_bottom_row(plan, rows), plan.origin_x, chain_of({d.B}),
                   ALTERNATE_SIDES);
  write_vertical(page, right_row(plan, rows), plan, chain_of({d.L}), ONE_SIDE);
  return 0;
}
