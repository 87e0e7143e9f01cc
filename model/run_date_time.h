#pragma once

// Stamps the run's own date and time into g_run_date_time, overwriting what
// the condition file held: the year in two digits (0-99), month, day, hour,
// minute and second of the local clock. Every program does it right after
// reading the condition files, so that its page-list headers show the run.
void stamp_run_date_time();
