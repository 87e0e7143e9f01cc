#pragma once

#include <cstdint>

// The blocks that make up the wall body, as the block file "gvrblk.cal"
// describes them: up to 20 block slots, each of one kind with a layout of its
// own, the report order of the slots, and the catalogue of ready-made shapes
// that catalogue-shape blocks refer to. Lengths and levels in metres, unit
// weights in kN/m3.

inline constexpr int MAX_BLOCKS = 20;
inline constexpr int MAX_CATALOGUE_SHAPES = 20;

// Kind of a block slot (16 bits in the data). The block file writes -1 for
// an empty slot; every user treats any negative kind as an empty slot.
enum BlockKind : std::int16_t {
  BLOCK_EMPTY = -1,
  BLOCK_POLYGON = 0,
  BLOCK_RECTANGLE = 1,
  BLOCK_CAISSON = 2,
  BLOCK_CELLULAR = 3,
  BLOCK_WEIGHT_GIVEN = 4,  // block given by its weight and solid volume
  BLOCK_L_SHAPED = 5,
  BLOCK_CATALOGUE = 8,     // block of a catalogue shape
};

inline constexpr int BLOCK_NAME_SIZE = 26;   // at most 25 bytes
inline constexpr int BLOCK_UNIT_WEIGHTS = 6;

// Polygon block (kind 0): a closed polygon relative to the block origin,
// given clockwise.
inline constexpr int MAX_POLYGON_VERTICES = 118;
struct PolygonLayout {
  std::int16_t vertex_count;
  double vertex_x[MAX_POLYGON_VERTICES];
  double vertex_y[MAX_POLYGON_VERTICES];
};

// Rectangle block (kind 1). The file lays it out like a polygon: the first
// vertex entry holds the width (x) and the height (y), vertex entries 10 to
// 13 the four corners in absolute coordinates. The outline is therefore
// numbered as vertices 10 to 13 (RECTANGLE_FIRST_CORNER onward).
inline constexpr int RECTANGLE_FIRST_CORNER = 10;
inline constexpr int BLOCK_CORNERS = 4;
struct RectangleLayout {
  double width;
  double height;
  double corner_x[BLOCK_CORNERS];  // absolute
  double corner_y[BLOCK_CORNERS];
};

// The members common to the box-shaped blocks: caissons and cellular blocks,
// and L-shaped blocks, which lay out the same fields up to the outline count.
inline constexpr int MAX_CELLS_PER_DIRECTION = 8;
inline constexpr int BOX_DIMENSIONS = 16;
inline constexpr int MAX_FILL_PARTS = 8;
inline constexpr int FILL_PART_NAME_SIZE = 24;  // at most 23 bytes
inline constexpr int FILL_PART_VALUE_ROWS = 4;

// Rows of `part_values`, per fill layer (column).
enum FillPartValue {
  FILL_THICKNESS = 0,
  FILL_UNIT_WEIGHT = 1,        // caisson; cellular block below R.W.L.
  FILL_UNIT_WEIGHT_DRY = 2,    // cellular block above R.W.L.
  FILL_UNIT_WEIGHT_SUBMERGED = 3,  // cellular block buoyancy
};

struct BoxBody {
  // Caisson, cellular block: cells across the wall (in the section) and
  // along the wall line. L-shaped block: `cells_across` is the number of
  // buttresses; `cells_along` is read and not used.
  std::int16_t cells_across;
  std::int16_t cells_along;
  // Sizes of the members; what each index means depends on the kind. A
  // dimension below 0.0001 stands for a member the block does not have.
  double dimensions[BOX_DIMENSIONS];
  // Clear widths of the cells across (from the origin side) and along the
  // wall. L-shaped block: `cell_width_along` holds the buttress spacing.
  double cell_width_across[MAX_CELLS_PER_DIRECTION];
  double cell_width_along[MAX_CELLS_PER_DIRECTION];
  // Fill layers of the cells, from the top: names and, per layer (column),
  // the rows of FillPartValue.
  std::int16_t part_count;
  char part_names[MAX_FILL_PARTS][FILL_PART_NAME_SIZE];
  double part_values[FILL_PART_VALUE_ROWS][MAX_FILL_PARTS];
  std::int16_t outline_count;  // points of the outer outline
};

