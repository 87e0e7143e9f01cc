/*
 * Fills slots of g_blocks with L-shaped wall blocks for the tests. set_l_block resets a slot,
 * copies the shape's dimensions to fixed indices, its spacings to cell widths and the given
 * outline points. set_inclined_l_block calls it with no outline, then writes 17 section points
 * shifted by the origin.
 */
#include "tests/drawing_programs/dimension/l_blocks.h"

#include <cstdio>

#include "model/wall_blocks.h"

void set_l_block(int slot, const LBlockShape& shape, const char* name,
                 std::initializer_list<std::pair<double, double>> outline,
                 std::pair<double, double> origin) {
  WallBlock& block = g_blocks[slot];
  // Resetting first keeps values left from an earlier block out of the slot.
  block = WallBlock{};
  block.kind = BLOCK_L_SHAPED;
  block.shape_code = static_cast<std::int16_t>(shape.code);
  std::snprintf(block.name, sizeof block.name, "%s", name);
  block.origin_x = origin.first;
  block.origin_y = origin.second;
  LBlockLayout& l = block.l_block;
  const double values[] = {shape.H, shape.ts, shape.hr, shape.tf, shape.B, shape.tw,
                           shape.bv, shape.f, shape.L, shape.tb};
  // The ten values fill indices 0–9; h and hf go to 12 and 13, so 10 and 11 keep their reset
  // values.
  for (int k = 0; k < 10; ++k) l.dimensions[k] = values[k];
  l.dimensions[12] = shape.h;
  l.dimensions[13] = shape.hf;
  int n = 0;
  for (double a : shape.spacing) l.cell_width_along[n++] = a;
  l.cells_across = static_cast<std::int16_t>(n);
  int k = 0;
  for (auto [x, y] : outline) {
    l.outline_x[k] = x;
    l.outline_y[k] = y;
    ++k;
  }
  l.outline_count = static_cast<std::int16_t>(k);
}

void set_inclined_l_block(int slot, std::initializer_list<double> spacing, bool cut) {
  const double ox = 5;
  const double oy = -2;
  // Without `cut`, P15 and P16 both equal P5.
  const std::pair<double, double> p15 = cut ? std::pair{1.8, 3.5} : std::pair{2.0, 3.5};
  const std::pair<double, double> p16 = cut ? std::pair{2.0, 3.3} : std::pair{2.0, 3.5};
  std::pair<double, double> points[17] = {{0, 0},     {0, 1},     {0.5, 3.5}, {0.9, 3.5}, {1.1, 3.5},
                                          {2.0, 3.5}, {3, 0.7},   {3, 0.5},   {3, 0},     {0.9, 0.7},
                                          {1.1, 0.5}, {1, 1},     {1, 1},     {1, 1},     {1, 1},
                                          p15,        p16};
  // Positional order: code 3, H 3.5, ts 0.5, hr 1.0, tf 0, B 3.0, tw 0.4, bv 0.5, f 0, L 10, tb
  // 0.4, h 0.2, hf 0.
  set_l_block(slot, {3, 3.5, 0.5, 1.0, 0, 3.0, 0.4, 0.5, 0, 10, 0.4, 0.2, 0, spacing}, "INCLINED",
              {}, {ox, oy});
  LBlockLayout& l = g_blocks[slot].l_block;
  for (int k = 0; k < 17; ++k) {
    // The points are relative to the origin and stored absolute: for example P8 (3, 0) becomes (8,
    // −2).
    l.outline_x[k] = points[k].first + ox;
    l.outline_y[k] = points[k].second + oy;
  }
  l.outline_count = 17;
}
