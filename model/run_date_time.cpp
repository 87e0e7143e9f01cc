/*
 * Copies the local clock into the six slots of g_run_date_time in the order year, month, day,
 * hour, minute, second.
 */
#include "model/run_date_time.h"

#include "model/design_model.h"
#include "platform/local_clock.h"

void stamp_run_date_time() {
  const LocalDateTime now = current_local_date_time();
  g_run_date_time[0] = now.year % 100;
  g_run_date_time[1] = now.month;
  g_run_date_time[2] = now.day;
  g_run_date_time[3] = now.hour;
  g_run_date_time[4] = now.minute;
  g_run_date_time[5] = now.second;
}
