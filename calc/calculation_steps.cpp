/*
 * Fills the step table of the calculation driver with the program's own functions, each entry set
 * by designated initializer to the function of the same name. Two objects come out of it: a
 * constant table that holds the system steps and a mutable copy, `g_calculation_steps`, which is
 * what the driver reads every step from through `steps()`. Because the driver never calls a step
 * by name, a test can overwrite entries of the copy before a run and see each call in order. The
 * constant stays untouched by such changes and can be copied back in to undo them.
 */
#include "calc/calculation_steps.h"

#include "calc/case_capture.h"
#include "calc/case_preparation.h"
#include "calc/input_report.h"
#include "calc/option_files.h"
#include "calc/result_summary_drawing.h"
#include "calc/result_tables.h"
#include "calc/side_files.h"
#include "calc/sweep_trial_tables.h"
#include "diagrams/condition_diagram.h"
#include "diagrams/force_summary_diagram.h"
#include "diagrams/ground_reaction_diagram.h"
#include "diagrams/sweep_graph.h"
#include "earth_pressure/earth_pressure_pass.h"
#include "loads/bearing_pass.h"
#include "loads/dynamic_water_pass.h"
#include "loads/recession_wave_pass.h"
#include "loads/stability_report.h"
#include "loads/surcharge_report.h"
#include "loads/surcharge_segments.h"
#include "loads/wall_loads.h"
#include "model/block_file.h"
#include "model/check_point_file.h"
#include "model/condition_file.h"
#include "model/environment_settings.h"
#include "model/given_earth_pressure_file.h"
#include "model/wall_base_level.h"
#include "platform/message_box.h"
#include "report/progress.h"
#include "run/work_areas.h"
#include "weight/blocks_in_use_check.h"
#include "weight/wall_weight_pass.h"

// Designated initializers must follow the member order of `CalculationSteps`, and each function's
// signature must match its pointer type exactly. An entry left out here would stay a null pointer,
// and the driver calls every entry with no check for null.
const CalculationSteps SYSTEM_CALCULATION_STEPS = {
    .load_environment_settings = load_environment_settings,
    .read_condition_file = read_condition_file,
    .read_block_file = read_block_file,
    .read_check_point_file = read_check_point_file,
    .check_blocks_in_use = check_blocks_in_use,
    .read_option_files = read_option_files,
    .read_given_earth_pressures = read_given_earth_pressures,
    .allocate_work_areas = allocate_work_areas,
    .find_wall_base_level = find_wall_base_level,
    .write_input_report = write_input_report,

    .save_restore_conditions = save_restore_conditions,
    .clear_bearing_results = clear_bearing_results,
    .clear_case_work_areas = clear_case_work_areas,
    .set_recession_rwl = set_recession_rwl,
    .set_surcharge_flags = set_surcharge_flags,

    .build_wall_surcharge_segments = build_wall_surcharge_segments,
    .run_earth_pressure_pass = run_earth_pressure_pass,
    .run_dynamic_water_pass = run_dynamic_water_pass,
    .run_recession_wave_pass = run_recession_wave_pass,
    .run_wall_weight_pass = run_wall_weight_pass,
    .compute_wall_loads = compute_wall_loads,
    .write_surcharge_report = write_surcharge_report,
    .write_stability_report = write_stability_report,
    .run_bearing_pass = run_bearing_pass,
    .write_force_summary_diagram = write_force_summary_diagram,
    .write_ground_reaction_diagram = write_ground_reaction_diagram,
    .write_result_csv = write_result_csv,
    .write_base_reaction_csv = write_base_reaction_csv,
    .write_condition_diagram = write_condition_diagram,
    .collect_l_block_pressures = collect_l_block_pressures,

    .reset_case_results = reset_case_results,
    .capture_sweep_trial = capture_sweep_trial,
    .capture_caisson_bearing = capture_caisson_bearing,
    .capture_ordinary_seismic_case = capture_ordinary_seismic_case,
    .capture_recession_case = capture_recession_case,

    .write_sweep_trial_tables = write_sweep_trial_tables,
    .write_sweep_graph = write_sweep_graph,
    .write_deep_mixing_file = write_deep_mixing_file,
    .write_caisson_detail_file = write_caisson_detail_file,
    .write_l_block_file = write_l_block_file,
    .write_result_summary_drawing = write_result_summary_drawing,

    .show_progress = show_progress,
    .show_message_box = show_message_box,
};

// A copy, not a reference: a step swapped in here leaves `SYSTEM_CALCULATION_STEPS` as it was.
// Since `steps()` returns this object on every call, a swap takes effect at the driver's next call
// of that step.
CalculationSteps g_calculation_steps = SYSTEM_CALCULATION_STEPS;
