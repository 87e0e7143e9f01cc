/*
 * Writes one dimension page for each block slot that has a block to draw, after the run's settings
 * and input files are loaded. write_dimension_drawings first checks every such block, then opens
 * the page list and sets the shared text size. It then writes the pages in slot order. Each page
 * follows a fixed sequence: the head is drawn, then the block kind's steps build, measure, lay
 * out, outline and dimension the views. The shared view points are freed before the next slot is
 * handled.
 */
#include "drawing_programs/dimension/dimension_drawing.h"

#include <cstdio>
#include <memory>

#include "drawing_programs/dimension/block_page_steps.h"
#include "drawing_programs/dimension/drawable_blocks.h"
#include "drawing_programs/dimension/view_frames.h"
#include "drawing_programs/dimension/view_points.h"
#include "drawing_programs/drawing_program_entry.h"
#include "model/block_file.h"
#include "model/check_point_file.h"
#include "model/condition_file.h"
#include "model/design_model.h"
#include "model/environment_settings.h"
#include "model/output_file.h"
#include "model/run_date_time.h"
#include "report/page_list.h"
#include "report/report_output.h"

namespace {

// ---- The page head -----------------------------------------------------------

const char* page_title_format(BlockKind kind) {
  // Caissons and cellular blocks have their own titles; every other kind falls through to the
  // L-shaped-block title.
  switch (kind) {
    case BLOCK_CAISSON: return "《 ケーソン各部の寸法 》  〈 %s 〉";
    case BLOCK_CELLULAR: return "《 セルラー各部の寸法 》  〈 %s 〉";
    default: return "《 Ｌ型ブロック各部の寸法 》〈 %s 〉";
  }
}

// The frame of the portrait sheet, the rule under the title and the title
// with the block's name.
void write_page_head(DrawingPage* page, const WallBlock& block) {
  // The sheet frame runs from (100, 300) to (4000, 6200), and the rule at y 500 sets off the title
  // band that the text at y 450 sits in.
  draw_line(page, 100, 300, 4000, 300, LINE_SOLID, PEN_FRAME);
  draw_line(page, 4000, 300, 4000, 6200, LINE_SOLID, PEN_FRAME);
  draw_line(page, 4000, 6200, 100, 6200, LINE_SOLID, PEN_FRAME);
  draw_line(page, 100, 6200, 100, 300, LINE_SOLID, PEN_FRAME);
  draw_line(page, 100, 500, 4000, 500, LINE_SOLID, PEN_FRAME);
  char title[128];
  std::snprintf(title, sizeof title, page_title_format(block.kind), block.name);
  draw_text(page, 300, 450, 100, 100, 0, PEN_ORDINARY, title, SHORT_PEN_TEXT_FORM);
}

void write_block_page(int slot, std::FILE* page_list) {
  char name[PAGE_NAME_SIZE];
  // Slot 3 gives "M_KZM03.PZK"; this name is entered in the page list before its page is drawn.
  std::snprintf(name, sizeof name, "M_KZM%02d.PZK", slot);
  write_drawing_entry(page_list, true, name);

  DrawingPage page;
  begin_drawing_page(&page, name, PORTRAIT_SHEET);
  const WallBlock& block = g_blocks[slot];
  write_page_head(&page, block);
  const BlockPageSteps& steps = page_steps(block);
  // The steps are called in build, measure and layout order, the same order check_block uses
  // before any page is written.
  steps.build_views(slot);
  steps.measure_views(slot);
  steps.layout_views(slot);
  steps.draw_outlines(slot, &page);
  steps.draw_dimensions(slot, &page);
  finish_drawing_page(&page);
  free_view_points();
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int run_dimension_drawing() {
  load_environment_settings();
  read_condition_file();
  read_block_file();
  read_check_point_file();
  stamp_run_date_time();
  return write_dimension_drawings();
}

int write_dimension_drawings() {
  if (!any_block_to_draw()) {
    std::remove(DIMENSION_PAGE_LIST);
    return -1;
  }
  check_blocks_to_draw();

  // FileCloser closes the page list when the function returns.
  std::unique_ptr<std::FILE, FileCloser> page_list(create_output_file(DIMENSION_PAGE_LIST, "wt"));
  std::fprintf(page_list.get(), "寸法図\n");
  write_page_list_header(page_list.get());
  // The text size is set once, before any page, because the chain and label code reads
  // g_text_size.
  g_text_size = DIMENSION_TEXT_SIZE;
  for (int slot = 0; slot < MAX_BLOCKS; ++slot)
    if (is_block_to_draw(g_blocks[slot])) write_block_page(slot, page_list.get());
  return 0;
}

void run_dimension_drawing_program() { drawing_win_main(run_dimension_drawing); }
