#pragma once

// Refuses the backfill soil values that no soil can have, of every soil
// layer a check point in use computes its earth pressure with: such a value
// gives an earth pressure no soil gives (with δ 15° and k 0.2, φ −30°
// gives a seismic Ka of 0.311 where φ 30° gives 0.452; a γ' of 0 or less
// turns the apparent seismic coefficient, which divides by the overburden,
// into a negative root), and the sliding and overturning checks pass or
// fail on it. The check-point file reader runs this once both
// the condition file and the check-point file are read, so every program
// that reads them refuses alike.
//
// Only an earth pressure computed from the soil (g_earth_pressure_source 0)
// uses it; given intensities or resultants use none. A layer with thickness
// (the levels of its two earth-pressure points differ by EQUALITY_TOLERANCE
// or more) of a check point in use takes, with g_backfill_type 1, layer 0 of
// the condition file's backfill (lines 32, 38, 40 and, in section 2, 170),
// otherwise its own layer of the check point's soil in "gvrknt.cal". A layer
// without thickness (a ledge of a stepped wall back) weighs nothing and
// shows nothing, and is not checked.
//
// Refused: φ below 0 or of 90 degrees and more, γ and γ' of 0 or less, γsat
// below 0. Kept: δ, δe and β of any sign, φ of 0, γsat of 0 (the value of a
// condition file without section 2). A refusal is an "error" box naming the
// file, the line that holds the value, the layer and the value, then
// status -1.
void check_soil_values_in_use();
