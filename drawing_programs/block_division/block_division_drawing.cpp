/*
 * Runs the block-division drawing program. The start routine loads the environment settings and
 * the condition, block and check-point files, stamps the run's date and time, and opens the page
 * list, writing its title and header. It then writes the block-division page and the buoyancy
 * page, in that order. Each page is listed, begun on the turned sheet, filled by draw_sheet_body
 * on a fresh sheet record, finished, and turned by 180 degrees when its drawing option asks for
 * it. The sheet record carries the extents, scale and origin from the layout steps to every
 * drawing step of its page.
 */
#include "drawing_programs/block_division/block_division_drawing.h"

#include "diagrams/page_turning.h"
#include "diagrams/turned_sheet.h"
#include "diagrams/wall_outline.h"
#include "drawing_programs/drawing_program_entry.h"
#include "drawing_programs/block_division/block_division_chains.h"
#include "drawing_programs/block_division/block_division_layout.h"
#include "drawing_programs/block_division/block_division_levels.h"
#include "drawing_programs/block_division/block_division_pieces.h"
#include "model/block_file.h"
#include "model/check_point_file.h"
#include "model/condition_file.h"
#include "model/design_model.h"
#include "model/environment_settings.h"
#include "model/output_file.h"
#include "model/run_date_time.h"
#include "report/page_list.h"

namespace {

constexpr const char* PAGE_LIST_NAME = "GVRBLKDV.PDT";
constexpr const char* PAGE_LIST_TITLE = "ブロック分割図、浮力部分分割図";
constexpr const char* PAGE_NAMES[] = {"M_BLKDV.PZK", "M_FRKDV.PZK"};
constexpr const char* PAGE_TITLES[] = {"《 ブ ロ ッ ク 分 割 図 》",
                                       "《 ブ ロ ッ ク 浮 力 部 分  分 割 図 》"};
constexpr int TURN_PAGES = 1;

// Everything drawn below the head: only on a sheet that has a drawing; the
// vertex table is written on every sheet.
void draw_sheet_body(DrawingPage* page, BlockDivisionSheet* sheet, int part) {
  // The page extents come first, because sheet_has_drawing and the layout both read them.
  measure_used_blocks(sheet);
  const bool drawing = sheet_has_drawing(*sheet);
  // The layout divides by both ranges, so it runs only when both are positive.
  if (drawing) layout_block_division_page(sheet);
  // The vertex extents are measured on every sheet; the level scale lists their lowest y, and the
  // chains are placed beyond them.
  measure_used_block_vertices(sheet);
  if (drawing) {
    draw_block_division_levels(page, *sheet);
    write_wall_outline(page, section_mapping(*sheet), {sheet->label_size, false});
  }
  // Called on every sheet, so the vertex table of `part` is created even when the sheet holds
  // nothing to draw.
  divide_blocks_and_write_points(page, *sheet, part);
  if (drawing) {
    write_x_dimension_chains(page, *sheet, DIMENSION_UPPER);
    write_x_dimension_chains(page, *sheet, DIMENSION_LOWER);
    write_y_dimension_chains(page, *sheet, DIMENSION_RIGHT_INNER);
    write_y_dimension_chains(page, *sheet, DIMENSION_RIGHT_OUTER);
  }
}

}  // namespace

int write_block_division_page(std::FILE* page_list, int part) {
  // The option is read again for each page, before that page is begun.
  const int turn_option = read_page_turn_option();
  const char* name = PAGE_NAMES[part];
  write_drawing_entry(page_list, true, name);
  DrawingPage page;
  begin_turned_sheet(&page, name, PAGE_TITLES[part]);
  // Value-initialised, so the extents, scale and origin are zero until the measuring steps set
  // them.
  BlockDivisionSheet sheet{};
  sheet.label_size = BLOCK_LETTER_SIZE;
  sheet.number_size = PIECE_NUMBER_SIZE;
  sheet.crest_level = g_crest_level_input;
  draw_sheet_body(&page, &sheet, part);
  finish_drawing_page(&page);
  // Turning works on the finished page by its name, so it must follow finish_drawing_page.
  if (turn_option == TURN_PAGES) {
    turn_page_180(name, TURNED_SHEET_X0, TURNED_SHEET_WIDTH, TURNED_SHEET_Y0,
                  TURNED_SHEET_HEIGHT);
  }
  return 0;
}

int run_block_division_drawing() {
  load_environment_settings();
  read_condition_file();
  read_block_file();
  read_check_point_file();
  stamp_run_date_time();
  std::FILE* page_list = create_output_file(PAGE_LIST_NAME, "wt");
  std::fprintf(page_list, "%s\n", PAGE_LIST_TITLE);
  write_page_list_header(page_list);
  // Part 0 is written first, then part 1; each also writes its own vertex table.
  write_block_division_page(page_list, BLOCK_DIVISION_PART);
  write_block_division_page(page_list, BUOYANCY_PART);
  std::fclose(page_list);
  return 0;
}

// The start routine runs inside drawing_win_main.
void run_block_division_program() { drawing_win_main(run_block_division_drawing); }
