#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/run_outcome.h"

// A complete condition file whose values tell where they come from, for the
// tests of the condition-file reader. Line k of the file is element k - 1.
//
//  - backfill member m (0 φ, 1 δ, 2 δe, 3 γ, 4 γ'; 5 γsat in section 2),
//    layer i: 100 (m + 1) + i;
//  - design section s, line j (2..8) of its block: values b + 1, b + 2, ...
//    in order with b = 1000 (s + 1); its ground type s + 1, φ formula s + 1;
//  - fixed-part and section-2 other force j of slot t: name "F<t><j>",
//    values 100 t + 10 j + 1 .. + 4; section-3 force: name "S<t>-<j>",
//    values 1000 t + 10 j + 1 .. + 4;
//  - dimension group g, point k: x = 1000 g + k, y = 5000 + 1000 g + k;
//  - embankment point i: x = 700 + i, y = 800 + i;
//  - toe points of check point i: front (i + 0.25, -i), back (10 + i, -i - 0.5);
//  - γc of design section s: 10 (s + 1) + 1, 10 (s + 1) + 2;
//  - embankment layer i: top 3 - i, γ 18 + i, γ' 10 + i.
std::vector<std::string> complete_condition_lines(int embankment_layers);

// The first `count` lines joined by `line_end`; the last one without a
// line end unless `final_line_end`.
std::string join_lines(const std::vector<std::string>& lines, int count, bool final_line_end,
                       const char* line_end = "\n");

// Lines of the variant file replaced: (line number, new content).
using LineEdits = std::vector<std::pair<int, std::string>>;

// Both sets of edits, `b` after `a`.
LineEdits operator+(LineEdits a, const LineEdits& b);

// Writes the complete variant file with `embankment_layers` layers and
// `edits` applied as "gvrjkn.cal" in the current directory, and reads it:
// how the read ended.
RunOutcome read_condition_variant(int embankment_layers, const LineEdits& edits);
