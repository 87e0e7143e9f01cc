/*
 * Scales and draws the case's surcharge on the band section drawing.
 * compute_surcharge_drawing_scale must run before write_surcharge_blocks, which reads the scale it
 * sets. Each segment maps through band_section_mapping, and its load stands h units toward smaller
 * paper x (higher levels). LabelGroup gathers consecutive segments, and one label is written when
 * the intensity changes.
 */
#include "diagrams/surcharge_blocks.h"

#include <algorithm>
#include <cstdio>

#include "diagrams/drawing_kit.h"
#include "loads/surcharge_segments.h"
#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/surcharge_zone_flags.h"

namespace {

constexpr double LARGEST_LOAD_HEIGHT = 200.0;
constexpr int ARROW_STEP = 80;
constexpr int NO_GROUP_X = 9999;

struct PaperPoint {
  int x, y;
};

PaperPoint paper_point(const SectionMapping& mapping, double x, double level) {
  return {mapped_paper_x(mapping, level), mapped_paper_y(mapping, x)};
}

// Segments drawn since the last label: the smallest paper x of their load
// tops and the paper y where the first of them starts.
struct LabelGroup {
  // The starting value gives way to the first real paper x in std::min.
  int smallest_x = NO_GROUP_X;
  int first_y = 0;
  bool open = false;

  void add(PaperPoint a, int top_a, int top_b) {
    // Only the first segment of a group sets first_y.
    if (!open) first_y = a.y;
    open = true;
    smallest_x = std::min({smallest_x, top_a, top_b});
  }
};

void write_surcharge_label(DrawingPage* page, const LabelGroup& group, int end_y, double q) {
  const int c = g_char_size[1];
  char text[64];
  std::snprintf(text, sizeof text,
                g_seismic_case == CONDITION_SEISMIC ? "ω'=%7.3fkN/m\\U2" : "ω =%7.3fkN/m\\U2", q);
  // The label stands 0.2·c before the group's highest load top, 4·c past the middle of its span in
  // paper y.
  draw_text(page, group.smallest_x - truncated_paper_units(0.2 * c),
            (group.first_y + end_y) / 2 + (c / 2) * 8, c, c, 90, PEN_ORDINARY, text,
            SHORT_PEN_TEXT_FORM);
}

}  // namespace

int compute_surcharge_drawing_scale() {
  const int column = surcharge_case_column();
  double largest = -9999.0;
  for (int zone = 0; zone < SURCHARGE_ZONES; ++zone) {
    if (g_surcharge_zone_active[zone] == 0) continue;
    largest = std::max(largest, g_surcharge_zones.intensity[zone][column]);
  }
  // A largest intensity of 50 kN/m2 gives 4 units per kN/m2, so it stands 200 high.
  g_surcharge_drawing_scale = (largest > 0.0) ? LARGEST_LOAD_HEIGHT / largest : 0.0;
  return 0;
}

int write_surcharge_blocks(DrawingPage* page) {
  const SectionMapping mapping = band_section_mapping();
  const SurchargeSegments& segments = g_surcharge_segments;
  LabelGroup group;
  for (int i = 0; i < segments.count; ++i) {
    const double q = segments.q[i];
    const int h = truncated_paper_units(g_surcharge_drawing_scale * q);
    const PaperPoint a = paper_point(mapping, segments.x1[i], segments.y1[i]);
    const bool open = segments.x2[i] >= UNBOUNDED_SURCHARGE_END;
    // An open segment ends at g_ground_line_end and gets no closing edge B'-B.
    const PaperPoint b = open ? paper_point(mapping, g_ground_line_end[0], g_ground_line_end[1])
                              : paper_point(mapping, segments.x2[i], segments.y2[i]);
    const PaperPoint a_top{a.x - h, a.y};
    const PaperPoint b_top{b.x - h, b.y};
    draw_line(page, a.x, a.y, a_top.x, a_top.y, LINE_SOLID, PEN_ORDINARY);
    draw_line(page, a_top.x, a_top.y, b_top.x, b_top.y, LINE_SOLID, PEN_ORDINARY);
    if (!open) draw_line(page, b_top.x, b_top.y, b.x, b.y, LINE_SOLID, PEN_ORDINARY);
    write_load_arrow_row(a_top.x, b_top.x, a.y, b.y, h, ARROW_STEP, page);
    group.add(a, a_top.x, b_top.x);
    const double next_q = (i + 1 < segments.count) ? segments.q[i + 1] : 0.0;
    // The last segment is compared with 0. A segment with q of 0 never closes a group, so it joins
    // the following run.
    if (q != 0.0 && q != next_q) {
      write_surcharge_label(page, group, b.y, q);
      group = LabelGroup{};
    }
  }
  return 0;
}

int write_load_arrow_row(int x1, int x2, int y1, int y2, int length, int step,
                         DrawingPage* page) {
  const int c = g_char_size[1];
  // A step of 0 or less returns without drawing.
  if (step <= 0) return 0;
  // Loads run toward smaller paper y: y1 1000, y2 700, step 80 gives loads at 920, 840 and 760;
  // when y1 is not above y2 no load is drawn.
  for (int y = y1 - step; y >= y2 + step / 2; y -= step) {
    // Only reached when the ends lie apart along paper y.
    const double slope = static_cast<double>(x2 - x1) / (y2 - y1);
    // The load starts on the top line at m and reaches toward larger paper x by length.
    const int m = x1 + truncated_paper_units((y - y1) * slope);
    if (length > c / 2) {
      draw_arrow(page, m, y, m + length, y, c / 2, c / 4, ARROW);
    } else {
      draw_line(page, m, y, m + length, y, LINE_SOLID, PEN_ORDINARY);
    }
  }
  return 0;
}
