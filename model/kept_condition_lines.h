#pragma once

class ConditionLineReader;

// Lines of the condition file kept as they were read, for the refusals that
// can be made only once the whole file is read (which cases the run
// computes follows from its last section): such a refusal names the value
// as written in its line, as a refusal made while the line is at hand does.

// Forgets every line kept: the reader starts a file.
void forget_kept_condition_lines();
// Keeps the line `in` read last, under its line number.
void keep_condition_line(const ConditionLineReader& in);
// Line `number` as kept; empty when it was not kept (the file ended before
// it, or it belongs to a section the file leaves out).
const char* kept_condition_line(int number);
