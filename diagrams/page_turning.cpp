#include "diagrams/page_turning.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "model/condition_line_reader.h"
#include "model/output_file.h"
#include "model/plane_geometry.h"
#include "model/status_word.h"
#include "platform/data_files.h"
#include "report/report_output.h"

namespace {

constexpr const char* PAGE_TURN_OPTION_FILE = "ZUMEN.DAT";
constexpr const char* PAGE_TURN_OPTION_TITLE = "図面オプションファイル (ZUMEN.DAT)";
constexpr const char* TURNED_PAGE_SCRATCH = "ZUMEN.TMP";
constexpr int OPTION_LINE_SIZE = 64;   // 63 characters and the end
constexpr int OPTION_DIGITS = 4;

// Reads one whole line of any length without its line end (a carriage
// return before the line feed is dropped). False at the end of the file.
bool read_whole_line(std::FILE* file, std::string* line) {
  line->clear();
  int c = std::fgetc(file);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    line->push_back(static_cast<char>(c));
    c = std::fgetc(file);
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

// The half turn of a paper point about (cx, cy).
struct HalfTurn {
  int cx, cy;
  std::pair<int, int> turned(int px, int py) const {
    double tx, ty;
    rotate_point(px, py, cx, cy, -1.0, 0.0, 1.0, cx, cy, &tx, &ty);
    return {static_cast<int>(std::trunc(tx)), static_cast<int>(std::trunc(ty))};
  }
};

// Reads up to `count` integers after the record letter; missing ones are 0.
void read_fields(const std::string& line, int* v, int count) {
  const char* p = line.c_str() + 1;
  for (int k = 0; k < count; ++k) {
    char* end;
    long value = std::strtol(p, &end, 10);
    v[k] = (end == p) ? 0 : static_cast<int>(value);
    p = end;
  }
}

int turned_angle(int angle) {
  int turned = angle + 180;
  return (turned >= 360) ? turned - 360 : turned;
}

// Writes the turned form of one record line; a "K" record takes its text
// line along. Other lines are dropped.
void turn_record(const std::string& line, std::FILE* page, DrawingPage* out,
                 const HalfTurn& turn) {
  int v[7];
  switch (line.empty() ? '\0' : line[0]) {
    case 'L': {
      read_fields(line, v, 6);
      auto [x1, y1] = turn.turned(v[0], v[1]);
      auto [x2, y2] = turn.turned(v[2], v[3]);
      draw_line(out, x1, y1, x2, y2, v[4], v[5]);
      break;
    }
    case 'Y': {
      read_fields(line, v, 7);
      auto [x1, y1] = turn.turned(v[0], v[1]);
      auto [x2, y2] = turn.turned(v[2], v[3]);
      draw_arrow(out, x1, y1, x2, y2, v[4], v[5], v[6]);
      break;
    }
    case 'P': {
      read_fields(line, v, 7);
      auto [x1, y1] = turn.turned(v[0], v[1]);
      auto [x2, y2] = turn.turned(v[2], v[3]);
      auto [x3, y3] = turn.turned(v[4], v[5]);
      draw_arc(out, x1, y1, x2, y2, x3, y3, v[6]);
      break;
    }
    case 'K': {
      read_fields(line, v, 6);
      auto [x, y] = turn.turned(v[0], v[1]);
      std::string text;
      read_whole_line(page, &text);  // a missing text line reads as empty
      draw_text(out, x, y, v[2], v[3], turned_angle(v[4]), v[5], text.c_str(),
                SHORT_PEN_TEXT_FORM);
      break;
    }
    case 'A': {
      read_fields(line, v, 4);
      auto [x, y] = turn.turned(v[0], v[1]);
      draw_circle(out, x, y, v[2], v[3], SHORT_PEN_CIRCLE_FORM);
      break;
    }
    default:
      break;
  }
}

}  // namespace

int read_page_turn_option() {
  std::FILE* file = open_input_file(PAGE_TURN_OPTION_FILE);
  if (file == nullptr) return 0;
  char line[OPTION_LINE_SIZE] = "";
  if (std::fgets(line, sizeof line, file) == nullptr) line[0] = '\0';
  std::fclose(file);
  line[OPTION_DIGITS] = '\0';
  int value = 0;
  convert_file_line(PAGE_TURN_OPTION_TITLE, 1, line, "%d", &value);
  return value;
}

int turn_page_180(const char* page_name, int x0, int width, int y0, int height) {
  const HalfTurn turn{x0 + width / 2, y0 + height / 2};
  std::FILE* page = std::fopen(page_name, "r");
  if (page == nullptr) return 0;
  DrawingPage out{create_output_file(TURNED_PAGE_SCRATCH, "wt")};
  std::string line;
  for (int head = 0; head < 2 && read_whole_line(page, &line); ++head) {
    std::fprintf(out.stream, "%s\n", line.c_str());
  }
  while (read_whole_line(page, &line)) turn_record(line, page, &out, turn);
  std::fclose(page);
  std::fclose(out.stream);
  if (std::rename(TURNED_PAGE_SCRATCH, page_name) != 0) {
    char message[512];
    std::snprintf(message, sizeof message, "ファイル (%s) がオープンできません。", page_name);
    fail_with_error_box(message);
  }
  return 0;
}
