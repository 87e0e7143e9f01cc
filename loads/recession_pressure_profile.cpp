/*
 * Builds the negative wave pressure of the current wave-recession case over the wall height, from
 * g_recession_wave, which compute_recession_wave_parameters must fill first; the standing or
 * breaking wave is chosen by its breaking flag. The distribution is built once, as at most two
 * segments from the top down, and the builders also store its pressures back into
 * g_recession_wave. Each check point below the design tide gets its own copy in
 * g_recession_profile, split at its level, with segments_above and the uplift intensity there.
 * Check points at or above the tide get an empty profile with zero uplift.
 */
#include "loads/recession_pressure_profile.h"

#include <cmath>

#include "loads/recession_wave.h"
#include "model/check_points.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "model/wall_base_level.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 6.283185307179586;
// A check point within this of the wall base takes the base pressure (m).
constexpr double AT_BASE = 0.0001;

// Rounds to 0.001, with ties going to the even digit.
double rnd(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

// shape is RECESSION_LINEAR (pressure varies between the two ends) or RECESSION_CONSTANT (only the
// top pressure is used later).
struct Segment {
  int shape;
  double top_level, bottom_level;
  double top_pressure, bottom_pressure;
};

// The distribution of the case, from the top down (at most three segments).
struct Distribution {
  int count = 0;
  Segment segments[3];
  // There is no bound check; each builder below adds at most two segments.
  void add(int shape, double top, double bottom, double p_top, double p_bottom) {
    segments[count++] = {shape, top, bottom, p_top, p_bottom};
  }
};

// pu / hb × depth, rounded; 0 for a wave of no height (hb 0).
double breaking_pressure_at(double pu, double hb, double depth) {
  return hb == 0.0 ? 0.0 : rnd(pu / hb * depth);
}

Distribution standing_wave(double tide, double crest, double base) {
  RecessionWave& w = g_recession_wave;
  const double w0 = g_water_unit_weight;
  const double h = w.depth_h, big_h = w.wave_height, l = w.wavelength;
  const double seabed_h = g_recession_conditions.seabed_level_h[g_recession_case];
  // With h 0 every term over tanh(2πh/L) is a division by 0; it is also the
  // only depth at which the trough can lie at the sea bed (H − δ0 stays
  // below h/2 for any h above 0).
  if (h == 0.0) refuse_recession_tide("水深 h が 0 のため重複波の波圧が計算できません。");
  // δ0 = (πH²/L) / tanh(2πh/L); for example, H 2, L 50, h 10 gives 0.2513 / 0.8501 = 0.296.
  w.trough_rise = rnd((PI * big_h * big_h / l) / std::tanh(TWO_PI * h / l));
  w.seabed_pressure = rnd((w0 * big_h) / std::cosh(TWO_PI * h / l));
  w.trough_pressure = rnd((big_h - w.trough_rise) * w0);
  // Uses the depth of the wall base below the tide, not h. It is stored unrounded; only the
  // per-point uplift intensity is rounded later.
  w.base_pressure = (w0 * big_h) / std::cosh(TWO_PI * (tide - base) / l);
  const double p1 = w.trough_pressure, p2 = w.seabed_pressure;
  // The trough lies H − δ0 below the tide, which is where the pressure reaches p1.
  const double trough = tide - (big_h - w.trough_rise);
  // Interpolates linearly from p1 at the trough to p2 at the sea-bed level h, then evaluates at
  // the wall base; for example, p1 17, p2 10, trough −1.7, sea bed −10, base −5 gives 14.217.
  const double pb = rnd((p2 - p1) / (seabed_h - trough) * (base - trough) + p1);
  Distribution d;
  // Three cases by crest level: above the tide, pressure starts at 0 at the tide; between the tide
  // and the trough, it starts at the crest with a proportional pressure; at or below the trough,
  // one segment runs from the crest at p1.
  if (crest > tide) {
    d.add(RECESSION_LINEAR, tide, trough, 0.0, p1);
    d.add(RECESSION_LINEAR, trough, base, p1, pb);
  } else if (crest > trough) {
    // pc = p1 × (tide − crest) / (H − δ0), the triangle's value at the crest's depth.
    const double pc = rnd(p1 / (big_h - w.trough_rise) * (tide - crest));
    d.add(RECESSION_LINEAR, crest, trough, pc, p1);
    d.add(RECESSION_LINEAR, trough, base, p1, pb);
  } else {
    d.add(RECESSION_LINEAR, crest, base, p1, pb);
  }
  return d;
}

Distribution breaking_wave(double tide, double crest, double base) {
  RecessionWave& w = g_recession_wave;
  // The pressure rises linearly from 0 at the tide to pu at hb = H/2 below it, then stays at pu;
  // the uplift at the base is also pu.
  const double pu = rnd(0.5 * g_water_unit_weight * w.wave_height);
  w.breaking_pressure = pu;
  w.base_pressure = pu;
  const double hb = rnd(0.5 * w.wave_height);
  const double trough = tide - hb;
  const double base_depth = tide - base;
  Distribution d;
  // A base less than hb below the tide never reaches the constant part, so a single linear segment
  // ends at the interpolated base pressure.
  if (base_depth < hb) {
    const double p_base = breaking_pressure_at(pu, hb, base_depth);
    if (crest > tide)
      d.add(RECESSION_LINEAR, tide, base, 0.0, p_base);
    else
      d.add(RECESSION_LINEAR, crest, base, breaking_pressure_at(pu, hb, tide - crest), p_base);
  } else if (crest > tide) {
    d.add(RECESSION_LINEAR, tide, trough, 0.0, pu);
    d.add(RECESSION_CONSTANT, trough, base, pu, pu);
  } else if (crest > trough) {
    d.add(RECESSION_LINEAR, crest, trough, breaking_pressure_at(pu, hb, tide - crest), pu);
    d.add(RECESSION_CONSTANT, trough, base, pu, pu);
  } else {
    d.add(RECESSION_CONSTANT, crest, base, pu, pu);
  }
  return d;
}

void copy_distribution(const Distribution& d, RecessionProfile& p) {
  p.segment_count = d.count;
  for (int k = 0; k < d.count; ++k) {
    const Segment& s = d.segments[k];
    p.segment_shape[k] = s.shape;
    p.segment_level[k][0] = s.top_level;
    p.segment_level[k][1] = s.bottom_level;
    p.segment_pressure[k][0] = s.top_pressure;
    p.segment_pressure[k][1] = s.bottom_pressure;
  }
}

// The wave pressure at the check point: the bottom pressure of the last
// segment above it; at the top of the distribution the top pressure of the
// first segment, which is the pressure at that level.
double pressure_at_check_point(const RecessionProfile& p) {
  // segments_above 0 means the point is at the top of the distribution or matched no segment, so
  // the first segment's top pressure is used.
  if (p.segments_above == 0) return p.segment_pressure[0][0];
  return p.segment_pressure[p.segments_above - 1][1];
}

// Mode 0 uses the base pressure for a point within AT_BASE of the wall base and the local pressure
// otherwise; mode 1 always uses the base pressure; any other mode always uses the local pressure.
double uplift_intensity(const RecessionProfile& p, double level) {
  switch (g_recession_uplift_mode) {
    case 0:
      return std::fabs(level - g_wall_base_level) < AT_BASE ? g_recession_wave.base_pressure
                                                            : pressure_at_check_point(p);
    case 1:
      return g_recession_wave.base_pressure;
    default:
      return pressure_at_check_point(p);
  }
}

}  // namespace

