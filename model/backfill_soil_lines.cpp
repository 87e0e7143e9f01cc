/*
 * Fills a BackfillSoil from the reader in the order its lines stand in the file, so these reads
 * must keep their sequence.
 */
#include "model/backfill_soil_lines.h"

#include "model/value_rows.h"

namespace {

constexpr int LAYERS_PER_LINE = 8;

}  // namespace

void read_backfill_soil_lines(ConditionLineReader& in, BackfillSoil& soil) {
  in.read_values("%lf", &soil.beta);
  // φ covers all MAX_SOIL_LAYERS, so its 16 layers take two lines.
  read_value_list(in, soil.phi, MAX_SOIL_LAYERS, LAYERS_PER_LINE);
  read_value_column(in, soil.delta, 0, LAYERS_PER_LINE);        // δ ordinary
  read_value_column(in, soil.delta, 1, LAYERS_PER_LINE);        // δe seismic
  read_value_column(in, soil.unit_weight, 0, LAYERS_PER_LINE);  // γ wet
  read_value_column(in, soil.unit_weight, 1, LAYERS_PER_LINE);  // γ' submerged
}

void read_saturated_unit_weights(ConditionLineReader& in, BackfillSoil& soil) {
  read_value_column(in, soil.unit_weight, 2, LAYERS_PER_LINE);
}
