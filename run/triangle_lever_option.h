#pragma once

// The option file "KESON", read by the driver at start-up: the lever arm of
// the triangular parts of caissons and L-shaped blocks. 0 puts the corner
// haunches of a caisson at a third of the horizontal haunch above the bottom
// slab, any other value at three eighths (default 1, also when the file is
// absent).
extern int g_option_keson;
