/*
 * Builds a complete condition file, line by line, whose values each show where they came from.
 * complete_condition_lines appends the sections in a fixed order. read_condition_variant then
 * overwrites chosen lines, writes the file and runs the reader. One line is added per embankment
 * layer, so every line number after the layer lines moves with the layer count.
 */
#include "tests/model/condition_file_variants.h"

#include <string>

#include "model/condition_file.h"
#include "tests/support/file_text.h"

namespace {

// %g keeps six significant digits and drops trailing zeros, so 1001 prints as "1001" and 0.25 as
// "0.25".
std::string number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Values first, first + step, ... as one comma-separated line.
std::string series(double first, int count, double step = 1.0) {
  std::string line;
  for (int i = 0; i < count; ++i) {
    if (i > 0) line += ",";
    line += number(first + i * step);
  }
  return line;
}

// Sixteen layers over two lines: member 1 gives 200..207 and then 208..215.
void add_backfill_member(std::vector<std::string>& lines, int member) {
  lines.push_back(series(100 * (member + 1), 8));
  lines.push_back(series(100 * (member + 1) + 8, 8));
}

// Eight lines. The first is the ground type, then b + 1 to b + 22 in lines of 2, 2, 2, 2, 5, 2 and
// 7 values. The five-value line also gets s + 1 as a sixth value: for s = 0 it is
// "1009,1010,1011,1012,1013,1".
void add_design_section(std::vector<std::string>& lines, int s) {
  const int b = 1000 * (s + 1);
  lines.push_back(number(s + 1));
  lines.push_back(series(b + 1, 2));
  lines.push_back(series(b + 3, 2));
  lines.push_back(series(b + 5, 2));
  lines.push_back(series(b + 7, 2));
  lines.push_back(series(b + 9, 5) + "," + number(s + 1));
  lines.push_back(series(b + 14, 2));
  lines.push_back(series(b + 16, 7));
}

void add_force(std::vector<std::string>& lines, const std::string& name, double base) {
  lines.push_back(name);
  lines.push_back(series(base + 1, 4));
}

void add_fixed_force(std::vector<std::string>& lines, int slot, int force) {
  add_force(lines, "F" + std::to_string(slot) + std::to_string(force), 100 * slot + 10 * force);
}

// Every group's x lines come before any y lines. Group 1 has x 1000..1049 and y 6000..6049, ten
// values per line.
void add_dimension_groups(std::vector<std::string>& lines, std::initializer_list<int> groups) {
  for (int g : groups)
    for (int k = 0; k < 50; k += 10) lines.push_back(series(1000 * g + k, 10));
  for (int g : groups)
    for (int k = 0; k < 50; k += 10) lines.push_back(series(5000 + 1000 * g + k, 10));
}

void add_fixed_part(std::vector<std::string>& lines) {
  lines.insert(lines.end(),
               {"0", "DATA-NAME", "24,5,17", "9,30,15", "PROJECT", "1", "1",
                "1.8,0.2,0.9,9,9,9,9,9", "3", "2", "0.15,0.12,0.1,9,9,9,9,9", "1", "7", "1",
                "10.1", "7", "7.5", "2", "7", "3", "3,2", "1.2,1.0", "1.3,1.1", "2.5,1.5",
                "500,600", "1.05,1.01", "0,5,20,30", "5,20,999,40", "10,20,30,40", "5,10,15,20",
                "2.5"});
  for (int member = 0; member < 5; ++member) add_backfill_member(lines, member);
  for (int s = 0; s < 5; ++s) add_design_section(lines, s);
  for (int slot = 0; slot < 2; ++slot)
    for (int force = 0; force < 3; ++force) add_fixed_force(lines, slot, force);
  lines.push_back("5");
  // Embankment x 700..715 and y 800..815, each split over two lines.
  lines.push_back(series(700, 8));
  lines.push_back(series(708, 8));
  lines.push_back(series(800, 8));
  lines.push_back(series(808, 8));
  for (int i = 0; i < 4; ++i) lines.push_back("9,9,9,9,9,9,9,9");
  lines.push_back("3,4");
  add_dimension_groups(lines, {0, 1});
}

void add_recession_section(std::vector<std::string>& lines) {
  lines.insert(lines.end(),
               {"1", "1", "1,1,0,0", "1.8,0.2,0.5,0", "TIDE-A", "TIDE-B", "TIDE-C", "TIDE-D",
                "9,9,9,9", "9.5", "9", "X1", "X2", "X3", "X4", "0,1,0,1", "1,0,1,0", "0,0,1,1",
                "2,2.5,3,3.5", "6,7,8,9", "56,60,70,80", "-11,-11.5,-12,-12.5",
                "-12,-12.5,-13,-13.5"});
  // One line per check point: i = 2 gives "2.25,-2,12,-2.5". -i negates an int, so i = 0 prints
  // "0".
  for (int i = 0; i < 15; ++i)
    lines.push_back(number(i + 0.25) + "," + number(-i) + "," + number(10 + i) + "," +
                    number(-i - 0.5));
}

void add_ground_and_water_section(std::vector<std::string>& lines) {
  // s = 0 gives "11,12".
  for (int s = 0; s < 5; ++s) lines.push_back(series(10 * (s + 1) + 1, 2));
  lines.insert(lines.end(), {"1", "1.25,1.05", "1.35,1.15"});
  add_backfill_member(lines, 5);
  lines.push_back("2");
  // Slot 2 gives F20..F22 with values 201..224.
  for (int force = 0; force < 3; ++force) add_fixed_force(lines, 2, force);
  lines.push_back("1,-12.5");
}

void add_case_and_force_section(std::vector<std::string>& lines, int layers) {
  lines.insert(lines.end(), {"1,2,3", "4,5,6", "7,8,9", "7", "3.5", "-1,-2,-3,-4,-5",
                             "-6,-7,-8,-9,-10", "10,20,30"});
  add_dimension_groups(lines, {2, 3, 4});
  lines.push_back("1");
  lines.push_back(number(layers));
  // Layer 1 gives "2,19,11".
  for (int i = 0; i < layers; ++i)
    lines.push_back(number(3 - i) + "," + number(18 + i) + "," + number(10 + i));
  lines.insert(lines.end(), {"1,2,3,4,5", "6,7,8,9,1,2,3", "1,0,1,1", "1,0", "2", "1", "1,0.1",
                             "1", "1,2,3,4,5"});
  // Slot 2, force 3 gives the name "S2-3" with values 2031..2034.
  for (int slot = 0; slot < 5; ++slot)
    for (int force = 0; force < 10; ++force)
      add_force(lines, "S" + std::to_string(slot) + "-" + std::to_string(force),
                1000 * slot + 10 * force);
  lines.push_back("1");
}

}  // namespace

