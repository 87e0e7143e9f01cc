/*
 * Fills a slot of g_blocks with a caisson or cellular test block. set_caisson clears the slot,
 * copies the shape's values into fixed entries of box.dimensions and the cell widths into the
 * across and along tables. It then stores the outline, followed by the cell-line points, in one
 * pair of float arrays. The two helpers only pass fixed shapes to it.
 */
#include "tests/drawing_programs/dimension/caisson_blocks.h"

#include <cstdio>

namespace {

// Copies `values` into `table`; returns how many.
int copy_list(std::initializer_list<double> values, double* table) {
  int count = 0;
  for (double value : values) table[count++] = value;
  return count;
}

}  // namespace

void set_caisson(int slot, const CaissonShape& shape, const char* name,
                 std::initializer_list<std::pair<double, double>> outline,
                 std::initializer_list<std::pair<double, double>> cell_lines) {
  WallBlock& block = g_blocks[slot];
  // Clearing first means entries not set below, such as dimensions 3 and 11, take WallBlock's
  // defaults rather than a previous block's values.
  block = WallBlock{};
  block.kind = shape.kind;
  block.shape_code = static_cast<std::int16_t>(shape.code);
  std::snprintf(block.name, sizeof block.name, "%s", name);
  BoxLayout& box = block.box;
  double* d = box.dimensions;
  d[0] = shape.H;
  d[1] = shape.ts;
  d[2] = shape.tf;
  d[4] = shape.B;
  d[5] = shape.f;
  d[6] = shape.ws;
  d[7] = shape.wp;
  d[8] = shape.L;
  d[9] = shape.we;
  d[10] = shape.wq;
  d[12] = shape.hv;
  d[13] = shape.hh;
  d[14] = shape.hf;
  box.cells_across = static_cast<std::int16_t>(copy_list(shape.across, box.cell_width_across));
  box.cells_along = static_cast<std::int16_t>(copy_list(shape.along, box.cell_width_along));
  box.outline_count = static_cast<std::int16_t>(outline.size());
  int k = 0;
  for (const auto& points : {outline, cell_lines}) {
    for (auto [x, y] : points) {
      box.outline_x[k] = static_cast<float>(x);
      box.outline_y[k] = static_cast<float>(y);
      ++k;
    }
  }
  // outline_count covers only the outline, while line_end also counts the cell-line points:
  // set_small_box gives 4 and 4 + 6 = 10.
  box.line_end = static_cast<std::int16_t>(k);
}

void set_example_caisson(int slot) {
  set_caisson(slot,
              {BLOCK_CAISSON, 1, 12, 0.6, 0.8, 10, 1, 0.4, 0.2, 15, 0.4, 0.2, 0.2, 0.2, 0.3,
               {2.15, 2.15, 2.15, 2.15},
               {2.68, 2.68, 2.68, 2.68, 2.68}},
              "EXAMPLE",
              {{0, 0}, {0, 0.8}, {0.7, 0.8}, {1, 1.1}, {1, 12}, {11, 12}, {11, 1.1}, {11.3, 0.8},
               {12, 0.8}, {12, 0}});
}

void set_small_box(int slot, BlockKind kind, int code, double f, double tf, double hf) {
  set_caisson(slot, {kind, code, 4, 0.5, tf, 3, f, 0.5, 0, 5, 0.5, 0, 0.25, 0.2, hf, {2}, {4}},
              "SMALL", {{0, 0}, {0, 4}, {3, 4}, {3, 0}},
              {{0.5, 4}, {0.5, 0.7}, {0.75, 0.5}, {2.25, 0.5}, {2.5, 0.7}, {2.5, 4}});
}
