#pragma once

#include <cstdio>

// The conversion diagrams of the earth-pressure section: the surcharge and
// the embankment-load conversion along the failure wedge, one drawing page
// per check point and layer, listed in the open page list of the section.

// The partial-surcharge conversion (pages "M_JSK%1d%c%1d.PZK"). Returns 0.
int write_surcharge_diagram(std::FILE* page_list);

// The embankment-load conversion (pages "M_MRD%1d%c%1d.PZK"). Returns 0.
int write_embankment_diagram(std::FILE* page_list);
