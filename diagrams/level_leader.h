#pragma once

#include "report/report_output.h"

// The leader of one level of a level scale on a turned sheet: from the
// level's paper x `level_x` at paper y `y0` along the sheet to `end_y`. When
// the label had to be pushed to `label_x`, the leader bends: half a
// character `c` straight, then across to `label_x` by the next half
// character, then straight on. Solid lines, pen 2.
void draw_level_leader(DrawingPage* page, int level_x, int label_x, int y0, int c, int end_y);