// What the entries of `dimensions` mean for a caisson and a cellular block
// (entries 3, 11 and 15 are not used by their calculations).
enum BoxDimension {
  BOX_HEIGHT = 0,               // Hc, base to top
  BOX_BOTTOM_SLAB = 1,          // ts
  BOX_FOOTING_THICKNESS = 2,    // tf
  BOX_BODY_WIDTH = 4,           // Bb, footings not included
  BOX_FOOTING_PROJECTION = 5,   // bf, width of one footing
  BOX_OUTER_WALL = 6,           // tw, the two longitudinal walls
  BOX_PARTITION_ACROSS = 7,     // tp
  BOX_LENGTH = 8,               // Lc, along the wall
  BOX_END_WALL = 9,             // te, the two end walls
  BOX_PARTITION_ALONG = 10,     // tq
  BOX_VERTICAL_HAUNCH = 12,     // kv
  BOX_HORIZONTAL_HAUNCH = 13,   // kh
  BOX_FOOTING_HAUNCH = 14,      // kf, footing-haunch height
};

// Caisson (kind 2) and cellular block (kind 3). The outline lists are single
// precision, absolute: points 0 to `outline_count` - 1 are the outer
// outline, then `cells_across` groups of six points, then pairs of points,
// each pair an inner line (cell walls), up to `line_end`.
inline constexpr int MAX_BOX_OUTLINE_POINTS = 148;
struct BoxLayout : BoxBody {
  float outline_x[MAX_BOX_OUTLINE_POINTS];
  float outline_y[MAX_BOX_OUTLINE_POINTS];
  std::int16_t line_end;  // points in the lists up to the last inner line
};

// L-shaped block (kind 5): the outer outline in double precision, absolute.
inline constexpr int MAX_L_BLOCK_OUTLINE_POINTS = 74;
struct LBlockLayout : BoxBody {
  double outline_x[MAX_L_BLOCK_OUTLINE_POINTS];
  double outline_y[MAX_L_BLOCK_OUTLINE_POINTS];
};

// `dimensions`[i] of an L-shaped block. Entries 2, 3, 6 and 7 mean other
// sizes when the front wall is inclined (shape code 3).
enum LBlockDimension {
  L_HEIGHT = 0,               // H, base to top
  L_SLAB = 1,                 // ts, bottom slab
  L_BUTTRESS_LOWER = 2,       // hb, full-width part of a buttress above the slab
  L_FOOTING_THICKNESS = 3,    // tf
  L_SLAB_WIDTH = 4,           // Bs, front face to the back end
  L_FRONT_WALL = 5,           // tw
  L_BUTTRESS_TOP = 6,         // bt, buttress width at its top
  L_FOOTING_PROJECTION = 7,   // bf
  L_LENGTH = 8,               // L, along the wall
  L_BUTTRESS_THICKNESS = 9,   // tb, along the wall
  L_HAUNCH = 12,              // kh
  L_FOOTING_HAUNCH = 13,      // kf
};

enum InclinedLBlockDimension {
  IL_VERTICAL_FACE = 2,   // hv, height of the vertical part of the face
  IL_CHAMFER_HEIGHT = 3,  // ac, chamfer at the back top corner of a buttress
  IL_FACE_SETBACK = 6,    // e, top of the inclined face behind the vertical face
  IL_CHAMFER_WIDTH = 7,   // bc
};

inline constexpr int L_BLOCK_INCLINED_FRONT_WALL = 3;  // shape code

