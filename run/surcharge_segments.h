#pragma once

#include <vector>

// The surcharge of the case under way as segments along the wall top and the
// ground surface behind it, front to back (x1 < x2 within a segment, the
// segments in increasing x). A segment is a run of outline edges that carry
// the same intensity; its load is q times its horizontal projection. On a
// sloped ground surface or along an embankment a segment may slope.
// Rebuilt at the start of every case by the loads step; the earth-pressure
// step's conversion entries read it.
struct SurchargeSegments {
  int count;              // segments in use
  std::vector<double> x1;  // start x (m)
  std::vector<double> y1;  // start level (m)
  std::vector<double> x2;  // end x (m)
  std::vector<double> y2;  // end level (m)
  std::vector<double> q;   // intensity of the case (kN/m2)
};

extern SurchargeSegments g_surcharge_segments;
