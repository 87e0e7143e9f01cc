/*
 * Weighs a rectangle block in horizontal slices and writes its block-table page. rectangle_of
 * gives the block's absolute bottom, top and centre x. The weight splits at g_rwl into at most two
 * slices, and the buoyancy takes the one submerged slice with γsat − γ'. Each slice comes from
 * weigh_slice with its centroid at the slice's mid-height. The sums go into the slot's BlockLoad
 * half before the page is written from that half.
 */
#include "weight/rectangle_block.h"

#include <cmath>

#include "model/design_model.h"
#include "weight/block_loads.h"
#include "weight/block_pages.h"
#include "weight/load_rounding.h"

namespace {

constexpr const char* WEIGHT_PAGE = "BKNI_";
constexpr const char* BUOYANCY_PAGE = "FKNI_";

// Unit weights closer than this count as one (one slice for the whole block).
constexpr double UNIT_WEIGHT_TOLERANCE = 0.0001;

struct Rectangle {
  double width;
  double height;
  double left;
  double bottom;
  double top;
  double centre_x;  // B/2 + origin x
};

Rectangle rectangle_of(int slot) {
  const WallBlock& block = g_blocks[slot];
  Rectangle r{};
  r.width = block.rectangle.width;
  r.height = block.rectangle.height;
  r.left = block.origin_x;
  r.bottom = block.origin_y;
  r.top = block.origin_y + r.height;
  r.centre_x = r.width / 2.0 + r.left;
  return r;
}

// Sums the rows into the half: W, ΣW·x, ΣW·y, and the point of action when
// W is not exactly 0 (else xG = yG = 0).
void sum_rows_into(LoadSum* half, const BlockTableRow rows[], int count) {
  half->w = 0.0;
  half->sum_wx = 0.0;
  half->sum_wy = 0.0;
  for (int i = 0; i < count; ++i) {
    half->w += rows[i].w;
    half->sum_wx += rows[i].wx;
    half->sum_wy += rows[i].wy;
  }
  half->x_g = 0.0;
  half->y_g = 0.0;
  // This guards the division; W is compared exactly against 0, not after rounding.
  if (half->w != 0.0) {
    half->x_g = round_load(half->sum_wx / half->w);
    half->y_g = round_load(half->sum_wy / half->w);
  }
}

}  // namespace

int compute_rectangle_weight(int slot, std::FILE* page_list) {
  const WallBlock& block = g_blocks[slot];
  const double gamma = block.unit_weight[0];
  const double gamma_sat = block.unit_weight[2];
  const Rectangle r = rectangle_of(slot);
  const double rwl = g_rwl;

  BlockTableRow rows[2];
  int count = 0;
  // R.W.L. strictly above the top makes the whole block saturated, so one γsat slice is used.
  // Example: bottom 0, H 3, rwl 4 gives one slice 3 high with centroid y 1.5.
  if (rwl > r.top) {
    rows[count++] = weigh_slice(r.width, r.height, gamma_sat, r.centre_x, r.bottom + r.height / 2.0);
  } else if (rwl > r.bottom && std::fabs(gamma - gamma_sat) >= UNIT_WEIGHT_TOLERANCE) {
    const double upper = r.top - rwl;
    const double lower = rwl - r.bottom;
    rows[count++] = weigh_slice(r.width, upper, gamma, r.centre_x, rwl + upper / 2.0);
    rows[count++] = weigh_slice(r.width, lower, gamma_sat, r.centre_x, r.bottom + lower / 2.0);
  } else {
    // Otherwise one γ slice is used: R.W.L. lies at or below the bottom, or the unit weights are
    // within tolerance and γ stands for both.
    rows[count++] = weigh_slice(r.width, r.height, gamma, r.centre_x, r.bottom + r.height / 2.0);
  }

  LoadSum& half = g_block_loads[slot].half[WEIGHT_HALF];
  sum_rows_into(&half, rows, count);
  return write_block_table_page(WEIGHT_PAGE, slot, WEIGHT_LABEL, rows, count, half, page_list);
}

int compute_rectangle_buoyancy(int slot, std::FILE* page_list) {
  const WallBlock& block = g_blocks[slot];
  const Rectangle r = rectangle_of(slot);
  const double rwl = g_rwl;
  // With R.W.L. at or below the bottom nothing is submerged, so the short page replaces the table
  // and its result is returned.
  if (rwl <= r.bottom) return write_no_buoyancy_page(BUOYANCY_PAGE, slot, page_list);

  // Example: bottom 2, H 3, rwl 3.5 gives a submerged height of 1.5 with centroid y 2.75.
  const double submerged = (rwl > r.top) ? r.height : rwl - r.bottom;
  const double unit_weight = block.unit_weight[2] - block.unit_weight[1];
  const BlockTableRow row =
      weigh_slice(r.width, submerged, unit_weight, r.centre_x, r.bottom + submerged / 2.0);

  LoadSum& half = g_block_loads[slot].half[BUOYANCY_HALF];
  set_half_to_row(&half, row);
  write_block_table_page(BUOYANCY_PAGE, slot, BUOYANCY_LABEL, &row, 1, half, page_list);
  // Returns 0 whatever the page writer answered.
  return 0;
}
