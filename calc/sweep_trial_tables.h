#pragma once

// The trial tables of the tide sweep ("_TRH.CSV", "_TRV.CSV",
// "TR_RES.CSV").

// Writes the tables of the first `step_count` trial records. Returns 0.
int write_sweep_trial_tables(int step_count);
