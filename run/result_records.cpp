/*
 * Holds the per-case result records; the sweep trials stay empty, with a count of zero, until the
 * driver allocates them.
 */
#include "run/result_records.h"

CaseResult g_case_results[CASE_RESULT_SLOTS];
DeepMixingRecord g_deep_mixing_records[DEEP_MIXING_RECORDS];
CaissonBearingValues g_caisson_detail_bearing[2];
FloatingResult g_floating_result;
std::unique_ptr<SweepTrial[]> g_sweep_trials;
int g_sweep_trial_count;
