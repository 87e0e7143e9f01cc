#include "loads/second_layer_reaction.h"

// Stand-ins until these steps are built: they write nothing.

int compute_second_layer_reaction_from_first(std::FILE*, int, int, BearingResult*, int) {
  return 0;
}

int compute_second_layer_reaction_from_base(std::FILE*, int, int, BearingResult*, int) {
  return 0;
}
