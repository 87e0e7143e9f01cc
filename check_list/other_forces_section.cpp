/*
 * Writes the 【その他の外力】 page from the per-slot force counts and items. Four tide blocks print in
 * fixed order, then the recession block. A slot with no forces prints a single line saying none
 * are registered. Otherwise it prints a title, the column titles and one row per force.
 */
#include <cstdio>

#include "check_list/check_list_lines.h"
#include "check_list/check_list_sections.h"
#include "model/design_model.h"

// 【その他の外力】: the other external forces of the five case slots.

namespace {

constexpr const char* NO_FORCES = "その他の外力は登録されていません";
constexpr const char* COLUMN_TITLES =
    "名    称               鉛直力   水平力    位置Ｘ   位置Ｙ";

// Pairs a slot index of the force tables with the title line of its block.
struct ForceBlock {
  int slot;
  const char* title;
};

// The blocks in print order: L.W.L. before H.W.L., the wave recession last.
constexpr ForceBlock TIDE_BLOCKS[] = {
    {OTHER_FORCE_LWL_ORDINARY, " ◎ 常  時 (L.W.L.)"},
    {OTHER_FORCE_LWL_SEISMIC, " ◎ 地震時 (L.W.L.)"},
    {OTHER_FORCE_HWL_ORDINARY, " ◎ 常  時 (H.W.L.)"},
    {OTHER_FORCE_HWL_SEISMIC, " ◎ 地震時 (H.W.L.)"},
};
constexpr const char* RECESSION_TITLE = " ◎ 引波時";

void write_force_lines(std::FILE* stream, int slot) {
  for (int n = 0; n < g_other_force_counts[slot]; ++n) {
    // Items are indexed row first and slot second, so row n of slot s is
    // g_other_force_items[n][s].
    const OtherForceItem& force = g_other_force_items[n][slot];
    // Names are left-aligned in 20 columns. A longer name pushes the numbers of its row to the
    // right.
    std::fprintf(stream, "             %-20s   %7.3f  %7.3f   %7.3f  %7.3f\n", force.name,
                 force.vertical, force.horizontal, force.x, force.y);
  }
}

void write_tide_block(std::FILE* stream, const ForceBlock& block) {
  if (g_other_force_counts[block.slot] == 0) {
    std::fprintf(stream, "%s   %s\n", block.title, NO_FORCES);
    return;
  }
  write_text_line(stream, block.title);
  std::fprintf(stream, "              %s\n", COLUMN_TITLES);
  write_force_lines(stream, block.slot);
}

// The recession block folds its title and the column titles into one line.
void write_recession_block(std::FILE* stream) {
  if (g_other_force_counts[OTHER_FORCE_RECESSION] == 0) {
    std::fprintf(stream, "%s          %s\n", RECESSION_TITLE, NO_FORCES);
    return;
  }
  std::fprintf(stream, "%s    %s\n", RECESSION_TITLE, COLUMN_TITLES);
  write_force_lines(stream, OTHER_FORCE_RECESSION);
}

}  // namespace

void write_other_forces_section(std::FILE* stream) {
  start_check_list_page(stream, DESIGN_PAGE_MARKER, "【その他の外力】");
  for (const ForceBlock& block : TIDE_BLOCKS) write_tide_block(stream, block);
  write_recession_block(stream);
  write_empty_line(stream);
}
