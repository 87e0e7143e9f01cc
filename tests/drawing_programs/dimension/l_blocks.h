#pragma once

#include <initializer_list>
#include <utility>

// L-shaped blocks for the dimension-drawing tests, set straight into
// g_blocks.

struct LBlockShape {
  int code;
  double H, ts, hr, tf, B, tw, bv, f, L, tb, h, hf;
  std::initializer_list<double> spacing;  // a(0) .. a(n-1)
};

// Puts the block into `slot`; for code 3 also the origin and the 17 section
// points (absolute).
void set_l_block(int slot, const LBlockShape& shape, const char* name,
                 std::initializer_list<std::pair<double, double>> outline = {},
                 std::pair<double, double> origin = {0, 0});

// An inclined-front-wall block (code 3): H 3.5, ts 0.5, hr 1.0, B 3.0, tw
// 0.4, bv 0.5, L 10, tb 0.4, h 0.2, the given buttress spacings, its section
// P0 (0,0), P1 (0,1), P2 (0.5,3.5), P3 (0.9,3.5), P4 (1.1,3.5), P5 (2.0,3.5)
// (P15, P16 cutting it when `cut`: (1.8,3.5) and (2.0,3.3)), P6 (3,0.7), P7
// (3,0.5), P8 (3,0), P9 (0.9,0.7), P10 (1.1,0.5), P11-P14 (1,1), stored at
// the origin (5, -2).
void set_inclined_l_block(int slot, std::initializer_list<double> spacing, bool cut);
