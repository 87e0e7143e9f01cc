/*
 * Splits a soil column at the residual water level and formats its weight from the heights.
 * column_weight_text picks its format by the split kind set here.
 */
#include "loads/water_column.h"

#include <cstdio>

WaterColumn split_column_at_water(double top, double bottom, double height, double water) {
  // Water exactly at top or bottom falls to the split case with one part zero; top 5, bottom 2,
  // height 3, water 4 gives above 1, below 2.
  if (water > top) return {0.0, height, COLUMN_BELOW_WATER};
  if (water < bottom) return {height, 0.0, COLUMN_ABOVE_WATER};
  const double above = top - water;
  return {above, height - above, COLUMN_SPLIT};
}

std::string column_weight_text(const WaterColumn& column, double gamma_above, double gamma_below,
                               const char* plus) {
  char text[64];
  if (column.split == COLUMN_BELOW_WATER)
    std::snprintf(text, sizeof text, "%6.3fx%6.3f", gamma_below, column.below);
  else if (column.split == COLUMN_ABOVE_WATER)
    std::snprintf(text, sizeof text, "%6.3fx%6.3f", gamma_above, column.above);
  else
    std::snprintf(text, sizeof text, "%6.3fx%6.3f%s%6.3fx%6.3f", gamma_above, column.above, plus,
                  gamma_below, column.below);
  return text;
}
