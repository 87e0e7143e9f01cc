#pragma once

// The three views of a caisson (kind 2) or cellular block (kind 3): the
// section is the polygon stored with the block; the side view, a section
// along the wall through the cells, and the plan view, the body, its cells
// and its footing seen from above, are built from the block's dimensions.

// The dimensions of a caisson or cellular block the views and chains use
// (m), by the names of the drawing.
struct CaissonDimensions {
  double H;   // height of the block
  double ts;  // thickness of the bottom slab
  double tf;  // thickness of the footing
  double B;   // outer width of the body
  double f;   // projection of the footing beyond the body
  double ws;  // thickness of the two side walls along L
  double wp;  // thickness of the partition walls along L
  double L;   // length of the block
  double we;  // thickness of the two end walls across B
  double wq;  // thickness of the partition walls across B
  double hv;  // size of the vertical haunches in the cell corners
  double hh;  // size of the horizontal haunches at the bottom slab
  double hf;  // size of the footing haunch
  int n;      // cells across B, widths a(0) .. a(n-1)
  int m;      // cells along L, lengths b(0) .. b(m-1)
  const double* a;
  const double* b;
  int code;   // footing arrangement (shape code)
};

CaissonDimensions caisson_dimensions(int slot);

// Footing of the shape codes: 1 and 2 on both sides, 3 and 4 on the left
// (smaller x) only, 6 and 7 on the right only, any other none; 1, 3 and 6
// with a haunch of hf at the wall (its toe line shows in the plan), 2, 4 and
// 7 with the haunch over the whole projection.
int caisson_footing_point_count(int code);

// Allocates and fills the side points (6m + 4) and the plan points (8nm + 4
// and the footing points) of the block in `slot`. Returns 0.
int build_caisson_view_outlines(int slot);
// Measures the section (the stored outline points only), side and plan
// views. Returns 0.
int measure_caisson_views(int slot);
// Sets the scale and the origins of the three views. Returns 0.
int layout_caisson_views();
