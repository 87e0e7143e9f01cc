#pragma once

#include "model/condition_line_reader.h"
#include "model/ground_sections.h"

// Refuses the values of a design section in use (index below
// g_ground_section_count) that no ground can have, of the members its ground
// type computes the bearing capacity with: such a value gives a term of the
// capacity or of the reaction it is compared with that no ground gives (a
// weight, depth or factor below 0 turns its term below 0; a mound of
// negative thickness narrows the spread and lightens the mound) and the
// check passes or fails on it. Each value is
// refused with an "error" box naming the condition file, the line, the
// section and the value, then status -1: as it stands in the line where the
// value is checked as its line is read, to ten significant digits where it
// is checked once the whole file is read (γc, γc').
//
// By ground type (1 sand, 2 sand over clay, 3 clay, 4 sand over SCP-improved
// ground, 5 SCP-improved ground):
// - γa above 0 and γa' 0 or more: the weight of the mound, every type;
// - γb above 0: the sand layer over the second layer (types 2, 4); γb' 0 or
//   more: also the width term of the sand formula (types 1, 2, 4);
// - γc above 0 and γc' 0 or more: the overburden (types 1 to 4; type 5 weighs
//   its overburden with γa, γa');
// - DS1, DS2 0 or more (types 1, 2, 4, 5), DN1, DN2 0 or more (types 2, 3, 4);
// - of a sandy layer (types 1, 2, 4) the factors Nγ, Nq 0 or more, and its
//   φ: the mean N value 0 or more where φ comes from N, else the given φ
//   from 0 up to below 90 degrees;
// - of a clay layer (types 2, 3) the cohesion c and its rate of increase k
//   0 or more;
// - of SCP-improved ground (types 4, 5) the replacement ratio α from 0 to 1,
//   the sand piles' φs from 0 up to below 90 degrees, γs above 0, Nγ and Nq
//   0 or more, and the cohesion and rate of increase of the clay between the
//   piles 0 or more.
// A section of any other ground type has no bearing check and nothing is
// refused.

// The lines of the block of a design section in the condition file, its
// ground-type line being line 1.
enum DesignSectionLine {
  SECTION_TYPE_LINE = 1,
  SECTION_GAMMA_A_LINE,  // γa, γa'
  SECTION_GAMMA_B_LINE,  // γb, γb'
  SECTION_DS_LINE,       // DS1, DS2
  SECTION_DN_LINE,       // DN1, DN2
  SECTION_SAND_LINE,     // β, Nγ, Nq, φ, N, φ formula
  SECTION_CLAY_LINE,     // k, c
  SECTION_SCP_LINE,      // α, φs, γs, Nγ, Nq, k and c of the clay between the piles
};

// Checks line `line` of design section `index`, the line `in` read last.
void check_design_section_line(const ConditionLineReader& in, const GroundSection& section,
                               int index, DesignSectionLine line);

// Checks γc, γc' of every design section in use whose ground type weighs its
// overburden with them, once the whole file is read: given in section 2
// (lines 162 to 166) when `given_in_section_2`, else taken from γb, γb'
// (γc := γb), which the refusal names by the line of γb.
void check_overburden_unit_weights(bool given_in_section_2);
