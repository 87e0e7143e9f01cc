/*
 * Returns the variant when valid is nonzero, else a value-initialized static result.
 */
#include "calc/side_file_reaction.h"

const BearingResult& side_file_reaction(const BearingResult& variant) {
  static const BearingResult NOT_COMPUTED{};
  return variant.valid != 0 ? variant : NOT_COMPUTED;
}
