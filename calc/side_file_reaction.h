#pragma once

#include "run/bearing_result.h"

// The base reaction that a bearing variant hands on to the side files for
// the detailed-design programs (which take the variant without the
// surcharge on the wall) and to the tide-sweep trial tables: the variant
// itself once it has been computed, else the values of a variant that was
// not computed (all 0). A variant the wall does not stand on (its reaction
// negative, or its vertical total 0 or less), whose bearing check was
// cancelled, is not handed on.
const BearingResult& side_file_reaction(const BearingResult& variant);
