#include "earth_pressure/residual_water_page.h"

// Stand-in until the residual water pressure is built: it writes nothing.

int write_residual_water_page(int /*check_point*/, std::FILE* /*page_list*/) { return 0; }
