#pragma once

// The tide-sweep graph "GVRTRSG.PDT".

// Draws the safety factors of the trial records. Returns 0.
int write_sweep_graph();
