/*
 * Case selectors and their number: 2·tide+seismic, or 4+recession case on recession passes.
 */
#include "calc/run_records.h"

int g_tide_index;
int g_seismic_case;
int g_recession_case;
int g_recession_pass;
char g_case_titles[4][CASE_TITLE_SIZE];

int case_number() {
  if (g_recession_pass) return 4 + g_recession_case;
  return 2 * g_tide_index + g_seismic_case;
}
