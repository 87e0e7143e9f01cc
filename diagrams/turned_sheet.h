#pragma once

#include "report/report_output.h"

// The head of a drawing page on the turned portrait sheet: the page's own
// name, the sheet code "46  65", the sheet frame (100, 300)-(4000, 6200) and
// the title strip at paper x 400 (pen 3), and the title read along the
// strip ("K  325 6000  150  150   90 2"). Creates the page; a page that
// cannot be created is an "error" box and status -1.
void begin_turned_sheet(DrawingPage* page, const char* page_name, const char* title);

// Where the title stands on the strip and its character size.
struct SheetTitle {
  int x;     // paper x of the title record (y is 6000)
  int size;  // width and height of its characters
};

// The same head with the title placed as `placement` says (the pressure
// drawings: "K  310 6000  120  120   90 2").
void begin_turned_sheet(DrawingPage* page, const char* page_name, const char* title,
                        SheetTitle placement);
