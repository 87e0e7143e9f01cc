#pragma once

#include <cstdio>

// Modal message boxes. On this machine an OK box prints its caption and text
// to standard error; a Yes/No box prints them and reads one line of answer.

// An OK box ("error", "END", "error blk_dv", ...). Texts are Shift-JIS.
void show_message_box(const char* caption, const char* text);

// A Yes/No box ("Waring"): answers Yes for a line "y" or "yes" (any case),
// No for anything else and at the end of the input.
bool ask_yes_no(const char* caption, const char* text);

// Where Yes/No answers are read from (standard input unless a test sets it).
void set_answer_input(std::FILE* input);
