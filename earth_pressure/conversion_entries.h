#pragma once

#include <cstdio>

// The report entries of the surcharge and embankment conversion along the
// failure wedge: template pages and their field lines in the open page list
// of the earth-pressure section.

// Embankment conversion, per reported layer end. Returns 0.
int write_embankment_conversion_entries(std::FILE* page_list);

// Partial-surcharge conversion, per reported layer end. Returns 0.
int write_surcharge_conversion_entries(std::FILE* page_list);
