#include "model/block_sizes_check.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "model/block_file.h"
#include "model/blocks_in_use.h"
#include "model/cases_of_run.h"
#include "model/condition_line_reader.h"
#include "model/value_text.h"
#include "model/wall_blocks.h"

namespace {

// Lines of a block slot, its kind line being line 1.
constexpr int SOLID_VOLUME_LINE = 7;
constexpr int UNIT_WEIGHT_LINE = 8;
constexpr int RECTANGLE_WIDTH_LINE = 13;   // the first vertex x
constexpr int RECTANGLE_HEIGHT_LINE = 25;  // the first vertex y
constexpr int CELLS_ACROSS_LINE = 11;
constexpr int CELLS_ALONG_LINE = 12;
constexpr int DIMENSION_LINE = 13;
constexpr int DIMENSIONS_PER_LINE = 4;
constexpr int CELL_WIDTH_ACROSS_LINE = 17;
constexpr int CELL_WIDTH_ALONG_LINE = 18;
constexpr int FILL_VALUE_LINE = 28;  // one line per FillPartValue
constexpr int GIVEN_WEIGHT_LINE = 11;  // then B, H and L, one a line
constexpr int CATALOGUE_BLOCK_SIZE_LINE = 12;  // B, then H and L, one a line
// Lines of a catalogue shape, its first name line being line 1.
constexpr int SHAPE_SIZE_LINE = 3;
constexpr int SHAPE_FIRST_ROW_LINE = 5;

// An inclined part of the front wall lower than this counts as none.
constexpr double INCLINED_WALL_TOLERANCE = 0.0001;
// A dimension below this stands for a member the block does not have.
constexpr double MEMBER_TOLERANCE = 0.0001;

// "横断方向 2 室目の幅": an item with its number.
struct NumberedItem {
  char text[96];
  NumberedItem(const char* format, int number) { std::snprintf(text, sizeof text, format, number); }
};

// The values of one block, each refused with the line of the block file
// that holds it.
class BlockCheck {
 public:
  explicit BlockCheck(int slot) : slot_(slot) {}

  // File line of line n of the slot.
  int slot_line(int n) const { return block_slot_first_line(slot_) + n - 1; }

  // A size of the whole block, a weight or a volume, a unit weight the
  // block is weighed with: 0 would leave no block.
  void above_zero(int line, const char* item, double value) const {
    if (!(value > 0.0)) refuse(line, item, value, "0 以下");
  }
  // The size of a member, which 0 leaves out, or a unit weight of 0.
  void not_negative(int line, const char* item, double value) const {
    if (value < 0.0) refuse(line, item, value, "0 未満");
  }
  // A size that must exceed `limit`, named `limit_name`.
  void above(int line, const char* item, double value, const char* limit_name,
             double limit) const {
    if (value > limit) return;
    char fault[96];
    std::snprintf(fault, sizeof fault, "%s (%s) 以下", limit_name, ValueText(limit).text);
    refuse(line, item, value, fault);
  }
  // A value that may not lie below `limit`, named `limit_name`.
  void not_below(int line, const char* item, double value, const char* limit_name,
                 double limit) const {
    if (!(value < limit)) return;
    char fault[96];
    std::snprintf(fault, sizeof fault, "%s (%s) 未満", limit_name, ValueText(limit).text);
    refuse(line, item, value, fault);
  }
  // A count of cells, which the mean cell positions are divided by.
  void at_least_one(int line, const char* item, int count) const {
    if (count >= 1) return;
    char value[16];
    std::snprintf(value, sizeof value, "%d", count);
    refuse(line, item, value, "1 未満");
  }

  [[noreturn]] void refuse(int line, const char* item, double value, const char* fault) const {
    refuse(line, item, ValueText(value).text, fault);
  }
  [[noreturn]] void refuse(int line, const char* item, const char* value,
                           const char* fault) const {
    char what[256];
    std::snprintf(what, sizeof what, "、%d 番目のブロックの%s (%s) が %sです。", slot_ + 1, item,
                  value, fault);
    refuse_file_line(BLOCK_FILE_TITLE, line, what);
  }

