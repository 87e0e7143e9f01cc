#include "trial_wedge/trial_wedge_input.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/condition_line_reader.h"
#include "model/input_file.h"
#include "model/plane_geometry.h"
#include "model/value_faults.h"
#include "platform/line_reader.h"
#include "trial_wedge/wedge_search.h"

TrialWedgeInput g_trial_wedge_input;
SurfacePoint g_surface_points[SURFACE_POINT_CAPACITY];

namespace {

constexpr const char* INPUT_FILE = "kusabi.dat";
constexpr const char* INPUT_FILE_TITLE = "KUSABI.DAT";
constexpr int WALL_ANGLE_LINE = 3;

// Refuses a size or unit weight of 0 or less on the line just read: the
// water level, the drawing scale and Hw/H need H, the result page's lever
// arm B, and a wedge of no or negative weight gives no earth pressure.
void require_positive(const ConditionLineReader& lines, const char* item, double value) {
  if (value > 0.0) return;
  char what[256];
  std::snprintf(what, sizeof what, "の%s (%1.3lf) が 0 以下です。", item, value);
  lines.refuse_line(what);
}

// Refuses a wall angle α that leaves no trial angle: the failure lines run
// from ω 25 up to below 90 + α, none for α of -65 and less, and a search
// without a trial would report an earth pressure of 0. α is shown as
// `angle_line` (line 3) gives it.
void require_trial_angle(const char* angle_line, double wall_angle) {
  if (trial_angle_limit(wall_angle) > FIRST_TRIAL_ANGLE) return;
  char shown[SHOWN_VALUE_SIZE];
  show_line_value(shown, angle_line, 0, wall_angle);
  char what[256];
  std::snprintf(what, sizeof what,
                "の壁面傾斜角 α (%s) では試行するすべり角 ω がありません。\n"
                "試行するすべり角 ω は %d 度以上 90 + α 度未満です。",
                shown, FIRST_TRIAL_ANGLE);
  refuse_file_line(INPUT_FILE_TITLE, WALL_ANGLE_LINE, what);
}

}  // namespace

void reset_trial_wedge_input() {
  std::memset(&g_trial_wedge_input, 0, sizeof g_trial_wedge_input);
  std::memset(g_surface_points, 0, sizeof g_surface_points);
}

void read_trial_wedge_input() {
  TrialWedgeInput& input = g_trial_wedge_input;
  ConditionLineReader lines(
      open_required_input_file(INPUT_FILE, "KUSABI.DAT が見つかりません。"),
      INPUT_FILE_TITLE);

  lines.read_exact_values("%lf", &input.wall_height);
  require_positive(lines, "壁の高さ H", input.wall_height);
  lines.read_exact_values("%lf", &input.base_width);
  require_positive(lines, "壁の幅 B", input.base_width);
  lines.read_exact_values("%lf", &input.wall_angle);
  char angle_line[LINE_BUFFER_SIZE];
  std::snprintf(angle_line, sizeof angle_line, "%s", lines.line());
  lines.read_exact_values("%lf", &input.wall_friction);
  lines.read_exact_values("%d", &input.friction_from_wedge);
  if (input.friction_from_wedge == 1) {
    input.wall_angle = 0.0;
    input.wall_friction = 0.0;
  }
  // α counts only once line 5 has said whether it is used.
  require_trial_angle(angle_line, input.wall_angle);
  lines.read_exact_values("%lf", &input.friction_angle);
  // No soil has a friction angle below 0 or of 90 degrees and more; the
  // earth pressure of each wedge turns on ω - φ. δ keeps any sign.
  if (!is_friction_angle(input.friction_angle))
    lines.refuse_value(input.friction_angle, 0, "内部摩擦角 φ", FAULT_FRICTION_ANGLE);
  lines.read_exact_values("%lf", &input.unit_weight);
  require_positive(lines, "湿潤単位体積重量 γ", input.unit_weight);
  lines.read_exact_values("%lf", &input.unit_weight_sub);
  require_positive(lines, "水中単位体積重量 γ'", input.unit_weight_sub);
  lines.read_exact_values("%lf", &input.water_height);
  lines.read_exact_values("%lf", &input.seismic_coefficient);
  // A seismic coefficient is a magnitude, applied in the one unfavourable
  // direction: below 0 the search would take no seismic angle and report
  // the static wedge for the seismic one. 0 is a wall without earthquake.
  if (input.seismic_coefficient < 0.0)
    lines.refuse_value(input.seismic_coefficient, 0, "設計震度 Kh", FAULT_BELOW_ZERO);
  for (int i = 0; i < SURFACE_POINTS_READ; ++i) {
    SurfacePoint& point = g_surface_points[i];
    lines.read_exact_values("%lf,%lf,%lf", &point.x, &point.y, &point.q);
  }
  lines.refuse_further_lines();
}

int surface_point_count() {
  for (int a = 2; a < SURFACE_POINTS_READ; ++a) {
    const SurfacePoint& point = g_surface_points[a];
    if (std::fabs(point.x) < EQUALITY_TOLERANCE &&
        std::fabs(point.y) < EQUALITY_TOLERANCE)
      return a;
  }
  return SURFACE_POINTS_READ;
}
