#pragma once

// Turning a finished drawing page by 180 degrees on its sheet, which the
// front end asks for with the drawing option "ZUMEN.DAT". The turned-sheet
// diagrams of the main calculator and both pages of the block-division
// drawing program use it.

// The drawing option: the first line of "ZUMEN.DAT" (at most 63
// characters), its first four characters read as a decimal integer (leading
// blanks and a sign allowed, blanks after it). A missing or empty file, or
// four blank characters, read 0. Pages are turned only for 1. Characters
// that are no whole number ("1x", "1.0") refuse the run as a value of the
// design files does: an "error" box naming the file, status -1.
int read_page_turn_option();

// Rewrites the closed page `page_name` turned by a half turn about the
// centre (x0 + width/2, y0 + height/2) (integer halves): every point of the
// "L", "Y", "P", "K" and "A" records moves to (2 cx - x, 2 cy - y), a text
// angle grows by 180 (less 360 from 360 on), the text line of a "K" record
// is copied as it stands, and any other line (comments, empty lines) is
// dropped. The turned copy is written to "ZUMEN.TMP" and then takes the
// page's name. A page that does not open is left alone. Returns 0.
int turn_page_180(const char* page_name, int x0, int width, int y0, int height);

// The sheet frame the callers turn about: (100, 300) to (4000, 6200).
inline constexpr int TURNED_SHEET_X0 = 100;
inline constexpr int TURNED_SHEET_WIDTH = 3900;
inline constexpr int TURNED_SHEET_Y0 = 300;
inline constexpr int TURNED_SHEET_HEIGHT = 5900;
