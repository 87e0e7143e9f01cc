#pragma once

#include "model/model_limits.h"

// The other external forces of the case's slot taken at one check point, one
// row per force; a component that does not act, and every row beyond the
// slot's number of forces, holds 0.
struct CheckPointOtherForces {
  double v[MAX_OTHER_FORCES];   // vertical force (kN/m)
  double x[MAX_OTHER_FORCES];   // its lever arm about the moment reference (m)
  double mv[MAX_OTHER_FORCES];  // its moment (kN·m/m)
  double h[MAX_OTHER_FORCES];   // horizontal force (kN/m)
  double y[MAX_OTHER_FORCES];   // its lever arm above the check-point level (m)
  double mh[MAX_OTHER_FORCES];  // its moment (kN·m/m)
};
