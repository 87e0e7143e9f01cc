/*
 * Draws the tide-sweep graph and lists its pages in a text page list. For each check point, and
 * for the surcharge variant when it is enabled, it writes one landscape page. Each page plots the
 * sliding and overturning safety factors of every sweep trial, ordinary and seismic, against the
 * trial's tide level. write_sweep_graph opens the list and calls write_sweep_graph_page, which
 * runs frame, axes, ticks and curves in that order. compute_sweep_graph_axes stores the rounded
 * axes in g_sweep_factor_axes, g_sweep_tide_axis and g_extent_y_min/max, and the tick and curve
 * passes read only those globals. The curve pass also labels each curve's minimum on the plot and
 * repeats it in a four-entry legend.
 */
#include "diagrams/sweep_graph.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "diagrams/drawing_kit.h"
#include "diagrams/section_mapping.h"
#include "model/design_model.h"
#include "model/output_file.h"
#include "report/page_list.h"
#include "run/result_records.h"

SweepGraphAxis g_sweep_factor_axes[2];
SweepGraphAxis g_sweep_tide_axis;

namespace {

// Axis indices select the table in factor_of and the entry of g_sweep_factor_axes; a legend index
// maps to them as index / 2.
constexpr int SLIDING = 0;
constexpr int OVERTURNING = 1;
// The condition index is passed straight to draw_line as the line type of its curve and of its
// legend sample, so ordinary and seismic curves get different line types.
constexpr int CONDITIONS = 2;  // ordinary, seismic

// The data frame and the lengths of the axes.
constexpr int FRAME_LEFT = 500;
constexpr int FRAME_RIGHT = 3300;
constexpr int FRAME_TOP = 520;
constexpr int FRAME_BOTTOM = 2520;
// These equal FRAME_RIGHT - FRAME_LEFT and FRAME_BOTTOM - FRAME_TOP, so an axis from bottom to top
// spans the data frame exactly.
constexpr double FACTOR_AXIS_LENGTH = 2800.0;
constexpr double TIDE_AXIS_LENGTH = 2000.0;

constexpr int TEXT_SIZE = 80;
constexpr int MINIMUM_TEXT_SIZE = 60;
constexpr int MARKER_HALF = 10;  // circle radius, half side of the square

// Where the search for a rounded step gives up: only a factor that is not
// finite gets this far.
constexpr double LARGEST_AXIS_STEP = 1e9;
// The search starts: nothing larger (smaller) than these is taken.
constexpr double SEARCH_MAX_START = -999.9;
constexpr double SEARCH_MIN_START = 999.9;

// Ordered so that index / 2 is the axis (sliding, overturning) and index % 2 the condition
// (ordinary, seismic), the same split the curve and legend code use.
const char* const LEGEND_TEXTS[4] = {"滑動/常  時", "滑動/地震時", "転倒/常  時", "転倒/地震時"};

double factor_of(const SweepTrial& trial, int axis, int condition, int i, int variant) {
  return axis == SLIDING ? trial.sliding_factor[condition][i][variant]
                         : trial.overturning_factor[condition][i][variant];
}

int text_length(const char* text) { return static_cast<int>(std::strlen(text)); }

// Paper x of a factor on its axis, paper y of a tide level.
int factor_x(const SweepGraphAxis& axis, double factor) {
  // Example: an axis with bottom 1.0 and top 2.5 has units 2800 / 1.5 ≈ 1866.7, so a factor of
  // 1.75 lies about 1400 units right of FRAME_LEFT, near paper x 1900.
  return FRAME_LEFT + truncated_paper_units((factor - axis.bottom) * axis.units);
}
int tide_y(double level) {
  // Uses g_extent_y_min, which compute_sweep_graph_axes sets to the tide axis bottom; levels are
  // measured up from FRAME_BOTTOM, so higher tides get smaller paper y.
  return FRAME_BOTTOM - truncated_paper_units((level - g_extent_y_min) * g_sweep_tide_axis.units);
}

// The marker of a step: a circle for sliding, a 20 × 20 square for
// overturning.
void draw_marker(DrawingPage* page, int axis, int x, int y) {
  if (axis == SLIDING) {
    draw_circle(page, x, y, MARKER_HALF, PEN_ORDINARY);
    return;
  }
  const int h = MARKER_HALF;
  draw_line(page, x - h, y - h, x + h, y - h, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, x + h, y - h, x + h, y + h, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, x + h, y + h, x - h, y + h, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, x - h, y + h, x - h, y - h, LINE_SOLID, PEN_ORDINARY);
}

void draw_graph_text(DrawingPage* page, int x, int y, int size, const char* text) {
  draw_text(page, x, y, size, size, 0, PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);
}

// The smallest factor of one curve and its step's level; the first step
// wins a tie.
struct CurveMinimum {
  double factor;
  double level;
};

CurveMinimum curve_minimum(int i, int variant, int axis, int condition) {
  // A factor must be below 999.9 to replace the start value; a curve with none keeps 999.9 at
  // level 0.0 and is labelled with it.
  CurveMinimum minimum{SEARCH_MIN_START, 0.0};
  for (int t = 0; t < g_sweep_trial_count; ++t) {
    const double factor = factor_of(g_sweep_trials[t], axis, condition, i, variant);
    if (factor < minimum.factor) minimum = {factor, g_sweep_trials[t].level};
  }
  return minimum;
}

void write_legend_entry(DrawingPage* page, int index, const CurveMinimum& minimum) {
  const int lx = 3450;
  // Entries stack 320 units apart: index 0 at paper y 570 and index 3 at 1530. The lowest text of
  // index 3, at 1790, stays inside the legend box, which is drawn down to 1840.
  const int ly = 520 + 320 * index + 50;
  const int axis = index / 2;
  draw_graph_text(page, lx + 250, ly + 80, TEXT_SIZE, LEGEND_TEXTS[index]);
  draw_marker(page, axis, lx + 100, ly + 40);
  // A 200-unit sample line with the marker at its middle; the condition, index % 2, is passed as
  // the line type, as on the plotted curves.
  draw_line(page, lx, ly + 40, lx + 200, ly + 40, index % 2, PEN_ORDINARY, WIDE_TYPE_LINE_FORM);
  char text[64];
  std::snprintf(text, sizeof text, "   Min =%7.3f", minimum.factor);
  draw_graph_text(page, lx, ly + 170, TEXT_SIZE, text);
  std::snprintf(text, sizeof text, "   W.L.=%+7.3f", minimum.level);
  draw_graph_text(page, lx, ly + 260, TEXT_SIZE, text);
}

}  // namespace

