/*
 * Writes the three trial tables of the tide sweep from the records in g_sweep_trials.
 * describe_tables takes one snapshot of the step count, the clamped check-point count, the two
 * surcharge-variant flags and the ground type of section A, and each writer reads only that
 * snapshot and the trial records. write_table creates a file, runs one writer on it and closes it.
 * The horizontal table walks QUANTITY_ROWS and REACTION_ROWS with one column per step. The
 * vertical and result tables share write_step_values, which writes one row per step and condition.
 * Throughout, s is the condition (0 ordinary, 1 seismic), p the check point and v the surcharge
 * variant.
 */
#include "calc/sweep_trial_tables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/side_file_stem.h"
#include "model/design_model.h"
#include "model/output_file.h"
#include "run/result_records.h"

namespace {

constexpr const char* TABLE_DESCRIPTION = "トライアル結果用ファイル";

// Layer values of a bearing variant (the quantity order of the records).
enum BearingQuantity {
  SPREAD_WIDTH = 0,  // b'
  SPREAD_P1 = 1,     // P1'
  SPREAD_P2 = 2,     // P2'
  LAYER2_WIDTH = 3,  // b''
  LAYER2_P1 = 4,     // P1''
  LAYER2_P2 = 5,     // P2''
  QA_FIRST = 6,      // qa of the first layer
  QA_SECOND = 7,     // qa of the second layer
};

// What the tables show of the run: the trials, the check points, which
// surcharge variants were computed and the bearing columns of design
// section A.
struct SweepTables {
  const SweepTrial* trials;
  int steps;
  int check_points;
  bool base_variant;       // F0: the base reaction and bearing with surcharge
  bool stability_variant;  // F1: sliding and overturning with surcharge
  bool sections;           // design sections exist
  bool wide_bearing;       // section A of sand over clay or over SCP: eight columns
};

SweepTables describe_tables(int step_count) {
  SweepTables t;
  t.trials = g_sweep_trials.get();
  // A null trial array or a negative count both give 0 steps, so no step loop below ever reads
  // trials.
  t.steps = t.trials == nullptr ? 0 : std::max(step_count, 0);
  // Clamped to 0..MAX_CHECK_POINTS, so a negative or oversized count cannot drive the p loops out
  // of that range.
  t.check_points = std::clamp(g_check_point_count, 0, MAX_CHECK_POINTS);
  // Only a flag of exactly 1 counts; any other value leaves the variant-1 columns out of all three
  // tables.
  t.base_variant = g_wall_surcharge_flags[0] == 1;
  t.stability_variant = g_wall_surcharge_flags[1] == 1;
  t.sections = g_ground_section_count > 0;
  // Section 0 is read even when no sections exist; wide_bearing only matters where sections is
  // true.
  const int type = g_ground_sections[0].ground_type;
  t.wide_bearing = type == GROUND_SAND_OVER_CLAY || type == GROUND_SAND_OVER_SCP;
  return t;
}

// The bearing columns of design section A by its ground type.
std::vector<BearingQuantity> bearing_quantities() {
  // The order is always P1, P2, width, qa for each layer group, which matches the caption order
  // P1',P2',b',qa; an unknown ground type gives no bearing columns.
  switch (g_ground_sections[0].ground_type) {
    case GROUND_SAND:
      return {SPREAD_P1, SPREAD_P2, SPREAD_WIDTH, QA_FIRST};
    case GROUND_SAND_OVER_CLAY:
    case GROUND_SAND_OVER_SCP:
      return {SPREAD_P1, SPREAD_P2, SPREAD_WIDTH, QA_FIRST, LAYER2_P1, LAYER2_P2, LAYER2_WIDTH, QA_SECOND};
    case GROUND_CLAY:
      return {LAYER2_P1, LAYER2_P2, LAYER2_WIDTH, QA_SECOND};
    case GROUND_SCP:
      // SCP ground writes the first-layer P1, P2 and width together with the second-layer qa.
      return {SPREAD_P1, SPREAD_P2, SPREAD_WIDTH, QA_SECOND};
    default:
      return {};
  }
}

// Each value carries its own leading comma, so a row is its caption followed by one ",value" per
// step.
void write_value(std::FILE* file, double value) { std::fprintf(file, ",%1.3f", value); }

char check_point_letter(int p) { return static_cast<char>('a' + p); }

// ---- The table by quantity ("_TRH.CSV") ------------------------------------

// Which conditions show a quantity row.
enum RowScope {
  EVERY_CONDITION,
  SEISMIC_ONLY,
  SEISMIC_WITH_DYNAMIC_WATER,  // and only when the dynamic water pressure is considered
};

// One quantity row of a check point: its caption and its value at a step.
struct QuantityRow {
  const char* caption;
  double (*value)(const SweepTrial& trial, int s, int p, int v);
  RowScope scope;
};

// Rows print in this order. Quantities with no variant index ignore v, so the same values appear
// under both variants.
const QuantityRow QUANTITY_ROWS[] = {
    {",滑動", [](const SweepTrial& t, int s, int p, int v) { return t.sliding_factor[s][p][v]; }, EVERY_CONDITION},
    {",,転倒", [](const SweepTrial& t, int s, int p, int v) { return t.overturning_factor[s][p][v]; }, EVERY_CONDITION},
    {",,PH", [](const SweepTrial& t, int s, int p, int) { return t.sum_ph[s][p]; }, EVERY_CONDITION},
    {",,ＭPH", [](const SweepTrial& t, int s, int p, int) { return t.sum_mph[s][p]; }, EVERY_CONDITION},
    {",,PV", [](const SweepTrial& t, int s, int p, int) { return t.sum_pv[s][p]; }, EVERY_CONDITION},
    {",,ＭPV", [](const SweepTrial& t, int s, int p, int) { return t.sum_mpv[s][p]; }, EVERY_CONDITION},
    {",,Pw", [](const SweepTrial& t, int s, int p, int) { return t.sum_pw[s][p]; }, EVERY_CONDITION},
    {",,ＭPw", [](const SweepTrial& t, int s, int p, int) { return t.sum_mpw[s][p]; }, EVERY_CONDITION},
    {",,W", [](const SweepTrial& t, int s, int p, int) { return t.sum_wv[s][p]; }, EVERY_CONDITION},
    {",,ＭW", [](const SweepTrial& t, int s, int p, int) { return t.sum_mwv[s][p]; }, EVERY_CONDITION},
    {",,Wf", [](const SweepTrial& t, int s, int p, int) { return t.sum_u[s][p]; }, EVERY_CONDITION},
    {",,ＭWf", [](const SweepTrial& t, int s, int p, int) { return t.sum_mu[s][p]; }, EVERY_CONDITION},
    {",,WH", [](const SweepTrial& t, int s, int p, int) { return t.sum_wh[s][p]; }, SEISMIC_ONLY},
    {",,ＭWH", [](const SweepTrial& t, int s, int p, int) { return t.sum_mwh[s][p]; }, SEISMIC_ONLY},
    {",,Pdw", [](const SweepTrial& t, int s, int p, int) { return t.dynamic_p[s][p]; }, SEISMIC_WITH_DYNAMIC_WATER},
    {",,ＭPdw", [](const SweepTrial& t, int s, int p, int) { return t.dynamic_m[s][p]; }, SEISMIC_WITH_DYNAMIC_WATER},
    {",,Ｈ", [](const SweepTrial& t, int s, int p, int v) { return t.sum_h[s][p][v]; }, EVERY_CONDITION},
    {",,Ｖ", [](const SweepTrial& t, int s, int p, int v) { return t.sum_v[s][p][v]; }, EVERY_CONDITION},
    {",,ＭH", [](const SweepTrial& t, int s, int p, int v) { return t.sum_mh[s][p][v]; }, EVERY_CONDITION},
    {",,ＭV", [](const SweepTrial& t, int s, int p, int v) { return t.sum_mv[s][p][v]; }, EVERY_CONDITION},
};

struct ReactionRow {
  const char* caption;
  // Pointer to a [2][2] member of SweepTrial, read as [s][v].
  double (SweepTrial::*value)[2][2];
};
const ReactionRow REACTION_ROWS[] = {
    {",,Ｐ1", &SweepTrial::p1}, {",,Ｐ2", &SweepTrial::p2}, {",,ｂ", &SweepTrial::b}};

void write_step_row(std::FILE* file, const SweepTables& t, const char* caption,
                    double (*value)(const SweepTrial&)) {
  std::fputs(caption, file);
  for (int k = 0; k < t.steps; ++k) write_value(file, value(t.trials[k]));
  std::fputs("\n", file);
}

void write_check_point_rows(std::FILE* file, const SweepTables& t, int s, int p, int v) {
  std::fprintf(file, ",検討点 %c", check_point_letter(p));
  for (const QuantityRow& row : QUANTITY_ROWS) {
    // Rows other than EVERY_CONDITION appear only for s == 1, the seismic condition.
    if (row.scope != EVERY_CONDITION && s != 1) continue;
    // The Pdw rows also need the dynamic-water switch to be exactly 1.
    if (row.scope == SEISMIC_WITH_DYNAMIC_WATER && g_dynamic_water_enabled != 1) continue;
    std::fputs(row.caption, file);
    for (int k = 0; k < t.steps; ++k) write_value(file, row.value(t.trials[k], s, p, v));
    std::fputs("\n", file);
  }
  std::fputs("\n", file);
}

void write_reaction_rows(std::FILE* file, const SweepTables& t, int s, int v) {
  for (const ReactionRow& row : REACTION_ROWS) {
    std::fputs(row.caption, file);
    for (int k = 0; k < t.steps; ++k) write_value(file, (t.trials[k].*row.value)[s][v]);
    std::fputs("\n", file);
  }
  std::fputs("\n", file);
}

void write_horizontal_table(std::FILE* file, const SweepTables& t) {
  static const SweepTrial NO_TRIAL{};
  // With no steps, the two water levels print as those of a value-initialized trial.
  const SweepTrial& first = t.steps > 0 ? t.trials[0] : NO_TRIAL;
  std::fprintf(file, "H.W.L.,,,%1.3f\n", first.hwl);
  std::fprintf(file, "L.W.L.,,,%1.3f\n", first.lwl);
  write_step_row(file, t, "検討潮位,,", [](const SweepTrial& trial) { return trial.level; });
  write_step_row(file, t, "R.W.L.,,", [](const SweepTrial& trial) { return trial.rwl; });
  std::fputs("\n", file);
  for (int s = 0; s < 2; ++s) {
    // The heading opens the line of the first row.
    std::fputs(s == 0 ? "常  時" : "\n地震時", file);
    for (int v = 0; v < 2; ++v) {
      // Variant 0 is always written. The check points of variant 1 need stability_variant, and its
      // reactions need base_variant. For example, flags 1 and 0 give, per condition, the v0 check
      // points, the v0 reactions, then the v1 reactions.
      if (v == 0 || t.stability_variant)
        for (int p = 0; p < t.check_points; ++p) write_check_point_rows(file, t, s, p, v);
      if (v == 0 || t.base_variant) write_reaction_rows(file, t, s, v);
    }
  }
}

// ---- The table by tide level ("_TRV.CSV") and the result table ----------------

const char* bearing_caption_fields(const SweepTables& t) {
  // The second group of four appears only for sand over clay or over SCP, matching the eight
  // columns from bearing_quantities.
  return t.wide_bearing ? ",P1',P2',b',qa,P1',P2',b',qa" : ",P1',P2',b',qa";
}

void write_vertical_captions(std::FILE* file, const SweepTables& t) {
  const bool second_group = t.base_variant || t.stability_variant;
  if (second_group) {
    // This line puts the with-surcharge title over the first variant-1 column. The opening puts
    // the first title in column 2 and leaves the writer in column 4; each further check point adds
    // two, the reaction three, and the bearing four or eight. With two check points and no
    // sections, 4 + 2 + 3 = 9, and a data row fills columns 0–8 with level, R.W.L., four factors
    // and three reaction values.
    std::fputs(",,上載荷重を考慮しない場合,,", file);
    for (int p = 1; p < t.check_points; ++p) std::fputs(",,", file);
    std::fputs(",,,", file);
    if (t.sections) std::fputs(t.wide_bearing ? ",,,,,,,," : ",,,,", file);
    std::fputs("上載荷重を考慮する場合\n", file);
  }
  // The heading sits over the first bearing column, and the seven or three commas after it leave
  // the writer in the last bearing column.
  const char* bearing_heading = t.wide_bearing ? ",支持力,,,,,,," : ",支持力,,,";
  auto check_point_headings = [&] {
    for (int p = 0; p < t.check_points; ++p) std::fprintf(file, ",検討点 %c,", check_point_letter(p));
  };
  auto reaction_headings = [&] {
    std::fputs(",壁体底面反力,,", file);
    if (t.sections) std::fputs(bearing_heading, file);
  };
  // The lone comma skips the level column. Since each heading group starts with a comma that
  // closes the field before it, every heading lands on the first column of its group.
  std::fputs(",", file);
  check_point_headings();
  reaction_headings();
  if (t.stability_variant) check_point_headings();
  if (t.base_variant) reaction_headings();
  std::fputs("\n", file);

  auto factor_captions = [&] {
    for (int p = 0; p < t.check_points; ++p) std::fputs(",滑動,転倒", file);
  };
  auto reaction_captions = [&] {
    std::fputs(",Ｐ1,Ｐ2,ｂ", file);
    if (t.sections) std::fputs(bearing_caption_fields(t), file);
  };
  // Unlike the headings, the captions fill every column, one per value of a data row.
  std::fputs("検討潮位,R.W.L.", file);
  factor_captions();
  reaction_captions();
  if (t.stability_variant) factor_captions();
  if (t.base_variant) reaction_captions();
  std::fputs("\n", file);
}

// One step's row: level, R.W.L., the factors and the base reaction of
// variant 0, then those of variant 1 that were computed; the bearing
// columns of section A only in the captioned table.
void write_step_values(std::FILE* file, const SweepTables& t, const SweepTrial& trial, int s,
                       bool bearing) {
  const std::vector<BearingQuantity> quantities = bearing_quantities();
  auto factors = [&](int v) {
    for (int p = 0; p < t.check_points; ++p) {
      write_value(file, trial.sliding_factor[s][p][v]);
      write_value(file, trial.overturning_factor[s][p][v]);
    }
  };
  auto reaction = [&](int v) {
    write_value(file, trial.p1[s][v]);
    write_value(file, trial.p2[s][v]);
    write_value(file, trial.b[s][v]);
    // The result table passes bearing false, so its rows stop at ｂ for each variant; without
    // sections the captioned table stops there too.
    if (!bearing || !t.sections) return;
    // Only index 0 of the last dimension of layer_values is written.
    for (BearingQuantity q : quantities) write_value(file, trial.layer_values[q][s][v][0]);
  };
  std::fprintf(file, "%1.3f,%1.3f", trial.level, trial.rwl);
  factors(0);
  reaction(0);
  if (t.stability_variant) factors(1);
  if (t.base_variant) reaction(1);
  std::fputs("\n", file);
}

void write_vertical_table(std::FILE* file, const SweepTables& t) {
  for (int s = 0; s < 2; ++s) {
    std::fputs(s == 0 ? "常  時\n" : "地震時\n", file);
    write_vertical_captions(file, t);
    for (int k = 0; k < t.steps; ++k) write_step_values(file, t, t.trials[k], s, true);
    std::fputs("\n", file);
  }
}

void write_result_table(std::FILE* file, const SweepTables& t) {
  // The header gives the step count, the check-point count and both surcharge flags as stored, so
  // a reader can tell how many columns each row has.
  std::fprintf(file, "%d\n%d\n%d,%d\n", t.steps, t.check_points, g_wall_surcharge_flags[0],
               g_wall_surcharge_flags[1]);
  // All ordinary rows come first, then all seismic rows, with no separator or condition column
  // between them.
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < t.steps; ++k) write_step_values(file, t, t.trials[k], s, false);
}

void write_table(const std::string& name, const SweepTables& t,
                 void (*write)(std::FILE*, const SweepTables&)) {
  std::FILE* file = create_described_output_file(name.c_str(), "wt", TABLE_DESCRIPTION);
  write(file, t);
  std::fclose(file);
}

}  // namespace

int write_sweep_trial_tables(int step_count) {
  // The stem is read once and shared by the two captioned tables; TR_RES.CSV goes to the working
  // directory instead.
  const std::string stem = read_side_file_stem();
  // One snapshot serves all three tables, so they agree on steps, check points and variants.
  const SweepTables tables = describe_tables(step_count);
  write_table(stem + SWEEP_HORIZONTAL_TABLE_SUFFIX, tables, write_horizontal_table);
  write_table(stem + SWEEP_VERTICAL_TABLE_SUFFIX, tables, write_vertical_table);
  write_table(SWEEP_RESULT_TABLE_FILE, tables, write_result_table);
  return 0;
}
