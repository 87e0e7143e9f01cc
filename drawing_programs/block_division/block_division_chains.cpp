#include "drawing_programs/block_division/block_division_chains.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/design_model.h"
#include "model/plane_geometry.h"

namespace {

constexpr int CHAIN_TEXT_SIZE = 60;
constexpr int HEAD_LENGTH = 40;
constexpr int HEAD_HALF_WIDTH = 20;
constexpr int TICK_HALF = 12;               // trunc(0.2 x 60)
constexpr int NEAR_LABEL_OFFSET = 24;       // trunc(0.4 x 60)
constexpr int FAR_LABEL_OFFSET = 84;        // trunc(1.4 x 60)
constexpr int SHORTEST_ARROWED = 3 * HEAD_LENGTH;  // longer segments get heads
constexpr int OVERALL_OFFSET = 150;         // trunc(2.5 x 60)
constexpr int TRACKER_START = 150;
constexpr int LABEL_CLEARANCE = CHAIN_TEXT_SIZE / 2;
constexpr int UPPER_CHAIN_OFFSET = 150;
constexpr int INNER_LEVEL_CHAIN_OFFSET = 250;
constexpr int OUTER_LEVEL_CHAIN_OFFSET = 450;

// One segment of a chain: the values at its two ends, in list order.
struct ChainSegment {
  double from;
  double to;
};

// The segments of a chain: the chain starts at the first point followed by
// a point larger by 0.0001 or more; a later point makes a segment only when
// it is larger than the point just before it in the list by 0.0001 or
// more, and the segment runs from the last point that made one. No start
// point, no segment.
std::vector<ChainSegment> chain_segments(const std::vector<double>& v) {
  std::vector<ChainSegment> segments;
  const int n = static_cast<int>(v.size());
  int start = -1;
  for (int i = 0; i + 1 < n; ++i) {
    if (v[i + 1] - v[i] >= EQUALITY_TOLERANCE) {
      start = i;
      break;
    }
  }
  if (start < 0) return segments;
  double from = v[start];
  for (int j = start + 1; j < n; ++j) {
    if (v[j] - v[j - 1] >= EQUALITY_TOLERANCE) {
      segments.push_back({from, v[j]});
      from = v[j];
    }
  }
  return segments;
}

std::vector<double> group_values(int group, const double* values) {
  const int count = std::clamp(g_dimension_points.count[group], 0, MAX_DIMENSION_POINTS);
  return std::vector<double>(values, values + count);
}

// Where the labels of one chain go: two trackers hold the far end of the
// last label on the near and on the far side; the chain grows toward
// smaller paper coordinates.
struct LabelPlacer {
  int near_end;
  int far_end;

  // The anchor of a label of half length h over the segment from paper
  // coordinate `start` to `end` (its middle, halved toward zero, plus h);
  // sets *near to the side it goes on.
  int place(int start, int end, int h, bool* near) {
    int a = (start + end) / 2 + h;
    if (near_end - LABEL_CLEARANCE > a) {
      *near = true;
      near_end = a - 2 * h;
    } else if (far_end - LABEL_CLEARANCE > a) {
      *near = false;
      far_end = a - 2 * h;
    } else {
      a = near_end - LABEL_CLEARANCE;
      *near = true;
      near_end = a - 2 * h;
    }
    return a;
  }
};

struct ChainLabel {
  char text[64];
  int half_length;
};

ChainLabel chain_label(double value) {
  ChainLabel label{};
  std::snprintf(label.text, sizeof label.text, "%1.3f", value);
  label.half_length = static_cast<int>(std::strlen(label.text)) * CHAIN_TEXT_SIZE / 4;
  return label;
}

void draw_label(DrawingPage* page, int x, int y, int angle, const char* text) {
  draw_text(page, x, y, CHAIN_TEXT_SIZE, CHAIN_TEXT_SIZE, angle, PEN_ORDINARY, text,
            SHORT_PEN_TEXT_FORM);
}

// A segment between two paper points: a dimension line with heads when it
// is longer than SHORTEST_ARROWED along the chain, else a plain line.
void draw_segment(DrawingPage* page, int x1, int y1, int x2, int y2, int length) {
  if (length > SHORTEST_ARROWED) {
    draw_arrow(page, x1, y1, x2, y2, HEAD_LENGTH, HEAD_HALF_WIDTH, DIMENSION_LINE);
  } else {
    draw_line(page, x1, y1, x2, y2, LINE_SOLID, PEN_ORDINARY);
  }
}

// A tick across a chain that runs along paper y, at paper point (x, y).
void draw_tick_across_x(DrawingPage* page, int x, int y) {
  draw_line(page, x - TICK_HALF, y, x + TICK_HALF, y, LINE_SOLID, PEN_ORDINARY);
}

// A tick across a chain that runs along paper x.
void draw_tick_across_y(DrawingPage* page, int x, int y) {
  draw_line(page, x, y - TICK_HALF, x, y + TICK_HALF, LINE_SOLID, PEN_ORDINARY);
}

}  // namespace

