#pragma once

#include <string>
#include <vector>

// Block files for tests, written line by line in the layout of "gvrblk.cal".

using Lines = std::vector<std::string>;

// Numbered values: value `position` of layout line `line` is
// line * 100 + position, so that every member tells which line of the slot
// and which position on it filled it.
double numbered(int line, int position);
std::string numbered_line(int line, int count);

// A slot of `kind` whose numeric lines are numbered and whose counts are
// valid: vertex count 5, box cells 3 x 4 with 2 fill parts, outline 10 and
// line end 34, L-shaped block 2 buttresses with 1 part and outline 12, a
// catalogue block of shape 0 facing right. Its name is `name`, its shape
// code 7.
Lines numbered_slot(int kind, const std::string& name);

// An empty slot (kind -1), 37 lines.
Lines empty_slot();

// A whole file: the two leading lines, the given slots followed by empty
// ones up to 20, the report-order line (0 to 19 when empty) and the
// catalogue lines (the count line and the shapes; "0" when empty).
std::string block_file(const std::vector<Lines>& slots, const std::string& order_line = "",
                       const Lines& catalogue = {});

// One catalogue shape: two name lines, the size line, `rows` rows,
// `points` points and `edges` edges, the values numbered by shape line.
Lines catalogue_shape(int rows, int points, int edges);

// Replaces line `line` (1-based) of `lines`.
Lines with_line(Lines lines, int line, const std::string& text);

// Replaces value `position` (from 0) of the comma-separated line `line`.
Lines with_value(Lines lines, int line, int position, const std::string& text);
