#pragma once

// The result summary, chapter 結果一覧: the page list "GVRTTKEK.PDT" and one
// drawing page "M_KEKKA%d.PZK" per computed case (slot 0..6 of the case
// results): tide levels, backfill, the forces, moments, totals and safety
// factors of every check point, and the base reaction and bearing capacity
// of both surcharge variants (variant 1 only once computed, neither when
// its bearing check was cancelled).

inline constexpr const char* RESULT_SUMMARY_LIST = "GVRTTKEK.PDT";

// Writes the list and the page of every computed case, in slot order.
// Returns 0.
int write_result_summary_drawing();
