#include "loads/wall_surcharge_loads.h"

#include <cmath>
#include <vector>

#include "loads/surcharge_segments.h"
#include "loads/wall_top_outline.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

// Intensities below this magnitude carry no load.
constexpr double NO_LOAD = 0.0001;

double rnd(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

// Rows for every segment, also when the rows were sized for fewer.
void ensure_rows(WallSurcharge& s, int count) {
  if (static_cast<int>(s.q.size()) >= count) return;
  for (std::vector<double>* row : {&s.q, &s.width, &s.v, &s.x, &s.mv, &s.h, &s.y, &s.mh})
    row->resize(static_cast<size_t>(count), 0.0);
}

void clear_row(WallSurcharge& s, int k) {
  s.q[k] = s.width[k] = s.v[k] = s.x[k] = s.mv[k] = s.h[k] = s.y[k] = s.mh[k] = 0.0;
}

}  // namespace

int compute_wall_surcharge_loads(int check_point) {
  const SurchargeSegments& seg = g_surcharge_segments;
  const CheckPoint& point = g_check_points[check_point];
  const double back_x = point.pressure_point_x[0];
  WallSurcharge& s = g_wall_surcharge[check_point];
  ensure_rows(s, seg.count);
  s.sum_v = s.sum_mv = s.sum_h = s.sum_mh = 0.0;
  int k = 0;
  for (int i = 0; i < seg.count; ++i) {
    // The row is cleared before the segment is looked at.
    clear_row(s, k);
    // A segment that starts at the back face (within the tolerance: the walk
    // may end on a computed contact a hair in front of it) or behind it
    // loads no part of the wall.
    const double q = seg.q[i];
    if (std::fabs(q) < NO_LOAD || !lies_clearly_before(seg.x1[i], back_x)) continue;
    double end_x = seg.x2[i], end_y = seg.y2[i];
    if (back_x < seg.x2[i]) {
      end_x = back_x;
      end_y = rnd((seg.y2[i] - seg.y1[i]) / (seg.x2[i] - seg.x1[i]) * (back_x - seg.x1[i]) +
                  seg.y1[i]);
    }
    s.q[k] = q;
    s.width[k] = end_x - seg.x1[i];
    s.v[k] = rnd(s.width[k] * q);
    s.x[k] = rnd((end_x + seg.x1[i]) * 0.5 - point.x);
    s.mv[k] = rnd(s.v[k] * s.x[k]);
    s.sum_v += s.v[k];
    s.sum_mv += s.mv[k];
    if (g_seismic_case == 1) {
      s.h[k] = rnd(g_kh_inertia * s.v[k]);
      s.y[k] = rnd((end_y + seg.y1[i]) / 2.0 - point.level);
      s.mh[k] = rnd(s.h[k] * s.y[k]);
      s.sum_h += s.h[k];
      s.sum_mh += s.mh[k];
    }
    ++k;
  }
  s.segment_count = k;
  return 0;
}
