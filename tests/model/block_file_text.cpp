/*
 * Builds block-file text for tests line by line. Numeric lines come from numbered_line, so any
 * value that turns up in a test shows which slot line and position it came from. head gives each
 * slot its first ten lines, and numbered_slot appends a body that depends on the kind. block_file
 * joins up to 20 slots, pads the rest with empty_slot, then adds the order line and the catalogue.
 * with_line and with_value copy a finished slot and change one line or one value in it.
 */
#include "tests/model/block_file_text.h"

#include <cstdio>
#include <stdexcept>

double numbered(int line, int position) { return line * 100 + position; }

// Gives count values separated by commas, starting at position 0. For example, (8, 3) gives
// "800,801,802".
std::string numbered_line(int line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ",";
    text += std::to_string(line * 100 + i);
  }
  return text;
}

namespace {

// Lines 1 to 10: kind, shape code 7, spare, name, origin x, origin y, solid
// volume, six unit weights, label point, centre.
Lines head(int kind, const std::string& name) {
  return {std::to_string(kind), "7", "0", name, numbered_line(5, 1), numbered_line(6, 1),
          numbered_line(7, 1), numbered_line(8, 6), numbered_line(9, 2), numbered_line(10, 2)};
}

// Adds one numbered line for each layout line from first to last, both included. Nothing is added
// when first is greater than last.
void add_numbered(Lines& lines, int first, int last, int count) {
  for (int line = first; line <= last; ++line) lines.push_back(numbered_line(line, count));
}

// Lines 11 to 37.
void add_polygon(Lines& lines, int vertex_count) {
  lines.push_back(std::to_string(vertex_count));
  lines.push_back("0");
  add_numbered(lines, 13, 23, 10);
  add_numbered(lines, 24, 24, 8);
  add_numbered(lines, 25, 35, 10);
  add_numbered(lines, 36, 36, 8);
  lines.push_back("0,0,0");
}

// Lines 11 to 32.
void add_box_body(Lines& lines, int across, int along, int parts, int outline_count) {
  lines.push_back(std::to_string(across));
  lines.push_back(std::to_string(along));
  add_numbered(lines, 13, 16, 4);
  add_numbered(lines, 17, 18, 8);
  lines.push_back(std::to_string(parts));
  for (int line = 20; line <= 27; ++line) lines.push_back("PART" + std::to_string(line));
  add_numbered(lines, 28, 31, 8);
  lines.push_back(std::to_string(outline_count));
}

}  // namespace

Lines numbered_slot(int kind, const std::string& name) {
  Lines lines = head(kind, name);
  switch (kind) {
    case 2:
    case 3:
      add_box_body(lines, 3, 4, 2, 10);
      add_numbered(lines, 33, 46, 10);
      add_numbered(lines, 47, 47, 8);
      add_numbered(lines, 48, 61, 10);
      add_numbered(lines, 62, 62, 8);
      lines.push_back("34");
      break;
    case 4:
      add_numbered(lines, 11, 14, 1);
      add_numbered(lines, 15, 16, 4);
      add_numbered(lines, 17, 17, 1);
      add_numbered(lines, 18, 39, 10);
      add_numbered(lines, 40, 40, 3);
      lines.push_back("0,0,0,0,0");
      break;
    case 5:
      add_box_body(lines, 2, 0, 1, 12);
      add_numbered(lines, 33, 39, 10);
      add_numbered(lines, 40, 40, 4);
      add_numbered(lines, 41, 47, 10);
      add_numbered(lines, 48, 48, 4);
      lines.push_back("0");
      break;
    case 8:
      add_numbered(lines, 11, 17, 1);
      lines[14] = numbered_line(15, 4);
      lines[15] = numbered_line(16, 4);
      lines.push_back("0");
      lines.push_back("1");
      add_numbered(lines, 20, 41, 10);
      add_numbered(lines, 42, 42, 3);
      lines.push_back("0,0,0");
      break;
    default:
      // Kind 0 is written as a polygon with 5 vertices. Kind 1 and any other kind not listed get a
      // vertex count of 0 in the same 37-line layout.
      add_polygon(lines, kind == 0 ? 5 : 0);
      break;
  }
  return lines;
}

Lines empty_slot() {
  Lines lines = {"-1", "0", "0", "", "0", "0", "0", "0,0,0,0,0,0", "0,0", "0,0", "0", "0"};
  for (int line = 13; line <= 36; ++line)
    lines.push_back(line == 24 || line == 36 ? "0,0,0,0,0,0,0,0" : "0,0,0,0,0,0,0,0,0,0");
  lines.push_back("0,0,0");
  return lines;
}

std::string block_file(const std::vector<Lines>& slots, const std::string& order_line,
                       const Lines& catalogue) {
  // These are the two lines before slot 0, so slot line n is file line n + 2.
  std::string text = "1\n0\n";
  for (int slot = 0; slot < 20; ++slot) {
    // Slots past the 20th are never written.
    const Lines& lines = slot < static_cast<int>(slots.size()) ? slots[slot] : empty_slot();
    for (const std::string& line : lines) text += line + "\n";
  }
  if (order_line.empty()) {
    for (int slot = 0; slot < 20; ++slot) text += std::to_string(slot) + (slot < 19 ? "," : "\n");
  } else {
    text += order_line + "\n";
  }
  // An empty catalogue is written as a count of 0 and nothing else.
  if (catalogue.empty()) text += "0\n";
  for (const std::string& line : catalogue) text += line + "\n";
  return text;
}

Lines catalogue_shape(int rows, int points, int edges) {
  Lines lines = {"SHAPE", "SHAPE-2", "1,2,3,4,5,6", std::to_string(rows)};
  for (int i = 0; i < rows; ++i) lines.push_back(numbered_line(10 + i, 3));
  lines.push_back(std::to_string(points));
  for (int i = 1; i <= points; ++i) lines.push_back(numbered_line(100 + i, 2));
  lines.push_back(std::to_string(edges));
  for (int i = 1; i <= edges; ++i)
    lines.push_back(std::to_string(i) + "," + std::to_string(i % points + 1));
  return lines;
}

Lines with_line(Lines lines, int line, const std::string& text) {
  // Line is 1-based. at throws std::out_of_range when the line does not exist.
  lines.at(line - 1) = text;
  return lines;
}

Lines with_value(Lines lines, int line, int position, const std::string& text) {
  std::string& content = lines.at(line - 1);
  std::size_t start = 0;
  // Skips position commas to reach the start of the value. For example, position 1 of
  // "1300,1301,1302" starts at offset 5.
  for (int k = 0; k < position; ++k) {
    const std::size_t comma = content.find(',', start);
    if (comma == std::string::npos) throw std::out_of_range("no such value on the line");
    start = comma + 1;
  }
  const std::size_t end = content.find(',', start);
  // Replaces text up to the next comma, or to the end of the line if the value is the last one.
  content.replace(start, end == std::string::npos ? std::string::npos : end - start, text);
  return lines;
}
