/*
 * Gives the local date and time, or the value passed to fix_local_date_time until it is released,
 * so that time-stamped output can be repeated.
 */
#include "platform/local_clock.h"

#include <ctime>
#include <optional>

namespace {
std::optional<LocalDateTime> fixed_time;
}

LocalDateTime current_local_date_time() {
  if (fixed_time) return *fixed_time;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

void fix_local_date_time(const LocalDateTime& fixed) { fixed_time = fixed; }

void release_local_date_time() { fixed_time.reset(); }
