#pragma once

#include <cstdio>

// The page lists (.PDT) of the report: a title line, the header line, then
// directive and field lines that tell the report printer which pages make up
// a chapter step and which values fill the numbered fields of the templates.
// Every writer uses these routines instead of formatting directives itself.

// Column (1-based) where a drawing-page name starts beside a report page or
// alone on its line; the wave-pressure page "GVR_HT04.PFM" uses column 25.
inline constexpr int DRAWING_PAGE_COLUMN = 21;
inline constexpr int WAVE_PRESSURE_DRAWING_COLUMN = 25;
// The trial-wedge report lists its drawing with the name in column 22.
inline constexpr int TRIAL_WEDGE_DRAWING_COLUMN = 22;

// Writes line 2, the header line: the run date and time in six columns of
// four, eight blanks and the data name. Returns 0.
int write_page_list_header(std::FILE* stream);

// The same line for a program without a design model: the six numbers
// (two-digit year, month, day, hour, minute, second) and the data name given.
void write_page_list_header_line(std::FILE* stream, const int date_time[6],
                                 const char* data_name);

// "$1  name" (a page that begins a new group) or "$0  name" (continues it).
void write_page_entry(std::FILE* stream, bool new_group, const char* page_name);

// A report page and beside it its drawing page, whose name begins in
// `drawing_column` (at least one blank between the two names).
void write_page_entry_with_drawing(std::FILE* stream, bool new_group,
                                   const char* page_name,
                                   const char* drawing_name,
                                   int drawing_column = DRAWING_PAGE_COLUMN);

// A drawing page alone: "$1" or "$0", then blanks up to `drawing_column`
// (18 blanks and the name in column 21 unless stated).
void write_drawing_entry(std::FILE* stream, bool new_group,
                         const char* drawing_name,
                         int drawing_column = DRAWING_PAGE_COLUMN);

// "$R  n": the group that follows needs n lines; the number takes at least
// `min_width` columns ("$R  %2d" for 2), right-aligned.
void write_reserve(std::FILE* stream, int line_count, int min_width = 0);

// Table block: "$T  " begins it, "$L  " ends it; "$H  name" / "$F  name"
// name its header and footer pages, a null name clears them ("$H  ").
void write_table_begin(std::FILE* stream);
void write_table_header(std::FILE* stream, const char* page_name);
void write_table_footer(std::FILE* stream, const char* page_name);
void write_table_end(std::FILE* stream);

// "$E": the end of the list.
void write_list_end(std::FILE* stream);

// A field line: two digits of the field number, two blanks and the text
// formatted with `format`, then the line end.
void write_field_line(std::FILE* stream, int field, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
