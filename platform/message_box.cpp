/*
 * Shows both kinds of message box as terminal text: the caption and text are converted from
 * Shift-JIS to UTF-8 and printed as one bracketed line on standard error. The Yes/No box then
 * reads one answer line from the input given to set_answer_input, or from standard input while
 * none is set.
 */
#include "platform/message_box.h"

#include <cctype>
#include <string>

#include "platform/terminal_text.h"

namespace {
std::FILE* answer_input = nullptr;

void print_box(const char* caption, const char* text) {
  std::fprintf(stderr, "[%s] %s\n", cp932_to_utf8(caption).c_str(),
               cp932_to_utf8(text).c_str());
  std::fflush(stderr);
}
}  // namespace

void show_message_box(const char* caption, const char* text) {
  print_box(caption, text);
}

void set_answer_input(std::FILE* input) { answer_input = input; }

bool ask_yes_no(const char* caption, const char* text) {
  print_box(caption, text);
  std::fprintf(stderr, "(y/n) ");
  std::fflush(stderr);
  std::FILE* input = answer_input ? answer_input : stdin;
  std::string answer;
  int c;
  while ((c = std::fgetc(input)) != EOF && c != '\n')
    answer.push_back(static_cast<char>(std::tolower(c)));
  // A trailing carriage return is dropped so that a line ended by CR LF still matches. Each byte
  // was already lowered, so "YES" becomes "yes".
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  return answer == "y" || answer == "yes";
}