// Levels are compared exactly: a point equal to segment k's top sets segments_above to k, and one
// equal to its bottom sets it to k + 1. A point strictly inside segment k splits it into two at
// zc. The arrays need room for segment_count + 1 entries.
int split_recession_profile_at_check_point(int index) {
  RecessionProfile& p = g_recession_profile[index];
  const double zc = g_check_points[index].level;
  p.segments_above = 0;
  for (int k = 0; k < p.segment_count; ++k) {
    const double top = p.segment_level[k][0], bottom = p.segment_level[k][1];
    if (zc == top) p.segments_above = k;
    if (zc == bottom) p.segments_above = k + 1;
    if (!(zc < top && zc > bottom)) continue;
    // Shifts the later segments one slot down, starting from the end, so no segment is overwritten
    // before it is moved.
    for (int m = p.segment_count; m > k + 1; --m) {
      p.segment_shape[m] = p.segment_shape[m - 1];
      for (int e = 0; e < 2; ++e) {
        p.segment_level[m][e] = p.segment_level[m - 1][e];
        p.segment_pressure[m][e] = p.segment_pressure[m - 1][e];
      }
    }
    const double p_top = p.segment_pressure[k][0], p_bottom = p.segment_pressure[k][1];
    // Linear interpolation at zc; for example, top 2 at 0, bottom −1.7 at 17, zc 0 gives 17 / −3.7
    // × −2 = 9.189.
    const double split = rnd((p_bottom - p_top) / (bottom - top) * (zc - top) + p_top);
    p.segment_shape[k + 1] = p.segment_shape[k];
    p.segment_level[k + 1][0] = zc;
    p.segment_level[k + 1][1] = bottom;
    p.segment_pressure[k + 1][0] = split;
    p.segment_pressure[k + 1][1] = p_bottom;
    p.segment_level[k][1] = zc;
    p.segment_pressure[k][1] = split;
    p.segments_above = k + 1;
    ++p.segment_count;
    break;
  }
  return 0;
}

int build_recession_pressure_profile() {
  const double tide = g_recession_conditions.tide_level[g_recession_case];
  const Distribution d = g_recession_wave.breaking == 0
                             ? standing_wave(tide, g_wall_crest_level, g_wall_base_level)
                             : breaking_wave(tide, g_wall_crest_level, g_wall_base_level);
  for (int i = 0; i < g_check_point_count; ++i) {
    RecessionProfile& p = g_recession_profile[i];
    const double zc = g_check_points[i].level;
    // No recession pressure acts at or above the tide, so the profile is left empty and the uplift
    // is 0.
    if (zc >= tide) {
      p.segment_count = 0;
      p.segments_above = 0;
      p.uplift_intensity = 0.0;
      continue;
    }
    copy_distribution(d, p);
    p.uplift_intensity = g_recession_wave.base_pressure;
    split_recession_profile_at_check_point(i);
    // The intensity chosen by g_recession_uplift_mode after the split, rounded to 0.001.
    p.uplift_intensity = rnd(uplift_intensity(p, zc));
  }
  return 0;
}
