#include "model/soil_values_check.h"

#include <cmath>
#include <cstdio>

#include "model/check_point_file.h"
#include "model/condition_file.h"
#include "model/condition_line_reader.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "model/value_faults.h"
#include "model/value_text.h"

namespace {

constexpr int SINGLE_MATERIAL_BACKFILL = 1;  // g_backfill_type
constexpr int EARTH_PRESSURE_COMPUTED = 0;   // g_earth_pressure_source

// Every member lists its 16 layers on two lines, eight a line.
constexpr int LAYERS_PER_LINE = 8;

// Where the members of a backfill soil stand: the file and the line that
// holds layers 0 to 7 of each member (layers 8 to 15 on the next line).
struct SoilLines {
  const char* file_title;
  int phi;
  int gamma;
  int gamma_sub;
  int gamma_sat;
};

// The condition file's backfill: lines 31 to 41, γsat in section 2.
constexpr SoilLines CONDITION_FILE_SOIL = {CONDITION_FILE_TITLE, 32, 38, 40, 170};

// The soil of check point `index` in the check-point file: 23 lines a
// record, then the saturated unit weights of every record, two lines each,
// from line 346.
SoilLines check_point_soil_lines(int index) {
  const int record = 23 * index;
  return {CHECK_POINT_FILE_TITLE, record + 14, record + 20, record + 22, 346 + 2 * index};
}

// A soil layer and the place of its values in messages.
class LayerCheck {
 public:
  LayerCheck(const BackfillSoil& soil, int layer, const SoilLines& lines, const char* owner)
      : soil_(soil), layer_(layer), lines_(lines), owner_(owner) {}

  void check() const {
    const double phi = soil_.phi[layer_];
    if (!is_friction_angle(phi)) refuse(lines_.phi, "内部摩擦角 φ", phi, FAULT_FRICTION_ANGLE);
    const double* gamma = soil_.unit_weight[layer_];
    if (!(gamma[0] > 0.0)) refuse(lines_.gamma, "単位体積重量 γ", gamma[0], FAULT_ZERO_OR_LESS);
    if (!(gamma[1] > 0.0))
      refuse(lines_.gamma_sub, "水中単位体積重量 γ'", gamma[1], FAULT_ZERO_OR_LESS);
    if (gamma[2] < 0.0)
      refuse(lines_.gamma_sat, "飽和単位体積重量 γsat", gamma[2], FAULT_BELOW_ZERO);
  }

 private:
  [[noreturn]] void refuse(int first_line, const char* name, double value,
                           const char* fault) const {
    char what[256];
    std::snprintf(what, sizeof what, "の%s%s (%s) が%s", owner_, name, ValueText(value).text,
                  fault);
    refuse_file_line(lines_.file_title, first_line + layer_ / LAYERS_PER_LINE, what);
  }

  const BackfillSoil& soil_;
  int layer_;
  const SoilLines& lines_;
  const char* owner_;
};

bool layer_has_thickness(const CheckPoint& point, int layer) {
  return std::fabs(point.pressure_point_level[layer] - point.pressure_point_level[layer + 1]) >=
         EQUALITY_TOLERANCE;
}

void check_layers_of_check_point(int index) {
  const CheckPoint& point = g_check_points[index];
  const SoilLines own_lines = check_point_soil_lines(index);
  for (int layer = 0; layer + 1 < point.pressure_point_count; ++layer) {
    if (!layer_has_thickness(point, layer)) continue;
    if (g_backfill_type == SINGLE_MATERIAL_BACKFILL) {
      LayerCheck(g_backfill_soil, 0, CONDITION_FILE_SOIL, "背面土の").check();
    } else {
      char owner[64];
      std::snprintf(owner, sizeof owner, "検討点 %d の土層 %d の", index + 1, layer + 1);
      LayerCheck(point.soil, layer, own_lines, owner).check();
    }
  }
}

}  // namespace

void check_soil_values_in_use() {
  if (g_earth_pressure_source != EARTH_PRESSURE_COMPUTED) return;
  for (int index = 0; index < g_check_point_count; ++index) check_layers_of_check_point(index);
}
