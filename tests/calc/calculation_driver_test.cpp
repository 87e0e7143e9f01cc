#include "calc/calculation_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "calc/calculation_steps.h"
#include "calc/driver_settings.h"
#include "model/check_points.h"
#include "model/design_model.h"
#include "model/wall_blocks.h"
#include "platform/local_clock.h"
#include "report/progress.h"
#include "report/report_output.h"
#include "run/bearing_result.h"
#include "run/record_allocation.h"
#include "run/run_records.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/support/scratch_directory.h"

namespace {

// ---- Recording steps ------------------------------------------------------
//
// Every step of the driver is replaced by one that writes a trace line with
// the state in which it was called:
//   "<step> c<CaseNumber> <chapter>-<section> t<g_tide_index>
//    s<g_seismic_case> r<g_recession_pass> lwl <g_lwl> rwl <g_rwl>"
// followed by " arg <n>" for the argument that matters (the save/restore
// flag, the append flag of the result tables, the collector slot, the
// progress step, the trial record, the level index of the dynamic water, the
// step count of the trial tables). A message box is traced as
// "message <caption> <text>".

constexpr int NO_ARG = -999;

std::vector<std::string> g_trace;

// What the scripted steps answer.
struct StepAnswers {
  int compute_wall_loads = -1;
  int write_surcharge_report = -1;
  int run_bearing_pass = 0;
};
StepAnswers g_answers;

int record(const char* step, int arg = NO_ARG) {
  char line[256];
  int length = std::snprintf(line, sizeof line, "%s c%d %d-%d t%d s%d r%d lwl %.3f rwl %.3f", step,
                             case_number(), g_report_chapter, g_report_section, g_tide_index,
                             g_seismic_case, g_recession_pass, g_lwl, g_rwl);
  if (arg != NO_ARG) std::snprintf(line + length, sizeof line - length, " arg %d", arg);
  g_trace.push_back(line);
  return 0;
}

// Every entry is set: a step left out would be a null call.
CalculationSteps recording_steps() {
  CalculationSteps s{};
  s.load_environment_settings = [] { return record("load_environment_settings"); };
  s.read_condition_file = [] { return record("read_condition_file"); };
  s.read_block_file = [] { return record("read_block_file"); };
  s.read_check_point_file = [] { return record("read_check_point_file"); };
  s.check_blocks_in_use = [] { return record("check_blocks_in_use"); };
  s.read_option_files = [] { return record("read_option_files"); };
  s.read_given_earth_pressures = [] { record("read_given_earth_pressures"); };
  s.allocate_work_areas = [] { return record("allocate_work_areas"); };
  s.find_wall_base_level = [] { return record("find_wall_base_level"); };
  s.write_input_report = [] { return record("write_input_report"); };

  s.save_restore_conditions = [](int flag) { return record("save_restore_conditions", flag); };
  s.clear_bearing_results = [](BearingResult*) { record("clear_bearing_results"); };
  s.clear_case_work_areas = [] { return record("clear_case_work_areas"); };
  // Stands for the recession rule: the design tide's own level, so that the
  // trace shows which level the case runs with.
  s.set_recession_rwl = [] {
    record("set_recession_rwl");
    g_rwl = g_recession_conditions.tide_level[g_recession_case];
    return 0;
  };
  s.set_surcharge_flags = [] { return record("set_surcharge_flags"); };

  s.build_wall_surcharge_segments = [] { return record("build_wall_surcharge_segments"); };
  s.run_earth_pressure_pass = [] { return record("run_earth_pressure_pass"); };
  s.run_dynamic_water_pass = [] {
    return record("run_dynamic_water_pass", g_dynamic_water_level_index);
  };
  s.run_recession_wave_pass = [] { return record("run_recession_wave_pass"); };
  s.run_wall_weight_pass = [] { return record("run_wall_weight_pass"); };
  s.compute_wall_loads = [] {
    record("compute_wall_loads");
    return g_answers.compute_wall_loads;
  };
  s.write_surcharge_report = [] {
    record("write_surcharge_report");
    return g_answers.write_surcharge_report;
  };
  s.write_stability_report = [] { return record("write_stability_report"); };
  s.run_bearing_pass = [](BearingResult*) {
    record("run_bearing_pass");
    return g_answers.run_bearing_pass;
  };
  s.write_force_summary_diagram = [] { return record("write_force_summary_diagram"); };
  s.write_ground_reaction_diagram = [](BearingResult*) {
    return record("write_ground_reaction_diagram");
  };
  s.write_result_csv = [](int append, BearingResult*) {
    return record("write_result_csv", append);
  };
  s.write_base_reaction_csv = [](int append, BearingResult*) {
    return record("write_base_reaction_csv", append);
  };
  s.write_condition_diagram = [] { return record("write_condition_diagram"); };
  s.collect_l_block_pressures = [](int slot, BearingResult*) {
    return record("collect_l_block_pressures", slot);
  };

  s.reset_case_results = [] { record("reset_case_results"); };
  s.capture_sweep_trial = [](SweepTrial& trial, const BearingResult*) {
    record("capture_sweep_trial", static_cast<int>(&trial - g_sweep_trials.get()));
  };
  s.capture_caisson_bearing = [](const BearingResult*) { record("capture_caisson_bearing"); };
  s.capture_ordinary_seismic_case = [](const BearingResult*) {
    record("capture_ordinary_seismic_case");
  };
  s.capture_recession_case = [](const BearingResult*) { record("capture_recession_case"); };

  s.write_sweep_trial_tables = [](int step_count) {
    return record("write_sweep_trial_tables", step_count);
  };
  s.write_sweep_graph = [] { return record("write_sweep_graph", g_sweep_trial_count); };
  s.write_deep_mixing_file = [] { return record("write_deep_mixing_file"); };
  s.write_caisson_detail_file = [] { return record("write_caisson_detail_file"); };
  s.write_l_block_file = [] { return record("write_l_block_file"); };
  s.write_result_summary_drawing = [] { return record("write_result_summary_drawing"); };

  s.show_progress = [](int step) { return record("show_progress", step); };
  s.show_message_box = [](const char* caption, const char* text) {
    g_trace.push_back(std::string("message ") + caption + " " + text);
  };
  return s;
}

// ---- Design data of the scenarios -----------------------------------------

// H.W.L. 1.80, L.W.L. 0.00, R.W.L. 0.40, two check points, no case, no
// sweep, no dynamic water, no wave recession.
void set_base_model() {
  reset_design_model();
  g_hwl = 1.8;
  g_lwl = 0.0;
  g_rwl = 0.4;
  g_check_point_count = 2;
  g_crest_level_input = 3.0;
}

void set_case_flags(int lwl_ordinary, int lwl_seismic, int hwl_ordinary, int hwl_seismic) {
  g_case_flags[0][0] = lwl_ordinary;
  g_case_flags[0][1] = lwl_seismic;
  g_case_flags[1][0] = hwl_ordinary;
  g_case_flags[1][1] = hwl_seismic;
}

// An L-shaped block (slot 3) and a caisson (slot 0) on the check points.
void place_l_block_and_caisson() {
  g_blocks[0].kind = BLOCK_CAISSON;
  g_blocks[3].kind = BLOCK_L_SHAPED;
  g_check_points[1].related_blocks[0] = 1;
  g_check_points[0].related_blocks[3] = 1;
}

// Recession check on, design tides 0.50, 0.70, 0.90 (and 1.10 in slot 3,
// which is never computed); `second_slot` switches design tide 1.
void switch_recession_on(int second_slot) {
  g_recession_conditions.enabled = 1;
  const double levels[4] = {0.5, 0.7, 0.9, 1.1};
  const int enabled[4] = {1, second_slot, 1, 1};
  for (int slot = 0; slot < 4; ++slot) {
    g_recession_conditions.tide_level[slot] = levels[slot];
    g_recession_conditions.tide_enabled[slot] = enabled[slot];
  }
}

struct DriverScenario {
  const char* label;
  void (*set_model)();
  StepAnswers answers;
  // The steps kept in the trace; empty keeps every step.
  std::set<std::string> traced_steps;
  std::vector<std::string> expected_trace;
};

const char* const START_UP_SUFFIX = " c0 0-0 t0 s0 r0 lwl 0.000 rwl 0.400";

std::vector<std::string> start_up_trace(bool given_earth_pressures) {
  std::vector<std::string> names = {"load_environment_settings", "read_condition_file",
                                    "read_block_file", "read_check_point_file",
                                    "check_blocks_in_use"};
  std::vector<std::string> trace;
  for (const std::string& name : names) trace.push_back(name + START_UP_SUFFIX);
  trace.push_back(std::string("save_restore_conditions") + START_UP_SUFFIX + " arg 0");
  trace.push_back(std::string("read_option_files") + START_UP_SUFFIX);
  if (given_earth_pressures)
    trace.push_back(std::string("read_given_earth_pressures") + START_UP_SUFFIX);
  for (const char* name : {"allocate_work_areas", "find_wall_base_level", "set_surcharge_flags",
                           "write_input_report"})
    trace.push_back(std::string(name) + START_UP_SUFFIX);
  return trace;
}

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// All four cases with dynamic water on, an L-shaped block and a caisson in
// use, the recession check off. Every step in order.
//
// Sections: earth pressure 1, dynamic water (seismic) +1, wall weight +1;
// the other forces (-1) and the surcharge report (-1) use no number;
// stability +1, bearing +1. The chapter counts 2, 3, 4, 5.
const std::vector<std::string> ALL_FOUR_CASES_TRACE = joined(start_up_trace(false), {
    "reset_case_results c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
    // L.W.L. ordinary, chapter 2.
    "clear_case_work_areas c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
    "clear_bearing_results c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
    "save_restore_conditions c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.400 arg 1",
    "set_surcharge_flags c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.400",
    "build_wall_surcharge_segments c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.400",
    "show_progress c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.400 arg 0",
    "show_progress c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.400 arg 1",
    "run_earth_pressure_pass c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.400",
    "show_progress c0 2-2 t0 s0 r0 lwl 0.000 rwl 0.400 arg 2",
    "run_wall_weight_pass c0 2-2 t0 s0 r0 lwl 0.000 rwl 0.400",
    "show_progress c0 2-3 t0 s0 r0 lwl 0.000 rwl 0.400 arg 3",
    "compute_wall_loads c0 2-3 t0 s0 r0 lwl 0.000 rwl 0.400",
    "write_surcharge_report c0 2-3 t0 s0 r0 lwl 0.000 rwl 0.400",
    "show_progress c0 2-3 t0 s0 r0 lwl 0.000 rwl 0.400 arg 4",
    "write_stability_report c0 2-3 t0 s0 r0 lwl 0.000 rwl 0.400",
    "show_progress c0 2-4 t0 s0 r0 lwl 0.000 rwl 0.400 arg 5",
    "run_bearing_pass c0 2-4 t0 s0 r0 lwl 0.000 rwl 0.400",
    "show_progress c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400 arg 6",
    "write_force_summary_diagram c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400",
    "show_progress c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400 arg 7",
    "write_ground_reaction_diagram c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400",
    "write_result_csv c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400 arg 0",
    "write_base_reaction_csv c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400 arg 0",
    "write_condition_diagram c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400",
    "collect_l_block_pressures c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400 arg 0",
    "capture_caisson_bearing c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400",
    "capture_ordinary_seismic_case c0 3-5 t0 s0 r0 lwl 0.000 rwl 0.400",
    // L.W.L. seismic, chapter 3: the totals of the tide are not cleared.
    "clear_bearing_results c1 3-5 t0 s1 r0 lwl 0.000 rwl 0.400",
    "save_restore_conditions c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.400 arg 1",
    "set_surcharge_flags c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.400",
    "build_wall_surcharge_segments c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.400",
    "show_progress c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.400 arg 0",
    "show_progress c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.400 arg 1",
    "run_earth_pressure_pass c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.400",
    "run_dynamic_water_pass c1 3-2 t0 s1 r0 lwl 0.000 rwl 0.400 arg 1",
    "show_progress c1 3-3 t0 s1 r0 lwl 0.000 rwl 0.400 arg 2",
    "run_wall_weight_pass c1 3-3 t0 s1 r0 lwl 0.000 rwl 0.400",
    "show_progress c1 3-4 t0 s1 r0 lwl 0.000 rwl 0.400 arg 3",
    "compute_wall_loads c1 3-4 t0 s1 r0 lwl 0.000 rwl 0.400",
    "write_surcharge_report c1 3-4 t0 s1 r0 lwl 0.000 rwl 0.400",
    "show_progress c1 3-4 t0 s1 r0 lwl 0.000 rwl 0.400 arg 4",
    "write_stability_report c1 3-4 t0 s1 r0 lwl 0.000 rwl 0.400",
    "show_progress c1 3-5 t0 s1 r0 lwl 0.000 rwl 0.400 arg 5",
    "run_bearing_pass c1 3-5 t0 s1 r0 lwl 0.000 rwl 0.400",
    "show_progress c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.400 arg 6",
    "write_force_summary_diagram c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.400",
    "show_progress c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.400 arg 7",
    "write_ground_reaction_diagram c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.400",
    "write_result_csv c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.400 arg 1",
    "write_base_reaction_csv c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.400 arg 1",
    "write_condition_diagram c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.400",
    "collect_l_block_pressures c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.400 arg 1",
    "capture_caisson_bearing c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.400",
    "capture_ordinary_seismic_case c1 4-6 t0 s1 r0 lwl 0.000 rwl 0.400",
    // H.W.L. ordinary, chapter 4: totals cleared for the new tide; the
    // residual water level of an H.W.L. case is H.W.L. (1.800).
    "clear_case_work_areas c3 4-6 t1 s1 r0 lwl 0.000 rwl 0.400",
    "clear_bearing_results c2 4-6 t1 s0 r0 lwl 0.000 rwl 0.400",
    "save_restore_conditions c2 4-1 t1 s0 r0 lwl 0.000 rwl 0.400 arg 1",
    "set_surcharge_flags c2 4-1 t1 s0 r0 lwl 0.000 rwl 1.800",
    "build_wall_surcharge_segments c2 4-1 t1 s0 r0 lwl 0.000 rwl 1.800",
    "show_progress c2 4-1 t1 s0 r0 lwl 0.000 rwl 1.800 arg 0",
    "show_progress c2 4-1 t1 s0 r0 lwl 0.000 rwl 1.800 arg 1",
    "run_earth_pressure_pass c2 4-1 t1 s0 r0 lwl 0.000 rwl 1.800",
    "show_progress c2 4-2 t1 s0 r0 lwl 0.000 rwl 1.800 arg 2",
    "run_wall_weight_pass c2 4-2 t1 s0 r0 lwl 0.000 rwl 1.800",
    "show_progress c2 4-3 t1 s0 r0 lwl 0.000 rwl 1.800 arg 3",
    "compute_wall_loads c2 4-3 t1 s0 r0 lwl 0.000 rwl 1.800",
    "write_surcharge_report c2 4-3 t1 s0 r0 lwl 0.000 rwl 1.800",
    "show_progress c2 4-3 t1 s0 r0 lwl 0.000 rwl 1.800 arg 4",
    "write_stability_report c2 4-3 t1 s0 r0 lwl 0.000 rwl 1.800",
    "show_progress c2 4-4 t1 s0 r0 lwl 0.000 rwl 1.800 arg 5",
    "run_bearing_pass c2 4-4 t1 s0 r0 lwl 0.000 rwl 1.800",
    "show_progress c2 4-5 t1 s0 r0 lwl 0.000 rwl 1.800 arg 6",
    "write_force_summary_diagram c2 4-5 t1 s0 r0 lwl 0.000 rwl 1.800",
    "show_progress c2 4-5 t1 s0 r0 lwl 0.000 rwl 1.800 arg 7",
    "write_ground_reaction_diagram c2 4-5 t1 s0 r0 lwl 0.000 rwl 1.800",
    "write_result_csv c2 4-5 t1 s0 r0 lwl 0.000 rwl 1.800 arg 1",
    "write_base_reaction_csv c2 4-5 t1 s0 r0 lwl 0.000 rwl 1.800 arg 1",
    "write_condition_diagram c2 4-5 t1 s0 r0 lwl 0.000 rwl 1.800",
    "capture_ordinary_seismic_case c2 5-5 t1 s0 r0 lwl 0.000 rwl 1.800",
    // H.W.L. seismic, chapter 5: dynamic water at H.W.L. (index 0).
    "clear_bearing_results c3 5-5 t1 s1 r0 lwl 0.000 rwl 1.800",
    "save_restore_conditions c3 5-1 t1 s1 r0 lwl 0.000 rwl 1.800 arg 1",
    "set_surcharge_flags c3 5-1 t1 s1 r0 lwl 0.000 rwl 1.800",
    "build_wall_surcharge_segments c3 5-1 t1 s1 r0 lwl 0.000 rwl 1.800",
    "show_progress c3 5-1 t1 s1 r0 lwl 0.000 rwl 1.800 arg 0",
    "show_progress c3 5-1 t1 s1 r0 lwl 0.000 rwl 1.800 arg 1",
    "run_earth_pressure_pass c3 5-1 t1 s1 r0 lwl 0.000 rwl 1.800",
    "run_dynamic_water_pass c3 5-2 t1 s1 r0 lwl 0.000 rwl 1.800 arg 0",
    "show_progress c3 5-3 t1 s1 r0 lwl 0.000 rwl 1.800 arg 2",
    "run_wall_weight_pass c3 5-3 t1 s1 r0 lwl 0.000 rwl 1.800",
    "show_progress c3 5-4 t1 s1 r0 lwl 0.000 rwl 1.800 arg 3",
    "compute_wall_loads c3 5-4 t1 s1 r0 lwl 0.000 rwl 1.800",
    "write_surcharge_report c3 5-4 t1 s1 r0 lwl 0.000 rwl 1.800",
    "show_progress c3 5-4 t1 s1 r0 lwl 0.000 rwl 1.800 arg 4",
    "write_stability_report c3 5-4 t1 s1 r0 lwl 0.000 rwl 1.800",
    "show_progress c3 5-5 t1 s1 r0 lwl 0.000 rwl 1.800 arg 5",
    "run_bearing_pass c3 5-5 t1 s1 r0 lwl 0.000 rwl 1.800",
    "show_progress c3 5-6 t1 s1 r0 lwl 0.000 rwl 1.800 arg 6",
    "write_force_summary_diagram c3 5-6 t1 s1 r0 lwl 0.000 rwl 1.800",
    "show_progress c3 5-6 t1 s1 r0 lwl 0.000 rwl 1.800 arg 7",
    "write_ground_reaction_diagram c3 5-6 t1 s1 r0 lwl 0.000 rwl 1.800",
    "write_result_csv c3 5-6 t1 s1 r0 lwl 0.000 rwl 1.800 arg 1",
    "write_base_reaction_csv c3 5-6 t1 s1 r0 lwl 0.000 rwl 1.800 arg 1",
    "write_condition_diagram c3 5-6 t1 s1 r0 lwl 0.000 rwl 1.800",
    "capture_ordinary_seismic_case c3 6-6 t1 s1 r0 lwl 0.000 rwl 1.800",
    // End of the pass: the tide index is left at 2.
    "write_deep_mixing_file c5 6-6 t2 s1 r0 lwl 0.000 rwl 1.800",
    "write_caisson_detail_file c5 6-6 t2 s1 r0 lwl 0.000 rwl 1.800",
    "message END 常時／地震時 正常終了しました。",
    // Between the passes: R.W.L. as read, totals cleared.
    "clear_case_work_areas c5 6-6 t2 s1 r0 lwl 0.000 rwl 0.400",
    // Without the recession pass: the L-shaped-block file, then the summary.
    "write_l_block_file c4 6-6 t2 s0 r1 lwl 0.000 rwl 0.400",
    "write_result_summary_drawing c4 6-6 t2 s0 r1 lwl 0.000 rwl 0.400",
});

const DriverScenario DRIVER_SCENARIOS[] = {
    {"all four cases with dynamic water",
     [] {
       set_base_model();
       set_case_flags(1, 1, 1, 1);
       g_dynamic_water_enabled = 1;
       place_l_block_and_caisson();
     },
     {},
     {},
     ALL_FOUR_CASES_TRACE},

    // The H.W.L. seismic case alone: chapter 2, it creates the result tables
    // (append 0); nothing is collected for the side files (L.W.L. only). Its
    // other forces (0) and surcharge report (0) each use a section number.
    {"only the H.W.L. seismic case",
     [] {
       set_base_model();
       set_case_flags(0, 0, 0, 1);
       g_dynamic_water_enabled = 1;
       place_l_block_and_caisson();
     },
     {.compute_wall_loads = 0, .write_surcharge_report = 0, .run_bearing_pass = 0},
     {"clear_case_work_areas", "clear_bearing_results", "run_earth_pressure_pass",
      "run_dynamic_water_pass", "run_wall_weight_pass", "compute_wall_loads",
      "write_surcharge_report", "write_stability_report", "run_bearing_pass",
      "write_force_summary_diagram", "write_result_csv", "collect_l_block_pressures",
      "capture_caisson_bearing", "capture_ordinary_seismic_case", "show_progress", "message"},
     {
         "clear_case_work_areas c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
         "clear_bearing_results c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
         "clear_bearing_results c1 2-0 t0 s1 r0 lwl 0.000 rwl 0.400",
         "clear_case_work_areas c3 2-0 t1 s1 r0 lwl 0.000 rwl 0.400",
         "clear_bearing_results c2 2-0 t1 s0 r0 lwl 0.000 rwl 0.400",
         "clear_bearing_results c3 2-0 t1 s1 r0 lwl 0.000 rwl 0.400",
         "show_progress c3 2-1 t1 s1 r0 lwl 0.000 rwl 1.800 arg 0",
         "show_progress c3 2-1 t1 s1 r0 lwl 0.000 rwl 1.800 arg 1",
         "run_earth_pressure_pass c3 2-1 t1 s1 r0 lwl 0.000 rwl 1.800",
         "run_dynamic_water_pass c3 2-2 t1 s1 r0 lwl 0.000 rwl 1.800 arg 0",
         "show_progress c3 2-3 t1 s1 r0 lwl 0.000 rwl 1.800 arg 2",
         "run_wall_weight_pass c3 2-3 t1 s1 r0 lwl 0.000 rwl 1.800",
         "show_progress c3 2-4 t1 s1 r0 lwl 0.000 rwl 1.800 arg 3",
         "compute_wall_loads c3 2-4 t1 s1 r0 lwl 0.000 rwl 1.800",
         "write_surcharge_report c3 2-5 t1 s1 r0 lwl 0.000 rwl 1.800",
         "show_progress c3 2-6 t1 s1 r0 lwl 0.000 rwl 1.800 arg 4",
         "write_stability_report c3 2-6 t1 s1 r0 lwl 0.000 rwl 1.800",
         "show_progress c3 2-7 t1 s1 r0 lwl 0.000 rwl 1.800 arg 5",
         "run_bearing_pass c3 2-7 t1 s1 r0 lwl 0.000 rwl 1.800",
         "show_progress c3 2-8 t1 s1 r0 lwl 0.000 rwl 1.800 arg 6",
         "write_force_summary_diagram c3 2-8 t1 s1 r0 lwl 0.000 rwl 1.800",
         "show_progress c3 2-8 t1 s1 r0 lwl 0.000 rwl 1.800 arg 7",
         "write_result_csv c3 2-8 t1 s1 r0 lwl 0.000 rwl 1.800 arg 0",
         "capture_ordinary_seismic_case c3 3-8 t1 s1 r0 lwl 0.000 rwl 1.800",
         "message END 常時／地震時 正常終了しました。",
         "clear_case_work_areas c5 3-8 t2 s1 r0 lwl 0.000 rwl 0.400",
     }},

    // H.W.L. 1.00 - L.W.L. 0.00 = 1.0, step 0.3: n = trunc(3.33) + 2 = 5;
    // levels 0.0, 0.3, 0.6, 0.9 and 1.2 clamped to H.W.L. 1.0; five trial
    // records, chapters 2 to 11. R.W.L. by rule 3, level + 2(1.0 - level)/3
    // to 0.001: 0.667, 0.767, 0.867, 0.967, 1.000. The totals are cleared
    // once per level, before the level is set. Then the ordinary/seismic pass
    // runs from chapter 2 with L.W.L. 0.0, R.W.L. 0.4 and the flags as read
    // (only H.W.L. seismic).
    {"tide sweep from L.W.L. to H.W.L. in steps of 0.3",
     [] {
       set_base_model();
       g_hwl = 1.0;
       set_case_flags(0, 0, 0, 1);
       g_sweep_enabled = 1;
       g_sweep_step = 0.3;
       g_sweep_rwl_rule = 3;
       g_dynamic_water_enabled = 1;
     },
     {},
     {"clear_case_work_areas", "run_earth_pressure_pass", "run_dynamic_water_pass",
      "capture_sweep_trial", "write_sweep_trial_tables", "write_sweep_graph", "write_result_csv",
      "message"},
     {
         "clear_case_work_areas c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
         "run_earth_pressure_pass c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.667",
         "capture_sweep_trial c0 3-5 t0 s0 r0 lwl 0.000 rwl 0.667 arg 0",
         "run_earth_pressure_pass c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.667",
         "run_dynamic_water_pass c1 3-2 t0 s1 r0 lwl 0.000 rwl 0.667 arg 1",
         "capture_sweep_trial c1 4-6 t0 s1 r0 lwl 0.000 rwl 0.667 arg 0",
         "clear_case_work_areas c1 4-6 t0 s1 r0 lwl 0.000 rwl 0.667",
         "run_earth_pressure_pass c0 4-1 t0 s0 r0 lwl 0.300 rwl 0.767",
         "capture_sweep_trial c0 5-5 t0 s0 r0 lwl 0.300 rwl 0.767 arg 1",
         "run_earth_pressure_pass c1 5-1 t0 s1 r0 lwl 0.300 rwl 0.767",
         "run_dynamic_water_pass c1 5-2 t0 s1 r0 lwl 0.300 rwl 0.767 arg 1",
         "capture_sweep_trial c1 6-6 t0 s1 r0 lwl 0.300 rwl 0.767 arg 1",
         "clear_case_work_areas c1 6-6 t0 s1 r0 lwl 0.300 rwl 0.767",
         "run_earth_pressure_pass c0 6-1 t0 s0 r0 lwl 0.600 rwl 0.867",
         "capture_sweep_trial c0 7-5 t0 s0 r0 lwl 0.600 rwl 0.867 arg 2",
         "run_earth_pressure_pass c1 7-1 t0 s1 r0 lwl 0.600 rwl 0.867",
         "run_dynamic_water_pass c1 7-2 t0 s1 r0 lwl 0.600 rwl 0.867 arg 1",
         "capture_sweep_trial c1 8-6 t0 s1 r0 lwl 0.600 rwl 0.867 arg 2",
         "clear_case_work_areas c1 8-6 t0 s1 r0 lwl 0.600 rwl 0.867",
         "run_earth_pressure_pass c0 8-1 t0 s0 r0 lwl 0.900 rwl 0.967",
         "capture_sweep_trial c0 9-5 t0 s0 r0 lwl 0.900 rwl 0.967 arg 3",
         "run_earth_pressure_pass c1 9-1 t0 s1 r0 lwl 0.900 rwl 0.967",
         "run_dynamic_water_pass c1 9-2 t0 s1 r0 lwl 0.900 rwl 0.967 arg 1",
         "capture_sweep_trial c1 10-6 t0 s1 r0 lwl 0.900 rwl 0.967 arg 3",
         "clear_case_work_areas c1 10-6 t0 s1 r0 lwl 0.900 rwl 0.967",
         "run_earth_pressure_pass c0 10-1 t0 s0 r0 lwl 1.000 rwl 1.000",
         "capture_sweep_trial c0 11-5 t0 s0 r0 lwl 1.000 rwl 1.000 arg 4",
         "run_earth_pressure_pass c1 11-1 t0 s1 r0 lwl 1.000 rwl 1.000",
         "run_dynamic_water_pass c1 11-2 t0 s1 r0 lwl 1.000 rwl 1.000 arg 1",
         "capture_sweep_trial c1 12-6 t0 s1 r0 lwl 1.000 rwl 1.000 arg 4",
         "write_sweep_trial_tables c1 12-6 t0 s1 r0 lwl 1.000 rwl 1.000 arg 5",
         "write_sweep_graph c1 12-6 t0 s1 r0 lwl 1.000 rwl 1.000 arg 5",
         "message END 連続計算(L.W.L.～H.W.L.) 正常終了しました。",
         "clear_case_work_areas c1 2-6 t0 s1 r0 lwl 0.000 rwl 0.400",
         "clear_case_work_areas c3 2-6 t1 s1 r0 lwl 0.000 rwl 0.400",
         "run_earth_pressure_pass c3 2-1 t1 s1 r0 lwl 0.000 rwl 1.000",
         "run_dynamic_water_pass c3 2-2 t1 s1 r0 lwl 0.000 rwl 1.000 arg 0",
         "write_result_csv c3 2-6 t1 s1 r0 lwl 0.000 rwl 1.000 arg 0",
         "message END 常時／地震時 正常終了しました。",
         "clear_case_work_areas c5 3-6 t2 s1 r0 lwl 0.000 rwl 0.400",
     }},

    // H.W.L. = L.W.L. = 0.50: n = 0 + 2 = 2, one level, two cases; R.W.L.
    // by rule 0: 0.5 + 0/3 = 0.500.
    {"tide sweep with H.W.L. equal to L.W.L.",
     [] {
       set_base_model();
       g_hwl = 0.5;
       g_lwl = 0.5;
       g_sweep_enabled = 1;
       g_sweep_step = 0.3;
     },
     {},
     {"capture_sweep_trial", "write_sweep_trial_tables", "message"},
     {
         "capture_sweep_trial c0 3-5 t0 s0 r0 lwl 0.500 rwl 0.500 arg 0",
         "capture_sweep_trial c1 4-5 t0 s1 r0 lwl 0.500 rwl 0.500 arg 0",
         "write_sweep_trial_tables c1 4-5 t0 s1 r0 lwl 0.500 rwl 0.500 arg 1",
         "message END 連続計算(L.W.L.～H.W.L.) 正常終了しました。",
         "message END 常時／地震時 正常終了しました。",
     }},

    // Wave recession only (no ordinary/seismic case), design tide 1 off: the
    // first recession case creates the result tables, design tide 2 takes
    // the next chapter. The other forces (0) use a section number in this
    // pass too. No progress text, no dynamic water, no surcharge report.
    {"wave recession with its second design tide off",
     [] {
       set_base_model();
       switch_recession_on(0);
       g_dynamic_water_enabled = 1;
       place_l_block_and_caisson();
     },
     {.compute_wall_loads = 0, .write_surcharge_report = 0, .run_bearing_pass = 0},
     {"clear_case_work_areas", "clear_bearing_results", "set_recession_rwl",
      "run_earth_pressure_pass", "run_recession_wave_pass", "run_dynamic_water_pass",
      "run_wall_weight_pass", "compute_wall_loads", "write_surcharge_report",
      "write_stability_report", "run_bearing_pass", "write_result_csv",
      "write_condition_diagram", "collect_l_block_pressures", "capture_recession_case",
      "write_result_summary_drawing", "write_l_block_file", "show_progress", "message"},
     {
         "clear_case_work_areas c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
         "clear_bearing_results c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
         "clear_bearing_results c1 2-0 t0 s1 r0 lwl 0.000 rwl 0.400",
         "clear_case_work_areas c3 2-0 t1 s1 r0 lwl 0.000 rwl 0.400",
         "clear_bearing_results c2 2-0 t1 s0 r0 lwl 0.000 rwl 0.400",
         "clear_bearing_results c3 2-0 t1 s1 r0 lwl 0.000 rwl 0.400",
         "message END 常時／地震時 正常終了しました。",
         "clear_case_work_areas c5 2-0 t2 s1 r0 lwl 0.000 rwl 0.400",
         "clear_bearing_results c4 2-1 t2 s0 r1 lwl 0.000 rwl 0.400",
         "clear_case_work_areas c4 2-1 t2 s0 r1 lwl 0.000 rwl 0.400",
         "set_recession_rwl c4 2-1 t2 s0 r1 lwl 0.000 rwl 0.400",
         "run_earth_pressure_pass c4 2-1 t2 s0 r1 lwl 0.000 rwl 0.500",
         "run_recession_wave_pass c4 2-2 t2 s0 r1 lwl 0.000 rwl 0.500",
         "run_wall_weight_pass c4 2-3 t2 s0 r1 lwl 0.000 rwl 0.500",
         "compute_wall_loads c4 2-4 t2 s0 r1 lwl 0.000 rwl 0.500",
         "write_stability_report c4 2-5 t2 s0 r1 lwl 0.000 rwl 0.500",
         "run_bearing_pass c4 2-6 t2 s0 r1 lwl 0.000 rwl 0.500",
         "write_result_csv c4 2-7 t2 s0 r1 lwl 0.000 rwl 0.500 arg 0",
         "collect_l_block_pressures c4 2-7 t2 s0 r1 lwl 0.000 rwl 0.500 arg 2",
         "capture_recession_case c4 3-7 t2 s0 r1 lwl 0.000 rwl 0.500",
         "clear_bearing_results c5 3-1 t2 s0 r1 lwl 0.000 rwl 0.500",
         "clear_case_work_areas c5 3-1 t2 s0 r1 lwl 0.000 rwl 0.500",
         "clear_bearing_results c6 3-1 t2 s0 r1 lwl 0.000 rwl 0.500",
         "clear_case_work_areas c6 3-1 t2 s0 r1 lwl 0.000 rwl 0.500",
         "set_recession_rwl c6 3-1 t2 s0 r1 lwl 0.000 rwl 0.500",
         "run_earth_pressure_pass c6 3-1 t2 s0 r1 lwl 0.000 rwl 0.900",
         "run_recession_wave_pass c6 3-2 t2 s0 r1 lwl 0.000 rwl 0.900",
         "run_wall_weight_pass c6 3-3 t2 s0 r1 lwl 0.000 rwl 0.900",
         "compute_wall_loads c6 3-4 t2 s0 r1 lwl 0.000 rwl 0.900",
         "write_stability_report c6 3-5 t2 s0 r1 lwl 0.000 rwl 0.900",
         "run_bearing_pass c6 3-6 t2 s0 r1 lwl 0.000 rwl 0.900",
         "write_result_csv c6 3-7 t2 s0 r1 lwl 0.000 rwl 0.900 arg 1",
         "capture_recession_case c6 4-7 t2 s0 r1 lwl 0.000 rwl 0.900",
         // After the pass: the summary, then the L-shaped-block file.
         "write_result_summary_drawing c6 4-7 t2 s0 r1 lwl 0.000 rwl 0.900",
         "write_l_block_file c6 4-7 t2 s0 r1 lwl 0.000 rwl 0.900",
         "message END 引き波時 正常終了しました。",
     }},

    // The bearing step cancels the ground-reaction diagram (-1): no progress
    // step 7 and no diagram, in both passes; the force summary still comes.
    {"bearing pass answering -1",
     [] {
       set_base_model();
       set_case_flags(1, 0, 0, 0);
       switch_recession_on(0);
       g_recession_conditions.tide_enabled[2] = 0;
     },
     {.compute_wall_loads = -1, .write_surcharge_report = -1, .run_bearing_pass = -1},
     {"show_progress", "run_bearing_pass", "write_force_summary_diagram",
      "write_ground_reaction_diagram", "write_result_csv"},
     {
         "show_progress c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.400 arg 0",
         "show_progress c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.400 arg 1",
         "show_progress c0 2-2 t0 s0 r0 lwl 0.000 rwl 0.400 arg 2",
         "show_progress c0 2-3 t0 s0 r0 lwl 0.000 rwl 0.400 arg 3",
         "show_progress c0 2-3 t0 s0 r0 lwl 0.000 rwl 0.400 arg 4",
         "show_progress c0 2-4 t0 s0 r0 lwl 0.000 rwl 0.400 arg 5",
         "run_bearing_pass c0 2-4 t0 s0 r0 lwl 0.000 rwl 0.400",
         "show_progress c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400 arg 6",
         "write_force_summary_diagram c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400",
         "write_result_csv c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.400 arg 0",
         "run_bearing_pass c4 3-5 t2 s0 r1 lwl 0.000 rwl 0.500",
         "write_force_summary_diagram c4 3-6 t2 s0 r1 lwl 0.000 rwl 0.500",
         "write_result_csv c4 3-6 t2 s0 r1 lwl 0.000 rwl 0.500 arg 1",
     }},

    // No case at all, given earth pressures (source 2): the start-up, the
    // clears of the empty pass, its side files and its message, the summary.
    {"no case at all",
     [] {
       set_base_model();
       g_earth_pressure_source = 2;
     },
     {},
     {},
     joined(start_up_trace(true),
            {
                "reset_case_results c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
                "clear_case_work_areas c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
                "clear_bearing_results c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
                "clear_bearing_results c1 2-0 t0 s1 r0 lwl 0.000 rwl 0.400",
                "clear_case_work_areas c3 2-0 t1 s1 r0 lwl 0.000 rwl 0.400",
                "clear_bearing_results c2 2-0 t1 s0 r0 lwl 0.000 rwl 0.400",
                "clear_bearing_results c3 2-0 t1 s1 r0 lwl 0.000 rwl 0.400",
                "write_deep_mixing_file c5 2-0 t2 s1 r0 lwl 0.000 rwl 0.400",
                "write_caisson_detail_file c5 2-0 t2 s1 r0 lwl 0.000 rwl 0.400",
                "message END 常時／地震時 正常終了しました。",
                "clear_case_work_areas c5 2-0 t2 s1 r0 lwl 0.000 rwl 0.400",
                "write_result_summary_drawing c4 2-0 t2 s0 r1 lwl 0.000 rwl 0.400",
            })},

    // The sweep switch off: no sweep whatever the step.
    {"sweep switched off",
     [] {
       set_base_model();
       g_sweep_enabled = 0;
       g_sweep_step = 0.3;
     },
     {},
     {"capture_sweep_trial", "message"},
     {"message END 常時／地震時 正常終了しました。"}},
    // Switched off, the step is never looked at: 1.8 / 1e-12 = 1.8e12 trial
    // records could not be had, yet the run goes on without an error.
    {"sweep switched off with a step too fine to count",
     [] {
       set_base_model();
       g_sweep_enabled = 0;
       g_sweep_step = 1e-12;
     },
     {},
     {"capture_sweep_trial", "message"},
     {"message END 常時／地震時 正常終了しました。"}},
    {"sweep switched off with a step below 0",
     [] {
       set_base_model();
       g_sweep_enabled = 0;
       g_sweep_step = -0.6;
     },
     {},
     {"capture_sweep_trial", "message"},
     {"message END 常時／地震時 正常終了しました。"}},

    // One sweep level, every step in order. H.W.L. = L.W.L. = 0.00, step
    // 0.3: n = trunc(0 / 0.3) + 2 = 2, one level; R.W.L. by rule 0:
    // 0.0 + (0.0 - 0.0) / 3 = 0.000. Each sweep case: bearing pair cleared,
    // section 1, progress -1 (no step captions), no surcharge report, no
    // result tables and no side-file collection although an L-shaped block
    // and a caisson are in use; the design-condition diagram last, then the
    // chapter. Sections: earth pressure 1, dynamic water (seismic) +1, wall
    // weight +1, other forces (-1) none, stability +1, bearing +1.
    {"one tide-sweep level with every step",
     [] {
       set_base_model();
       g_hwl = 0.0;
       g_sweep_enabled = 1;
       g_sweep_step = 0.3;
       g_dynamic_water_enabled = 1;
       place_l_block_and_caisson();
     },
     {},
     {},
     joined(start_up_trace(false),
            {
                "clear_case_work_areas c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.400",
                // Ordinary condition, chapter 2.
                "clear_bearing_results c0 2-0 t0 s0 r0 lwl 0.000 rwl 0.000",
                "show_progress c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.000 arg -1",
                "save_restore_conditions c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.000 arg 1",
                "set_surcharge_flags c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.000",
                "build_wall_surcharge_segments c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.000",
                "run_earth_pressure_pass c0 2-1 t0 s0 r0 lwl 0.000 rwl 0.000",
                "run_wall_weight_pass c0 2-2 t0 s0 r0 lwl 0.000 rwl 0.000",
                "compute_wall_loads c0 2-3 t0 s0 r0 lwl 0.000 rwl 0.000",
                "write_stability_report c0 2-3 t0 s0 r0 lwl 0.000 rwl 0.000",
                "run_bearing_pass c0 2-4 t0 s0 r0 lwl 0.000 rwl 0.000",
                "write_force_summary_diagram c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.000",
                "write_ground_reaction_diagram c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.000",
                "write_condition_diagram c0 2-5 t0 s0 r0 lwl 0.000 rwl 0.000",
                "capture_sweep_trial c0 3-5 t0 s0 r0 lwl 0.000 rwl 0.000 arg 0",
                // Seismic condition, chapter 3: dynamic water at L.W.L. (1).
                "clear_bearing_results c1 3-5 t0 s1 r0 lwl 0.000 rwl 0.000",
                "show_progress c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.000 arg -1",
                "save_restore_conditions c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.000 arg 1",
                "set_surcharge_flags c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.000",
                "build_wall_surcharge_segments c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.000",
                "run_earth_pressure_pass c1 3-1 t0 s1 r0 lwl 0.000 rwl 0.000",
                "run_dynamic_water_pass c1 3-2 t0 s1 r0 lwl 0.000 rwl 0.000 arg 1",
                "run_wall_weight_pass c1 3-3 t0 s1 r0 lwl 0.000 rwl 0.000",
                "compute_wall_loads c1 3-4 t0 s1 r0 lwl 0.000 rwl 0.000",
                "write_stability_report c1 3-4 t0 s1 r0 lwl 0.000 rwl 0.000",
                "run_bearing_pass c1 3-5 t0 s1 r0 lwl 0.000 rwl 0.000",
                "write_force_summary_diagram c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.000",
                "write_ground_reaction_diagram c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.000",
                "write_condition_diagram c1 3-6 t0 s1 r0 lwl 0.000 rwl 0.000",
                "capture_sweep_trial c1 4-6 t0 s1 r0 lwl 0.000 rwl 0.000 arg 0",
                // The level is H.W.L.: one trial record.
                "write_sweep_trial_tables c1 4-6 t0 s1 r0 lwl 0.000 rwl 0.000 arg 1",
                "write_sweep_graph c1 4-6 t0 s1 r0 lwl 0.000 rwl 0.000 arg 1",
                "message END 連続計算(L.W.L.～H.W.L.) 正常終了しました。",
                // R.W.L. restored; the ordinary/seismic pass from chapter 2
                // with the case flags as read (none).
                "reset_case_results c1 4-6 t0 s1 r0 lwl 0.000 rwl 0.400",
                "clear_case_work_areas c1 2-6 t0 s1 r0 lwl 0.000 rwl 0.400",
                "clear_bearing_results c0 2-6 t0 s0 r0 lwl 0.000 rwl 0.400",
                "clear_bearing_results c1 2-6 t0 s1 r0 lwl 0.000 rwl 0.400",
                "clear_case_work_areas c3 2-6 t1 s1 r0 lwl 0.000 rwl 0.400",
                "clear_bearing_results c2 2-6 t1 s0 r0 lwl 0.000 rwl 0.400",
                "clear_bearing_results c3 2-6 t1 s1 r0 lwl 0.000 rwl 0.400",
                "write_deep_mixing_file c5 2-6 t2 s1 r0 lwl 0.000 rwl 0.400",
                "write_caisson_detail_file c5 2-6 t2 s1 r0 lwl 0.000 rwl 0.400",
                "message END 常時／地震時 正常終了しました。",
                "clear_case_work_areas c5 2-6 t2 s1 r0 lwl 0.000 rwl 0.400",
                "write_l_block_file c4 2-6 t2 s0 r1 lwl 0.000 rwl 0.400",
                "write_result_summary_drawing c4 2-6 t2 s0 r1 lwl 0.000 rwl 0.400",
            })},
};

std::string trace_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Keeps the lines of the traced steps ("message" for the message boxes).
std::vector<std::string> filtered(const std::vector<std::string>& trace,
                                  const std::set<std::string>& steps) {
  if (steps.empty()) return trace;
  std::vector<std::string> kept;
  for (const std::string& line : trace)
    if (steps.count(line.substr(0, line.find(' ')))) kept.push_back(line);
  return kept;
}

class CalculationDriverTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    g_calculation_steps = recording_steps();
    g_trace.clear();
    reset_case_globals();
  }
  void TearDown() override {
    g_calculation_steps = SYSTEM_CALCULATION_STEPS;
    g_allocation_refusal = nullptr;
    release_local_date_time();
    ScratchDirectoryTest::TearDown();
  }

  static void reset_case_globals() {
    g_tide_index = 0;
    g_seismic_case = 0;
    g_recession_case = 0;
    g_recession_pass = 0;
    g_report_chapter = 0;
    g_report_section = 0;
    g_sweep_level = 0.0;
    g_sweep_trial_count = 0;
    g_sweep_trials.reset();
    g_dynamic_water_level_index = -1;
    g_l_block_used = 0;
    g_caisson_used = 0;
  }
};