// Edits address lines by their position in this result, so the section order must stay fixed.
std::vector<std::string> complete_condition_lines(int embankment_layers) {
  std::vector<std::string> lines;
  add_fixed_part(lines);
  add_recession_section(lines);
  add_ground_and_water_section(lines);
  add_case_and_force_section(lines, embankment_layers);
  return lines;
}

// count must not exceed lines.size(), and 0 gives an empty string. For example, {"a","b"} with
// count 2 and no final line end gives "a\nb".
std::string join_lines(const std::vector<std::string>& lines, int count, bool final_line_end,
                       const char* line_end) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += lines[i];
    if (i + 1 < count || final_line_end) text += line_end;
  }
  return text;
}

// When both sets touch one line, b's edit is applied later and wins.
LineEdits operator+(LineEdits a, const LineEdits& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

RunOutcome read_condition_variant(int embankment_layers, const LineEdits& edits) {
  std::vector<std::string> lines = complete_condition_lines(embankment_layers);
  // Line numbers are 1-based. at throws std::out_of_range for 0 or a number past the end, and it
  // does so before any file is written.
  for (const auto& [line, text] : edits) lines.at(line - 1) = text;
  write_file(CONDITION_FILE, join_lines(lines, static_cast<int>(lines.size()), true));
  return run_catching_end([] { read_condition_file(); });
}
