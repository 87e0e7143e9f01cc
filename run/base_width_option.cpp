/*
 * Holds the PXEM option pair; both start at zero until the driver reads the file.
 */
#include "run/base_width_option.h"

int g_option_pxem;
double g_option_pxem_width;