TEST_F(CalculationDriverTest, CallsEveryStepOfEveryPassInItsPlace) {
  for (const DriverScenario& scenario : DRIVER_SCENARIOS) {
    SCOPED_TRACE(scenario.label);
    g_trace.clear();
    reset_case_globals();
    scenario.set_model();
    g_answers = scenario.answers;

    EXPECT_EQ(run_calculation(), 0);

    EXPECT_EQ(trace_text(filtered(g_trace, scenario.traced_steps)),
              trace_text(scenario.expected_trace));
  }
}

TEST_F(CalculationDriverTest, StartUpSetsTheSettingsOfTheRun) {
  set_base_model();
  g_rwl = 0.45;
  fix_local_date_time({2026, 12, 16, 7, 5, 9});

  run_calculation();

  EXPECT_DOUBLE_EQ(g_wall_crest_level, 3.0);
  EXPECT_DOUBLE_EQ(g_saved_rwl, 0.45);
  const int expected_date_time[6] = {26, 12, 16, 7, 5, 9};  // year 2026 modulo 100
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g_run_date_time[i], expected_date_time[i]) << i;
  EXPECT_STREQ(g_case_titles[0], "〈常  時 L.W.L.〉");
  EXPECT_STREQ(g_case_titles[1], "〈地震時 L.W.L.〉");
  EXPECT_STREQ(g_case_titles[2], "〈常  時 H.W.L.〉");
  EXPECT_STREQ(g_case_titles[3], "〈地震時 H.W.L.〉");
  EXPECT_STREQ(g_check_point_prefix, "Sec.");
}

