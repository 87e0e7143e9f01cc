#include "earth_pressure/apparent_kh_pages.h"

// Stand-in until these pages are built: it writes nothing.

int write_apparent_kh_pages(std::FILE* /*page_list*/) { return 0; }
