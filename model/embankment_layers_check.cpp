/*
 * Refuses the first embankment layer whose unit weight fails the check, but only when the
 * embankment polygon is in use and the earth pressure is computed.
 */
#include "model/embankment_layers_check.h"

#include <cstdio>

#include "model/condition_file.h"
#include "model/condition_line_reader.h"
#include "model/design_model.h"
#include "model/value_faults.h"
#include "model/value_text.h"

namespace {

// The line of embankment layer 0 in the condition file; one line a layer.
constexpr int FIRST_LAYER_LINE = 220;

constexpr int EMBANKMENT_POLYGON = 1;   // g_embankment_shape_mode
constexpr int EARTH_PRESSURE_COMPUTED = 0;  // g_earth_pressure_source

[[noreturn]] void refuse_layer_value(int layer, const char* name, double value,
                                     const char* fault) {
  char what[256];
  std::snprintf(what, sizeof what, "の盛土土層 %d の%s (%s) が%s", layer + 1, name,
                ValueText(value).text, fault);
  refuse_file_line(CONDITION_FILE_TITLE, FIRST_LAYER_LINE + layer, what);
}

}  // namespace

void check_embankment_layers_in_use() {
  if (g_embankment_shape_mode != EMBANKMENT_POLYGON ||
      g_earth_pressure_source != EARTH_PRESSURE_COMPUTED)
    return;
  for (int layer = 0; layer < g_embankment_layer_count; ++layer) {
    const EmbankmentLayer& e = g_embankment_layers[layer];
    // The negated test refuses a NaN γ as well as 0 or less.
    if (!(e.gamma > 0.0))
      refuse_layer_value(layer, "単位体積重量 γ", e.gamma, FAULT_ZERO_OR_LESS);
    // A γ' of exactly 0 passes; only negative values are refused.
    if (e.gamma_sub < 0.0)
      refuse_layer_value(layer, "水中単位体積重量 γ'", e.gamma_sub, FAULT_BELOW_ZERO);
  }
}