TEST_F(CalculationDriverTest, FindsTheBlockKindsStandingOnCheckPointsInUse) {
  struct BlockKindCase {
    const char* label;
    BlockKind kind;
    int check_point;  // index of the check point the block is related to
    int flag;         // its related-block flag
    int l_block_used;
    int caisson_used;
  };
  // Two check points in use (0 and 1); the block sits in slot 7.
  const BlockKindCase cases[] = {
      {"L-shaped block on a check point in use", BLOCK_L_SHAPED, 1, 1, 1, 0},
      {"caisson on a check point in use", BLOCK_CAISSON, 0, 1, 0, 1},
      {"L-shaped block on a check point not in use", BLOCK_L_SHAPED, 2, 1, 0, 0},
      {"caisson with a flag other than 1", BLOCK_CAISSON, 0, 2, 0, 0},
      {"caisson on no check point", BLOCK_CAISSON, 0, 0, 0, 0},
      {"cellular block", BLOCK_CELLULAR, 0, 1, 0, 0},
  };
  for (const BlockKindCase& c : cases) {
    SCOPED_TRACE(c.label);
    set_base_model();
    g_blocks[7].kind = c.kind;
    g_check_points[c.check_point].related_blocks[7] = c.flag;

    run_calculation();

    EXPECT_EQ(g_l_block_used, c.l_block_used);
    EXPECT_EQ(g_caisson_used, c.caisson_used);
  }
}

