/*
 * Draws one straight line when the label stayed at level_x. Otherwise it draws three: with y0 1000
 * and c 60, down to 1030, across to label_x by 1060, then on to end_y.
 */
#include "diagrams/level_leader.h"

void draw_level_leader(DrawingPage* page, int level_x, int label_x, int y0, int c, int end_y) {
  if (label_x == level_x) {
    draw_line(page, level_x, y0, level_x, end_y, LINE_SOLID, PEN_ORDINARY);
    return;
  }
  const int bend_start = y0 + c / 2;
  const int bend_end = y0 + c;
  draw_line(page, level_x, y0, level_x, bend_start, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, level_x, bend_start, label_x, bend_end, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, label_x, bend_end, label_x, end_y, LINE_SOLID, PEN_ORDINARY);
}
