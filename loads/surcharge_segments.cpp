#include "loads/surcharge_segments.h"

#include "loads/wall_top_outline.h"
#include "model/design_model.h"
#include "run/work_areas.h"

namespace {

// For the last edge the level two points ahead counts as this, so the last
// edge always closes its segment.
constexpr double BEYOND_LAST_LEVEL = 999.0;

// Merges the loaded edges of the outline into segments: an edge takes part
// when it is not vertical and carries a surcharge; a segment stays open over
// the next edge while the level two points ahead is its start level (within
// the tolerance: a rounded start or a computed contact comes a hair off the
// level of the vertex at the run's other end) and the next edge carries the
// same intensity.
SurchargeSegments segments_of_outline(const WallTopOutline& o) {
  SurchargeSegments segments{0, {}, {}, {}, {}, {}};
  bool open = false;
  double x1 = 0.0, y1 = 0.0, q = 0.0;
  double last_x = 0.0, last_y = 0.0;  // end of the last edge taking part
  auto close = [&](double x2, double y2) {
    segments.x1.push_back(x1);
    segments.y1.push_back(y1);
    segments.x2.push_back(x2);
    segments.y2.push_back(y2);
    segments.q.push_back(q);
    open = false;
  };
  for (int i = 0; i + 1 < o.point_count; ++i) {
    if (o.x[i] == o.x[i + 1] || o.q[i] == NO_SURCHARGE) continue;
    if (!open) {
      open = true;
      x1 = o.x[i];
      y1 = o.y[i];
      q = o.q[i];
    }
    last_x = o.x[i + 1];
    last_y = o.y[i + 1];
    const double level_ahead = (i + 2 < o.point_count) ? o.y[i + 2] : BEYOND_LAST_LEVEL;
    if (!(same_level(level_ahead, y1) && o.q[i + 1] == q)) close(last_x, last_y);
  }
  // A segment kept open over edges that do not take part up to the end of
  // the outline closes where its last edge ended.
  if (open) close(last_x, last_y);
  segments.count = static_cast<int>(segments.q.size());
  return segments;
}

// Every check point in use gets one cleared row per segment.
void size_wall_surcharge_rows(int count) {
  const std::vector<double> rows(static_cast<size_t>(count), 0.0);
  for (int c = 0; c < g_check_point_count; ++c) {
    WallSurcharge& s = g_wall_surcharge[c];
    s.segment_count = 0;
    s.q = s.width = s.v = s.x = s.mv = s.h = s.y = s.mh = rows;
    s.sum_v = s.sum_mv = s.sum_h = s.sum_mh = 0.0;
  }
}

}  // namespace

int build_wall_surcharge_segments() {
  const int last = g_check_point_count - 1;
  if (last >= 0) {
    trace_wall_top_outline(last);
    extend_outline_with_surcharge_zones(last);
  } else {
    g_wall_top_outline = WallTopOutline{0, {}, {}, {}};
  }
  g_surcharge_segments = segments_of_outline(g_wall_top_outline);
  size_wall_surcharge_rows(g_surcharge_segments.count);
  return 0;
}
