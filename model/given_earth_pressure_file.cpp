#include "model/given_earth_pressure_file.h"

#include <cstdio>

#include "model/cases_of_run.h"
#include "model/condition_line_reader.h"
#include "model/design_model.h"
#include "model/given_earth_pressures.h"
#include "model/given_pressure_values_check.h"
#include "model/input_file.h"

namespace {

constexpr const char* FILE_NAME = "GVRDAP.CAL";
constexpr const char* FILE_TITLE = "土圧入力ファイル (GVRDAP.CAL)";
constexpr const char* MISSING_FILE_MESSAGE = "土圧入力ファイル (GVRDAP.CAL) が見つかりません。";

constexpr int SOURCE_INTENSITIES = 1;
constexpr int SOURCE_RESULTANTS = 2;

void clear_intensities() {
  for (auto& case_records : g_dap_store)
    for (EarthPressureInput& record : case_records)
      for (auto& segment : record.intensity) segment[0] = segment[1] = 0.0;
}

// The counts of the block under way.
struct BlockReading {
  int source;
  int case_index = 0;
  int point_count = 0;
  int level_count = 0;
  // The line of the case line of each computed case given so far (0 none).
  int case_line[GIVEN_PRESSURE_CASES] = {};
};

// Names a count of a check point's part of a block in messages.
struct PointItem {
  char text[96];
  PointItem(int case_index, int point, const char* item) {
    std::snprintf(text, sizeof text, "ケース %d の %d 番目の検討点の%s", case_index, point + 1,
                  item);
  }
};

// A segment line (source 1) and a resultant line (source 2): four values and
// nothing else, as every line of a block holds exactly its values. A count
// line in their place, or a row where a count belongs (a line of the block
// left out or doubled), is refused instead of read out of step.
constexpr const char* ROW_FORMAT = "%lf,%lf,%lf,%lf\n";

// Source 1: the number of levels, then one line per segment between two
// levels: top level, bottom level, top intensity, bottom intensity.
void read_intensities(ConditionLineReader& in, BlockReading& reading, EarthPressureInput& record,
                      int point, bool checked) {
  in.read_exact_values("%d", &reading.level_count);
  in.check_count(reading.level_count, 1, MAX_GIVEN_SEGMENTS + 1,
                 PointItem(reading.case_index, point, "土圧強度の点数").text);
  const int segment_count = reading.level_count - 1;
  GivenSegmentsCheck segments_check(in, record, {reading.case_index, point}, segment_count);
  for (int k = 0; k < segment_count; ++k) {
    in.read_exact_values(ROW_FORMAT, &record.level[k][0], &record.level[k][1],
                         &record.intensity[k][0], &record.intensity[k][1]);
    if (checked) segments_check.check(k);
  }
}

// Source 2: one line with the vertical force, the horizontal force, the
// moment of the vertical force and the moment of the horizontal force.
void read_resultants(ConditionLineReader& in, const BlockReading& reading,
                     EarthPressureInput& record, int point, bool checked) {
  double* resultant = record.resultant;
  in.read_exact_values(ROW_FORMAT, &resultant[RESULTANT_VERTICAL],
                       &resultant[RESULTANT_HORIZONTAL], &resultant[RESULTANT_VERTICAL_MOMENT],
                       &resultant[RESULTANT_HORIZONTAL_MOMENT]);
  if (checked) check_given_resultants(in, record, {reading.case_index, point});
}

// A computed case has one block: a second one would replace the first.
void check_case_given_once(const ConditionLineReader& in, BlockReading& reading) {
  int& first_line = reading.case_line[reading.case_index];
  if (first_line != 0) refuse_case_given_twice(in, reading.case_index, first_line);
  first_line = in.line_number();
}

// A block, its case line read: the number of check points, then check
// points 0, 1, 2 ... in order. Every line of a block is required; a count
// line holds one whole number and nothing else, since it tells how many
// lines follow.
void read_case_block(ConditionLineReader& in, BlockReading& reading) {
  in.scan_exact_values("%d", &reading.case_index);
  in.check_count(reading.case_index, 0, GIVEN_PRESSURE_CASES - 1, "ケース番号");
  // The values a computed case takes at a check point in use are checked;
  // the others are read and never used.
  const bool case_computed = computes_case_number(reading.case_index);
  if (case_computed) check_case_given_once(in, reading);
  char item[64];
  std::snprintf(item, sizeof item, "ケース %d の検討点数", reading.case_index);
  in.read_exact_values("%d", &reading.point_count);
  in.check_count(reading.point_count, 0, GIVEN_PRESSURE_CHECK_POINTS, item);
  for (int point = 0; point < reading.point_count; ++point) {
    EarthPressureInput& record = g_dap_store[reading.case_index][point];
    const bool checked = case_computed && point < g_check_point_count;
    if (reading.source == SOURCE_INTENSITIES)
      read_intensities(in, reading, record, point, checked);
    else
      read_resultants(in, reading, record, point, checked);
  }
}

}  // namespace

void read_given_earth_pressures() {
  clear_intensities();
  const int source = g_earth_pressure_source;
  if (source != SOURCE_INTENSITIES && source != SOURCE_RESULTANTS) return;

  std::FILE* file = open_required_input_file(FILE_NAME, MISSING_FILE_MESSAGE);
  ConditionLineReader in(file, FILE_TITLE);
  in.skip_lines(1);  // a title line; an empty file is refused
  BlockReading reading{source};
  // A case line met at the end of the file (no line, a last line without
  // its line end, or nothing but blank lines) ends the blocks.
  while (in.begin_optional_part()) read_case_block(in, reading);
}
