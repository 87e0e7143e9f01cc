#pragma once

#include "model/backfill_soil.h"
#include "model/condition_line_reader.h"

// The lines of a backfill soil, laid out alike in the condition file and in
// every record of the check-point file: β on a line of its own, then φ, δ,
// δe, γ and γ' of the soil layers, each eight layers a line.
void read_backfill_soil_lines(ConditionLineReader& in, BackfillSoil& soil);

// γsat of the soil layers, eight a line; the files give it apart from the
// other members.
void read_saturated_unit_weights(ConditionLineReader& in, BackfillSoil& soil);