TEST_F(CalculationDriverTest, RestoresTheTideLevelsAndCaseFlagsAfterTheSweep) {
  set_base_model();
  g_hwl = 1.0;
  set_case_flags(0, 1, 1, 0);
  g_sweep_enabled = 1;
  g_sweep_step = 0.3;

  run_calculation();

  EXPECT_DOUBLE_EQ(g_hwl, 1.0);
  EXPECT_DOUBLE_EQ(g_lwl, 0.0);
  EXPECT_DOUBLE_EQ(g_rwl, 0.4);
  EXPECT_EQ(g_case_flags[0][0], 0);
  EXPECT_EQ(g_case_flags[0][1], 1);
  EXPECT_EQ(g_case_flags[1][0], 1);
  EXPECT_EQ(g_case_flags[1][1], 0);
  EXPECT_EQ(g_sweep_trial_count, 5);
  // The last level is H.W.L. itself.
  EXPECT_DOUBLE_EQ(g_sweep_level, 1.0);
}

// The case flags as the steps of each sweep case see them ("LO LS HO HS").
std::vector<std::string> g_flags_seen;

TEST_F(CalculationDriverTest, TheSweepForcesTheLowWaterCasesOnAndTheHighWaterCasesOff) {
  set_base_model();
  g_hwl = 0.3;
  set_case_flags(0, 0, 1, 1);
  g_sweep_enabled = 1;
  g_sweep_step = 0.3;
  g_flags_seen.clear();
  g_calculation_steps.run_wall_weight_pass = [] {
    char flags[16];
    std::snprintf(flags, sizeof flags, "%d %d %d %d", g_case_flags[0][0], g_case_flags[0][1],
                  g_case_flags[1][0], g_case_flags[1][1]);
    g_flags_seen.push_back(flags);
    return 0;
  };

  run_calculation();

  // Levels 0.0 and 0.3 (n = trunc(0.3 / 0.3) + 2 = 3), two cases each, with
  // L.W.L. ordinary and seismic forced on and H.W.L. forced off; then the
  // H.W.L. cases of the ordinary/seismic pass with the flags as read.
  EXPECT_EQ(g_flags_seen, (std::vector<std::string>{"1 1 0 0", "1 1 0 0", "1 1 0 0", "1 1 0 0",
                                                    "0 0 1 1", "0 0 1 1"}));
}

