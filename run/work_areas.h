#pragma once

#include <memory>

#include "run/check_point_forces.h"
#include "run/earth_pressure_work.h"
#include "run/load_records.h"
#include "run/residual_water_detail.h"

// The per-check-point work areas: each holds one record per check point in
// use plus one, indexed by the check point (0 = the first). They are
// allocated once, after the condition files are read, and kept to the end of
// the process; each case leaves its results in them.
extern std::unique_ptr<EarthPressureWork[]> g_earth_pressure_work;
extern std::unique_ptr<DynamicWaterResult[]> g_dynamic_water;
extern std::unique_ptr<ResidualWaterDetail[]> g_residual_water_detail;
extern std::unique_ptr<CheckPointForces[]> g_check_point_forces;
extern std::unique_ptr<StabilityResult[]> g_stability_results;
extern std::unique_ptr<WallSurcharge[]> g_wall_surcharge;
extern std::unique_ptr<CheckPointOtherForces[]> g_check_point_other_forces;
extern std::unique_ptr<RecessionProfile[]> g_recession_profile;

// Allocates the eight work areas for `g_check_point_count` + 1 records each,
// every record zeroed. A failed allocation shows "メモリー(...)が確保できません"
// with the code of its area and ends the run with status -1. Returns 0.
int allocate_work_areas();
