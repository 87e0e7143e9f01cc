#pragma once

#include <string>

// A column of soil or rubble between two levels, split at the residual
// water level into the height above it and the height below it.

enum WaterSplit {
  COLUMN_BELOW_WATER,  // the water level lies above the column's top
  COLUMN_ABOVE_WATER,  // the water level lies below the column's bottom
  COLUMN_SPLIT,        // the water level lies within the column (ends included)
};

struct WaterColumn {
  double above;  // height above the water level (m)
  double below;  // height below it (m)
  WaterSplit split;
};

// The column from `top` down to `bottom`, `height` high, split at `water`.
WaterColumn split_column_at_water(double top, double bottom, double height, double water);

// The weight of the column as the bearing pages print it: "γ'xh" below the
// water, "γxh" above it, "γxh+γ'xh" when split ("%6.3fx%6.3f" each; some
// pages set the plus sign between blanks, `plus`).
std::string column_weight_text(const WaterColumn& column, double gamma_above, double gamma_below,
                               const char* plus = "+");