struct AllocationFailureCase {
  const char* label;
  bool (*refusal)(std::size_t count, std::size_t record_size);
  const char8_t* message;
};

const AllocationFailureCase ALLOCATION_FAILURE_CASES[] = {
    {"bearing pair",
     [](std::size_t, std::size_t size) { return size == sizeof(BearingResult); },
     u8"支持力計算のエリアを確保できません(main)"},
    {"sweep trials",
     [](std::size_t, std::size_t size) { return size == sizeof(SweepTrial); },
     u8"TRS のエリアを確保できません(main)"},
};

TEST_F(CalculationDriverTest, AFailedAllocationEndsTheRunWithStatusMinusOne) {
  for (const AllocationFailureCase& c : ALLOCATION_FAILURE_CASES) {
    SCOPED_TRACE(c.label);
    set_base_model();
    g_sweep_enabled = 1;
    g_sweep_step = 0.3;
    g_allocation_refusal = c.refusal;

    const RunOutcome outcome = run_catching_end([] { run_calculation(); });

    // Exit code 1, status -1, an "error" box with the message.
    expect_refused(outcome, {utf8(c.message)});
  }
}

// A sweep switched on that could not run (a step of 0 or below never climbs
// from L.W.L. to H.W.L.; a step whose quotient (H.W.L. - L.W.L.) / step
// overflows counts more levels than any table) is refused at start-up like
// a pitch that is too small, before the work areas are allocated: never
// left out without a word. L.W.L. is 0.0.
TEST_F(CalculationDriverTest, SweepThatCouldNotRunIsRefusedAtStartUp) {
  const struct {
    double hwl;
    double step;
    const char8_t* message;
  } cases[] = {
      {1.8, 0.0, u8"[error] 連続計算(L.W.L.～H.W.L.)のピッチ 0 m が 0 以下です。\n"
                 u8"L.W.L. から H.W.L. へ進めません。"},
      {1.8, -0.0, u8"[error] 連続計算(L.W.L.～H.W.L.)のピッチ -0 m が 0 以下です。"},
      {1.8, -0.6, u8"[error] 連続計算(L.W.L.～H.W.L.)のピッチ -0.6 m が 0 以下です。"},
      // trunc(1.0 / -0.6) + 2 = -1 + 2 = 1: a level count above 0 does not
      // let a step below 0 through.
      {1.0, -0.6, u8"[error] 連続計算(L.W.L.～H.W.L.)のピッチ -0.6 m が 0 以下です。"},
      // Nine decimals show no digit of it: the exponent form.
      {1.8, -1e-12, u8"[error] 連続計算(L.W.L.～H.W.L.)のピッチ -1e-12 m が 0 以下です。"},
      // 1.8 / 1e-320 overflows to infinity; 1e-320 is a subnormal number,
      // printed by "%g" as 9.99989e-321.
      {1.8, 1e-320, u8"[error] 連続計算(L.W.L.～H.W.L.)のピッチ 9.99989e-321 m が小さすぎます。\n"
                    u8"検討する潮位が 10000 を超えます。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    SCOPED_TRACE(c.hwl);
    g_trace.clear();
    reset_case_globals();
    set_base_model();
    g_hwl = c.hwl;
    g_sweep_enabled = 1;
    g_sweep_step = c.step;

    const RunOutcome outcome = run_catching_end([] { run_calculation(); });

    expect_refused(outcome, {utf8(c.message)});
    EXPECT_TRUE(std::none_of(g_trace.begin(), g_trace.end(), [](const std::string& line) {
      return line.rfind("allocate_work_areas ", 0) == 0;
    }));
  }
}

// A sweep of more than 10,000 levels is refused at start-up, before the work
// areas are allocated. The pitches are exact binary fractions, so the
// counts are exact: levels L.W.L. + k × 0.0625 for k = 0 .. trunc(q), then
// H.W.L. unless the last whole step lies on it.
TEST_F(CalculationDriverTest, SweepOfMoreThanTenThousandLevelsIsRefusedAtStartUp) {
  const struct {
    double hwl;
    bool refused;
  } cases[] = {
      // q = 9999 exactly, the last step on H.W.L.: 10,000 levels.
      {624.9375, false},
      // q = 10000 exactly: 10,001 levels.
      {625.0, true},
      // q = 9999.5: 10,000 whole steps from k = 0 and H.W.L.: 10,001.
      {624.96875, true},
      // q = 9998.5: 9,999 whole steps and H.W.L.: 10,000.
      {624.90625, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hwl);
    g_trace.clear();
    reset_case_globals();
    set_base_model();
    g_hwl = c.hwl;
    g_sweep_enabled = 1;
    g_sweep_step = 0.0625;
    // An accepted pitch goes on to the allocation of the trial records,
    // which is refused here so that the 10,000 levels are not run.
    g_allocation_refusal = [](std::size_t, std::size_t size) { return size == sizeof(SweepTrial); };

    const RunOutcome outcome = run_catching_end([] { run_calculation(); });

    if (c.refused) {
      expect_refused(outcome, {utf8(u8"[error] 連続計算(L.W.L.～H.W.L.)のピッチ 0.0625 m が小さすぎます。\n"
                                    u8"検討する潮位が 10000 を超えます。")});
      EXPECT_TRUE(std::none_of(g_trace.begin(), g_trace.end(), [](const std::string& line) {
        return line.rfind("allocate_work_areas ", 0) == 0;
      }));
    } else {
      expect_refused(outcome, {utf8(u8"TRS のエリアを確保できません(main)")});
    }
  }
}

}  // namespace
