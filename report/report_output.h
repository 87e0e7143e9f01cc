#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

// The two page formats of the report, besides the page lists
// (report/page_list.h):
// - generated report pages (.PFM): line 1 the page's own name, line 2 the
//   number N of lines that follow, then the text in fixed columns, with
//   "$S"/"$U" ... "$Z" for subscripts and superscripts;
// - drawing pages (.PZK): line 1 the page's own name, line 2 the sheet code,
//   then one drawing record a line in integer paper units.
// Every page writer of the system uses these routines; nothing else writes a
// page header, a table border or a drawing record by hand.

inline constexpr int PAGE_NAME_SIZE = 64;

// What a page writer answers: the page was listed and written, or it had
// nothing to show and nothing at all was written (neither entry nor page).
inline constexpr int PAGE_WRITTEN = 0;
inline constexpr int PAGE_NOT_WRITTEN = -1;

// ---------------------------------------------------------------------------
// Generated report pages
//
// A page is collected in memory and written whole by `finish_report_page`,
// because line 2 (the line count) comes before the text. A writer that
// finds, before or while collecting, that its page has nothing to show just
// returns PAGE_NOT_WRITTEN without finishing: nothing reaches the page list
// or the disk.
//
//   ReportPage page;
//   begin_report_page(&page, "M_DKS%1d%c.PFM", case_number(), 'A' + p);
//   add_blank_lines(&page, 2);
//   add_check_point_heading(&page, p, level, "");
//   add_table_rule(&page, TABLE_TOP, {8, 3, 3});
//   add_page_line(&page, "   │%7.3f～%7.3f│ %5.1f│ %5.1f│", ...);
//   add_table_rule(&page, TABLE_BOTTOM, {8, 3, 3});
//   return finish_report_page(&page, page_list);

// Line 2 is the count of the lines collected, unless a count is stated.
inline constexpr int COUNT_LINES = -1;

struct ReportPage {
  // File name of the page, also the name in its page-list entry.
  char name[PAGE_NAME_SIZE];
  // Line 1 of the page: the name, unless the writer spells it otherwise.
  char first_line[PAGE_NAME_SIZE];
  // N printed on line 2: COUNT_LINES for the lines collected, or a count
  // the writer states (a fixed shape, or a count the design data give).
  int stated_line_count;
  // The entry opens a new group ("$1") instead of continuing it ("$0").
  bool opens_group;
  // A drawing page listed beside the page ("" for none); its name begins in
  // column 21 of the entry.
  char drawing_beside[PAGE_NAME_SIZE];
  // The lines after line 2, each ended by "\n".
  std::string text;
};

// Starts an empty page named by `name_format` and its arguments (printf):
// listed with "$0", line 1 the name, N counted.
void begin_report_page(ReportPage* page, const char* name_format, ...)
    __attribute__((format(printf, 2, 3)));