// Block given by its weight (kind 4): weight per block and bounding box
// B x H x L; its solid volume, bottom level (`origin_y`) and centre of
// gravity are in the head.
struct WeightGivenLayout {
  double given_weight;  // kN per block
  double block_width;
  double block_height;
  double block_length;
  double corner_x[BLOCK_CORNERS];  // outline corners, absolute
  double corner_y[BLOCK_CORNERS];
  double extra_value;  // printed by the check list only
};

// Catalogue-shape block (kind 8). The calculation takes the sizes of the
// catalogue shape; the block's own sizes are only printed.
struct CatalogueBlockLayout {
  double block_width;
  double block_height;
  double block_length;
  double corner_x[BLOCK_CORNERS];  // outline corners, absolute
  double corner_y[BLOCK_CORNERS];
  std::int16_t shape_index;  // index (from 0) into g_catalogue_shapes
  std::int16_t facing;       // 0 facing left (as defined), else mirrored
};

// One block slot: the head common to every kind, then the layout of its
// kind. Only the layout that `kind` selects is filled; the others stay zero.
struct WallBlock {
  BlockKind kind;
  std::int16_t shape_code;  // footing shape of box and L-shaped blocks
  char name[BLOCK_NAME_SIZE];
  double origin_x;
  double origin_y;  // for kind 4 the bottom level of the block
  double solid_volume;  // m3 per block (kind 4)
  // [0] γ wet, [1] γ' submerged, [2] γsat saturated; [3] to [5] not used.
  double unit_weight[BLOCK_UNIT_WEIGHTS];
  double label_x;  // where the block letter is drawn
  double label_y;
  double centre_x;  // given centre of gravity (kind 4, absolute)
  double centre_y;

  PolygonLayout polygon;             // kind 0
  RectangleLayout rectangle;         // kind 1
  BoxLayout box;                     // kinds 2 and 3
  WeightGivenLayout weight_given;    // kind 4
  LBlockLayout l_block;              // kind 5
  CatalogueBlockLayout catalogue;    // kind 8
};

inline bool is_empty_slot(const WallBlock& block) { return block.kind < 0; }

// A ready-made block shape of the catalogue.
inline constexpr int CATALOGUE_NAME_SIZE = 64;  // at most 63 bytes
inline constexpr int MAX_CATALOGUE_ROWS = 50;
// Points and edges are numbered from 1 up to these counts; entry 0 is unused.
inline constexpr int MAX_CATALOGUE_POINTS = 99;
inline constexpr int MAX_CATALOGUE_EDGES = 99;

struct CatalogueShape {
  char name[CATALOGUE_NAME_SIZE];
  char name2[CATALOGUE_NAME_SIZE];
  double width;
  double length;   // along the wall
  double height;
  double centroid_dx;  // from the left side (from the right when mirrored)
  double centroid_dy;  // above the bottom
  double volume;       // m3 per block
  // Submerged volume by water depth above the shape's bottom, ascending.
  int row_count;
  double row_height[MAX_CATALOGUE_ROWS];
  double row_value[MAX_CATALOGUE_ROWS];  // not used
  double row_submerged_volume[MAX_CATALOGUE_ROWS];
  // Outline points relative to the block origin, and the outline drawn as
  // edges between two point numbers.
  int point_count;
  double point_x[MAX_CATALOGUE_POINTS + 1];
  double point_y[MAX_CATALOGUE_POINTS + 1];
  int edge_count;
  int edge_from[MAX_CATALOGUE_EDGES + 1];
  int edge_to[MAX_CATALOGUE_EDGES + 1];
};

extern WallBlock g_blocks[MAX_BLOCKS];
// Report position of each slot: blocks are reported in ascending position
// and lettered 'A' + position.
extern int g_block_report_order[MAX_BLOCKS];
extern CatalogueShape g_catalogue_shapes[MAX_CATALOGUE_SHAPES];
extern int g_catalogue_shape_count;
