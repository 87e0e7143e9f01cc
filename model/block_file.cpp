#include "model/block_file.h"

#include <cstdint>
#include <cstdio>

#include "model/condition_line_reader.h"
#include "model/input_file.h"
#include "model/status_word.h"
#include "model/value_rows.h"
#include "model/wall_blocks.h"

namespace {

constexpr const char* FILE_NAME = "gvrblk.cal";
constexpr const char* FILE_TITLE = BLOCK_FILE_TITLE;
constexpr const char* MISSING_FILE_MESSAGE =
    "初期条件設定ファイル (GVRBLK.INR) が見つかりません。\n"
    "インストールが正常に行われていない可能性があります。";

constexpr int UNUSED_VALUE_LINES = 22;  // 220 values, ten a line, read and not used
constexpr int FILL_PART_NAME_LENGTH = FILL_PART_NAME_SIZE - 1;

// Lines where the file last read holds each slot and each catalogue shape.
int slot_first_lines[MAX_BLOCKS];
int shape_first_lines[MAX_CATALOGUE_SHAPES];

// ---- Fields -----------------------------------------------------------------

// A 16-bit field keeps the low 16 bits of the integer read; an empty line
// leaves the field as it is.
void read_short(ConditionLineReader& in, std::int16_t& field) {
  int value = field;
  in.read_values("%d", &value);
  field = static_cast<std::int16_t>(value);
}

// "3 番目のブロックの頂点数": the item of a refused count.
struct SlotItem {
  char text[96];
  SlotItem(int slot, const char* item) {
    std::snprintf(text, sizeof text, "%d 番目のブロックの%s", slot + 1, item);
  }
};

// A count kept in a 16-bit field, refused outside 0..maximum as read.
void read_short_count(ConditionLineReader& in, std::int16_t& field, int maximum,
                      int slot, const char* item) {
  int value = field;
  in.read_values("%d", &value);
  in.check_count(value, 0, maximum, SlotItem(slot, item).text);
  field = static_cast<std::int16_t>(value);
}

// ---- Head (lines 2 to 10 of a slot; line 1 is the kind) ---------------------

void read_head(ConditionLineReader& in, WallBlock& block) {
  read_short(in, block.shape_code);
  in.skip_lines(1);  // a spare value
  in.read_text(block.name, BLOCK_NAME_SIZE, BLOCK_NAME_SIZE - 1);
  in.read_values("%lf", &block.origin_x);
  in.read_values("%lf", &block.origin_y);
  in.read_values("%lf", &block.solid_volume);
  read_value_row(in, block.unit_weight, BLOCK_UNIT_WEIGHTS);
  in.read_values("%lf,%lf", &block.label_x, &block.label_y);
  in.read_values("%lf,%lf", &block.centre_x, &block.centre_y);
}

// ---- Polygon layout: lines 11 to 37 (empty slot, polygon, rectangle) ----------

// The vertex count as read, before the kind decides whether it is one.
void read_polygon_lines(ConditionLineReader& in, PolygonLayout& polygon, int& vertex_count) {
  vertex_count = polygon.vertex_count;
  in.read_values("%d", &vertex_count);
  polygon.vertex_count = static_cast<std::int16_t>(vertex_count);
  in.skip_lines(1);  // a value no polygon kind uses
  read_value_list(in, polygon.vertex_x, MAX_POLYGON_VERTICES, 10);
  read_value_list(in, polygon.vertex_y, MAX_POLYGON_VERTICES, 10);
  in.skip_lines(1);  // three values, not used
}

void read_polygon(ConditionLineReader& in, WallBlock& block, int slot) {
  int vertex_count;
  read_polygon_lines(in, block.polygon, vertex_count);
  in.check_count(vertex_count, 0, MAX_POLYGON_VERTICES, SlotItem(slot, "頂点数").text);
}

// The rectangle's lines are those of a polygon: its size in the first vertex
// entry, its corners in entries 10 to 13.
void read_rectangle(ConditionLineReader& in, WallBlock& block) {
  PolygonLayout lines{};
  int vertex_count;
  read_polygon_lines(in, lines, vertex_count);
  RectangleLayout& rectangle = block.rectangle;
  rectangle.width = lines.vertex_x[0];
  rectangle.height = lines.vertex_y[0];
  for (int k = 0; k < BLOCK_CORNERS; ++k) {
    rectangle.corner_x[k] = lines.vertex_x[RECTANGLE_FIRST_CORNER + k];
    rectangle.corner_y[k] = lines.vertex_y[RECTANGLE_FIRST_CORNER + k];
  }
}

// An empty slot carries the lines of a polygon; nothing reads them.
void read_empty_slot(ConditionLineReader& in) {
  PolygonLayout lines{};
  int vertex_count;
  read_polygon_lines(in, lines, vertex_count);
}

// ---- Box body: lines 11 to 32 (caisson, cellular block, L-shaped block) -------

// `across_item` names the first count: the cells across, or the buttresses
// of an L-shaped block.
void read_box_body(ConditionLineReader& in, BoxBody& body, int outline_capacity, int slot,
                   const char* across_item) {
  read_short_count(in, body.cells_across, MAX_CELLS_PER_DIRECTION, slot, across_item);
  read_short_count(in, body.cells_along, MAX_CELLS_PER_DIRECTION, slot, "縦断方向の室数");
  read_value_list(in, body.dimensions, BOX_DIMENSIONS, 4);
  read_value_row(in, body.cell_width_across, MAX_CELLS_PER_DIRECTION);
  read_value_row(in, body.cell_width_along, MAX_CELLS_PER_DIRECTION);
  read_short_count(in, body.part_count, MAX_FILL_PARTS, slot, "中詰め層数");
  for (char* name : body.part_names) in.read_text(name, FILL_PART_NAME_SIZE, FILL_PART_NAME_LENGTH);
  for (double* row : body.part_values) read_value_row(in, row, MAX_FILL_PARTS);
  read_short_count(in, body.outline_count, outline_capacity, slot, "外形点数");
}

// Points of the section's cell lines stored after the outline, per cell
// across: an open polyline of six for a caisson, two lines of two for a
// cellular block.
constexpr int CAISSON_CELL_POINTS = 6;
constexpr int CELLULAR_CELL_POINTS = 4;
// An L-shaped block with an inclined front wall has its member points
// within the outline; other L-shaped blocks store six member points after it.
constexpr int L_BLOCK_MEMBER_POINTS = 6;

// Caisson and cellular block: lines 11 to 63. The cell lines that follow the
// outline must fit the outline table as well.
void read_box(ConditionLineReader& in, WallBlock& block, int slot) {
  BoxLayout& box = block.box;
  read_box_body(in, box, MAX_BOX_OUTLINE_POINTS, slot, "横断方向の室数");
  const int cell_points =
      block.kind == BLOCK_CAISSON ? CAISSON_CELL_POINTS : CELLULAR_CELL_POINTS;
  in.check_count_limit(box.outline_count + cell_points * box.cells_across,
                       MAX_BOX_OUTLINE_POINTS, SlotItem(slot, "外形点数と室の線の点数の合計").text);
  read_value_list(in, box.outline_x, MAX_BOX_OUTLINE_POINTS, 10);
  read_value_list(in, box.outline_y, MAX_BOX_OUTLINE_POINTS, 10);
  read_short_count(in, box.line_end, MAX_BOX_OUTLINE_POINTS, slot, "内部線の終点番号");
}

// L-shaped block: lines 11 to 49.
void read_l_block(ConditionLineReader& in, WallBlock& block, int slot) {
  LBlockLayout& l_block = block.l_block;
  read_box_body(in, l_block, MAX_L_BLOCK_OUTLINE_POINTS, slot, "扶壁数");
  // Without the inclined front wall the six member points follow the
  // outline and must fit the outline table as well.
  if (block.shape_code != L_BLOCK_INCLINED_FRONT_WALL) {
    in.check_count_limit(l_block.outline_count + L_BLOCK_MEMBER_POINTS, MAX_L_BLOCK_OUTLINE_POINTS,
                         SlotItem(slot, "外形点数と部材線の点数の合計").text);
  }
  read_value_list(in, l_block.outline_x, MAX_L_BLOCK_OUTLINE_POINTS, 10);
  read_value_list(in, l_block.outline_y, MAX_L_BLOCK_OUTLINE_POINTS, 10);
  in.skip_lines(1);  // a value, not used
}

// ---- Block given by weight and catalogue-shape block --------------------------

// Lines 11 to 41.
void read_weight_given(ConditionLineReader& in, WallBlock& block) {
  WeightGivenLayout& given = block.weight_given;
  in.read_values("%lf", &given.given_weight);
  in.read_values("%lf", &given.block_width);
  in.read_values("%lf", &given.block_height);
  in.read_values("%lf", &given.block_length);
  read_value_row(in, given.corner_x, BLOCK_CORNERS);
  read_value_row(in, given.corner_y, BLOCK_CORNERS);
  in.read_values("%lf", &given.extra_value);
  in.skip_lines(UNUSED_VALUE_LINES + 2);  // and a line of three, a line of five
}

// Lines 11 to 43. The shape index is checked once the catalogue is read.
void read_catalogue_block(ConditionLineReader& in, WallBlock& block) {
  CatalogueBlockLayout& catalogue = block.catalogue;
  in.skip_lines(1);  // a value, not used
  in.read_values("%lf", &catalogue.block_width);
  in.read_values("%lf", &catalogue.block_height);
  in.read_values("%lf", &catalogue.block_length);
  read_value_row(in, catalogue.corner_x, BLOCK_CORNERS);
  read_value_row(in, catalogue.corner_y, BLOCK_CORNERS);
  in.skip_lines(1);  // a value, not used
  read_short(in, catalogue.shape_index);
  read_short(in, catalogue.facing);
  in.skip_lines(UNUSED_VALUE_LINES + 2);  // and two lines of three
}

// ---- Slots ------------------------------------------------------------------

bool is_known_kind(int kind) {
  switch (kind) {
    case BLOCK_EMPTY:
    case BLOCK_POLYGON:
    case BLOCK_RECTANGLE:
    case BLOCK_CAISSON:
    case BLOCK_CELLULAR:
    case BLOCK_WEIGHT_GIVEN:
    case BLOCK_L_SHAPED:
    case BLOCK_CATALOGUE:
      return true;
    default:
      return false;
  }
}

// A slot of an unknown kind has no known layout: the rest of the file could
// only be read out of step, so the file is refused.
[[noreturn]] void refuse_unknown_kind(int slot, int kind) {
  char message[256];
  std::snprintf(message, sizeof message, "%s の %d 番目のブロックの種類 (%d) は扱えません。",
                FILE_TITLE, slot + 1, kind);
  fail_with_error_box(message);
}

void read_slot(ConditionLineReader& in, int slot) {
  WallBlock& block = g_blocks[slot];
  int kind = block.kind;
  in.read_values("%d", &kind);
  slot_first_lines[slot] = in.line_number();
  if (!is_known_kind(kind)) refuse_unknown_kind(slot, kind);
  block.kind = static_cast<BlockKind>(kind);
  read_head(in, block);
  switch (block.kind) {
    case BLOCK_POLYGON: read_polygon(in, block, slot); break;
    case BLOCK_RECTANGLE: read_rectangle(in, block); break;
    case BLOCK_CAISSON:
    case BLOCK_CELLULAR: read_box(in, block, slot); break;
    case BLOCK_WEIGHT_GIVEN: read_weight_given(in, block); break;
    case BLOCK_L_SHAPED: read_l_block(in, block, slot); break;
    case BLOCK_CATALOGUE: read_catalogue_block(in, block); break;
    default: read_empty_slot(in); break;
  }
}

// ---- Catalogue shapes -------------------------------------------------------

struct ShapeItem {
  char text[96];
  ShapeItem(int shape, const char* item) {
    std::snprintf(text, sizeof text, "%d 番目の既製形状の%s", shape + 1, item);
  }
};

void read_catalogue_shape(ConditionLineReader& in, CatalogueShape& shape, int index) {
  in.read_text(shape.name, CATALOGUE_NAME_SIZE, CATALOGUE_NAME_SIZE - 1);
  shape_first_lines[index] = in.line_number();
  in.read_text(shape.name2, CATALOGUE_NAME_SIZE, CATALOGUE_NAME_SIZE - 1);
  // The file gives the height before the length and the volume before the
  // centroid.
  in.read_values("%lf,%lf,%lf,%lf,%lf,%lf", &shape.width, &shape.height, &shape.length,
                 &shape.volume, &shape.centroid_dx, &shape.centroid_dy);

  in.read_values("%d", &shape.row_count);
  in.check_count(shape.row_count, 0, MAX_CATALOGUE_ROWS, ShapeItem(index, "水深表の行数").text);
  for (int i = 0; i < shape.row_count; ++i)
    in.read_values("%lf,%lf,%lf", &shape.row_height[i], &shape.row_value[i],
                   &shape.row_submerged_volume[i]);

  // Points and edges are numbered from 1.
  in.read_values("%d", &shape.point_count);
  in.check_count(shape.point_count, 0, MAX_CATALOGUE_POINTS, ShapeItem(index, "点数").text);
  for (int i = 1; i <= shape.point_count; ++i)
    in.read_values("%lf,%lf", &shape.point_x[i], &shape.point_y[i]);

  in.read_values("%d", &shape.edge_count);
  in.check_count(shape.edge_count, 0, MAX_CATALOGUE_EDGES, ShapeItem(index, "辺数").text);
  for (int i = 1; i <= shape.edge_count; ++i) {
    in.read_values("%d,%d", &shape.edge_from[i], &shape.edge_to[i]);
    in.check_count(shape.edge_from[i], 0, MAX_CATALOGUE_POINTS, ShapeItem(index, "辺の始点番号").text);
    in.check_count(shape.edge_to[i], 0, MAX_CATALOGUE_POINTS, ShapeItem(index, "辺の終点番号").text);
  }
}

// A catalogue-shape block must name a shape the file defines: any other
// shape has no size, and its weight per metre would divide by a zero length.
void check_catalogue_references() {
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    const WallBlock& block = g_blocks[slot];
    if (block.kind != BLOCK_CATALOGUE) continue;
    int shape = block.catalogue.shape_index;
    if (shape >= 0 && shape < g_catalogue_shape_count) continue;
    char message[256];
    std::snprintf(message, sizeof message, "%s の %d 番目のブロックの既製形状 (%d) がありません。",
                  FILE_TITLE, slot + 1, shape);
    fail_with_error_box(message);
  }
}

}  // namespace

int read_block_file() {
  std::FILE* file = open_required_input_file(FILE_NAME, MISSING_FILE_MESSAGE);
  ConditionLineReader in(file, FILE_TITLE);

  in.skip_lines(2);  // two numbers nothing uses
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) read_slot(in, slot);
  read_value_row(in, g_block_report_order, MAX_BLOCKS);

  in.read_values("%d", &g_catalogue_shape_count);
  in.check_count(g_catalogue_shape_count, 0, MAX_CATALOGUE_SHAPES, "既製形状数");
  for (int k = 0; k < g_catalogue_shape_count; ++k)
    read_catalogue_shape(in, g_catalogue_shapes[k], k);
  in.refuse_further_lines();
  check_catalogue_references();
  return 0;
}

int block_slot_first_line(int slot) { return slot_first_lines[slot]; }

int catalogue_shape_first_line(int shape) { return shape_first_lines[shape]; }
