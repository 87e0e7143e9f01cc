#pragma once

// The steps that the calculation driver calls, gathered in one table so that
// a test can put recording steps in their place and follow the order of a
// whole run. The program itself never changes the table: every entry is the
// step of the same name.

struct BearingResult;
struct SweepTrial;

struct CalculationSteps {
  // Start-up.
  int (*load_environment_settings)();
  int (*read_condition_file)();
  int (*read_block_file)();
  int (*read_check_point_file)();
  int (*check_blocks_in_use)();
  int (*read_option_files)();
  void (*read_given_earth_pressures)();
  int (*allocate_work_areas)();
  int (*find_wall_base_level)();
  int (*write_input_report)();

  // Around each case.
  int (*save_restore_conditions)(int flag);
  void (*clear_bearing_results)(BearingResult* bearing_pair);
  int (*clear_case_work_areas)();
  int (*set_recession_rwl)();
  int (*set_surcharge_flags)();

  // The steps of a case.
  int (*build_wall_surcharge_segments)();
  int (*run_earth_pressure_pass)();
  int (*run_dynamic_water_pass)();
  int (*run_recession_wave_pass)();
  int (*run_wall_weight_pass)();
  int (*compute_wall_loads)();
  int (*write_surcharge_report)();
  int (*write_stability_report)();
  int (*run_bearing_pass)(BearingResult* bearing_pair);
  int (*write_force_summary_diagram)();
  int (*write_ground_reaction_diagram)(BearingResult* bearing_pair);
  int (*write_result_csv)(int append, BearingResult* bearing_pair);
  int (*write_base_reaction_csv)(int append, BearingResult* bearing_pair);
  int (*write_condition_diagram)();
  int (*collect_l_block_pressures)(int slot, BearingResult* bearing_pair);

  // Keeping the results of a computed case.
  void (*reset_case_results)();
  void (*capture_sweep_trial)(SweepTrial& trial, const BearingResult* bearing_pair);
  void (*capture_caisson_bearing)(const BearingResult* bearing_pair);
  void (*capture_ordinary_seismic_case)(const BearingResult* bearing_pair);
  void (*capture_recession_case)(const BearingResult* bearing_pair);

  // The end of the passes.
  int (*write_sweep_trial_tables)(int step_count);
  int (*write_sweep_graph)();
  int (*write_deep_mixing_file)();
  int (*write_caisson_detail_file)();
  int (*write_l_block_file)();
  int (*write_result_summary_drawing)();

  // The window and the message boxes.
  int (*show_progress)(int step);
  void (*show_message_box)(const char* caption, const char* text);
};

// The steps of the system, in the order of the table.
extern const CalculationSteps SYSTEM_CALCULATION_STEPS;

// The steps the driver calls: SYSTEM_CALCULATION_STEPS unless a test has put
// its own in their place.
extern CalculationSteps g_calculation_steps;
