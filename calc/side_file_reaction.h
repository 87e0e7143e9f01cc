#pragma once

#include "run/bearing_result.h"

// The base reaction the side files for the detailed-design programs take
// from the variant without the surcharge on the wall: the variant itself
// once it has been computed, else the values of a variant that was not
// computed (all 0). A reaction that came out negative, whose bearing check
// was cancelled, is not handed on.
const BearingResult& side_file_reaction(const BearingResult& variant);
