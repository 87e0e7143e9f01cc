#pragma once

#include "model/model_limits.h"

// The embankment 盛土 polygon behind the wall.
struct EmbankmentShape {
  int count;  // points in use
  double x[MAX_EMBANKMENT_POINTS];
  double y[MAX_EMBANKMENT_POINTS];
};

// One soil layer of the embankment 盛土土層.
struct EmbankmentLayer {
  double top_level;  // 層上限 (m)
  double gamma;      // γ (kN/m3)
  double gamma_sub;  // γ' (kN/m3)
};
