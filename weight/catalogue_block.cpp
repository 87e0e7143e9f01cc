#include "weight/catalogue_block.h"

#include <cmath>

#include "model/design_model.h"
#include "weight/block_loads.h"
#include "weight/block_pages.h"
#include "weight/load_rounding.h"

namespace {

constexpr const char* WEIGHT_PAGE = "BKST_";
constexpr const char* BUOYANCY_PAGE = "FKST_";
constexpr const char* WATER_LABEL = " γw  ";  // blank, γ, w, two blanks

// Levels and depths within this are the same.
constexpr double LEVEL_TOLERANCE = 0.0001;

enum class Submersion { None, Partly, Fully };

// Tested in this order: at the top (within the tolerance) or above it,
// at the bottom (within the tolerance), between the two, below the bottom.
Submersion submersion_of(double bottom, double top) {
  if (std::fabs(g_rwl - top) < LEVEL_TOLERANCE || g_rwl > top) return Submersion::Fully;
  if (std::fabs(g_rwl - bottom) < LEVEL_TOLERANCE) return Submersion::None;
  if (g_rwl < top && g_rwl > bottom) return Submersion::Partly;
  return Submersion::None;
}

double interpolate(double depth, double depth0, double volume0, double depth1, double volume1) {
  return volume0 + (depth - depth0) * (volume1 - volume0) / (depth1 - depth0);
}

// The submerged volume at water depth `depth` above the bottom, from the
// table of the shape (ascending depths): a depth on a row takes its volume,
// one below a row is interpolated from the row before (the first row from
// depth 0, volume 0). A depth above the last row is interpolated between the
// last row and the full shape (height, volume), so that the volume runs on
// to the fully submerged one.
double submerged_volume(const CatalogueShape& shape, double depth) {
  double depth0 = 0.0;
  double volume0 = 0.0;
  for (int k = 0; k < shape.row_count; ++k) {
    const double row_depth = shape.row_height[k];
    const double row_volume = shape.row_submerged_volume[k];
    if (std::fabs(depth - row_depth) < LEVEL_TOLERANCE) return round_load(row_volume);
    if (depth < row_depth)
      return round_load(interpolate(depth, depth0, volume0, row_depth, row_volume));
    depth0 = row_depth;
    volume0 = row_volume;
  }
  return round_load(interpolate(depth, depth0, volume0, shape.height, shape.volume));
}

void write_catalogue_page(const char* prefix, int slot, const char* label, double volume,
                          double unit_weight, double length, const LoadSum& half,
                          std::FILE* page_list) {
  ReportPage page;
  begin_block_page(&page, prefix, slot);
  add_block_heading(&page, slot);
  add_block_table_head(&page, "   │No│    Ｖ   x  %s/  Ｌ   │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │",
                       label);
  add_page_line(&page, "   │ 1│  %6.3f x %6.3f /%6.3f │        │        │          │          │",
                volume, unit_weight, length);
  add_page_line(&page, "   │  │               = %9.3f│%8.3f│%8.3f│%10.3f│%10.3f│", half.w, half.x_g,
                half.y_g, half.sum_wx, half.sum_wy);
  add_block_table_bottom(&page);
  finish_report_page(&page, page_list);
}

}  // namespace

int compute_catalogue_block_load(int slot, std::FILE* page_list, int flag) {
  const WallBlock& block = g_blocks[slot];
  const CatalogueShape& shape = g_catalogue_shapes[block.catalogue.shape_index];
  const double bottom = block.origin_y;
  const Submersion submersion = submersion_of(bottom, bottom + shape.height);
  const bool weight = (flag == WEIGHT_HALF);
  if (!weight && submersion == Submersion::None)
    return write_no_buoyancy_page(BUOYANCY_PAGE, slot, page_list);

  double volume = shape.volume;
  double unit_weight = block.unit_weight[0];
  if (!weight) {
    // The buoyancy is the weight of the water displaced.
    unit_weight = g_water_unit_weight;
    if (submersion == Submersion::Partly) volume = submerged_volume(shape, g_rwl - bottom);
  }

  LoadSum& half = g_block_loads[slot].half[weight ? WEIGHT_HALF : BUOYANCY_HALF];
  half.w = round_load(volume * unit_weight / shape.length);
  // The catalogue centroid, measured from the right side of a mirrored
  // block; the point of action is not rounded.
  half.x_g = block.catalogue.facing == 0 ? block.origin_x + shape.centroid_dx
                                         : block.origin_x + shape.width - shape.centroid_dx;
  half.y_g = block.origin_y + shape.centroid_dy;
  half.sum_wx = round_load(half.w * half.x_g);
  half.sum_wy = round_load(half.w * half.y_g);
  write_catalogue_page(weight ? WEIGHT_PAGE : BUOYANCY_PAGE, slot,
                       weight ? WEIGHT_LABEL : WATER_LABEL, volume, unit_weight, shape.length, half,
                       page_list);
  return 0;
}
