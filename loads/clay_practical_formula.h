#pragma once

#include <cstdio>

// The practical formulas of the bearing capacity of clay whose cohesion
// grows with depth, shared by clay ground and by the clay between the sand
// piles of SCP-improved ground. With k the growth of the cohesion per metre,
// B the load width and c0 the cohesion at the top of the clay:
// - port standard: formula 3, 1.018·k·B + 5.14·c0, valid while c0 is above
//   0 and k·B/c0 is at most 4.0; beyond that range the run stops;
// - the other standards: formula 0, 5.52·c0, for k below 0.00001; formula
//   1, 1.84·k·B + 5.52·c0, for H/B = (c0/k)/B of 0.4 or more; formula 2,
//   1.18·k·B + 6.94·c0, below it; a c0 of 0 or less takes them too and
//   gives a low capacity.

struct ClayFormula {
  int number;    // 0 to 3 as above
  double a, b;   // the factors of k·B and of c0 (a unused by formula 0)
  double ratio;  // k·B/c0 (formula 3) or H/B (formulas 1 and 2)
};

// The cohesion at level `level`: cr + k·(zc − level), to the nearest 0.001.
// k grows the cohesion with depth: a level above the reference level zc has
// less than cr, and may come out with none (0 or less); a sum just below 0
// that rounds to 0 gives 0, never -0.
double cohesion_at(double c_ref_value, double k, double c_ref_level, double level);

// The formula for the design standard in use. Under the port standard a c0
// of 0 or less, or a k·B/c0 above 4.0, stops the run: the box "実用式の範囲外
// のため処理を中止します" with the caption "粘性土許容支持力", status -1.
ClayFormula select_clay_formula(double k, double width, double c0);

// (1/F)·(a·k·B + b·c0), or (1/F)·5.52·c0 for formula 0, as the formulas
// form it: 1/F first, the products from left to right.
double clay_formula_capacity(const ClayFormula& formula, double safety_factor, double k,
                             double width, double c0);

// Field 00 of the formula pages: which formula and its range value.
void write_clay_formula_heading(std::FILE* list, const ClayFormula& formula);
