#pragma once

// The local date and time of the run. Tests fix it so that page headers do
// not depend on the clock.

struct LocalDateTime {
  int year;  // four digits
  int month;
  int day;
  int hour;
  int minute;
  int second;
};

LocalDateTime current_local_date_time();

// Fixes the answer of `current_local_date_time` (tests only).
void fix_local_date_time(const LocalDateTime& fixed);
// Returns to the real clock.
void release_local_date_time();
