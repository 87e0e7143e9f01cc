/*
 * Tests the text that write_other_forces_section writes for the other external forces, per load
 * slot, on top of the DesignModelTest fixture. set_force fills one entry of the global force
 * table, and each test builds the expected page with page_start and append, then compares it with
 * the writer's output.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "check_list/check_list_sections.h"
#include "model/design_model.h"
#include "tests/check_list/check_list_text.h"
#include "tests/support/design_model_test.h"

namespace {

class OtherForcesSectionTest : public DesignModelTest {};

// Fills entry n of one slot; the table is indexed row first, slot second. It leaves
// g_other_force_counts alone, so the caller sets the count that makes the row visible.
void set_force(int n, int slot, const char* name, double vertical, double horizontal, double x,
               double y) {
  OtherForceItem& force = g_other_force_items[n][slot];
  std::strcpy(force.name, name);
  force.vertical = vertical;
  force.horizontal = horizontal;
  force.x = x;
  force.y = y;
}

// Each of the five slots prints its heading and the "not registered" note on one line, followed by
// a closing empty line.
TEST_F(OtherForcesSectionTest, EverySlotEmpty) {
  std::vector<std::string> lines = page_start("@-1", "【その他の外力】");
  append(lines, {
      " ◎ 常  時 (L.W.L.)   その他の外力は登録されていません",
      " ◎ 地震時 (L.W.L.)   その他の外力は登録されていません",
      " ◎ 常  時 (H.W.L.)   その他の外力は登録されていません",
      " ◎ 地震時 (H.W.L.)   その他の外力は登録されていません",
      " ◎ 引波時          その他の外力は登録されていません",
      "",
  });
  EXPECT_SAME_TEXT(written_by(write_other_forces_section), joined(lines));
}

// Blocks in the slot order 0, 1, 3, 4, 2: the H.W.L. seismic forces (slot 4)
// come before the recession force (slot 2), which folds its title and the
// column titles into one line. No empty line between the blocks.
TEST_F(OtherForcesSectionTest, FilledSlotsInPrintOrder) {
  // Two rows in the L.W.L. ordinary slot check both a multibyte and an ASCII name padded to the
  // same width, as well as negative values in the fixed-width number columns.
  g_other_force_counts[OTHER_FORCE_LWL_ORDINARY] = 2;
  set_force(0, OTHER_FORCE_LWL_ORDINARY, "係船柱", 0.0, 25.0, 0.0, 3.0);
  set_force(1, OTHER_FORCE_LWL_ORDINARY, "Crane rail", 12.5, -1.25, 2.75, 0.0);
  g_other_force_counts[OTHER_FORCE_HWL_SEISMIC] = 1;
  set_force(0, OTHER_FORCE_HWL_SEISMIC, "慣性力補正", -3.0, 4.0, 1.0, -10.5);
  g_other_force_counts[OTHER_FORCE_RECESSION] = 1;
  set_force(0, OTHER_FORCE_RECESSION, "牽引力", 0.0, 100.0, 0.0, 3.0);
  // Shared by the two filled slots that print their title on its own line.
  const std::string column_titles =
      "              名    称               鉛直力   水平力    位置Ｘ   位置Ｙ";
  std::vector<std::string> lines = page_start("@-1", "【その他の外力】");
  append(lines, {
      " ◎ 常  時 (L.W.L.)",
      column_titles,
      // 13 blanks, the name filled to 20 bytes ("係船柱" 6: 14 blanks), 3
      // blanks, "%7.3f  %7.3f   %7.3f  %7.3f".
      blanks(13) + "係船柱" + blanks(14) + "     0.000   25.000     0.000    3.000",
      blanks(13) + "Crane rail" + blanks(10) + "    12.500   -1.250     2.750    0.000",
      " ◎ 地震時 (L.W.L.)   その他の外力は登録されていません",
      " ◎ 常  時 (H.W.L.)   その他の外力は登録されていません",
      " ◎ 地震時 (H.W.L.)",
      column_titles,
      blanks(13) + "慣性力補正" + blanks(10) + "    -3.000    4.000     1.000  -10.500",
      " ◎ 引波時    名    称               鉛直力   水平力    位置Ｘ   位置Ｙ",
      blanks(13) + "牽引力" + blanks(14) + "     0.000  100.000     0.000    3.000",
      "",
  });
  EXPECT_SAME_TEXT(written_by(write_other_forces_section), joined(lines));
}

}  // namespace
