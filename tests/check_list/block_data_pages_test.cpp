/*
 * Tests write_block_data_pages, which writes a file of page lines ("$1" for the first page, "$0"
 * for later ones, "$R" before some later blocks, "$E" at the end) and numbered field lines for the
 * wall blocks. Each case resets the design model, keeps one check point in use, and builds blocks
 * through use_block and the add_ helpers. The matching _fields or _group helper gives the lines
 * expected for each block. The test writes GVRZINDT.PDT, reads the same file back and compares it
 * with the joined expected lines.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "check_list/block_data_pages.h"
#include "model/design_model.h"
#include "tests/check_list/check_list_text.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"

namespace {

// A block in `slot` at report position `position`, standing on check point
// 0 (the one check point in use).
WallBlock& use_block(int slot, BlockKind kind, int position, const char* name) {
  WallBlock& block = g_blocks[slot];
  block.kind = kind;
  std::strcpy(block.name, name);
  // The report position sets both the order of the groups and the block letter: position 0 is "A",
  // position 1 "B", whatever the slot, and whether or not an earlier group was printed.
  g_block_report_order[slot] = position;
  // Only check point 0 is in use, since the test sets the count to 1. A slot that check point 0
  // does not relate to is left out even when its kind is set.
  g_check_points[0].related_blocks[slot] = 1;
  return block;
}

// Stored as wet, submerged, saturated; the pages print them in other orders, such as saturated,
// wet, submerged for the rectangle.
void set_unit_weights(WallBlock& block, double wet, double submerged, double saturated) {
  block.unit_weight[0] = wet;
  block.unit_weight[1] = submerged;
  block.unit_weight[2] = saturated;
}

// ---- Blocks of every family and their field lines ----------------------------

void add_rectangle(int slot, int position) {
  WallBlock& block = use_block(slot, BLOCK_RECTANGLE, position, "上部工");
  block.rectangle.width = 2.5;
  block.rectangle.height = 1.25;
  set_unit_weights(block, 22.6, 12.5, 23.0);
  block.origin_x = 1.0;
  block.origin_y = -2.0;
}

// Field 04 is the saturated weight (23.0), followed by the wet (22.6) and the submerged (12.5)
// weights, then the origin.
std::vector<std::string> rectangle_fields(const char* letter) {
  return {std::string("00  ") + letter + "ブロック", "01  《上部工》",
          // width, height "%8.3f"; γsat, γ, γ' "%7.3f"; origin "%8.3f".
          "02     2.500", "03     1.250", "04   23.000", "05   22.600", "06   12.500",
          "07     1.000", "08    -2.000"};
}

void add_weight_given(int slot, int position) {
  WallBlock& block = use_block(slot, BLOCK_WEIGHT_GIVEN, position, "方塊");
  WeightGivenLayout& given = block.weight_given;
  given.given_weight = 1234.5;
  block.solid_volume = 52.0;
  given.block_width = 4.0;
  given.block_height = 3.0;
  given.block_length = 5.0;
  given.extra_value = 0.75;
  block.centre_x = 2.0;
  block.centre_y = -1.5;
  set_unit_weights(block, 22.6, 12.5, 23.0);
  block.origin_x = 0.0;
  block.origin_y = -3.0;
}

// Only the wet and submerged weights appear (fields 10 and 11); the saturated 23.0 set by
// add_weight_given has no field.
std::vector<std::string> weight_given_fields(const char* letter) {
  return {std::string("00  ") + letter + "ブロック", "01  《方塊》",
          // W "%9.3f", volume and B, H, L "%8.3f", the value after the
          // corners "%4.2f", centre, γ, γ' and origin "%8.3f".
          "02   1234.500", "03    52.000", "04     4.000", "05     3.000", "06     5.000",
          "07  0.75", "08     2.000", "09    -1.500", "10    22.600", "11    12.500",
          "12     0.000", "13    -3.000"};
}

// Facing 1 prints "右向き" and facing 0 prints "左向き" in field 14, as the cases below expect.
void add_catalogue(int slot, int position, int facing) {
  WallBlock& block = use_block(slot, BLOCK_CATALOGUE, position, "異形");
  block.solid_volume = 8.5;
  block.catalogue.block_width = 2.0;
  block.catalogue.block_height = 1.5;
  block.catalogue.block_length = 2.5;
  block.catalogue.facing = static_cast<std::int16_t>(facing);
  block.centre_x = 3.25;
  block.centre_y = -0.5;
  set_unit_weights(block, 23.0, 13.0, 23.5);
  block.origin_x = 1.0;
  block.origin_y = -2.0;
}

// No fields 02, 07, 11; the centre relative to the origin: 3.25 − 1.0 =
// 2.25 and −0.5 − (−2.0) = 1.5.
std::vector<std::string> catalogue_fields(const char* letter, const char* facing) {
  // Field 10 is the wet weight 23.0 alone; the saturated 23.5 and the submerged 13.0 are not
  // printed.
  return {std::string("00  ") + letter + "ブロック", "01  《異形》", "03     8.500",
          "04     2.000", "05     1.500", "06     2.500", "08     2.250", "09     1.500",
          "10    23.000", "12     1.000", "13    -2.000", std::string("14  ") + facing};
}

// vertex_count must not exceed 4, the length of the x and y tables; only that many vertices are
// copied.
void add_polygon(int slot, int position, int vertex_count) {
  WallBlock& block = use_block(slot, BLOCK_POLYGON, position, "胸壁");
  const double x[] = {0.0, 0.0, 10.0, 10.0};
  const double y[] = {0.0, 1.8, 2.0, 0.0};
  block.polygon.vertex_count = static_cast<std::int16_t>(vertex_count);
  for (int k = 0; k < vertex_count; ++k) {
    block.polygon.vertex_x[k] = x[k];
    block.polygon.vertex_y[k] = y[k];
  }
  set_unit_weights(block, 22.6, 12.5, 23.0);
  block.origin_x = 0.5;
  block.origin_y = 1.0;
}

// A caisson of 1 × 1 cells, no dimension and no part, with a shape code.
void add_small_caisson(int slot, int position, int shape_code) {
  WallBlock& block = use_block(slot, BLOCK_CAISSON, position, "函");
  // The shape code picks the text of field 02, for example 5 gives "フーチングなし" and 6 gives
  // "水平形状、片側".
  block.shape_code = static_cast<std::int16_t>(shape_code);
  block.box.cells_across = 1;
  block.box.cells_along = 1;
}

// Reserve 1 + 0 + 24 = 25 (when not first); every dimension 0 < 0.0001
// prints the dashes; no "GVR_BKS1.PFM" for a single cell.
std::vector<std::string> small_caisson_group(bool first, const char* letter,
                                             const char* footing) {
  std::vector<std::string> lines;
  // Only a group after the first gets the "$R" line, and it comes before that group's "$0" page
  // line.
  if (!first) lines.push_back("$R  25");
  lines.push_back(first ? "$1  GVR_BKS0.PFM" : "$0  GVR_BKS0.PFM");
  append(lines, {std::string("00  ") + letter + "ブロック", "01  《函》",
                 std::string("02  ") + footing, "03    0.000", "04    0.000"});
  // Fields 05 to 15 are all dashes because every dimension is left at 0. "%02d" keeps the
  // two-digit field numbers, and 16 bytes is enough room for "15  ------".
  for (int field = 5; field <= 15; ++field) {
    char line[16];
    std::snprintf(line, sizeof line, "%02d  ------", field);
    lines.push_back(line);
  }
  // Fields 16 and 17 are the cell counts across and along. Fields 18 and 19 are the first cell
  // widths, and fields 20 and 21 the origin; the closing page holds one zero value.
  append(lines, {"16    1", "17    1", "18   0.000", "19   0.000", "20     0.000",
                 "21     0.000", "$0  GVR_BKS2.PFM", "00   0.000"});
  return lines;
}

struct BlockCase {
  const char* name;
  std::function<void()> set_up;
  std::vector<std::string> expected;
};

// Joins the parts in the order given, so a case can list its page lines and field helpers in the
// order they are written.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const auto& part : parts) append(lines, part);
  return lines;
}

std::vector<BlockCase> block_cases() {
  return {
      // rows = 4 / 3 rounded up = 2, reserve 2 + 9 = 11; the second vertex
      // page holds point 4 and the fillers of points 5 and 6.
      {"polygon of 4 vertices as a later block",
       [] {
         add_rectangle(0, 0);
         add_polygon(1, 1, 4);
       },
       concat({{"$1  GVR_BKK.PFM"},
               rectangle_fields("A"),
               {"$R  11", "$0  GVR_BKN0.PFM", "00  Bブロック", "01  《胸壁》", "02   23.000",
                "03   22.600", "04   12.500", "05     0.500", "06     1.000",
                "$0  GVR_BKN1.PFM", "00   1│", "01     0.000", "02     0.000", "03   2│",
                "04     0.000", "05     1.800", "06   3│", "07    10.000", "08     2.000",
                "$0  GVR_BKN1.PFM", "00   4│", "01    10.000", "02     0.000", "03  --│",
                "04  --------", "05  --------", "06  --│", "07  --------", "08  --------",
                "$0  GVR_BKN2.PFM", "$E"}})},
      // n = max(3, 5) = 5, reserve 5 + 0 + 24 = 29; 0.0001 itself prints,
      // below it and negative the dashes; cell widths across end at r = 3;
      // no part pages.
      {"caisson of 3 x 5 cells without parts as a later block",
       [] {
         add_weight_given(0, 0);
         WallBlock& block = use_block(3, BLOCK_CAISSON, 1, "ケーソン");
         block.shape_code = 1;
         set_unit_weights(block, 24.0, 13.9, 24.5);
         BoxLayout& box = block.box;
         box.cells_across = 3;
         box.cells_along = 5;
         double* d = box.dimensions;
         // Fields 05 to 15 read d[4], d[6], d[7], d[8], d[9], d[10], d[0], d[1], d[5], d[2],
         // d[14], and the closing page reads d[12]. d[2] = 0.0 therefore also prints dashes.
         d[4] = 10.0, d[6] = 0.45, d[7] = 0.0001, d[8] = 15.0, d[9] = 0.00009, d[10] = -0.2;
         d[0] = 13.0, d[1] = 0.8, d[5] = 1.0, d[2] = 0.0, d[14] = 0.3, d[12] = 0.5;
         // Each cell page k from 1 to 4 prints across[k] and along[k]. The across widths run out
         // after k = 2, so pages 3 and 4 show dashes in field 00.
         const double across[] = {3.0, 3.5, 3.0};
         const double along[] = {2.9, 3.1, 3.2, 3.3, 3.4};
         std::copy(across, across + 3, box.cell_width_across);
         std::copy(along, along + 5, box.cell_width_along);
         block.origin_x = -0.8;
         block.origin_y = -8.5;
       },
       concat({{"$1  GVR_BKH.PFM"},
               weight_given_fields("A"),
               {"$R  29", "$0  GVR_BKS0.PFM", "00  Bブロック", "01  《ケーソン》",
                "02  水平形状、両側", "03   24.000", "04   13.900", "05  10.000", "06   0.450",
                "07   0.000", "08  15.000", "09  ------", "10  ------", "11  13.000",
                "12   0.800", "13   1.000", "14  ------", "15   0.300", "16    3", "17    5",
                "18   3.000", "19   2.900", "20    -0.800", "21    -8.500", "$0  GVR_BKS1.PFM",
                "00   3.500", "01   3.100", "$0  GVR_BKS1.PFM", "00   3.000", "01   3.200",
                "$0  GVR_BKS1.PFM", "00  ------", "01   3.300", "$0  GVR_BKS1.PFM",
                "00  ------", "01   3.400", "$0  GVR_BKS2.PFM", "00   0.500", "$E"}})},
      // Reserve 2 + 20 = 22; fields up to 15 only; two part pages between
      // "GVR_BKL2.PFM" and "GVR_BKS5.PFM"; names filled to 16 bytes.
      {"L-shaped block of code 3 with two parts as a later block",
       [] {
         add_catalogue(0, 0, 1);
         WallBlock& block = use_block(1, BLOCK_L_SHAPED, 1, "Ｌ型");
         block.shape_code = 3;
         set_unit_weights(block, 24.5, 14.4, 25.0);
         block.origin_y = -7.5;
         LBlockLayout& l_block = block.l_block;
         // Each dimension is its index plus 0.25, so every printed field shows which dimension it
         // reads. For example, field 07 "4.250" is d[4].
         for (int k = 0; k < BOX_DIMENSIONS; ++k) l_block.dimensions[k] = k + 0.25;
         l_block.part_count = 2;
         std::strcpy(l_block.part_names[0], "蓋コンクリート");
         std::strcpy(l_block.part_names[1], "中詰砂");
         const double values[4][2] = {{0.3, 5.2}, {22.6, 20.0}, {0.0, 18.0}, {0.0, 10.0}};
         // Row r of part_values becomes field 0r of part page i, with the name inserted as field
         // 01. "蓋コンクリート" is 14 bytes and gets 2 blanks; "中詰砂" is 6 bytes and gets 10.
         for (int row = 0; row < 4; ++row)
           for (int i = 0; i < 2; ++i) l_block.part_values[row][i] = values[row][i];
       },
       concat({{"$1  GVR_BKSK.PFM"},
               catalogue_fields("A", "右向き"),
               {"$R  22", "$0  GVR_BKL1.PFM", "00  Bブロック", "01  《Ｌ型》",
                "02  前 壁 傾 斜   ", "03    0.000", "04   -7.500", "05   24.500",
                "06   14.400",
                // 07 to 15: d[4], d[0], d[8], d[5], d[1], d[9], d[6], d[2], d[12].
                "07   4.250", "08   0.250", "09   8.250", "10   5.250", "11   1.250",
                "12   9.250", "13   6.250", "14   2.250", "15  12.250", "$0  GVR_BKL2.PFM",
                "$0  GVR_BKS4.PFM", "00   0.300", "01  蓋コンクリート  ", "02  22.600",
                "03   0.000", "04   0.000", "$0  GVR_BKS4.PFM", "00   5.200",
                "01  中詰砂" + blanks(10), "02  20.000", "03  18.000", "04  10.000",
                "$0  GVR_BKS5.PFM", "$E"}})},
      // Code 1 first: "$1", no reserve, fields to 18 (16 d[7], 17 d[3],
      // 18 d[13]); code 5 later: "GVR_BKL3.PFM", reserve 0 + 20 = 20.
      {"L-shaped blocks with a footing and without",
       [] {
         for (int slot = 0; slot < 2; ++slot) {
           WallBlock& block = use_block(slot, BLOCK_L_SHAPED, slot, "Ｌ型");
           block.shape_code = slot == 0 ? 1 : 5;
           // Dimensions equal to their index: the code-1 block prints fields 16 to 18 from d[7],
           // d[3] and d[13], which the code-5 block leaves out.
           for (int k = 0; k < BOX_DIMENSIONS; ++k) block.l_block.dimensions[k] = k;
         }
       },
       {"$1  GVR_BKL0.PFM", "00  Aブロック", "01  《Ｌ型》", "02  フーチング水平", "03    0.000",
        "04    0.000", "05    0.000", "06    0.000", "07   4.000", "08   0.000", "09   8.000",
        "10   5.000", "11   1.000", "12   9.000", "13   6.000", "14   2.000", "15  12.000",
        "16   7.000", "17   3.000", "18  13.000", "$R  20", "$0  GVR_BKL3.PFM", "00  Bブロック",
        "01  《Ｌ型》", "02  フーチングなし", "03    0.000", "04    0.000", "05    0.000",
        "06    0.000", "07   4.000", "08   0.000", "09   8.000", "10   5.000", "11   1.000",
        "12   9.000", "13   6.000", "14   2.000", "15  12.000", "$E"}},
      // Report order, not slot order: positions 2, 0, 1 in slots 0, 1, 2.
      {"kinds 1, 4 and 8 only: no reserve line",
       [] {
         // Slots 0, 1 and 2 get positions 2, 0 and 1. The output follows the positions:
         // weight-given, then catalogue, then rectangle.
         add_rectangle(0, 2);
         add_weight_given(1, 0);
         add_catalogue(2, 1, 0);
       },
       concat({{"$1  GVR_BKH.PFM"},
               weight_given_fields("A"),
               {"$0  GVR_BKSK.PFM"},
               catalogue_fields("B", "左向き"),
               {"$0  GVR_BKK.PFM"},
               rectangle_fields("C"),
               {"$E"}})},
      // Slot 0 stands only on check point 1, which is not in use; slot 1 is
      // empty although related; slot 2 is printed, and first.
      {"a slot no check point in use stands on",
       [] {
         add_polygon(0, 0, 4);
         // Moving the relation from check point 0 to check point 1 drops slot 0, because check
         // point 1 is beyond the count in use.
         g_check_points[0].related_blocks[0] = 0;
         g_check_points[1].related_blocks[0] = 1;
         use_block(1, BLOCK_EMPTY, 0, "");
         // Printed first and therefore with "$1", yet lettered "B" from its position 1.
         add_rectangle(2, 1);
       },
       concat({{"$1  GVR_BKK.PFM"}, rectangle_fields("B"), {"$E"}})},
      // Shape codes 6 and 7 have the footing on the far side only; 5 none.
      {"caisson shape codes 6, 7 and 5",
       [] {
         add_small_caisson(0, 0, 6);
         add_small_caisson(1, 1, 7);
         add_small_caisson(2, 2, 5);
       },
       concat({small_caisson_group(true, "A", "水平形状、片側"),
               small_caisson_group(false, "B", "台形形状、片側"),
               small_caisson_group(false, "C", "フーチングなし"),
               {"$E"}})},
      // Two slots at one report position: both, in slot order.
      {"two slots of one report position",
       [] {
         // Slot 5 and slot 2 share position 0. The expected lines put slot 2 (code 2, "台形形状、両側")
         // before slot 5 (code 1), and both are lettered "A".
         add_small_caisson(5, 0, 1);
         add_small_caisson(2, 0, 2);
       },
       concat({small_caisson_group(true, "A", "台形形状、両側"),
               small_caisson_group(false, "A", "水平形状、両側"),
               {"$E"}})},
      {"no block used", [] { use_block(0, BLOCK_RECTANGLE, 0, "").kind = BLOCK_EMPTY; },
       {"$E"}},
  };
}

class BlockDataPagesTest : public DesignModelTest {};

TEST_F(BlockDataPagesTest, GroupsOfEveryFamily) {
  for (const BlockCase& block_case : block_cases()) {
    SCOPED_TRACE(block_case.name);
    // Cases reuse the same slots and check point relations, so the model must be cleared before
    // each case; the check point count is set before set_up can change relations.
    reset_design_model();
    g_check_point_count = 1;
    block_case.set_up();
    // The writer gets a newly opened stream; the file is then read back by name for the
    // comparison.
    write_block_data_pages(std::fopen("GVRZINDT.PDT", "w"));
    EXPECT_SAME_TEXT(read_file("GVRZINDT.PDT"), joined(block_case.expected));
  }
}

}  // namespace
