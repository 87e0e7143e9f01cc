#include "run/work_areas.h"

#include <cstddef>

#include "model/design_model.h"
#include "run/record_allocation.h"

std::unique_ptr<EarthPressureWork[]> g_earth_pressure_work;
std::unique_ptr<DynamicWaterResult[]> g_dynamic_water;
std::unique_ptr<ResidualWaterDetail[]> g_residual_water_detail;
std::unique_ptr<CheckPointForces[]> g_check_point_forces;
std::unique_ptr<StabilityResult[]> g_stability_results;
std::unique_ptr<WallSurcharge[]> g_wall_surcharge;
std::unique_ptr<CheckPointOtherForces[]> g_check_point_other_forces;
std::unique_ptr<RecessionProfile[]> g_recession_profile;

int allocate_work_areas() {
  // Every record, the spare one after the check points in use included, is
  // allocated zeroed: no step can read what an earlier run left in memory.
  const std::size_t records = static_cast<std::size_t>(g_check_point_count) + 1;
  allocate_records(g_earth_pressure_work, records, "メモリー(d)が確保できません");
  allocate_records(g_dynamic_water, records, "メモリー(dsu)が確保できません");
  allocate_records(g_residual_water_detail, records, "メモリー(zsu)が確保できません");
  allocate_records(g_check_point_forces, records, "メモリー(g)が確保できません");
  allocate_records(g_stability_results, records, "メモリー(f)が確保できません");
  allocate_records(g_wall_surcharge, records, "メモリー(jk)が確保できません");
  allocate_records(g_check_point_other_forces, records, "メモリー(sg)が確保できません");
  allocate_records(g_recession_profile, records, "メモリー(ha)が確保できません");
  return 0;
}
