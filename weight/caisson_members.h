#pragma once

#include <vector>

#include "weight/box_cells.h"

// The member table of a caisson: bottom slab, walls, partitions, haunches,
// footing and footing haunch, each a set of equal prisms with a local
// centroid (x from the block's origin, y from its base).

// Haunch sizes below this count as no haunch at all.
inline constexpr double HAUNCH_TOLERANCE = 0.0001;

inline constexpr int MEMBER_NAME_SIZE = 17;  // 16 bytes as printed

struct BoxMember {
  char name[MEMBER_NAME_SIZE];
  double width;
  double length;
  double height;
  int count;    // equal members; rows of count 0 stay and weigh nothing
  int divisor;  // n: 1 prism, 2 triangular prism, 3 pyramid
  double x;     // centroid of all the members of the row, local
  double y;
};

struct CaissonMembers {
  std::vector<BoxMember> rows;  // 11, 9, 7 or 5
  CellGeometry cells;
};

// Builds the rows of the caisson in `slot` (11 rows; 9 without a footing
// code; the four haunch rows removed when kv < 0.0001). Reads the block
// and `g_option_keson`.
CaissonMembers build_caisson_members(int slot);

// Level of the corner haunches above the base: ts + kh/3 with `g_option_keson`
// 0, else ts + 3kh/8. The member table and the fill deductions share it.
double corner_haunch_level(double slab, double horizontal_haunch);