void write_x_dimension_chains(DrawingPage* page, const BlockDivisionSheet& sheet, int group) {
  const std::vector<ChainSegment> segments =
      chain_segments(group_values(group, g_dimension_points.x[group]));
  if (segments.empty()) return;
  const bool upper = (group == DIMENSION_UPPER);
  const int x = upper ? paper_x_of_level(sheet, sheet.vertices.y_max) - UPPER_CHAIN_OFFSET
                      : paper_x_of_level(sheet, sheet.vertices.y_min) + UPPER_CHAIN_OFFSET;
  const int first_y = paper_y_of_position(sheet, segments.front().from);
  LabelPlacer placer{first_y + TRACKER_START, first_y + TRACKER_START};
  draw_tick_across_x(page, x, first_y);
  int y = first_y;
  for (const ChainSegment& segment : segments) {
    const int yj = paper_y_of_position(sheet, segment.to);
    draw_tick_across_x(page, x, yj);
    draw_segment(page, x, y, x, yj, y - yj);
    const ChainLabel label = chain_label(std::fabs(segment.to - segment.from));
    bool near;
    const int a = placer.place(y, yj, label.half_length, &near);
    draw_label(page, near ? x - NEAR_LABEL_OFFSET : x + FAR_LABEL_OFFSET, a, 90, label.text);
    y = yj;
  }
  if (segments.size() < 2) return;
  // The overall dimension, always labelled on the near side.
  const int ox = upper ? x - OVERALL_OFFSET : x + OVERALL_OFFSET;
  draw_tick_across_x(page, ox, first_y);
  draw_tick_across_x(page, ox, y);
  draw_segment(page, ox, first_y, ox, y, first_y - y);
  const ChainLabel total = chain_label(segments.back().to - segments.front().from);
  draw_label(page, ox - NEAR_LABEL_OFFSET, (first_y + y) / 2 + total.half_length, 90,
             total.text);
}

void write_y_dimension_chains(DrawingPage* page, const BlockDivisionSheet& sheet, int group) {
  std::vector<double> levels = group_values(group, g_dimension_points.y[group]);
  if (levels.size() >= 2 && levels[0] > levels[1]) std::reverse(levels.begin(), levels.end());
  const std::vector<ChainSegment> segments = chain_segments(levels);
  if (segments.empty()) return;
  const int offset =
      (group == DIMENSION_RIGHT_INNER) ? INNER_LEVEL_CHAIN_OFFSET : OUTER_LEVEL_CHAIN_OFFSET;
  const int y = paper_y_of_position(sheet, sheet.vertices.x_max) - offset;
  int x = paper_x_of_level(sheet, segments.front().from);
  LabelPlacer placer{x + TRACKER_START, x + TRACKER_START};
  draw_tick_across_y(page, x, y);
  for (const ChainSegment& segment : segments) {
    const int xj = paper_x_of_level(sheet, segment.to);
    draw_tick_across_y(page, xj, y);
    draw_segment(page, x, y, xj, y, std::abs(x - xj));
    const ChainLabel label = chain_label(std::fabs(segment.to - segment.from));
    bool near;
    const int a = placer.place(x, xj, label.half_length, &near);
    draw_label(page, a, near ? y + NEAR_LABEL_OFFSET : y - FAR_LABEL_OFFSET, 180, label.text);
    x = xj;
  }
}
