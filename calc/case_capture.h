#pragma once

#include "run/bearing_result.h"
#include "run/result_records.h"

// Copies what the writers at the end of a pass need of the case just computed
// (the work areas and the bearing pair, [0] without and [1] with the surcharge
// on the wall) into the result records, which outlive the case.

// Before the ordinary/seismic pass: every case result is marked not computed
// (case number -1) and the deep-mixing records are zero.
void reset_case_results();

// After each condition (`g_seismic_case`) of a tide-sweep level: the level's
// header and that condition's rows of `trial`. A bearing variant that was
// not computed, or whose bearing check was cancelled (the wall does not
// stand on its reaction), gives an all-zero reaction and bearing columns.
void capture_sweep_trial(SweepTrial& trial, const BearingResult pair[2]);

// After an L.W.L. case of a run with a caisson: the base reaction of the
// condition `g_seismic_case` for the caisson side file (zeros when the
// variant without the surcharge on the wall was not computed).
void capture_caisson_bearing(const BearingResult pair[2]);

// After each computed case of the ordinary/seismic pass: the deep-mixing
// record (its reaction values 0 when the variant without the surcharge on
// the wall was not computed) and the case result of `case_number()`.
void capture_ordinary_seismic_case(const BearingResult pair[2]);

// After each computed wave-recession case: the case result of `case_number()`
// with the design tide's level and name and the wave and uplift columns.
void capture_recession_case(const BearingResult pair[2]);
