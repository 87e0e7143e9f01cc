#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "calc/driver_settings.h"
#include "calc/main_entry.h"
#include "model/design_model.h"
#include "model/ground_sections.h"
#include "platform/local_clock.h"
#include "platform/process_exit.h"
#include "report/report_output.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"
#include "weight/block_loads.h"

namespace {

namespace fs = std::filesystem;

// The page lists (.PDT) in the working directory, by name.
std::vector<std::string> page_lists_written() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator("."))
    if (entry.path().extension() == ".PDT") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The case digits computed by the run: the tide sweep (digits 0 and 1), the
// cases switched on in the ordinary/seismic pass and the design tides of the
// wave-recession pass.
std::set<int> computed_case_digits() {
  std::set<int> digits;
  if (g_sweep_enabled == 1) digits.insert({0, 1});
  for (int tide = 0; tide < 2; ++tide)
    for (int condition = 0; condition < 2; ++condition)
      if (g_case_flags[tide][condition] == 1) digits.insert(2 * tide + condition);
  if (g_recession_conditions.enabled == 1)
    for (int r = 0; r < 3; ++r)
      if (g_recession_conditions.tide_enabled[r] == 1) digits.insert(4 + r);
  return digits;
}

std::vector<std::string> expected_page_lists() {
  std::vector<std::string> names{"GVR00SKJ.PDT", "GVRTTKEK.PDT"};
  for (int digit : computed_case_digits()) {
    for (const char* step : {"2DAT", "3BLK", "6GZM"})
      names.push_back("GVR" + std::to_string(digit) + step + ".PDT");
    // The design-condition diagram of the tide sweep and the ordinary/seismic
    // pass.
    if (digit < 4) names.push_back("GVR" + std::to_string(digit) + "1KZM.PDT");
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The external-force summary list of a case names one drawing page per
// check point, "M_GZM<digit><letter>.PZK", each a portrait sheet that begins
// with its frame; the list has no end line.
void expect_force_summary_pages(const std::string& list) {
  const std::string text = read_file(list);
  EXPECT_EQ(text.find("$E"), std::string::npos) << text;
  for (int c = 0; c < g_check_point_count; ++c) {
    const std::string page = "M_GZM" + list.substr(3, 1) + char('A' + c) + ".PZK";
    EXPECT_NE(text.find("\n$1                  " + page + "\n"), std::string::npos) << text;
    const std::string content = read_file(page);
    EXPECT_EQ(content.substr(0, page.size() + 8), page + "\n46  65\n") << page;
  }
}

// Every generated page a list names ("$0  M_...") exists, names itself on
// line 1 and gives on line 2 the number of lines that follow.
void expect_listed_pages_written(const std::string& list) {
  const std::string text = read_file(list);
  EXPECT_FALSE(text.empty()) << list;
  std::size_t start = 0;
  while ((start = text.find("$0  M_", start)) != std::string::npos) {
    const std::size_t end = text.find_first_of(" \n", start + 4);
    const std::string page = text.substr(start + 4, end - start - 4);
    start = end;
    const std::string content = read_file(page);
    ASSERT_FALSE(content.empty()) << list << " names " << page;
    const std::size_t first_end = content.find('\n');
    const std::size_t second_end = content.find('\n', first_end + 1);
    EXPECT_EQ(content.substr(0, first_end), page);
    const std::string count = content.substr(first_end + 1, second_end - first_end - 1);
    const auto lines = std::count(content.begin() + second_end + 1, content.end(), '\n');
    EXPECT_EQ(count, std::to_string(lines)) << page;
  }
}

std::string numbered_name(const char* format, int digit, int index) {
  char name[32];
  std::snprintf(name, sizeof name, format, digit, index);
  return name;
}

// The earth-pressure list of a case names the residual-water page of every
// check point, and in a seismic case with computed earth pressure whose k'
// comes from a formula the apparent-coefficient page of every check point.
void expect_earth_pressure_section_pages(const std::string& list) {
  const std::string text = read_file(list);
  const int digit = list[3] - '0';
  const bool seismic = digit == 1 || digit == 3;
  const char* apparent_kh = g_kh_method == 2 ? "M_NIKN%1d%c.PFM"
                            : g_kh_method == 3 ? "M_ARYK%1d%c.PFM"
                                               : nullptr;
  for (int p = 0; p < g_check_point_count; ++p) {
    const std::string zan = numbered_name("M_ZAN%1d%c.PFM", digit, 'A' + p);
    EXPECT_NE(text.find("$0  " + zan + "\n"), std::string::npos) << list << " " << zan;
    if (seismic && g_earth_pressure_source == 0 && apparent_kh != nullptr) {
      const std::string page = numbered_name(apparent_kh, digit, 'A' + p);
      EXPECT_NE(text.find("$0  " + page + "\n"), std::string::npos) << list << " " << page;
    }
  }
}

// Which conversion entries an earth-pressure list holds.
struct ConversionEntriesSeen {
  bool embankment = false;
  bool surcharge = false;
};

// The conversion diagram's pages ("M_MRD" embankment, "M_JSK" surcharge, the
// case digit, the check point's letter and the point's digit) listed alone
// after the conversion entries: at least one, each written as a portrait
// sheet that names itself; in weight modes other than 0 and 1 only the last
// check point has pages.
void expect_conversion_diagram_pages(const std::string& text, const std::string& prefix,
                                     int digit) {
  const std::string entry = "$1                  " + prefix + std::to_string(digit);
  const bool last_only = g_multi_surcharge_weight_mode != 0 && g_multi_surcharge_weight_mode != 1;
  int pages = 0;
  for (std::size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at + 1)) {
    const std::size_t name_start = at + 20;
    const std::string page = text.substr(name_start, text.find('\n', name_start) - name_start);
    ASSERT_EQ(page.size(), 12u) << page;
    EXPECT_EQ(page.substr(8), ".PZK") << page;
    EXPECT_GT(at, text.rfind("GVR_JK02.PFM")) << page;
    if (last_only) {
      EXPECT_EQ(page[6], char('A' + g_check_point_count - 1)) << page;
    }
    EXPECT_EQ(read_file(page).substr(0, page.size() + 8), page + "\n46  65\n") << page;
    ++pages;
  }
  EXPECT_GT(pages, 0) << text;
}

// With computed earth pressure the embankment (mode 1) or the partial
// surcharge zones get their conversion entries right after the section's
// field line: the head of the case's condition, then per reported point a
// title that names its check point (the last one in weight mode 2, without
// title), and after them the pages of the conversion diagram. The embankment
// entries come in every computed case.
void expect_conversion_entries(const std::string& list, ConversionEntriesSeen* seen) {
  const std::string text = read_file(list);
  const int digit = list[3] - '0';
  const char condition = (digit == 1 || digit == 3) ? '1' : '0';
  const std::string embankment_head =
      std::string("$0  GVR_MR0") + condition + ".PFM    GVR_JK0" + condition + ".PZK\n";
  const std::string surcharge_head =
      std::string("$0  GVR_JK0") + condition + ".PFM    GVR_JK0" + condition + ".PZK\n";
  const std::size_t after_field_line = text.find('\n', text.find("\n01  ") + 1) + 1;
  if (g_earth_pressure_source != 0) {
    EXPECT_EQ(text.find("GVR_JK02.PFM"), std::string::npos) << list;
    return;
  }
  if (g_embankment_shape_mode == 1) {
    EXPECT_EQ(text.compare(after_field_line, embankment_head.size(), embankment_head), 0) << list;
    seen->embankment = true;
    expect_conversion_diagram_pages(text, "M_MRD", digit);
  } else if (text.compare(after_field_line, surcharge_head.size(), surcharge_head) == 0) {
    seen->surcharge = true;
    expect_conversion_diagram_pages(text, "M_JSK", digit);
  } else {
    EXPECT_EQ(text.find("GVR_JK02.PFM"), std::string::npos) << list;
    return;
  }
  const bool titled = g_multi_surcharge_weight_mode == 0 || g_multi_surcharge_weight_mode == 1;
  for (int c = titled ? 0 : g_check_point_count - 1; c < g_check_point_count; ++c) {
    char name[CHECK_POINT_NAME_SIZE];
    format_check_point_name(name, sizeof name, c);
    const std::string entry = titled ? "GVR_JK02.PFM\n00  " + std::string(name) + " <" : "GVR_JK02.PFM\n";
    EXPECT_NE(text.find(entry), std::string::npos) << list << " " << name;
  }
}

// The design-condition list of a case names its one drawing page, a
// portrait sheet that begins with its frame (turned when "ZUMEN.DAT" asks).
void expect_condition_diagram(const std::string& list, bool turned = false) {
  const std::string page = numbered_name("M_GZM%1d0.PZK", list[3] - '0', 0);
  const std::string text = read_file(list);
  EXPECT_NE(text.find("\n$1                  " + page + "\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("$E"), std::string::npos) << text;
  const std::string frame = turned ? "L 4000 6200  100 6200 0 3\n" : "L  100  300 4000  300 0 3\n";
  EXPECT_EQ(read_file(page).substr(0, page.size() + 8 + frame.size()),
            page + "\n46  65\n" + frame);
}

// The weight entries of a block that stands at a check point, by its kind:
// its own page, or for a polygon block its piece table in the page list.
void expect_block_weight_entries(int digit, int slot, const std::string& list) {
  const WallBlock& block = g_blocks[slot];
  const char* page_prefix = block.kind == BLOCK_RECTANGLE      ? "BKNI_"
                            : block.kind == BLOCK_WEIGHT_GIVEN ? "BKSH_"
                            : block.kind == BLOCK_CATALOGUE    ? "BKST_"
                                                               : nullptr;
  if (page_prefix != nullptr) {
    const std::string page = page_prefix + numbered_name("%1d%02d.PFM", digit, slot);
    EXPECT_NE(list.find("$0  " + page + "\n"), std::string::npos) << page;
    EXPECT_TRUE(file_exists(page)) << page;
  }
  if (block.kind == BLOCK_CAISSON || block.kind == BLOCK_L_SHAPED ||
      block.kind == BLOCK_CELLULAR) {
    for (const char* prefix : {"BKVV_", "BKVM_"}) {
      const std::string page = prefix + numbered_name("%1d%02d.PFM", digit, slot);
      EXPECT_NE(list.find("$0  " + page + "\n"), std::string::npos) << page;
      EXPECT_TRUE(file_exists(page)) << page;
    }
  }
  if (block.kind == BLOCK_POLYGON) {
    const std::string table = std::string("$0  GVR_BK00.PFM\n00  《") +
                              char('A' + g_block_report_order[slot]) + ":" + block.name + "》 \n";
    EXPECT_NE(list.find(table), std::string::npos) << slot;
  }
}

// A caisson weighs the whole block: the vertical weights show W divided by
// its length; its buoyancy is per metre and shows undivided.
void expect_caisson_sums(int digit, int p, int slot, const std::string& vertical) {
  const WallBlock& block = g_blocks[slot];
  char shown[64];
  std::snprintf(shown, sizeof shown, "%12.3f / %6.3f", g_block_loads[slot].half[0].w,
                block.box.dimensions[8]);
  EXPECT_NE(vertical.find(shown), std::string::npos) << shown;
  EXPECT_GT(g_block_loads[slot].half[0].w, 0.0);
  const std::string buoyancy = read_file(numbered_name("M_FKV%1d%c.PFM", digit, 'A' + p));
  const std::string row = std::string("│ ") + char('A' + g_block_report_order[slot]) + "│" +
                          block.name;
  const std::size_t at = buoyancy.find(row);
  if (at == std::string::npos || g_block_loads[slot].half[1].w == 0.0) return;
  EXPECT_EQ(buoyancy.substr(at, buoyancy.find('\n', at) - at).find(" / "), std::string::npos);
}

// The row of a block on a check-point page ("" when it has none).
std::string block_row(const std::string& page, int slot) {
  const std::string head = std::string("│ ") + char('A' + g_block_report_order[slot]) + "│" +
                           g_blocks[slot].name;
  const std::size_t at = page.find(head);
  if (at == std::string::npos) return "";
  return page.substr(at, page.find('\n', at) - at);
}

// An L-shaped block weighs the whole block, its buoyancy too: the rows of
// both sums show the value divided by its length L (its weight changes with
// R.W.L., so the values of the last case are not those of every page).
void expect_l_block_sums(int digit, int p, int slot, const std::string& vertical) {
  const WallBlock& block = g_blocks[slot];
  char length[32];
  std::snprintf(length, sizeof length, " / %6.3f ", block.l_block.dimensions[8]);
  EXPECT_NE(block_row(vertical, slot).find(length), std::string::npos) << length;
  if (block.shape_code == 3) {
    EXPECT_TRUE(file_exists("CHECK_L.CSV"));
  }
  const std::string buoyancy = block_row(
      read_file(numbered_name("M_FKV%1d%c.PFM", digit, 'A' + p)), slot);
  if (!buoyancy.empty()) {
    EXPECT_NE(buoyancy.find(length), std::string::npos) << buoyancy;
  }
}

// A cellular block weighs and floats as a whole block: the vertical weights
// show W divided by its length, and so does its buoyancy where it acts. Its
// buoyancy pages are both there, or the short page alone.
void expect_cellular_sums(int digit, int p, int slot, const std::string& list,
                          const std::string& vertical) {
  const WallBlock& block = g_blocks[slot];
  const double length = block.box.dimensions[8];
  char shown[64];
  std::snprintf(shown, sizeof shown, "%12.3f / %6.3f", g_block_loads[slot].half[0].w, length);
  EXPECT_NE(vertical.find(shown), std::string::npos) << shown;
  EXPECT_GT(g_block_loads[slot].half[0].w, 0.0);
  const std::string volume = "FKVV_" + numbered_name("%1d%02d.PFM", digit, slot);
  const std::string centroid = "FKVM_" + numbered_name("%1d%02d.PFM", digit, slot);
  EXPECT_NE(list.find("$0  " + volume + "\n"), std::string::npos) << volume;
  const double u = g_block_loads[slot].half[1].w;
  EXPECT_EQ(file_exists(centroid), u != 0.0) << centroid;
  if (u == 0.0) return;
  const std::string buoyancy = read_file(numbered_name("M_FKV%1d%c.PFM", digit, 'A' + p));
  std::snprintf(shown, sizeof shown, "%10.3f / %6.3f", u, length);
  EXPECT_NE(buoyancy.find(shown), std::string::npos) << shown;
}

// The wall-weight pages of the computed cases: an ordinary case (an even
// digit below 4, and every wave-recession digit) has the weight entries of
// every block that stands at a check point, the vertical weights with a row
// of each such block and the buoyancy of every check point; a seismic case
// (1 or 3) has the inertia of every check point.
void expect_wall_weight_pages() {
  for (int digit : computed_case_digits()) {
    const bool seismic = digit == 1 || digit == 3;
    const std::string list = read_file(numbered_name("GVR%1d3BLK.PDT", digit, 0));
    for (int p = 0; p < g_check_point_count; ++p) {
      SCOPED_TRACE(numbered_name("case %d, check point %d", digit, p));
      if (seismic) {
        EXPECT_TRUE(file_exists(numbered_name("M_BKH%1d%c.PFM", digit, 'A' + p)));
        continue;
      }
      EXPECT_TRUE(file_exists(numbered_name("M_FKV%1d%c.PFM", digit, 'A' + p)));
      const std::string vertical = read_file(numbered_name("M_BKV%1d%c.PFM", digit, 'A' + p));
      for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
        if (g_blocks[slot].kind < 0 || !block_stands_on(g_check_points[p], slot)) continue;
        expect_block_weight_entries(digit, slot, list);
        const std::string row = std::string("│ ") + char('A' + g_block_report_order[slot]) +
                                "│" + g_blocks[slot].name;
        EXPECT_NE(vertical.find(row), std::string::npos) << slot;
        if (g_blocks[slot].kind == BLOCK_CAISSON) expect_caisson_sums(digit, p, slot, vertical);
        if (g_blocks[slot].kind == BLOCK_L_SHAPED) expect_l_block_sums(digit, p, slot, vertical);
        if (g_blocks[slot].kind == BLOCK_CELLULAR)
          expect_cellular_sums(digit, p, slot, list, vertical);
      }
    }
  }
}

// The bearing check of a page list, when the base reaction let it run: one
// group per design section of a type 1 to 5, in order, each ending with the
// verdict of its last check (sand "GVR_JBS1/3", clay "GVR_JBS6", SCP-improved
// ground "GVR_SCP4"). Answers whether the list holds the check.
bool expect_bearing_check(const std::string& list) {
  const std::string text = read_file(list);
  if (text.find("$1  GVR_JBK0.PFM    GVR_JBK0.PZK\n") == std::string::npos) return false;
  std::vector<std::string> groups;
  for (std::size_t at = text.find("$1  GVR_JBS7.PFM\n"); at != std::string::npos;) {
    const std::size_t next = text.find("$1  GVR_JBS7.PFM\n", at + 1);
    groups.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  std::size_t group = 0;
  for (int i = 0; i < g_ground_section_count; ++i) {
    const int type = g_ground_sections[i].ground_type;
    if (type < GROUND_SAND || type > GROUND_SCP) continue;
    SCOPED_TRACE(list + " section " + std::to_string(i));
    if (group >= groups.size()) {
      ADD_FAILURE() << "no group";
      return true;
    }
    const std::string& g = groups[group++];
    const bool clay = type == GROUND_SAND_OVER_CLAY || type == GROUND_CLAY;
    const bool improved = type == GROUND_SAND_OVER_SCP || type == GROUND_SCP;
    const std::string last = clay ? "$0  GVR_JBS6.PFM\n" : improved ? "$0  GVR_SCP4.PFM\n" : "16  ";
    EXPECT_NE(g.find(last), std::string::npos) << g;
    // The reaction at the mound bottom: spread, or made uniform.
    EXPECT_TRUE(g.find("$0  GVR_JBS2.PFM") != std::string::npos ||
                g.find("$0  GVR_JBS8.PFM") != std::string::npos ||
                g.find("$0  GVR_JG04.PFM") != std::string::npos)
        << g;
  }
  EXPECT_EQ(group, groups.size()) << text;
  return true;
}

// The boxes shown, without those of a negative base reaction.
std::string without_negative_reaction_boxes(std::string boxes) {
  const std::string box = utf8(
      u8"[error] 壁体底面における地盤反力値がマイナスになりました。    \n"
      u8"支持力検討、地盤反力図の帳票作成をキャンセルします。  \n");
  for (size_t at; (at = boxes.find(box)) != std::string::npos;) boxes.erase(at, box.size());
  return boxes;
}

// The ground-reaction diagram of case `digit`, drawn unless the bearing step
// cancelled it: one page per surcharge variant (variant 1 where the flag asks
// for it: every example's base carries surcharge) and per design section of
// ground type 1 to 5, or one page without design sections; each page upright
// with its frame. Answers whether the list exists; counts the pages that hold
// the rubble-mound spread figure (the equivalent reaction "ｑ\DG=").
bool expect_ground_reaction_pages(int digit, int* spread_figures) {
  const std::string n = std::to_string(digit);
  const std::string list = "GVR" + n + "9JZM.PDT";
  if (!file_exists(list)) return false;
  std::string entries;
  std::vector<std::string> pages;
  for (int variant = 0; variant <= (g_wall_surcharge_flags[0] == 1 ? 1 : 0); ++variant) {
    const std::string v = std::to_string(variant);
    if (g_ground_section_count < 1) pages.push_back("M_JZM" + n + "0" + v + ".PZK");
    for (int j = 0; j < g_ground_section_count; ++j) {
      const int type = g_ground_sections[j].ground_type;
      if (type >= GROUND_SAND && type <= GROUND_SCP)
        pages.push_back("M_JZM" + n + char('A' + j) + v + ".PZK");
    }
  }
  for (const std::string& page : pages) entries += "$1                  " + page + "\n";
  const std::string text = read_file(list);
  const std::size_t header_end = text.find('\n', text.find('\n') + 1) + 1;
  EXPECT_EQ(text.substr(header_end), entries + "$E\n") << list;
  for (const std::string& page : pages) {
    const std::string drawing = read_file(page);
    EXPECT_EQ(drawing.substr(0, page.size() + 8), page + "\n46  65\n") << page;
    EXPECT_NE(drawing.find("\nL  100  600 4000  600 0 3\n"), std::string::npos) << page;
    if (drawing.find("ｑ\\DG=") != std::string::npos) ++*spread_figures;
  }
  return true;
}

// The cases of the ordinary/seismic and the wave-recession pass in the order
// they are computed, with the level and label that head their blocks in the
// result tables.
struct ComputedCase {
  int digit;
  double level;
  std::string label;  // without the final point of "L.W.L."
};

std::vector<ComputedCase> result_table_cases() {
  std::vector<ComputedCase> cases;
  for (int tide = 0; tide < 2; ++tide)
    for (int condition = 0; condition < 2; ++condition)
      if (g_case_flags[tide][condition] == 1)
        cases.push_back({2 * tide + condition, tide == 0 ? g_lwl : g_hwl, tide == 0 ? "L.W.L" : "H.W.L"});
  if (g_recession_conditions.enabled == 1)
    for (int r = 0; r < COMPUTED_RECESSION_TIDES; ++r)
      if (g_recession_conditions.tide_enabled[r] == 1)
        cases.push_back({4 + r, g_recession_conditions.tide_level[r],
                         g_recession_conditions.tide_name[r]});
  return cases;
}

// "GVRRES.CSV" heads one block per computed case with its number, level and
// label; "GVRHSK.CSV" holds the two variants of each, in the same order.
// The side files are named by the stem of "DT_PATH": ".SIN" always, ".KSN"
// with a caisson and ".KL2" with an L-shaped block in use. The condition
// data table is never written.
void expect_result_tables_and_side_files() {
  const std::vector<ComputedCase> cases = result_table_cases();
  const std::string results = read_file("GVRRES.CSV");
  std::string reactions;
  for (const ComputedCase& c : cases) {
    const bool recession = c.digit >= 4;
    char head[128];
    std::snprintf(head, sizeof head, "\n%d\n%8.3f\n%s%s\n", c.digit, c.level, c.label.c_str(),
                  recession ? "" : ".");
    EXPECT_NE(results.find(head), std::string::npos) << head;
    for (int variant = 0; variant < 2; ++variant) {
      std::snprintf(head, sizeof head, "%d,%d,", c.digit, variant);
      reactions += head;
    }
  }
  std::string reaction_heads;
  const std::string table = read_file("GVRHSK.CSV");
  std::size_t line = table.find('\n', table.find('\n') + 1) + 1;  // after the header
  for (bool head = true; line < table.size(); head = !head) {
    const std::size_t end = table.find('\n', line);
    if (head) reaction_heads += table.substr(line, table.find(',', table.find(',', line) + 1) - line + 1);
    line = end + 1;
  }
  EXPECT_EQ(reaction_heads, reactions);

  std::string stem = read_file("DT_PATH");
  stem = stem.substr(0, stem.find_first_of("\r\n"));
  EXPECT_TRUE(file_exists(stem + ".SIN")) << stem;
  EXPECT_EQ(file_exists(stem + ".KSN"), g_caisson_used == 1) << stem;
  EXPECT_EQ(file_exists(stem + ".KL2"), g_l_block_used == 1) << stem;
  EXPECT_FALSE(file_exists("GVRDAT.CSV"));
}

// The result summary lists one page per computed case, in case order.
void expect_result_summary() {
  std::string entries;
  for (const ComputedCase& c : result_table_cases()) {
    const std::string page = "M_KEKKA" + std::to_string(c.digit) + ".PZK";
    entries += "$1                  " + page + "\n";
    EXPECT_EQ(read_file(page).substr(0, page.size() + 8), page + "\n46  65\n");
  }
  const std::string list = read_file("GVRTTKEK.PDT");
  EXPECT_EQ(list.substr(0, 9), "結果一覧\n");
  EXPECT_EQ(list.substr(list.find('\n', 9) + 1), entries + "$E\n");
}

// A tide sweep writes its three trial tables; the sweep example steps from
// L.W.L. 0.0 to H.W.L. 1.8 by 0.5, R.W.L. = level + (1.8 - level)/3 rounded
// to 0.001: 0.600, 0.933, 1.267, 1.600, 1.800.
void expect_sweep_tables(const fs::path& folder) {
  std::string stem = read_file("DT_PATH");
  stem = stem.substr(0, stem.find_first_of("\r\n"));
  const std::string horizontal = read_file(stem + "_TRH.CSV");
  const std::string vertical = read_file(stem + "_TRV.CSV");
  const std::string result = read_file("TR_RES.CSV");
  if (g_sweep_enabled != 1) {
    EXPECT_TRUE(horizontal.empty() && vertical.empty() && result.empty());
    return;
  }
  EXPECT_FALSE(vertical.empty());
  if (folder.filename() != "caisson_tide_sweep") return;
  EXPECT_NE(horizontal.find("検討潮位,,,0.000,0.500,1.000,1.500,1.800\nR.W.L.,,,0.600,0.933,1.267,1.600,1.800\n"),
            std::string::npos)
      << horizontal;
  EXPECT_EQ(result.substr(0, 2), "5\n");
  const char* levels[5] = {"0.000,0.600,", "0.500,0.933,", "1.000,1.267,", "1.500,1.600,", "1.800,1.800,"};
  for (const char* level : levels) {
    // Once per condition in each of the two tables by level.
    for (const std::string* table : {&vertical, &result}) {
      const std::size_t first = table->find(std::string("\n") + level);
      ASSERT_NE(first, std::string::npos) << level;
      EXPECT_NE(table->find(std::string("\n") + level, first + 1), std::string::npos) << level;
    }
  }
}

class ExampleRunTest : public ScratchDirectoryTest {
 protected:
  void TearDown() override {
    release_local_date_time();
    ScratchDirectoryTest::TearDown();
  }
};

// Each example runs end to end: chapter 1 is written, every pass ends with
// its message and the status word is 0.
TEST_F(ExampleRunTest, EveryExampleRunsToStatusZero) {
  const std::vector<fs::path> sets = example_data_sets();
  ASSERT_FALSE(sets.empty());
  ConversionEntriesSeen conversion_entries;
  int spread_figures = 0;
  for (const fs::path& folder : sets) {
    SCOPED_TRACE(folder.string());
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
      fs::remove_all(entry.path());
    copy_data_set(folder);
    reset_design_model();
    fix_local_date_time({2026, 12, 16, 9, 30, 0});
    write_file("mode.flg", "-1\n");

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit_code = run_program(run_main_calculator);
    const std::string window = testing::internal::GetCapturedStdout();
    const std::string boxes = testing::internal::GetCapturedStderr();

    EXPECT_EQ(exit_code, 0) << boxes;
    EXPECT_EQ(read_file("mode.flg"), "0\n");
    EXPECT_NE(boxes.find(utf8(u8"常時／地震時 正常終了しました。")), std::string::npos)
        << boxes;
    // No error ends the run; the only "error" box that may show is the
    // negative base reaction of the bearing step, after which the run goes on.
    EXPECT_EQ(without_negative_reaction_boxes(boxes).find(utf8(u8"error")), std::string::npos)
        << boxes;
    if (g_recession_conditions.enabled == 1) {
      EXPECT_NE(boxes.find(utf8(u8"引き波時 正常終了しました。")), std::string::npos) << boxes;
    }
    // Chapter 1: its page list names the input page, with the run's date.
    const std::string input_list = read_file("GVR00SKJ.PDT");
    EXPECT_EQ(input_list.substr(0, input_list.find('\n') + 1), "入力条件\n");
    EXPECT_NE(input_list.find("  26  12  16   9  30   0"), std::string::npos) << input_list;
    EXPECT_TRUE(file_exists("GVR_SKJ.PFM"));
    // Chapter 1, and per computed case: the earth pressure, the wall weight, the other forces
    // where the case's slot has any, the stability report, and in the
    // ordinary/seismic pass the surcharge on the wall where a flag asks for it (every example has
    // surcharge on its wall top); the steps not built yet write no page list.
    std::vector<std::string> expected_lists = expected_page_lists();
    int cancelled_ground_reactions = 0;
    auto expect_case_lists = [&](int digit, int other_force_slot, bool surcharge_report) {
      const std::string n = std::to_string(digit);
      // Dynamic water in the seismic cases where it is considered; the
      // negative wave pressure in every wave-recession case.
      if (digit < 4 && digit % 2 == 1 && g_dynamic_water_enabled == 1)
        expected_lists.push_back("GVR" + n + "2DSA.PDT");
      if (digit >= 4) expected_lists.push_back("GVR" + n + "2HAT.PDT");
      if (g_other_force_counts[other_force_slot] > 0) expected_lists.push_back("GVR" + n + "4GAI.PDT");
      if (surcharge_report && (g_wall_surcharge_flags[0] == 1 || g_wall_surcharge_flags[1] == 1))
        expected_lists.push_back("GVR" + n + "4JSK.PDT");
      expected_lists.push_back("GVR" + n + "5ANT.PDT");
      // The bearing check: without the surcharge on the wall always, with it
      // where the flag asks for it (every example's base carries surcharge).
      expected_lists.push_back("GVR" + n + "70HSJ.PDT");
      if (g_wall_surcharge_flags[0] == 1) expected_lists.push_back("GVR" + n + "80HSJ.PDT");
      if (expect_ground_reaction_pages(digit, &spread_figures))
        expected_lists.push_back("GVR" + n + "9JZM.PDT");
      else
        ++cancelled_ground_reactions;
    };
    const int slots[2][2] = {{OTHER_FORCE_LWL_ORDINARY, OTHER_FORCE_LWL_SEISMIC},
                             {OTHER_FORCE_HWL_ORDINARY, OTHER_FORCE_HWL_SEISMIC}};
    for (int tide = 0; tide < 2; ++tide)
      for (int seismic = 0; seismic < 2; ++seismic)
        if (g_case_flags[tide][seismic] == 1)
          expect_case_lists(2 * tide + seismic, slots[tide][seismic], true);
    if (g_recession_conditions.enabled == 1)
      for (int r = 0; r < COMPUTED_RECESSION_TIDES; ++r)
        if (g_recession_conditions.tide_enabled[r] == 1)
          expect_case_lists(4 + r, OTHER_FORCE_RECESSION, false);
    if (g_sweep_enabled == 1) expected_lists.push_back("GVRTRSG.PDT");
    std::sort(expected_lists.begin(), expected_lists.end());
    EXPECT_EQ(page_lists_written(), expected_lists);
    // A case without its ground-reaction diagram had a negative base reaction.
    EXPECT_LE(cancelled_ground_reactions,
              static_cast<int>(boxes.size() - without_negative_reaction_boxes(boxes).size()))
        << boxes;
    // Every step page list names one page of each check point (the wall
    // weight's pages are checked on their own; the earth-pressure section
    // leaves out pages with nothing to show, e.g. with given resultants).
    for (const std::string& list : expected_lists) {
      if (list.find("DAT") != std::string::npos) {
        expect_listed_pages_written(list);
        expect_earth_pressure_section_pages(list);
        expect_conversion_entries(list, &conversion_entries);
      }
      if (list.find("KZM") != std::string::npos) {
        expect_condition_diagram(list);
        continue;
      }
      if (list.find("GZM") != std::string::npos) expect_force_summary_pages(list);
      if (list == "GVR00SKJ.PDT" || list == "GVRTTKEK.PDT" || list.find("BLK") != std::string::npos ||
          list.find("GZM") != std::string::npos || list.find("JZM") != std::string::npos ||
          list.find("HSJ") != std::string::npos || list.find("DAT") != std::string::npos)
        continue;
      const std::string text = read_file(list);
      // A drawing page listed alone before the list's end, and written.
      auto expect_drawing_listed = [&](const std::string& page, const char* group) {
        const std::size_t entry = text.find(std::string(group) + "                  " + page + "\n");
        EXPECT_NE(entry, std::string::npos) << text;
        EXPECT_LT(entry, text.find("$E\n")) << text;
        EXPECT_TRUE(file_exists(page)) << page;
      };
      if (list == "GVRTRSG.PDT") {
        // The sweep graph: a page of every check point without the
        // surcharge on the wall, the first opening the group.
        EXPECT_EQ(text.substr(0, text.find('\n') + 1), "連続計算結果グラフ\n");
        EXPECT_EQ(text.substr(text.size() - 3), "$E\n");
        for (int c = 0; c < g_check_point_count; ++c) {
          char page[PAGE_NAME_SIZE];
          std::snprintf(page, sizeof page, "M_GRP%02d0.PZK", c);
          expect_drawing_listed(page, c == 0 ? "$1" : "$0");
        }
        continue;
      }
      if (list.find("DSA") != std::string::npos) {
        // Template entries only: a heading field for every check point, and
        // its dynamic-water-pressure drawing.
        for (int c = 0; c < g_check_point_count; ++c) {
          char name[CHECK_POINT_NAME_SIZE];
          format_check_point_name(name, sizeof name, c);
          EXPECT_NE(text.find("00  " + std::string(name) + " <"), std::string::npos) << text;
          expect_drawing_listed("M_DSU" + list.substr(3, 1) + char('A' + c) + ".PZK", "$1");
        }
        continue;
      }
      if (list.find("HAT") != std::string::npos) {
        // The uplift page of every check point, named by the design tide;
        // the wave-pressure drawing of every check point with a negative
        // wave force.
        const char tide = char(list[3] - 4);
        for (int c = 0; c < g_check_point_count; ++c) {
          const std::string page = std::string("M_YAT") + tide + char('A' + c) + ".PFM";
          EXPECT_NE(text.find("$0  " + page + "\n"), std::string::npos) << text;
          EXPECT_TRUE(file_exists(page)) << page;
          const std::string drawing = "M_ZHAT" + list.substr(3, 1) + char('A' + c) + ".PZK";
          if (text.find(drawing) != std::string::npos) expect_drawing_listed(drawing, "$1");
        }
        EXPECT_NE(text.find("M_ZHAT"), std::string::npos) << text;
        continue;
      }
      for (int c = 0; c < g_check_point_count; ++c) {
        const std::string page = "M_" + list.substr(5, 3) + list.substr(3, 1) + char('A' + c) + ".PFM";
        EXPECT_NE(text.find("$0  " + page + "\n"), std::string::npos) << text;
        EXPECT_TRUE(file_exists(page)) << page;
      }
    }
    expect_wall_weight_pages();
    expect_result_tables_and_side_files();
    expect_result_summary();
    expect_sweep_tables(folder);
    // The caisson floating check is called by no pass: no page of it.
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
      EXPECT_NE(entry.path().filename().string().rfind("FUYU", 0), 0u) << entry.path();
    // The bearing check of each design section where the base reaction let
    // it run; the example with clay and SCP-improved ground runs it in
    // every case and variant.
    int bearing_checks = 0;
    for (const std::string& list : expected_lists)
      if (list.find("HSJ") != std::string::npos && expect_bearing_check(list)) ++bearing_checks;
    if (folder.filename() == "clay_and_scp_ground") {
      int hsj_lists = 0;
      for (const std::string& list : expected_lists) hsj_lists += list.find("HSJ") != std::string::npos;
      EXPECT_EQ(bearing_checks, hsj_lists);
      EXPECT_GT(bearing_checks, 0);
    }
    EXPECT_EQ(window.substr(0, window.find('\n')), utf8(u8"重力式"));
  }
  // The example under a standard other than 1 to 3 draws the rubble-mound
  // spread figure.
  EXPECT_GT(spread_figures, 0);
  // The examples show both kinds of conversion entries.
  EXPECT_TRUE(conversion_entries.embankment);
  EXPECT_TRUE(conversion_entries.surcharge);
}

// With the drawing option "ZUMEN.DAT" 1 the design-condition pages are
// turned by 180 degrees.
TEST_F(ExampleRunTest, TheDrawingOptionTurnsTheConditionPages) {
  copy_data_set(examples_folder() / "caisson_quay_wall");
  reset_design_model();
  fix_local_date_time({2026, 12, 16, 9, 30, 0});
  write_file("ZUMEN.DAT", "1\n");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int exit_code = run_program(run_main_calculator);
  testing::internal::GetCapturedStdout();
  const std::string boxes = testing::internal::GetCapturedStderr();
  ASSERT_EQ(exit_code, 0) << boxes;
  const std::vector<std::string> lists = files_with_extension(".PDT");
  int turned = 0;
  for (const std::string& list : lists) {
    if (list.find("KZM") == std::string::npos) continue;
    expect_condition_diagram(list, true);
    ++turned;
  }
  EXPECT_GT(turned, 0);
  EXPECT_FALSE(file_exists("ZUMEN.TMP"));
}

}  // namespace
