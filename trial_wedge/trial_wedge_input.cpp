#include "trial_wedge/trial_wedge_input.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/condition_line_reader.h"
#include "model/input_file.h"
#include "model/plane_geometry.h"
#include "model/status_word.h"

TrialWedgeInput g_trial_wedge_input;
SurfacePoint g_surface_points[SURFACE_POINT_CAPACITY];

namespace {

constexpr const char* INPUT_FILE = "kusabi.dat";
constexpr const char* INPUT_FILE_TITLE = "KUSABI.DAT";

void refuse_wall_height(double wall_height) {
  char message[256];
  std::snprintf(message, sizeof message,
                "%s の壁の高さ H (%1.3lf) が 0 以下です。", INPUT_FILE_TITLE,
                wall_height);
  fail_with_error_box(message);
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
  lines.require_lines(false);

  lines.read_values("%lf", &input.wall_height);
  lines.read_values("%lf", &input.base_width);
  lines.read_values("%lf", &input.wall_angle);
  lines.read_values("%lf", &input.wall_friction);
  lines.read_values("%d", &input.friction_from_wedge);
  if (input.friction_from_wedge == 1) {
    input.wall_angle = 0.0;
    input.wall_friction = 0.0;
  }
  lines.read_values("%lf", &input.friction_angle);
  lines.read_values("%lf", &input.unit_weight);
  lines.read_values("%lf", &input.unit_weight_sub);
  lines.read_values("%lf", &input.water_height);
  lines.read_values("%lf", &input.seismic_coefficient);
  for (int i = 0; i < SURFACE_POINTS_READ; ++i) {
    SurfacePoint& point = g_surface_points[i];
    lines.read_values("%lf,%lf,%lf", &point.x, &point.y, &point.q);
  }

  if (!(input.wall_height > 0.0)) refuse_wall_height(input.wall_height);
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
