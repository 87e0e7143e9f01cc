/*
 * Renders the progress window on standard output: the title and each drawn text become UTF-8
 * lines, and the drawing position is ignored.
 */
#include "platform/progress_window.h"

#include <cstdio>
#include <string>

#include "platform/terminal_text.h"

void create_progress_window(const char* title, bool shown) {
  if (!shown) return;
  std::printf("%s\n", cp932_to_utf8(title).c_str());
  std::fflush(stdout);
}

void draw_window_text(int /*x*/, int /*y*/, const char* text,
                      std::size_t length) {
  std::string line(text, length);
  // An empty text also prints nothing, because it holds no byte other than a blank.
  if (line.find_first_not_of(' ') == std::string::npos) return;
  std::printf("%s\n", cp932_to_utf8(line).c_str());
  std::fflush(stdout);
}
