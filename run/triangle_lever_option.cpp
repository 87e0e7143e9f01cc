#include "run/triangle_lever_option.h"

// Defaults to 1, so the three-eighths lever arm applies when the file is absent.
int g_option_keson = 1;