 private:
  int slot_;
};

// ---- Unit weights -----------------------------------------------------------

struct UnitWeightsUsed {
  bool wet;        // γ
  bool submerged;  // γ'
  bool saturated;  // γsat
};

// The caisson and the catalogue-shape block take their buoyancy from the
// water they displace; the block given by weight derives its unit weights
// from its weight and box.
UnitWeightsUsed unit_weights_used(BlockKind kind) {
  switch (kind) {
    case BLOCK_POLYGON:
    case BLOCK_RECTANGLE: return {true, true, true};
    case BLOCK_CELLULAR:
    case BLOCK_L_SHAPED: return {true, true, false};
    case BLOCK_CAISSON:
    case BLOCK_CATALOGUE: return {true, false, false};
    default: return {false, false, false};
  }
}

void check_unit_weights(const BlockCheck& check, const WallBlock& block) {
  const UnitWeightsUsed used = unit_weights_used(block.kind);
  const int line = check.slot_line(UNIT_WEIGHT_LINE);
  if (used.wet) check.above_zero(line, "単位体積重量 γ", block.unit_weight[0]);
  if (used.submerged) check.not_negative(line, "水中単位体積重量 γ'", block.unit_weight[1]);
  if (used.saturated) check.above_zero(line, "飽和単位体積重量 γsat", block.unit_weight[2]);
}

// ---- Dimensions of the box-shaped and L-shaped blocks -----------------------

enum SizeOf {
  WHOLE_BLOCK,  // above 0
  MEMBER,       // 0 or more: 0 for a member the block does not have
};

struct DimensionRule {
  int index;
  SizeOf size_of;
  const char* item;
};

constexpr DimensionRule CAISSON_DIMENSIONS[] = {
    {BOX_HEIGHT, WHOLE_BLOCK, "高さ H"},
    {BOX_BOTTOM_SLAB, MEMBER, "底版厚"},
    {BOX_FOOTING_THICKNESS, MEMBER, "フーチング厚"},
    {BOX_BODY_WIDTH, WHOLE_BLOCK, "幅 B"},
    {BOX_FOOTING_PROJECTION, MEMBER, "フーチング張出し幅"},
    {BOX_OUTER_WALL, MEMBER, "側壁厚 (縦断側)"},
    {BOX_PARTITION_ACROSS, MEMBER, "隔壁厚 (縦断側)"},
    {BOX_LENGTH, WHOLE_BLOCK, "長さ L"},
    {BOX_END_WALL, MEMBER, "側壁厚 (横断側)"},
    {BOX_PARTITION_ALONG, MEMBER, "隔壁厚 (横断側)"},
    {BOX_VERTICAL_HAUNCH, MEMBER, "垂直ハンチ"},
    {BOX_HORIZONTAL_HAUNCH, MEMBER, "水平ハンチ"},
    {BOX_FOOTING_HAUNCH, MEMBER, "フーチングハンチ高さ"},
};

// A cellular block has no bottom slab and no horizontal haunches.
constexpr DimensionRule CELLULAR_DIMENSIONS[] = {
    {BOX_HEIGHT, WHOLE_BLOCK, "高さ H"},
    {BOX_FOOTING_THICKNESS, MEMBER, "フーチング厚"},
    {BOX_BODY_WIDTH, WHOLE_BLOCK, "幅 B"},
    {BOX_FOOTING_PROJECTION, MEMBER, "フーチング張出し幅"},
    {BOX_OUTER_WALL, MEMBER, "側壁厚 (縦断側)"},
    {BOX_PARTITION_ACROSS, MEMBER, "隔壁厚 (縦断側)"},
    {BOX_LENGTH, WHOLE_BLOCK, "長さ L"},
    {BOX_END_WALL, MEMBER, "側壁厚 (横断側)"},
    {BOX_PARTITION_ALONG, MEMBER, "隔壁厚 (横断側)"},
    {BOX_VERTICAL_HAUNCH, MEMBER, "垂直ハンチ"},
    {BOX_FOOTING_HAUNCH, MEMBER, "フーチングハンチ高さ"},
};

constexpr DimensionRule L_BLOCK_DIMENSIONS[] = {
    {L_HEIGHT, WHOLE_BLOCK, "高さ H"},
    {L_SLAB, MEMBER, "底版厚"},
    {L_BUTTRESS_LOWER, MEMBER, "扶壁下部の高さ"},
    {L_FOOTING_THICKNESS, MEMBER, "フーチング厚"},
    {L_SLAB_WIDTH, WHOLE_BLOCK, "底版幅 B"},
    {L_FRONT_WALL, MEMBER, "前壁厚"},
    {L_BUTTRESS_TOP, MEMBER, "扶壁上端の幅"},
    {L_FOOTING_PROJECTION, MEMBER, "フーチング張出し幅"},
    {L_LENGTH, WHOLE_BLOCK, "長さ L"},
    {L_BUTTRESS_THICKNESS, MEMBER, "扶壁厚"},
    {L_HAUNCH, MEMBER, "ハンチ"},
    {L_FOOTING_HAUNCH, MEMBER, "フーチングハンチ"},
};

// With the inclined front wall there is no footing; the buttresses may be
// chamfered at their back top corner.
constexpr DimensionRule INCLINED_L_BLOCK_DIMENSIONS[] = {
    {L_HEIGHT, WHOLE_BLOCK, "高さ H"},
    {L_SLAB, MEMBER, "底版厚"},
    {IL_VERTICAL_FACE, MEMBER, "前面鉛直部の高さ hv"},
    {IL_CHAMFER_HEIGHT, MEMBER, "扶壁の面取り高さ"},
    {L_SLAB_WIDTH, WHOLE_BLOCK, "底版幅 B"},
    {L_FRONT_WALL, MEMBER, "前壁厚"},
    {IL_FACE_SETBACK, MEMBER, "前面の傾斜幅 e"},
    {IL_CHAMFER_WIDTH, MEMBER, "扶壁の面取り幅"},
    {L_LENGTH, WHOLE_BLOCK, "長さ L"},
    {L_BUTTRESS_THICKNESS, MEMBER, "扶壁厚"},
    {L_HAUNCH, MEMBER, "ハンチ"},
};

void check_dimensions(const BlockCheck& check, const double* dimensions,
                      std::span<const DimensionRule> rules) {
  for (const DimensionRule& rule : rules) {
    const int line = check.slot_line(DIMENSION_LINE + rule.index / DIMENSIONS_PER_LINE);
    const double value = dimensions[rule.index];
    if (rule.size_of == WHOLE_BLOCK)
      check.above_zero(line, rule.item, value);
    else
      check.not_negative(line, rule.item, value);
  }
}

// ---- Fill layers -------------------------------------------------------------

// The caisson weighs its fill with one unit weight; the cellular and
// L-shaped blocks split it at R.W.L. and take the submerged one for their
// buoyancy.
constexpr FillPartValue CAISSON_FILL_VALUES[] = {FILL_THICKNESS, FILL_UNIT_WEIGHT};
constexpr FillPartValue SPLIT_FILL_VALUES[] = {FILL_THICKNESS, FILL_UNIT_WEIGHT,
                                               FILL_UNIT_WEIGHT_DRY, FILL_UNIT_WEIGHT_SUBMERGED};

const char* fill_value_item(FillPartValue value) {
  switch (value) {
    case FILL_THICKNESS: return "中詰め %d 層目の厚さ";
    case FILL_UNIT_WEIGHT: return "中詰め %d 層目の単位体積重量";
    case FILL_UNIT_WEIGHT_DRY: return "中詰め %d 層目の R.W.L. より上の単位体積重量";
    default: return "中詰め %d 層目の水中単位体積重量";
  }
}

// A fill layer of thickness 0, or of unit weight 0, adds nothing; a count
// of 0 layers is a block without fill.
void check_fill_layers(const BlockCheck& check, const BoxBody& body,
                       std::span<const FillPartValue> values) {
  for (FillPartValue value : values) {
    for (int layer = 0; layer < body.part_count; ++layer)
      check.not_negative(check.slot_line(FILL_VALUE_LINE + value),
                         NumberedItem(fill_value_item(value), layer + 1).text,
                         body.part_values[value][layer]);
  }
}

// Below R.W.L. a layer of a cellular or L-shaped block weighs its unit
// weight there, and its buoyancy takes that weight less the submerged one:
// the water its pores hold. A unit weight below the submerged one would be a
// fill that pulls the block down under water and lightens its seismic
// inertia, so it is refused wherever a computed case weighs the wall; equal
// weights (a fill whose pores hold no water) are kept.
void check_fill_below_water(const BlockCheck& check, const BoxBody& body) {
  if (!find_cases_of_run().any()) return;
  const double* below = body.part_values[FILL_UNIT_WEIGHT];
  const double* submerged = body.part_values[FILL_UNIT_WEIGHT_SUBMERGED];
  for (int layer = 0; layer < body.part_count; ++layer)
    check.not_below(check.slot_line(FILL_VALUE_LINE + FILL_UNIT_WEIGHT),
                    NumberedItem(fill_value_item(FILL_UNIT_WEIGHT), layer + 1).text,
                    below[layer],
                    NumberedItem(fill_value_item(FILL_UNIT_WEIGHT_SUBMERGED), layer + 1).text,
                    submerged[layer]);
}

// ---- Block kinds ------------------------------------------------------------

void check_rectangle(const BlockCheck& check, const RectangleLayout& rectangle) {
  check.above_zero(check.slot_line(RECTANGLE_WIDTH_LINE), "幅 B", rectangle.width);
  check.above_zero(check.slot_line(RECTANGLE_HEIGHT_LINE), "高さ H", rectangle.height);
}

// The mean cell positions are divided by the cell counts and the
// width-weighted one by the sum of the cell widths.
void check_cells(const BlockCheck& check, const BoxBody& body) {
  check.at_least_one(check.slot_line(CELLS_ACROSS_LINE), "横断方向の室数", body.cells_across);
  check.at_least_one(check.slot_line(CELLS_ALONG_LINE), "縦断方向の室数", body.cells_along);
}

void check_cell_widths(const BlockCheck& check, const BoxBody& body) {
  for (int i = 0; i < body.cells_across; ++i)
    check.above_zero(check.slot_line(CELL_WIDTH_ACROSS_LINE),
                     NumberedItem("横断方向 %d 室目の幅", i + 1).text, body.cell_width_across[i]);
  for (int j = 0; j < body.cells_along; ++j)
    check.above_zero(check.slot_line(CELL_WIDTH_ALONG_LINE),
                     NumberedItem("縦断方向 %d 室目の幅", j + 1).text, body.cell_width_along[j]);
}

// The horizontal haunches across a caisson lie at the centre of its cells
// weighted by their widths between the vertical haunches, w - 2·kv, and
// divided by the sum of these widths: a cell no wider than its two vertical
// haunches has no width between them (and the haunches of its two walls
// would overlap).
void check_cells_clear_of_haunches(const BlockCheck& check, const BoxBody& body) {
  const double kv = body.dimensions[BOX_VERTICAL_HAUNCH];
  if (kv < MEMBER_TOLERANCE) return;  // no haunches
  for (int i = 0; i < body.cells_across; ++i)
    check.above(check.slot_line(CELL_WIDTH_ACROSS_LINE),
                NumberedItem("横断方向 %d 室目の幅", i + 1).text, body.cell_width_across[i],
                "垂直ハンチの 2 倍", 2.0 * kv);
}

void check_box(const BlockCheck& check, const WallBlock& block) {
  const bool caisson = block.kind == BLOCK_CAISSON;
  check_cells(check, block.box);
  if (caisson)
    check_dimensions(check, block.box.dimensions, CAISSON_DIMENSIONS);
  else
    check_dimensions(check, block.box.dimensions, CELLULAR_DIMENSIONS);
  check_cell_widths(check, block.box);
  if (caisson) {
    check_cells_clear_of_haunches(check, block.box);
    check_fill_layers(check, block.box, CAISSON_FILL_VALUES);
  } else {
    check_fill_layers(check, block.box, SPLIT_FILL_VALUES);
    check_fill_below_water(check, block.box);
  }
}

// The lean of an inclined front wall is set by its height above hv; without
// it the construction of the wall has no inclined part to stand on.
void check_inclined_part(const BlockCheck& check, const double* dimensions) {
  const double inclined = dimensions[L_HEIGHT] - dimensions[IL_VERTICAL_FACE];
  if (inclined < INCLINED_WALL_TOLERANCE)
    check.refuse(check.slot_line(DIMENSION_LINE), "前壁傾斜部の高さ H－hv", inclined,
                 "0.0001 未満");
}

// The spacings of the buttresses along the block (the list of cell widths
// along), which the dimension drawing measures: one before each buttress,
// the first also as the far end's distance, and so also of a block without
// buttresses. A block with an inclined front wall stands its first buttress
// in the middle and does not read the first spacing.
void check_buttress_spacings(const BlockCheck& check, const LBlockLayout& l_block, bool inclined) {
  const int first = inclined ? 1 : 0;
  const int end = inclined ? l_block.cells_across : std::max<int>(l_block.cells_across, 1);
  for (int i = first; i < end; ++i)
    check.not_negative(check.slot_line(CELL_WIDTH_ALONG_LINE),
                       NumberedItem("扶壁 %d 番目の間隔", i + 1).text, l_block.cell_width_along[i]);
}

void check_l_block(const BlockCheck& check, const WallBlock& block) {
  const LBlockLayout& l_block = block.l_block;
  const bool inclined = block.shape_code == L_BLOCK_INCLINED_FRONT_WALL;
  if (inclined) {
    check_dimensions(check, l_block.dimensions, INCLINED_L_BLOCK_DIMENSIONS);
    check_inclined_part(check, l_block.dimensions);
  } else {
    check_dimensions(check, l_block.dimensions, L_BLOCK_DIMENSIONS);
  }
  check_buttress_spacings(check, l_block, inclined);
  check_fill_layers(check, l_block, SPLIT_FILL_VALUES);
  check_fill_below_water(check, l_block);
}

// Its apparent unit weights are its weight over its box B x H x L, less the
// water its solid volume displaces.
void check_weight_given(const BlockCheck& check, const WallBlock& block) {
  const WeightGivenLayout& given = block.weight_given;
  check.above_zero(check.slot_line(SOLID_VOLUME_LINE), "実体積 V", block.solid_volume);
  check.above_zero(check.slot_line(GIVEN_WEIGHT_LINE), "重量 W", given.given_weight);
  check.above_zero(check.slot_line(GIVEN_WEIGHT_LINE + 1), "幅 B", given.block_width);
  check.above_zero(check.slot_line(GIVEN_WEIGHT_LINE + 2), "高さ H", given.block_height);
  check.above_zero(check.slot_line(GIVEN_WEIGHT_LINE + 3), "長さ L", given.block_length);
}

// The block weighs the shape's volume per metre of its length; the width
// places a mirrored centroid, the height and the table the water line.
void check_catalogue_shape(const BlockCheck& check, int index) {
  const CatalogueShape& shape = g_catalogue_shapes[index];
  const int first = catalogue_shape_first_line(index);
  const int size_line = first + SHAPE_SIZE_LINE - 1;
  check.not_negative(size_line, "既製形状の幅", shape.width);
  check.not_negative(size_line, "既製形状の高さ", shape.height);
  check.above_zero(size_line, "既製形状の長さ L", shape.length);
  check.above_zero(size_line, "既製形状の体積 V", shape.volume);
  for (int k = 0; k < shape.row_count; ++k) {
    const int row_line = first + SHAPE_FIRST_ROW_LINE - 1 + k;
    check.not_negative(row_line, NumberedItem("既製形状の水深表 %d 番目の水深", k + 1).text,
                       shape.row_height[k]);
    check.not_negative(row_line, NumberedItem("既製形状の水深表 %d 番目の水中体積", k + 1).text,
                       shape.row_submerged_volume[k]);
  }
}

// The block's own sizes are only printed (the calculation takes the
// shape's), but no block has a negative one; 0 stands for a size not given.
void check_catalogue_block(const BlockCheck& check, const CatalogueBlockLayout& catalogue) {
  check.not_negative(check.slot_line(CATALOGUE_BLOCK_SIZE_LINE), "幅 B", catalogue.block_width);
  check.not_negative(check.slot_line(CATALOGUE_BLOCK_SIZE_LINE + 1), "高さ H",
                     catalogue.block_height);
  check.not_negative(check.slot_line(CATALOGUE_BLOCK_SIZE_LINE + 2), "長さ L",
                     catalogue.block_length);
  check_catalogue_shape(check, catalogue.shape_index);
}

void check_block(int slot) {
  const WallBlock& block = g_blocks[slot];
  const BlockCheck check(slot);
  check_unit_weights(check, block);
  switch (block.kind) {
    case BLOCK_RECTANGLE: check_rectangle(check, block.rectangle); break;
    case BLOCK_CAISSON:
    case BLOCK_CELLULAR: check_box(check, block); break;
    case BLOCK_WEIGHT_GIVEN: check_weight_given(check, block); break;
    case BLOCK_L_SHAPED: check_l_block(check, block); break;
    case BLOCK_CATALOGUE: check_catalogue_block(check, block.catalogue); break;
    default: break;  // a polygon's vertices are coordinates
  }
}

}  // namespace

void check_sizes_of_blocks_in_use() {
  for (int slot = 0; slot < MAX_BLOCKS; ++slot)
    if (is_block_in_use(slot)) check_block(slot);
}
