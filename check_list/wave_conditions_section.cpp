#include <cstdio>

#include "check_list/check_list_lines.h"
#include "check_list/check_list_sections.h"
#include "model/design_model.h"

// 【波条件】: the wave-recession conditions of the three design tides that
// the calculation computes (the fourth slot is never printed).

namespace {

constexpr int FORMULA_WIDTH = 38;
constexpr int ROW_LABEL_WIDTH = 36;
// A cell of the table of conditions is 14 bytes wide.
constexpr const char* NO_VALUE_CELL = "  ──────";
constexpr const char* VALUE_CELL = "  %12.3f";

const RecessionConditions& conditions() { return g_recession_conditions; }

bool tide_on(int t) { return conditions().tide_enabled[t] == 1; }

void write_tides(std::FILE* stream) {
  write_text_line(stream, " ◎ 検討潮位");
  for (int t = 0; t < COMPUTED_RECESSION_TIDES; ++t)
    std::fprintf(stream, "      潮位 (%1d)                        %s %8.3f   %s\n", t + 1,
                 tide_on(t) ? "検討する  " : "検討しない", conditions().tide_level[t],
                 conditions().tide_name[t]);
  write_empty_line(stream);
}

// One row of the table: the label, then one cell per tide; a tide that is
// off shows the dash cell in every row.
template <class CellWriter>
void write_row(std::FILE* stream, const char* label, CellWriter write_cell) {
  std::fprintf(stream, "%-*s", ROW_LABEL_WIDTH, label);
  for (int t = 0; t < COMPUTED_RECESSION_TIDES; ++t) {
    if (tide_on(t))
      write_cell(t);
    else
      std::fputs(NO_VALUE_CELL, stream);
  }
  write_empty_line(stream);
}

void write_value_row(std::FILE* stream, const char* label,
                     const double (&values)[RECESSION_TIDE_SLOTS]) {
  write_row(stream, label, [&](int t) { std::fprintf(stream, VALUE_CELL, values[t]); });
}

// A value shown only when the wavelength mode is not `hidden_mode`.
void write_wave_value_row(std::FILE* stream, const char* label,
                          const double (&values)[RECESSION_TIDE_SLOTS], int hidden_mode) {
  write_row(stream, label, [&](int t) {
    if (conditions().wavelength_mode[t] == hidden_mode)
      std::fputs(NO_VALUE_CELL, stream);
    else
      std::fprintf(stream, VALUE_CELL, values[t]);
  });
}

// 0 "considered", other values "not considered".
void write_switch_row(std::FILE* stream, const char* label,
                      const int (&switches)[RECESSION_TIDE_SLOTS]) {
  write_row(stream, label, [&](int t) {
    std::fputs(choose_text(switches[t], {{0, "      考慮する"}}, "    考慮しない"), stream);
  });
}

void write_condition_table(std::FILE* stream) {
  const RecessionConditions& c = conditions();
  write_text_line(stream, " ◎ 諸条件");
  std::fprintf(stream, "                                    %12s  %12s  %12s\n", c.tide_name[0],
               c.tide_name[1], c.tide_name[2]);
  write_value_row(stream, "      設計波高 ＨD", c.wave_height);
  write_row(stream, "      波長ＳＷ", [&](int t) {
    std::fputs(choose_text(c.wavelength_mode[t], {{0, "    Ｔより計算"}}, "    Ｌ直接入力"),
               stream);
  });
  write_wave_value_row(stream, "      周期   Ｔ", c.wave_period, 1);
  write_wave_value_row(stream, "      波長   Ｌ", c.wavelength, 0);
  write_value_row(stream, "      ｈでの海底高さ", c.seabed_level_h);
  write_value_row(stream, "      ｄでの海底高さ", c.seabed_level_d);
  write_switch_row(stream, "      揚圧力ＳＷ", c.uplift_off);
  write_switch_row(stream, "      残留水圧ＳＷ", c.residual_water_off);
  write_empty_line(stream);
}

}  // namespace

void write_wave_conditions_section(std::FILE* stream) {
  start_check_list_page(stream, OPTIONAL_PAGE_MARKER, "【波条件】");
  write_choice_item(stream, " ◎ 波圧公式", FORMULA_WIDTH, conditions().wave_formula,
                    {{0, "p'=0.5･w･H  "}}, "重複波or砕波");
  write_empty_line(stream);
  write_tides(stream);
  write_condition_table(stream);
}
