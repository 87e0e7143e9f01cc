#pragma once

#include <cstddef>

// The progress window of a program. On this machine the window is standard
// output: its title and every text drawn into it become UTF-8 lines.

// Creates (and shows, when `shown`) the window with its title.
void create_progress_window(const char* title, bool shown);

// Draws `length` bytes of Shift-JIS text at (x, y) in window pixels. A text
// of blanks only clears a place on the window and prints nothing.
void draw_window_text(int x, int y, const char* text, std::size_t length);
