#pragma once

#include "model/load_conditions.h"

// The case vocabulary of a run: which case is under way, its number and
// title, the report numbering, and the one way to index the tables that are
// kept per tide.

inline constexpr int CASE_TITLE_SIZE = 24;
inline constexpr int CASE_RESULT_SLOTS = 7;

// Tides of the tables kept per tide (index 0 L.W.L., 1 H.W.L.).
inline constexpr int TIDE_LWL = 0;
inline constexpr int TIDE_HWL = 1;
inline constexpr int TIDE_COUNT = 2;
// What `case_tide` answers in the wave-recession pass, which has no such tide.
inline constexpr int NO_TIDE = -1;

// Tide of the case (0 L.W.L., 1 H.W.L.); it keeps the value 2 that the loop
// of the ordinary/seismic pass leaves, through the wave-recession pass. Read
// it through `case_tide` and `tide_entry`, never as an index of its own.
extern int g_tide_index;
// 0 ordinary, 1 seismic condition; 0 in the wave-recession pass.
extern int g_seismic_case;
// Design tide of the wave-recession pass (0 to 2).
extern int g_recession_case;
// 1 while the wave-recession pass runs.
extern int g_recession_pass;

// Titles of the four cases of the ordinary/seismic pass, by case number.
extern char g_case_titles[4][CASE_TITLE_SIZE];

// Report numbering: the chapter of the case, the section within it (1 at the
// start of every case, raised after each step that wrote a section) and the
// sub-section within the wall-weight section.
extern int g_report_chapter;
extern int g_report_section;
extern int g_report_subsection;

// The residual water level as read from the condition file, kept by the
// driver while the cases use their own.
extern double g_saved_rwl;

// Crest level used by the calculation (m): the given crest level of the
// condition file, copied by the driver at start-up.
extern double g_wall_crest_level;

// Water level of the dynamic water pressure of the case, as an index of the
// tide pair (`tide_level_of_pair`): 1 L.W.L. (L.W.L. cases and every
// tide-sweep level), 0 H.W.L. (H.W.L. cases).
extern int g_dynamic_water_level_index;

// The number of the case under way: 2 × tide + seismic flag in the tide
// sweep and the ordinary/seismic pass (0 to 3), 4 + the design tide in the
// wave-recession pass (4 to 6). It is the digit in the names of the case's
// page lists and pages and the slot of its case result.
int case_number();

// The tide of the case under way as an index of a table kept per tide:
// TIDE_LWL or TIDE_HWL in the tide sweep and the ordinary/seismic pass,
// NO_TIDE in the wave-recession pass.
int case_tide();

// The entry of a table kept per tide (L.W.L., H.W.L.) for the case under
// way; nullptr in the wave-recession pass.
template <class Entry>
Entry* tide_entry(Entry (&table)[TIDE_COUNT]) {
  const int tide = case_tide();
  return tide == NO_TIDE ? nullptr : &table[tide];
}

// The case flag of `condition` (0 ordinary, 1 seismic) at the tide of the
// case under way: 1 when that case is computed. 0 in the wave-recession pass
// and for a condition outside 0..1.
int case_flag(int condition);

// The title of the case under way (`g_case_titles`); the empty text in the
// wave-recession pass, whose steps print the design tide's name instead.
const char* case_title();

// Column of the case in the surcharge intensities: 2 × tide + seismic flag,
// 4 in the wave-recession pass.
int surcharge_case_column();

// Slot of the case in the other external forces: 0 L.W.L. ordinary, 1 L.W.L.
// seismic, 3 H.W.L. ordinary, 4 H.W.L. seismic, 2 in the wave-recession pass.
int other_force_slot();
