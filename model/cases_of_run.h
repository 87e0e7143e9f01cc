#pragma once

// Which cases a run of the main calculator computes, as the condition file
// sets its three passes. Known once the condition file is read, so that the
// readers can refuse a value that a computed case would work with, and keep
// one that no case of the run ever looks at.

#include "model/load_conditions.h"

struct CasesOfRun {
  // The tide sweep runs: both conditions at every level it visits.
  bool tide_sweep;
  // Per condition, a case of the ordinary/seismic pass (L.W.L. or H.W.L.).
  bool ordinary_seismic[2];
  // A design tide of the wave-recession pass, computed in the ordinary
  // condition.
  bool wave_recession;

  // Some case of the run is computed.
  bool any() const {
    return tide_sweep || ordinary_seismic[0] || ordinary_seismic[1] || wave_recession;
  }
  // Some case of any pass is computed in `condition`.
  bool computes(int condition) const {
    return tide_sweep || written_to_result_tables(condition);
  }
  // Some case whose results go into the result tables ("GVRRES.CSV",
  // "GVRHSK.CSV") is computed in `condition`: every pass but the tide sweep.
  bool written_to_result_tables(int condition) const {
    return ordinary_seismic[condition] || (condition == CONDITION_ORDINARY && wave_recession);
  }
};

// The cases of the run as the design model holds them after the condition
// file is read.
CasesOfRun find_cases_of_run();

// Whether the run computes the case numbered `case_number` as the given
// earth pressures number their cases: 0 L.W.L. ordinary, 1 L.W.L. seismic,
// 2 H.W.L. ordinary, 3 H.W.L. seismic (the tide sweep computes 0 and 1 at
// each of its levels), 4 to 7 the wave-recession design tides 0 to 3 (the
// pass computes the first three). False for any other number.
bool computes_case_number(int case_number);

// The number of trial records a tide sweep with pitch `step` needs, from
// L.W.L. up to H.W.L.: the whole steps between them plus two, 0 when it
// visits no level (a pitch that is not positive never reaches H.W.L., an
// L.W.L. two pitches or more above H.W.L. leaves no level, a quotient that
// is not a finite number none either).
double tide_sweep_capacity(double step);
