#include "earth_pressure/conversion_entries.h"

// Stand-ins until these entries are built: they write nothing.

int write_embankment_conversion_entries(std::FILE* /*page_list*/) { return 0; }

int write_surcharge_conversion_entries(std::FILE* /*page_list*/) { return 0; }
