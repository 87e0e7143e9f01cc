#pragma once

#include <vector>

// The surcharge standing on the wall top in front of one check point: one row
// per surcharge segment of the case (the arrays are sized by the segment
// count of the case), the rows in use first, and their sums.
struct WallSurcharge {
  int segment_count;          // rows that load the wall at this check point
  std::vector<double> q;      // intensity (kN/m2)
  std::vector<double> width;  // loaded width on the wall (m)
  std::vector<double> v;      // vertical force (kN/m)
  std::vector<double> x;      // lever arm of v about the moment reference (m)
  std::vector<double> mv;     // moment of v (kN·m/m)
  std::vector<double> h;      // horizontal inertia force, seismic cases only (kN/m)
  std::vector<double> y;      // lever arm of h above the check-point level (m)
  std::vector<double> mh;     // moment of h (kN·m/m)
  double sum_v;               // Σ v
  double sum_mv;              // Σ mv
  double sum_h;               // Σ h (0 in an ordinary case)
  double sum_mh;              // Σ mh
};
