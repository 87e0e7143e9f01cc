#pragma once

// The case vocabulary of a run: which case is under way and its titles.

inline constexpr int CASE_TITLE_SIZE = 24;

// Tide of the case (0 L.W.L., 1 H.W.L.; 2 in the wave-recession pass).
extern int g_tide_index;
// 0 ordinary, 1 seismic condition.
extern int g_seismic_case;
// Design tide of the wave-recession pass (0 to 2).
extern int g_recession_case;
// 1 while the wave-recession pass runs.
extern int g_recession_pass;

// Titles of the four cases of the ordinary/seismic pass, by case number.
extern char g_case_titles[4][CASE_TITLE_SIZE];

// The number of the case under way: 2 × tide + seismic flag in the tide
// sweep and the ordinary/seismic pass (0 to 3), 4 + the design tide in the
// wave-recession pass (4 to 6). It is the digit in the names of the case's
// page lists and pages.
int case_number();
