#include <cmath>
#include <cstdio>
#include <cstring>

#include "diagrams/drawing_kit.h"
#include "diagrams/force_summary_diagram.h"
#include "model/design_model.h"
#include "run/case_globals.h"

// The other external forces of the case on the external-force summary:
// each component as an arrow from its point of application, the largest
// component of the case 200 units long, with its value and the force's name
// beside it. Fixed sizes: texts 50, arrow heads 50 by 30.

namespace {

constexpr double LONGEST_ARROW = 200.0;
constexpr double LEAST_COMPONENT = 0.001;
constexpr int TEXT_SIZE = 50;
constexpr int HEAD_LENGTH = 50;
constexpr int HEAD_HALF_WIDTH = 30;

void write_force_text(DrawingPage* page, int x, int y, const char* text) {
  draw_text(page, x, y, TEXT_SIZE, TEXT_SIZE, 90, PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);
}

void write_force_value(DrawingPage* page, int x, int y, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%7.3f kN/m", std::fabs(value));
  write_force_text(page, x, y, text);
}

// H along paper y (toward larger y for a positive force), its value and
// name after the arrow's start for a negative force, else beside its end.
void write_horizontal_force(DrawingPage* page, const OtherForceItem& force, int px, int py,
                            double f) {
  const double h = force.horizontal;
  draw_arrow(page, px, py, px, py + truncated_paper_units(f * h), HEAD_LENGTH, HEAD_HALF_WIDTH,
             ARROW);
  write_force_value(page, px, (h < 0) ? py - 25 : py + 300, h);
  const int name_length = static_cast<int>(std::strlen(force.name));
  const int name_y = (h < 0) ? py - 25 : py + 25 * (name_length + 1);
  write_force_text(page, px - truncated_paper_units(TEXT_SIZE * 1.2), name_y, force.name);
}

// V along paper x (toward larger x, downward on the section, for a
// positive force), its value and name beyond the arrow's end.
void write_vertical_force(DrawingPage* page, const OtherForceItem& force, int px, int py,
                          double f) {
  const double v = force.vertical;
  const int ax = px + truncated_paper_units(f * v);
  draw_arrow(page, px, py, ax, py, HEAD_LENGTH, HEAD_HALF_WIDTH, ARROW);
  const int lx = (v < 0) ? ax - 10 : ax + 60;
  write_force_value(page, lx, py + 137, v);
  write_force_text(page, (v < 0) ? lx - 60 : lx + 60, py + 137, force.name);
}

}  // namespace

int write_other_force_arrows(DrawingPage* page) {
  const int slot = other_force_slot();
  const int count = (g_other_force_counts[slot] < MAX_OTHER_FORCES) ? g_other_force_counts[slot]
                                                                    : MAX_OTHER_FORCES;
  double largest = 0.0;
  for (int m = 0; m < count; ++m) {
    const OtherForceItem& force = g_other_force_items[m][slot];
    if (std::fabs(force.horizontal) > largest) largest = std::fabs(force.horizontal);
    if (std::fabs(force.vertical) > largest) largest = std::fabs(force.vertical);
  }
  const double f = (largest > 0.0) ? LONGEST_ARROW / largest : 0.0;
  const SectionMapping mapping = band_section_mapping();
  for (int m = 0; m < count; ++m) {
    const OtherForceItem& force = g_other_force_items[m][slot];
    const int px = mapped_paper_x(mapping, force.y);
    const int py = mapped_paper_y(mapping, force.x);
    if (std::fabs(force.horizontal) >= LEAST_COMPONENT) write_horizontal_force(page, force, px, py, f);
    if (std::fabs(force.vertical) >= LEAST_COMPONENT) write_vertical_force(page, force, px, py, f);
  }
  return 0;
}
