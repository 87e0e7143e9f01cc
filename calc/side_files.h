#pragma once

// The side files for the detailed-design programs, named by the path stem
// of "DT_PATH": L-shaped block (".KL2", calc/l_block_side_file.h),
// deep-mixing wall (".SIN") and caisson (".KSN").

#include "calc/l_block_side_file.h"

// Writes the deep-mixing wall file: the four L.W.L./H.W.L. ordinary/seismic
// records, zeros for a case not computed. A missing "DT_PATH" or a file that
// cannot be created is an error, status -1. Returns 0.
int write_deep_mixing_file();

// Writes the caisson file; -1 without reading or writing any file when no
// caisson is in use. Errors as for the deep-mixing file.
int write_caisson_detail_file();
