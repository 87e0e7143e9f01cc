#pragma once

#include <initializer_list>
#include <utility>

#include "model/wall_blocks.h"

// Caissons and cellular blocks for the dimension-drawing tests, set straight
// into g_blocks.

struct CaissonShape {
  BlockKind kind;
  int code;
  double H, ts, tf, B, f, ws, wp, L, we, wq, hv, hh, hf;
  std::initializer_list<double> across;  // a(0) .. a(n-1)
  std::initializer_list<double> along;   // b(0) .. b(m-1)
};

// Puts the block into `slot` with the name `name` and the section outline
// `outline` (stored as floats, then the cell-line points).
void set_caisson(int slot, const CaissonShape& shape, const char* name,
                 std::initializer_list<std::pair<double, double>> outline,
                 std::initializer_list<std::pair<double, double>> cell_lines = {});

// The caisson of the worked example: H 12, ts 0.6, tf 0.8, B 10, f 1, ws
// 0.4, wp 0.2, L 15, we 0.4, wq 0.2, hv 0.2, hh 0.2, hf 0.3, four cells of
// 2.15 across, five of 2.68 along, code 1, the section outline (0,0), (0,0.8),
// (0.7,0.8), (1,1.1), (1,12), (11,12), (11,1.1), (11.3,0.8), (12,0.8), (12,0).
void set_example_caisson(int slot);

// A small block with one cell each way: H 4, ts 0.5, B 3, ws 0.5, L 5, we
// 0.5, hv 0.25, hh 0.2, a(0) 2, b(0) 4, footing f, tf, hf as given; the
// section outline the rectangle (0,0)-(3,4) with one cell's lines. Its views
// give s = 375 whatever the footing: min(3000 / (3 + 5), 3800 / (4 + 5)).
void set_small_box(int slot, BlockKind kind, int code, double f, double tf, double hf);
