#pragma once

// Division of a block section (a closed polygon given clockwise) into
// triangles and rectangles whose weights and centroids can be tabulated.
// The polygon is cut with vertical lines only, one end of it at a time;
// the pieces, their order and the division lines are printed in the weight
// reports and drawn by the block-division drawing program.

// Capacity of the piece table.
inline constexpr int MAX_DIVISION_PIECES = 100;
// Capacity of the division-line table (counted in lines).
inline constexpr int MAX_DIVISION_POINTS = 300;
// Most vertices of an outline that can be divided.
inline constexpr int MAX_SECTION_VERTICES = 200;

enum PieceShape {
  PIECE_TRIANGLE = 3,   // area = 1/2 x base x height
  PIECE_RECTANGLE = 4,  // area = base x height
};

// One piece of a divided section, in metres.
struct DivisionPiece {
  double centroid_x;
  double centroid_y;
  double base;
  double height;
  int shape;  // PieceShape; 0 in an unused entry
};

// One division line, from (x1, y1) to (x2, y2), in metres.
struct DivisionLine {
  double x1;
  double y1;
  double x2;
  double y2;
};

// The pieces in order (ascending x of their left side; the pieces of one
// cut from top to bottom) and the division lines in the order drawn.
struct BlockDivision {
  DivisionPiece pieces[MAX_DIVISION_PIECES];
  int piece_count;
  DivisionLine lines[MAX_DIVISION_POINTS];
  int line_count;
};

// Divides the polygon of n vertices x[], y[] (metres, clockwise) into the
// pieces and lines of *division; every entry of *division is cleared first.
// The outline itself is not changed: the division works on its own copy.
// Returns 0. Ends the process (" ERROR:ブロック分割 ", status -1) for an
// outline of more than MAX_SECTION_VERTICES vertices, an outline given
// counter-clockwise or one that no vertical cut can divide, and
// ("error blk_dv", status -1) when a table would overflow.
int divide_block_section(const double x[], const double y[], int n,
                         BlockDivision* division);

// Where v lies relative to the interval [a, b]: 1 at a, 3 at b (each
// within 0.0001, a first), 0 left of a, 4 right of b, 2 strictly inside.
int classify_in_interval(double a, double b, double v);

// Return 0 when a table of `count` entries fits its capacity; otherwise they
// report the overflow in an "error blk_dv" box and end with status -1.
int check_division_count(int count);
int check_division_line_count(int count);