// Tries steps from small to large and returns the first one for which 3, 4 or 5 divisions down
// from top reach the low bound; bottom is then top minus that many steps, so it may lie below min.
SweepGraphAxis round_sweep_graph_axis(double max, double min, double length) {
  int multiplier = 10;
  double base = 0.01;
  double step = 0.0;
  double top = 0.0;
  for (;;) {
    step = multiplier * base;
    top = (std::trunc(max / step) + 1.0) * step;
    const double low = (std::floor(min / step) + 0.001) * step;
    // Example: max 2.34, min 1.12. Step 0.1 gives top 2.4 and low 1.1001, a range of 1.2999, more
    // than 0.5; steps 0.2 and 0.25 also fail. Step 0.5 gives top 2.5 and low 1.0005, and 1.4995
    // fits in 3 divisions, so bottom is 1.0 and units is length / 1.5.
    for (int divisions = 3; divisions <= 5; ++divisions) {
      if (top - low <= divisions * step) {
        const double bottom = top - step * divisions;
        return {top, bottom, step, static_cast<double>(divisions), length / (top - bottom)};
      }
    }
    // The limit is checked after a step has been tried, so the fallback below takes the first step
    // above 1e9 with five divisions.
    if (step > LARGEST_AXIS_STEP) break;
    switch (multiplier) {
      case 10: multiplier = 20; break;
      case 20: multiplier = 25; break;
      case 25: multiplier = 50; break;
      default:
        multiplier = 10;
        base *= 10.0;
        break;
    }
  }
  const double bottom = top - step * 5;
  return {top, bottom, step, 5.0, length / (top - bottom)};
}

int write_sweep_graph() {
  // The sweep computes at least its first level; without a trial there is
  // no tide axis to draw.
  if (g_sweep_trial_count < 1 || !g_sweep_trials) return 0;
  std::FILE* list = create_output_file("GVRTRSG.PDT", "wt");
  std::fprintf(list, "連続計算結果グラフ\n");
  write_page_list_header(list);
  for (int variant = 0; variant < 2; ++variant) {
    // Variant 0 always runs; variant 1 only when g_wall_surcharge_flags[1] is 1.
    if (variant == 1 && g_wall_surcharge_flags[1] != 1) break;
    for (int i = 0; i < g_check_point_count; ++i) write_sweep_graph_page(i, list, variant);
  }
  write_list_end(list);
  std::fclose(list);
  return 0;
}

