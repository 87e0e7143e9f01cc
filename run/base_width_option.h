#pragma once

// The option file "PXEM", read by the driver at start-up and used by the
// base width of every check point.

// Line 1: when not 0, every check point takes `g_option_pxem_width` (line 2,
// m) as its base width (default 0, width 0.0).
extern int g_option_pxem;
extern double g_option_pxem_width;
