#pragma once

#include <cstdio>
#include <initializer_list>

// The line forms that every section of the check list shares. The check
// list is one text of Shift-JIS lines; a line whose first byte is "@" starts
// a page. Widths count bytes from the start of the line (a double-byte
// character takes two).

// Page markers: the design data (sections 1 to 5) and the sections written
// only when their switch asks for them (waves, embankment, given pressures).
inline constexpr const char* DESIGN_PAGE_MARKER = "@-1";
inline constexpr const char* OPTIONAL_PAGE_MARKER = "@-2";

// Width of the blanks that begin the later lines of a list whose first line
// carries the list title (the check-point lists).
inline constexpr int LIST_TITLE_WIDTH = 19;

// The page start: the marker, two empty lines, the heading ("【検討点】")
// and one empty line; without heading (null) the marker and the two empty
// lines.
void start_check_list_page(std::FILE* stream, const char* marker, const char* heading);

void write_empty_line(std::FILE* stream);

// A line of its own: a group title (" ◎ 潮  位") or a fixed text line.
void write_text_line(std::FILE* stream, const char* text);

// `count` blanks, without a line end.
void write_blanks(std::FILE* stream, int count);

// An item: `label` filled with blanks to `width` bytes (a longer label is
// written whole), then the text formatted by `format`, then the line end.
void write_item(std::FILE* stream, const char* label, int width, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// One of the fixed texts of a choice: the text of the first case whose
// value matches, else `other`. Texts keep their blanks as they stand.
struct ChoiceText {
  int value;
  const char* text;
};
const char* choose_text(int value, std::initializer_list<ChoiceText> cases, const char* other);

// A choice item: the filled label and the chosen text.
void write_choice_item(std::FILE* stream, const char* label, int width, int value,
                       std::initializer_list<ChoiceText> cases, const char* other);
