#pragma once

// Sliding and overturning of the wall above one check point. Every pair is
// [0] without and [1] with the surcharge on the wall.
struct StabilityResult {
  double sliding_safety[2];          // F = μ·V/H
  double overturning_safety[2];      // MR/MD (design standards 1 and 2)
  double base_width[2];              // B (m), both entries equal
  double eccentricity[2];            // e = B/2 − d (m), design standard 3 on
  double resultant_distance[2];      // d = (MR − MD)/V (m), design standard 3 on
  double allowable_eccentricity[2];  // B/6 or B/3 (m), design standard 3 on
  int page_flags[2];                 // 1 when the page of the variant was written
};
