/*
 * Writes the earth pressures given as input, for each computed case that is switched on. Cases 0
 * to 3 are the L.W.L. and H.W.L. tides in ordinary and seismic state. Cases from 4 on are the
 * wave-recession tides, visited only when recession is enabled. Source 1 prints intensities per
 * soil segment. Any other source prints the four resultants per check point, under a heading only
 * when the source is 2.
 */
#include <cstdio>

#include "check_list/check_list_lines.h"
#include "check_list/check_list_sections.h"
#include "model/design_model.h"

// 【土圧強度】 or 【土圧】: the earth pressures given in "GVRDAP.CAL", per
// computed case: intensities per soil segment or resultants per check point.

namespace {

constexpr int FIRST_RECESSION_CASE = 4;
constexpr int LAST_RECESSION_CASE = FIRST_RECESSION_CASE + COMPUTED_RECESSION_TIDES - 1;

const char* const TIDE_CASE_TITLES[4] = {
    "   ◎ 常  時 L.W.L.",
    "   ◎ 地震時 L.W.L.",
    "   ◎ 常  時 H.W.L.",
    "   ◎ 地震時 H.W.L.",
};

char letter_of(int check_point) { return static_cast<char>('a' + check_point); }

// Cases 0 to 3 by their case flags, the recession tides by their switches.
bool case_printed(int q) {
  // q / 2 picks the tide (0 L.W.L., 1 H.W.L.) and q % 2 the state (0 ordinary, 1 seismic),
  // matching the title order. For example, case 3 reads g_case_flags[1][1].
  if (q < FIRST_RECESSION_CASE) return g_case_flags[q / 2][q % 2] != 0;
  return g_recession_conditions.tide_enabled[q - FIRST_RECESSION_CASE] == 1;
}

void write_case_title(std::FILE* stream, int q) {
  if (q < FIRST_RECESSION_CASE)
    write_text_line(stream, TIDE_CASE_TITLES[q]);
  else
    std::fprintf(stream, "   ◎ 引き波時%d\n", q - FIRST_RECESSION_CASE);
}

void write_intensities(std::FILE* stream, int q) {
  write_text_line(stream, "                  作用レベル  作用レベル    土圧強度    土圧強度  ");
  write_text_line(stream, "        検討点       上限        下限         上限        下限    ");
  for (int i = 0; i < g_check_point_count; ++i) {
    const EarthPressureInput& given = g_dap_store[q][i];
    // n pressure points bound n - 1 segments. Each segment prints its upper and lower level and
    // intensity, so a check point with one point or none prints no row.
    for (int k = 0; k < g_check_points[i].pressure_point_count - 1; ++k)
      std::fprintf(stream, "           %c       %+8.3f    %+8.3f     %8.3f    %8.3f  \n",
                   letter_of(i), given.level[k][0], given.level[k][1], given.intensity[k][0],
                   given.intensity[k][1]);
  }
  write_empty_line(stream);
}

void write_resultants(std::FILE* stream, int q) {
  write_text_line(stream, "                                           土圧水平力  土圧鉛直力  ");
  write_text_line(stream, "        検討点    土圧水平力  土圧鉛直力   モーメント  モーメント  ");
  for (int i = 0; i < g_check_point_count; ++i) {
    const double* resultant = g_dap_store[q][i].resultant;
    std::fprintf(stream, "           %c      %9.3f   %9.3f    %9.3f   %9.3f   \n", letter_of(i),
                 resultant[RESULTANT_HORIZONTAL], resultant[RESULTANT_VERTICAL],
                 resultant[RESULTANT_HORIZONTAL_MOMENT], resultant[RESULTANT_VERTICAL_MOMENT]);
  }
  write_empty_line(stream);
}

}  // namespace

void write_given_earth_pressure_section(std::FILE* stream) {
  // A source other than 1 and 2 has no heading.
  start_check_list_page(
      stream, OPTIONAL_PAGE_MARKER,
      choose_text(g_earth_pressure_source, {{1, "【土圧強度】"}, {2, "【土圧】"}}, nullptr));
  // Without the recession switch only cases 0 to 3 are visited.
  const int last_case =
      g_recession_conditions.enabled == 1 ? LAST_RECESSION_CASE : FIRST_RECESSION_CASE - 1;
  for (int q = 0; q <= last_case; ++q) {
    if (!case_printed(q)) continue;
    write_case_title(stream, q);
    if (g_earth_pressure_source == 1)
      write_intensities(stream, q);
    else
      write_resultants(stream, q);
  }
}
