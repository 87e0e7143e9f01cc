#pragma once

// Settings of a run that the calculation driver sets and the steps read.
// The working crest level `g_wall_crest_level` lies in run/ with the case
// state, since the earth-pressure steps read it too.

#include "run/case_globals.h"

// 1 when a block of that kind stands on at least one check point in use.
extern int g_l_block_used;
extern int g_caisson_used;

// H.W.L. and L.W.L. as read, kept while the tide sweep moves L.W.L.
extern double g_sweep_saved_hwl;
extern double g_sweep_saved_lwl;
