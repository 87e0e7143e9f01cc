#include "check_list/block_data_pages.h"

#include <algorithm>
#include <cstdio>

#include "check_list/check_list_lines.h"
#include "model/design_model.h"
#include "report/page_list.h"

// The block data of the check list on template pages: one family of
// templates per block kind, filled by numbered field lines. The first group
// starts a new sheet ("$1") without a reserve line; every later group of
// the families that vary in length is preceded by "$R" with the lines it
// needs.

namespace {

constexpr int RESERVE_WIDTH = 2;  // "$R  %2d"
// Dimensions below this stand for a member the block does not have.
constexpr double SMALLEST_DIMENSION = 0.0001;
constexpr const char* NO_DIMENSION = "------";
constexpr int POINTS_PER_VERTEX_PAGE = 3;

// γ, γ', γsat of a block.
double wet_unit_weight(const WallBlock& block) { return block.unit_weight[0]; }
double submerged_unit_weight(const WallBlock& block) { return block.unit_weight[1]; }
double saturated_unit_weight(const WallBlock& block) { return block.unit_weight[2]; }

// The families of a fixed length need no reserve line.
constexpr int NO_RESERVE = -1;

struct GroupWriter {
  std::FILE* list;
  bool first_group;

  // The reserve line (not before the first group) and the page that starts
  // the group; "$1" for the first group only.
  void start_group(int reserve, const char* page_name) {
    if (!first_group && reserve != NO_RESERVE) write_reserve(list, reserve, RESERVE_WIDTH);
    write_page_entry(list, first_group, page_name);
    first_group = false;
  }
  void continue_group(const char* page_name) { write_page_entry(list, false, page_name); }
};

// Fields 00 and 01 of every family: the block letter and its name.
void write_block_title(std::FILE* list, const WallBlock& block, int slot) {
  write_field_line(list, 0, "%cブロック", 'A' + g_block_report_order[slot]);
  write_field_line(list, 1, "《%s》", block.name);
}

// ---- Polygon block ----------------------------------------------------------

// One vertex of a "GVR_BKN1.PFM" page in fields `field` to `field` + 2, or
// the fillers when the polygon has no such vertex.
void write_vertex_fields(std::FILE* list, const PolygonLayout& polygon, int k, int field) {
  if (k < polygon.vertex_count) {
    write_field_line(list, field, "%2d│", k + 1);
    write_field_line(list, field + 1, "%8.3f", polygon.vertex_x[k]);
    write_field_line(list, field + 2, "%8.3f", polygon.vertex_y[k]);
  } else {
    write_field_line(list, field, "--│");
    write_field_line(list, field + 1, "--------");
    write_field_line(list, field + 2, "--------");
  }
}

void write_polygon_block(GroupWriter& group, const WallBlock& block, int slot) {
  const PolygonLayout& polygon = block.polygon;
  const int rows = (polygon.vertex_count + POINTS_PER_VERTEX_PAGE - 1) / POINTS_PER_VERTEX_PAGE;
  std::FILE* list = group.list;
  group.start_group(rows + 9, "GVR_BKN0.PFM");
  write_block_title(list, block, slot);
  write_field_line(list, 2, "%7.3f", saturated_unit_weight(block));
  write_field_line(list, 3, "%7.3f", wet_unit_weight(block));
  write_field_line(list, 4, "%7.3f", submerged_unit_weight(block));
  write_field_line(list, 5, "%8.3f", block.origin_x);
  write_field_line(list, 6, "%8.3f", block.origin_y);
  for (int k = 0; k < polygon.vertex_count; k += POINTS_PER_VERTEX_PAGE) {
    group.continue_group("GVR_BKN1.PFM");
    for (int point = 0; point < POINTS_PER_VERTEX_PAGE; ++point)
      write_vertex_fields(list, polygon, k + point, 3 * point);
  }
  group.continue_group("GVR_BKN2.PFM");
}

// ---- Rectangle, block given by weight, catalogue shape ----------------------

void write_rectangle_block(GroupWriter& group, const WallBlock& block, int slot) {
  std::FILE* list = group.list;
  group.start_group(NO_RESERVE, "GVR_BKK.PFM");
  write_block_title(list, block, slot);
  write_field_line(list, 2, "%8.3f", block.rectangle.width);
  write_field_line(list, 3, "%8.3f", block.rectangle.height);
  write_field_line(list, 4, "%7.3f", saturated_unit_weight(block));
  write_field_line(list, 5, "%7.3f", wet_unit_weight(block));
  write_field_line(list, 6, "%7.3f", submerged_unit_weight(block));
  write_field_line(list, 7, "%8.3f", block.origin_x);
  write_field_line(list, 8, "%8.3f", block.origin_y);
}

void write_weight_given_block(GroupWriter& group, const WallBlock& block, int slot) {
  const WeightGivenLayout& given = block.weight_given;
  std::FILE* list = group.list;
  group.start_group(NO_RESERVE, "GVR_BKH.PFM");
  write_block_title(list, block, slot);
  write_field_line(list, 2, "%9.3f", given.given_weight);
  write_field_line(list, 3, "%8.3f", block.solid_volume);
  write_field_line(list, 4, "%8.3f", given.block_width);
  write_field_line(list, 5, "%8.3f", given.block_height);
  write_field_line(list, 6, "%8.3f", given.block_length);
  write_field_line(list, 7, "%4.2f", given.extra_value);
  write_field_line(list, 8, "%8.3f", block.centre_x);
  write_field_line(list, 9, "%8.3f", block.centre_y);
  write_field_line(list, 10, "%8.3f", wet_unit_weight(block));
  write_field_line(list, 11, "%8.3f", submerged_unit_weight(block));
  write_field_line(list, 12, "%8.3f", block.origin_x);
  write_field_line(list, 13, "%8.3f", block.origin_y);
}

// The template has fields 02, 07 and 11, which this family leaves empty.
void write_catalogue_block(GroupWriter& group, const WallBlock& block, int slot) {
  const CatalogueBlockLayout& catalogue = block.catalogue;
  std::FILE* list = group.list;
  group.start_group(NO_RESERVE, "GVR_BKSK.PFM");
  write_block_title(list, block, slot);
  write_field_line(list, 3, "%8.3f", block.solid_volume);
  write_field_line(list, 4, "%8.3f", catalogue.block_width);
  write_field_line(list, 5, "%8.3f", catalogue.block_height);
  write_field_line(list, 6, "%8.3f", catalogue.block_length);
  write_field_line(list, 8, "%8.3f", block.centre_x - block.origin_x);
  write_field_line(list, 9, "%8.3f", block.centre_y - block.origin_y);
  write_field_line(list, 10, "%8.3f", wet_unit_weight(block));
  write_field_line(list, 12, "%8.3f", block.origin_x);
  write_field_line(list, 13, "%8.3f", block.origin_y);
  write_field_line(list, 14, "%s", catalogue.facing == 0 ? "左向き" : "右向き");
}

// ---- Named fill parts (caisson, cellular block, L-shaped block) -------------

// The part pages between `first_page` and "GVR_BKS5.PFM"; none without parts.
void write_fill_parts(GroupWriter& group, const BoxBody& body, const char* first_page) {
  if (body.part_count <= 0) return;
  std::FILE* list = group.list;
  group.continue_group(first_page);
  for (int i = 0; i < body.part_count; ++i) {
    group.continue_group("GVR_BKS4.PFM");
    // The part's four values in their order, its name after the first.
    write_field_line(list, 0, "%6.3f", body.part_values[0][i]);
    write_field_line(list, 1, "%-16s", body.part_names[i]);
    write_field_line(list, 2, "%6.3f", body.part_values[1][i]);
    write_field_line(list, 3, "%6.3f", body.part_values[2][i]);
    write_field_line(list, 4, "%6.3f", body.part_values[3][i]);
  }
  group.continue_group("GVR_BKS5.PFM");
}

// ---- L-shaped block ---------------------------------------------------------

constexpr int L_INCLINED_FRONT_WALL = 3;

const char* l_block_page(int shape_code) {
  if (shape_code < L_INCLINED_FRONT_WALL) return "GVR_BKL0.PFM";
  if (shape_code == L_INCLINED_FRONT_WALL) return "GVR_BKL1.PFM";
  return "GVR_BKL3.PFM";
}

const char* l_block_footing(int shape_code) {
  return choose_text(shape_code,
                     {{1, "フーチング水平"}, {2, "フーチング台形"},
                      {L_INCLINED_FRONT_WALL, "前 壁 傾 斜   "}},
                     "フーチングなし");
}

void write_l_shaped_block(GroupWriter& group, const WallBlock& block, int slot) {
  const LBlockLayout& l_block = block.l_block;
  const double* d = l_block.dimensions;
  const bool with_footing_rows = block.shape_code < L_INCLINED_FRONT_WALL;
  std::FILE* list = group.list;
  group.start_group(l_block.part_count + (with_footing_rows ? 21 : 20),
                    l_block_page(block.shape_code));
  write_block_title(list, block, slot);
  write_field_line(list, 2, "%s", l_block_footing(block.shape_code));
  write_field_line(list, 3, "%7.3f", block.origin_x);
  write_field_line(list, 4, "%7.3f", block.origin_y);
  write_field_line(list, 5, "%7.3f", wet_unit_weight(block));
  write_field_line(list, 6, "%7.3f", submerged_unit_weight(block));
  // Fields 07 to 15, then 16 to 18 for the blocks with a footing.
  const int dimension_of_field[] = {4, 0, 8, 5, 1, 9, 6, 2, 12, 7, 3, 13};
  const int fields = with_footing_rows ? 12 : 9;
  for (int n = 0; n < fields; ++n) write_field_line(list, 7 + n, "%6.3f", d[dimension_of_field[n]]);
  write_fill_parts(group, l_block, "GVR_BKL2.PFM");
}

// ---- Caisson and cellular block ---------------------------------------------

// Footing of a caisson or cellular block by its shape code: on both sides
// (1, 2), on one side, the near (3, 4) or the far one (6, 7), or none.
const char* box_footing(int shape_code) {
  return choose_text(shape_code,
                     {{1, "水平形状、両側"},
                      {2, "台形形状、両側"},
                      {3, "水平形状、片側"},
                      {4, "台形形状、片側"},
                      {6, "水平形状、片側"},
                      {7, "台形形状、片側"}},
                     "フーチングなし");
}

// A dimension, or the dashes for a member the block does not have (below
// 0.0001, negative values included).
void write_dimension_field(std::FILE* list, int field, double value) {
  if (value < SMALLEST_DIMENSION)
    write_field_line(list, field, "%s", NO_DIMENSION);
  else
    write_field_line(list, field, "%6.3f", value);
}

// A cell width of the "GVR_BKS1.PFM" page r, or the dashes past the cells
// of its direction.
void write_cell_width_field(std::FILE* list, int field, int r, int cells, const double* widths) {
  if (r < cells)
    write_field_line(list, field, "%6.3f", widths[r]);
  else
    write_field_line(list, field, "%s", NO_DIMENSION);
}

void write_box_block(GroupWriter& group, const WallBlock& block, int slot) {
  const BoxLayout& box = block.box;
  const double* d = box.dimensions;
  const int p = box.cells_across;
  const int q = box.cells_along;
  const int n = std::max(p, q);
  std::FILE* list = group.list;
  group.start_group(n + box.part_count + 24, "GVR_BKS0.PFM");
  write_block_title(list, block, slot);
  write_field_line(list, 2, "%s", box_footing(block.shape_code));
  write_field_line(list, 3, "%7.3f", wet_unit_weight(block));
  write_field_line(list, 4, "%7.3f", submerged_unit_weight(block));
  // Fields 05 to 15.
  const int dimension_of_field[] = {4, 6, 7, 8, 9, 10, 0, 1, 5, 2, 14};
  for (int k = 0; k < 11; ++k) write_dimension_field(list, 5 + k, d[dimension_of_field[k]]);
  write_field_line(list, 16, "%3d", p);
  write_field_line(list, 17, "%3d", q);
  write_field_line(list, 18, "%6.3f", box.cell_width_across[0]);
  write_field_line(list, 19, "%6.3f", box.cell_width_along[0]);
  write_field_line(list, 20, "%8.3f", block.origin_x);
  write_field_line(list, 21, "%8.3f", block.origin_y);
  for (int r = 1; r < n; ++r) {
    group.continue_group("GVR_BKS1.PFM");
    write_cell_width_field(list, 0, r, p, box.cell_width_across);
    write_cell_width_field(list, 1, r, q, box.cell_width_along);
  }
  group.continue_group("GVR_BKS2.PFM");
  write_field_line(list, 0, "%6.3f", d[12]);
  write_fill_parts(group, box, "GVR_BKS3.PFM");
}

// ---- Selection --------------------------------------------------------------

bool stands_on_a_check_point(int slot) {
  for (int i = 0; i < g_check_point_count; ++i)
    if (block_stands_on(g_check_points[i], slot)) return true;
  return false;
}

void write_block_group(GroupWriter& group, int slot) {
  const WallBlock& block = g_blocks[slot];
  switch (block.kind) {
    case BLOCK_POLYGON:
      write_polygon_block(group, block, slot);
      break;
    case BLOCK_RECTANGLE:
      write_rectangle_block(group, block, slot);
      break;
    case BLOCK_WEIGHT_GIVEN:
      write_weight_given_block(group, block, slot);
      break;
    case BLOCK_CATALOGUE:
      write_catalogue_block(group, block, slot);
      break;
    case BLOCK_L_SHAPED:
      write_l_shaped_block(group, block, slot);
      break;
    default:  // caissons and cellular blocks
      write_box_block(group, block, slot);
      break;
  }
}

}  // namespace

void write_block_data_pages(std::FILE* page_list) {
  GroupWriter group{page_list, true};
  // Report order first; two slots of one report position in slot order.
  for (int position = 0; position < MAX_BLOCKS; ++position)
    for (int slot = 0; slot < MAX_BLOCKS; ++slot)
      if (!is_empty_slot(g_blocks[slot]) && g_block_report_order[slot] == position &&
          stands_on_a_check_point(slot))
        write_block_group(group, slot);
  write_list_end(page_list);
  std::fclose(page_list);
}
