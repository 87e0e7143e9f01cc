/*
 * Supplies what both L-shaped block loaders need for the shared member table: a page layout per
 * half, the unit weights of concrete and fill rows, and the fill layers split at R.W.L. A loader
 * builds its rows with these, then calls finish_l_block_table, which computes the table into the
 * block's load half and prints the volume and centroid pages.
 */
#include "weight/l_block_table.h"

#include "model/design_model.h"
#include "report/report_output.h"

namespace {

// Cells of the volume page (name, sizes, count, V, γ, W), of its total
// line, and of the centroid page.
constexpr std::initializer_list<int> VOLUME_CELLS = {8, 12, 1, 4, 4, 5};
// Cell widths count two-byte units: the name's 16 bytes are 8, the sizes' 24 bytes are 12. The
// total line joins the sizes and count cells into 14, which is 12 + 1 plus 1 for the dropped
// divider, matching the 28 blanks in its format.
constexpr std::initializer_list<int> VOLUME_TOTAL_CELLS = {8, 14, 4, 4, 5};
constexpr std::initializer_list<int> CENTROID_CELLS = {8, 5, 4, 4, 6, 6};

WeightTableLayout l_block_layout(const char* volume_prefix, const char* centroid_prefix,
                                 const char* volume_head) {
  // The initialisation is positional, so the entries must stay in WeightTableLayout's member
  // order. Both size formats fill 24 bytes, the divided one putting x1/d where the plain one has
  // four blanks.
  return {
      volume_prefix,
      centroid_prefix,
      table_rule(TABLE_TOP, VOLUME_CELLS),
      {volume_head,
       "   │                │                        │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │"},
      table_rule(TABLE_SEPARATOR, VOLUME_CELLS),
      "   │%-16s│%6.3fx%6.3fx%6.3f    │%2d│%8.3f│  %6.3f│%10.3f│",
      "   │%-16s│%6.3fx%6.3fx%6.3fx1/%1d│%2d│%8.3f│  %6.3f│%10.3f│",
      "   │    小  計      │                            │%8.3f│        │%10.3f│",
      table_rule("├┼┬┼┼┼┤", VOLUME_CELLS),
      table_rule("├┼┴┼┼┼┤", VOLUME_CELLS),
      table_rule(TABLE_SEPARATOR, VOLUME_TOTAL_CELLS),
      "   │    合  計      │                            │%8.3f│        │%10.3f│",
      table_rule(TABLE_BOTTOM, VOLUME_TOTAL_CELLS),
      table_rule(TABLE_TOP, CENTROID_CELLS),
      {"   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │",
       "   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │"},
      table_rule(TABLE_SEPARATOR, CENTROID_CELLS),
      "   │%-16s│%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│",
      "   │    小  計      │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
      "   │    合  計      │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
      table_rule(TABLE_BOTTOM, CENTROID_CELLS),
  };
}

// The weight pages label the unit weight "   γ   ", the buoyancy pages
// " γ－γ'" (both 8 bytes).
const WeightTableLayout& l_block_table_layout(LoadHalf half) {
  // Built on the first call and kept, so the returned reference stays valid for the rest of the
  // run.
  static const WeightTableLayout weight = l_block_layout(
      "BKVV_", "BKVM_",
      "   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │   γ   │    Ｗ    │");
  static const WeightTableLayout buoyancy = l_block_layout(
      "FKVV_", "FKVM_",
      "   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │ γ－γ'│    Ｗ    │");
  return half == WEIGHT_HALF ? weight : buoyancy;
}

// For the buoyancy the submerged unit weight is taken off: with 20 below R.W.L. and 10 submerged,
// the row uses 10.
double fill_unit_weight_below(const LBlockLayout& body, int layer, LoadHalf half) {
  const double below = body.part_values[FILL_UNIT_WEIGHT][layer];
  if (half == WEIGHT_HALF) return below;
  return below - body.part_values[FILL_UNIT_WEIGHT_SUBMERGED][layer];
}

}  // namespace

double l_block_member_unit_weight(const WallBlock& block, LoadHalf half) {
  if (half == WEIGHT_HALF) return block.unit_weight[0];
  return block.unit_weight[0] - block.unit_weight[1];
}

std::vector<LFillRow> split_fill_layers(const LBlockLayout& body, double top,
                                        std::optional<double> last_bottom, double rwl,
                                        LoadHalf half) {
  std::vector<LFillRow> rows;
  const bool weight = half == WEIGHT_HALF;
  for (int i = 0; i < body.part_count; ++i) {
    const double t = body.part_values[FILL_THICKNESS][i];
    const bool last = i == body.part_count - 1;
    const double bottom = last && last_bottom ? *last_bottom : top - t;
    const char* name = body.part_names[i];
    const double dry = body.part_values[FILL_UNIT_WEIGHT_DRY][i];
    const double wet = fill_unit_weight_below(body, i, half);
    // R.W.L. strictly inside the layer: with top 5, thickness 2 and rwl 4, this gives rows of 1
    // above and 1 below. The part above is taken only in the weight half.
    if (rwl < top && rwl > bottom) {
      rows.push_back({name, top - rwl, dry, weight});
      rows.push_back({name, rwl - bottom, wet, true});
    } else if (rwl < top) {
      rows.push_back({name, t, dry, weight});
    } else {
      rows.push_back({name, t, wet, true});
    }
    // The next layer starts at this bottom, so last_bottom shifts only the last layer's split
    // point.
    top = bottom;
  }
  return rows;
}

void finish_l_block_table(int slot, LoadHalf half, std::vector<WeightTableRow>& rows,
                          VolumeRule rule, std::FILE* page_list) {
  const WallBlock& block = g_blocks[slot];
  LoadSum& sums = g_block_loads[slot].half[half];
  // This fills each row's V, W, coordinates and moments and the block's sums, which the pages
  // print, so it must run before them.
  compute_weight_table(rows, block.origin_x, block.origin_y, &sums, rule);
  write_weight_table_pages(l_block_table_layout(half), slot, rows, sums, page_list);
}
