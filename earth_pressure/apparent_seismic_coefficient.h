#pragma once

// The seismic coefficient of a layer end in a seismic case: the design
// coefficient k above the residual water level R.W.L., below it the
// apparent coefficient k' 見かけの震度 chosen by `g_kh_method`: 1 the given
// value, 3 the strata formula (荒井･横井の提案式), any other value the point
// formula (二建の提案式). Nothing is rounded here; the caller rounds to 0.01.
//
// `check_point` and `layer` name the layer, `end` is LAYER_TOP or
// LAYER_BOTTOM, `surcharge` the surcharge w on the ground (kN/m2). `final`
// is 1 in the final pass of the seismic computation, 0 while it iterates.

// k when the layer's bottom lies at or above R.W.L., else k' by the method.
// Returns 0.
int select_layer_kh(int check_point, int layer, int end, double surcharge, double* out,
                    int final);

// k' by the formula of the method: the strata formula when `g_kh_method`
// is 3, else the point formula; `final` as for the strata formula. Returns 0.
int compute_apparent_kh_by_formula(int check_point, int layer, int end, double surcharge,
                                   double* out, int final);

// Strata formula over the soil strata of the case:
// k' = k · (2(ΣT2 + w) + T2[s]) / (2(ΣT3 + w) + T3[s]), s the first stratum
// whose bottom lies below the layer's top (the last stratum when none
// does), the sums over the strata above it. The end does not matter. With
// `final` 1 the stratum is recorded in the work record. A denominator
// within 0.0001 of zero gives k. Returns 0.
int compute_apparent_kh_by_strata(int check_point, int layer, int end, double surcharge,
                                  double* out, int final);

// Point formula over the check point's own layers:
// k' = k · (S + w + γw·D) / (S + w), S the overburden Σγh above the end, D
// the depth of the end below the water surface (R.W.L., but not above the
// first earth-pressure point). At a bottom end γw·D is recorded in the work
// record. Where S + w is within 0.0001 of zero, k' is k (D is 0 there).
// Returns 0.
int compute_apparent_kh_at_point(int check_point, int layer, int end, double surcharge,
                                 double* out);
