#pragma once

#include "run/base_width_option.h"
#include "run/triangle_lever_option.h"

// The optional one-line option files of the working directory, read once at
// start-up. An absent file leaves its default.

// "KESON": `g_option_keson` (run/triangle_lever_option.h).
// "HENSHIN" and "WQ_TNRB": read and kept; no output depends on them
// (default 0).
extern int g_option_henshin;
extern int g_option_wq_tnrb;
// "PXEM": `g_option_pxem` and `g_option_pxem_width` (run/base_width_option.h).

// Reads "KESON", "HENSHIN", "WQ_TNRB" and "PXEM" in this order. The value of
// a file is the integer of its first line cut to 4 characters (0 when they
// are blank); the PXEM width is the decimal number of its whole second line.
// A file that is present but empty, or a PXEM file without a second line,
// counts as absent for the value it lacks. A value that is no number of its
// kind refuses the run as a value of the design files does: an "error" box
// naming the file, the line and the value, status -1. Returns 0.
int read_option_files();