// Adds the text formatted by `format` and a line end. A "\n" inside the
// text starts another line; every line counts towards N.
void add_page_line(ReportPage* page, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

void add_blank_lines(ReportPage* page, int count);

// N as line 2 will print it.
int report_page_line_count(const ReportPage* page);

// Lists the page in `page_list` ("$0  name", "$1  name", or with the drawing
// page beside it; no entry when `page_list` is null), then creates the page
// (replacing an older one), writes line 1, line 2 and the text, and closes
// it. A page that cannot be created is an "error" box and status -1.
// Returns PAGE_WRITTEN.
int finish_report_page(ReportPage* page, std::FILE* page_list);

// ---------------------------------------------------------------------------
// Check-point names

inline constexpr int CHECK_POINT_PREFIX_SIZE = 16;
// Prefix of numbered check-point names ("Sec."), set by the driver at
// start-up; used when `g_check_point_naming` is not 0.
extern char g_check_point_prefix[CHECK_POINT_PREFIX_SIZE];

inline constexpr int CHECK_POINT_NAME_SIZE = 32;

// The name of check point `index` (0-based) as the report prints it: the
// letter 'a' + index followed by "点", or, when `g_check_point_naming` is not
// 0, the prefix and index + 1 ("Sec.10"). Returns `out`.
const char* format_check_point_name(char* out, int out_size, int index);

// The heading line that opens every check-point page:
// "    <name> < %+7.3fm 面 >" followed by `note` (may be empty).
void add_check_point_heading(ReportPage* page, int index, double level,
                             const char* note);

// ---------------------------------------------------------------------------
// Markup and widths

// "$S" starts a subscript, "$U" a superscript, "$Z" ends either. The codes
// occupy no print column.
inline constexpr const char* SUBSCRIPT = "$S";
inline constexpr const char* SUPERSCRIPT = "$U";
inline constexpr const char* SCRIPT_END = "$Z";

// `base` followed by `script` as a subscript: "Ｋ" "a" gives "Ｋ$Sa$Z".
std::string with_subscript(const char* base, const char* script);
// `base` followed by `script` as a superscript: "kN/m" "2" gives "kN/m$U2$Z".
std::string with_superscript(const char* base, const char* script);

// Print columns of a page text: its bytes (a double-byte character counts
// two) without the markup codes.
int printed_width(const char* text);

// ---------------------------------------------------------------------------
// Table borders
//
// Tables are drawn with the double-byte box characters; a table line begins
// with three blanks. Cell widths count box characters "─" (two columns
// each). A rule is given by its joints: the left end, one joint per inner
// cell border, the right end, each one box character. A merged border takes
// "─" as its joint, or "┴"/"┬" where a merged cell ends above or below.

inline constexpr const char* TABLE_INDENT = "   ";
inline constexpr const char* TABLE_TOP = "┌┬┐";        // top border
inline constexpr const char* TABLE_SEPARATOR = "├┼┤";  // between groups
inline constexpr const char* TABLE_BOTTOM = "└┴┘";     // bottom border

// A border line without its indent. `joints` is either one of the three
// kinds above (its middle character repeats at every inner border) or the
// full list of joints, left end to right end (for merged cells).
std::string table_rule(const char* joints, std::initializer_list<int> cell_widths);

// Adds the indent and the border as one page line.
void add_table_rule(ReportPage* page, const char* joints,
                    std::initializer_list<int> cell_widths);

// ---------------------------------------------------------------------------
// Drawing pages

// Sheet codes of line 2.
inline constexpr const char* PORTRAIT_SHEET = "46  65";
inline constexpr const char* LANDSCAPE_SHEET = "47  31";
inline constexpr const char* TRIAL_WEDGE_SHEET = "45 30";

// Line types of L records.
inline constexpr int LINE_SOLID = 0;
inline constexpr int LINE_BROKEN = 1;
inline constexpr int LINE_CHAIN = 3;

// Pens: 1 table rules, leaders, division and dimension lines; 2 ordinary
// lines and every text; 3 frames and block outlines; 4 the frame and ground
// line of the trial-wedge drawing.
inline constexpr int PEN_FINE = 1;
inline constexpr int PEN_ORDINARY = 2;
inline constexpr int PEN_FRAME = 3;
inline constexpr int PEN_HEAVY = 4;

// Kinds of Y records.
inline constexpr int ARROW = 1;
inline constexpr int DIMENSION_LINE = 2;

// Record forms. Coordinates and sizes always take four columns; writers
// differ in the widths of the trailing small fields. A value wider than its
// field is printed whole and stays separated from its neighbours by a blank.
struct LineForm {
  int type_width;
  int pen_width;
};
inline constexpr LineForm LINE_FORM{1, 1};            // "L %4d %4d %4d %4d %1d %1d"
inline constexpr LineForm WIDE_LINE_FORM{2, 2};       // "L %4d %4d %4d %4d %2d %2d"
inline constexpr LineForm WIDE_TYPE_LINE_FORM{2, 1};  // "L %4d %4d %4d %4d %2d %1d"

struct TextForm {
  int angle_width;
  int pen_width;
};
inline constexpr TextForm TEXT_FORM{4, 2};              // "K %4d %4d %4d %4d %4d %2d"
inline constexpr TextForm SHORT_PEN_TEXT_FORM{4, 1};    // "K %4d %4d %4d %4d %4d %1d"
inline constexpr TextForm NARROW_ANGLE_TEXT_FORM{3, 2}; // "K %4d %4d %4d %4d %3d %2d"

struct ArrowForm {
  int head_width;  // columns of the head length and the head half-width
};
inline constexpr ArrowForm ARROW_FORM{4};        // "Y %4d %4d %4d %4d %4d %4d %1d"
inline constexpr ArrowForm SHORT_HEAD_ARROW_FORM{2};  // "Y %4d %4d %4d %4d %2d %2d %1d"

struct CircleForm {
  int pen_width;
};
inline constexpr CircleForm CIRCLE_FORM{4};            // "A %4d %4d %4d %4d"
inline constexpr CircleForm SHORT_PEN_CIRCLE_FORM{1};  // "A %4d %4d %4d %1d"

struct DrawingPage {
  std::FILE* stream;
};

// Creates the drawing page `file_name` (replacing an older one) and writes
// line 1, the page's own name (`first_line`, or the file name when null),
// and line 2, the sheet code. A page that cannot be created is an "error"
// box and status -1.
void begin_drawing_page(DrawingPage* page, const char* file_name,
                        const char* sheet_code, const char* first_line = nullptr);
// Closes the page.
void finish_drawing_page(DrawingPage* page);

// L: a straight line from (x1, y1) to (x2, y2).
void draw_line(DrawingPage* page, int x1, int y1, int x2, int y2,
               int line_type, int pen, LineForm form = LINE_FORM);
// K and its text line: `text` at (x, y), the lower left corner of its first
// character, characters width × height, turned by `angle` degrees. The text
// line is written whole, even when empty.
void draw_text(DrawingPage* page, int x, int y, int width, int height,
               int angle, int pen, const char* text, TextForm form = TEXT_FORM);
// Y: an arrow (ARROW) from (x1, y1) to (x2, y2), or a dimension line
// (DIMENSION_LINE) between them; head length and half-width.
void draw_arrow(DrawingPage* page, int x1, int y1, int x2, int y2,
                int head_length, int head_half_width, int kind,
                ArrowForm form = ARROW_FORM);
// P: an arc about (cx, cy) from (x1, y1) to (x3, y3).
void draw_arc(DrawingPage* page, int x1, int y1, int cx, int cy, int x3,
              int y3, int pen);
// A: a circle of radius r about (x, y).
void draw_circle(DrawingPage* page, int x, int y, int radius, int pen,
                 CircleForm form = CIRCLE_FORM);
// #: a comment line; nothing is drawn.
void draw_comment(DrawingPage* page, const char* text);
