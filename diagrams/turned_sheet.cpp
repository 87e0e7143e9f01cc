/*
 * Starts a portrait drawing page, then draws its frame and the title strip line in the frame pen.
 * It writes the title turned 90 degrees at paper y 6000. The three-argument form forwards with
 * SHEET_TITLE, so every turned sheet shares one frame and only the title's x and size differ.
 */
#include "diagrams/turned_sheet.h"

namespace {

constexpr int FRAME_LEFT = 100;
constexpr int FRAME_TOP = 300;
constexpr int FRAME_RIGHT = 4000;
constexpr int FRAME_BOTTOM = 6200;
constexpr int TITLE_STRIP_X = 400;
constexpr int TITLE_Y = 6000;
// x 325 lies between the frame's left edge (100) and the strip line (400).
constexpr SheetTitle SHEET_TITLE{325, 150};

}  // namespace

void begin_turned_sheet(DrawingPage* page, const char* page_name, const char* title) {
  begin_turned_sheet(page, page_name, title, SHEET_TITLE);
}

void begin_turned_sheet(DrawingPage* page, const char* page_name, const char* title,
                        SheetTitle placement) {
  begin_drawing_page(page, page_name, PORTRAIT_SHEET);
  draw_line(page, FRAME_LEFT, FRAME_TOP, FRAME_RIGHT, FRAME_TOP, LINE_SOLID, PEN_FRAME);
  draw_line(page, FRAME_RIGHT, FRAME_TOP, FRAME_RIGHT, FRAME_BOTTOM, LINE_SOLID, PEN_FRAME);
  draw_line(page, FRAME_RIGHT, FRAME_BOTTOM, FRAME_LEFT, FRAME_BOTTOM, LINE_SOLID, PEN_FRAME);
  draw_line(page, FRAME_LEFT, FRAME_BOTTOM, FRAME_LEFT, FRAME_TOP, LINE_SOLID, PEN_FRAME);
  draw_line(page, TITLE_STRIP_X, FRAME_TOP, TITLE_STRIP_X, FRAME_BOTTOM, LINE_SOLID, PEN_FRAME);
  draw_text(page, placement.x, TITLE_Y, placement.size, placement.size, 90, PEN_ORDINARY, title,
            SHORT_PEN_TEXT_FORM);
}