int write_sweep_graph_page(int i, std::FILE* page_list, int variant) {
  char name[PAGE_NAME_SIZE];
  // Example: check point 3 of variant 1 gives "M_GRP031.PZK".
  std::snprintf(name, sizeof name, "M_GRP%02d%1d.PZK", i, variant);
  write_drawing_entry(page_list, i == 0, name);
  DrawingPage page;
  begin_drawing_page(&page, name, LANDSCAPE_SHEET);
  // Frame first, then the axes, then ticks and curves, which read the axes and g_extent_y_min from
  // globals; drawing them before compute_sweep_graph_axes would use the previous page's axes.
  write_sweep_graph_frame(i, &page, variant);
  compute_sweep_graph_axes(i, variant);
  write_sweep_graph_ticks(i, &page, variant);
  write_sweep_graph_curves(i, &page, variant);
  finish_drawing_page(&page);
  return 0;
}

void write_sweep_graph_frame(int i, DrawingPage* page, int variant) {
  const char* surcharge =
      variant == 0 ? "壁体上の上載荷重を考慮しない場合" : "壁体上の上載荷重を考慮した場合";
  const double level = g_check_points[i].level;
  char title[160];
  // Naming 0 letters check points by index from 'a' (index 2 gives 'c'); otherwise the prefix is
  // followed by the 1-based number (index 2 gives 3).
  if (g_check_point_naming == 0)
    std::snprintf(title, sizeof title, "検討点 %c (%+7.3fm)   %s", 'a' + i, level, surcharge);
  else
    std::snprintf(title, sizeof title, "%s%d (%+7.3fm)   %s", g_check_point_prefix, i + 1, level,
                  surcharge);
  draw_comment(page, "タイトル");
  draw_graph_text(page, 150, 130, TEXT_SIZE, title);

  draw_comment(page, "枠線");
  draw_line(page, 0, 2850, 0, 0, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, 0, 0, 4300, 0, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, 4300, 0, 4300, 2850, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, 4300, 2850, 0, 2850, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, 0, 180, 4300, 180, LINE_SOLID, PEN_ORDINARY);

  draw_comment(page, "データ枠");
  draw_line(page, FRAME_LEFT, FRAME_BOTTOM, FRAME_LEFT, FRAME_TOP, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, FRAME_LEFT, FRAME_TOP, FRAME_RIGHT, FRAME_TOP, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, FRAME_RIGHT, FRAME_TOP, FRAME_RIGHT, FRAME_BOTTOM, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, FRAME_RIGHT, FRAME_BOTTOM, FRAME_LEFT, FRAME_BOTTOM, LINE_SOLID, PEN_ORDINARY);

  draw_comment(page, "X軸タイトル下側");
  draw_graph_text(page, 1710, 2760, TEXT_SIZE, "滑動安全率");
  draw_comment(page, "X軸タイトル上側");
  draw_graph_text(page, 1710, 360, TEXT_SIZE, "転倒安全率");
  draw_comment(page, "Y軸タイトル");
  draw_text(page, 170, 1680, TEXT_SIZE, TEXT_SIZE, 90, PEN_ORDINARY, "検討潮位", SHORT_PEN_TEXT_FORM);
}

void compute_sweep_graph_axes(int i, int variant) {
  for (int axis = SLIDING; axis <= OVERTURNING; ++axis) {
    // Both conditions feed one range per axis, so the ordinary and seismic curves of a factor
    // share one scale.
    double max = SEARCH_MAX_START;
    double min = SEARCH_MIN_START;
    for (int t = 0; t < g_sweep_trial_count; ++t) {
      for (int condition = 0; condition < CONDITIONS; ++condition) {
        const double factor = factor_of(g_sweep_trials[t], axis, condition, i, variant);
        if (factor > max) max = factor;
        if (factor < min) min = factor;
      }
    }
    g_sweep_factor_axes[axis] = round_sweep_graph_axis(max, min, FACTOR_AXIS_LENGTH);
  }
  // The sweep runs upward from L.W.L., so the last level is the highest.
  const double last = g_sweep_trials[g_sweep_trial_count - 1].level;
  const double first = g_sweep_trials[0].level;
  g_sweep_tide_axis = round_sweep_graph_axis(last, first, TIDE_AXIS_LENGTH);
  // tide_y and the tide tick labels read g_extent_y_min, so these must be set before any tide
  // position is drawn.
  g_extent_y_max = g_sweep_tide_axis.top;
  g_extent_y_min = g_sweep_tide_axis.bottom;
}

