/*
 * Shared line writers for the check-list text: page starts, empty and plain lines, runs of blanks
 * and labelled items. Choice items pick a fixed text from a value table and write it through
 * write_item.
 */
#include "check_list/check_list_lines.h"

#include <cstdarg>

void start_check_list_page(std::FILE* stream, const char* marker, const char* heading) {
  write_text_line(stream, marker);
  write_empty_line(stream);
  write_empty_line(stream);
  // Without a heading the page starts with only the marker and two empty lines.
  if (heading == nullptr) return;
  write_text_line(stream, heading);
  write_empty_line(stream);
}

void write_empty_line(std::FILE* stream) { std::fputc('\n', stream); }

void write_text_line(std::FILE* stream, const char* text) {
  std::fputs(text, stream);
  std::fputc('\n', stream);
}

// Pads an empty string to `count` columns, so 0 writes nothing.
void write_blanks(std::FILE* stream, int count) { std::fprintf(stream, "%*s", count, ""); }

void write_item(std::FILE* stream, const char* label, int width, const char* format, ...) {
  // printf fills a text by bytes, as the list's columns count.
  std::fprintf(stream, "%-*s", width, label);
  va_list values;
  va_start(values, format);
  std::vfprintf(stream, format, values);
  va_end(values);
  std::fputc('\n', stream);
}

const char* choose_text(int value, std::initializer_list<ChoiceText> cases, const char* other) {
  for (const ChoiceText& choice : cases)
    if (choice.value == value) return choice.text;
  return other;
}

void write_choice_item(std::FILE* stream, const char* label, int width, int value,
                       std::initializer_list<ChoiceText> cases, const char* other) {
  write_item(stream, label, width, "%s", choose_text(value, cases, other));
}