void write_sweep_graph_ticks(int, DrawingPage* page, int) {
  char label[32];
  for (int axis = SLIDING; axis <= OVERTURNING; ++axis) {
    const SweepGraphAxis& a = g_sweep_factor_axes[axis];
    // divisions holds a whole number as a double; j runs through divisions inclusive, so a
    // 3-division axis gets 4 ticks.
    for (int j = 0; j <= static_cast<int>(a.divisions); ++j) {
      const double v = j * a.step + a.bottom;
      const int px = factor_x(a, v);
      std::snprintf(label, sizeof label, "%1.2f", v);
      // Example: "1.50" has 4 characters, so its label starts 80 units left of its tick.
      const int label_x = px - 20 * text_length(label);
      // Sliding ticks rise 20 units from the bottom edge with labels below the frame; overturning
      // ticks hang 20 units from the top edge with labels above it.
      if (axis == SLIDING) {
        draw_line(page, px, FRAME_BOTTOM, px, FRAME_BOTTOM - 20, LINE_SOLID, PEN_ORDINARY);
        draw_graph_text(page, label_x, 2650, TEXT_SIZE, label);
      } else {
        draw_line(page, px, FRAME_TOP, px, FRAME_TOP + 20, LINE_SOLID, PEN_ORDINARY);
        draw_graph_text(page, label_x, 470, TEXT_SIZE, label);
      }
    }
  }
  const SweepGraphAxis& tide = g_sweep_tide_axis;
  for (int j = 0; j <= static_cast<int>(tide.divisions); ++j) {
    const double v = j * tide.step + g_extent_y_min;
    const int py = tide_y(v);
    std::snprintf(label, sizeof label, "%1.2f", v);
    draw_line(page, FRAME_LEFT, py, FRAME_LEFT + 20, py, LINE_SOLID, PEN_ORDINARY);
    // The label ends 50 units left of the frame at 40 units per character: "1.50" starts at x 290.
    draw_graph_text(page, FRAME_LEFT - 50 - 40 * text_length(label), py + 40, TEXT_SIZE, label);
  }
}

void write_sweep_graph_curves(int i, DrawingPage* page, int variant) {
  for (int axis = SLIDING; axis <= OVERTURNING; ++axis) {
    for (int condition = 0; condition < CONDITIONS; ++condition) {
      // Reset for each curve; the t > 0 test keeps the first step from joining the previous
      // curve's last point.
      int previous_x = 0;
      int previous_y = 0;
      for (int t = 0; t < g_sweep_trial_count; ++t) {
        const SweepTrial& trial = g_sweep_trials[t];
        const int x = factor_x(g_sweep_factor_axes[axis], factor_of(trial, axis, condition, i, variant));
        const int y = tide_y(trial.level);
        draw_marker(page, axis, x, y);
        if (t > 0)
          draw_line(page, previous_x, previous_y, x, y, condition, PEN_ORDINARY, WIDE_LINE_FORM);
        previous_x = x;
        previous_y = y;
      }
    }
  }

  CurveMinimum minima[4];
  for (int index = 0; index < 4; ++index) {
    const int axis = index / 2;
    minima[index] = curve_minimum(i, variant, axis, index % 2);
    const int x = factor_x(g_sweep_factor_axes[axis], minima[index].factor);
    const int y = tide_y(minima[index].level);
    char text[32];
    std::snprintf(text, sizeof text, "%1.3f", minima[index].factor);
    // The value is written left of the minimum point and a leader joins them: "1.234" has 5
    // characters, so it starts 180 units left.
    const int text_x = x - (text_length(text) + 1) * 30;
    draw_graph_text(page, text_x, y, MINIMUM_TEXT_SIZE, text);
    draw_line(page, x, y, text_x, y, LINE_SOLID, PEN_ORDINARY);
  }

  for (int index = 0; index < 4; ++index) write_legend_entry(page, index, minima[index]);

  draw_line(page, 3400, 520, 4190, 520, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, 4190, 520, 4190, 1840, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, 4190, 1840, 3400, 1840, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, 3400, 1840, 3400, 520, LINE_SOLID, PEN_ORDINARY);
}
