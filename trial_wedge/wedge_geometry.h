#pragma once

// The geometry of a trial wedge: where the failure line or the water line
// crosses a segment, and the area of a wedge part from rounded terms.

// Where the line through P1, P2 (segment 1) meets the line through P3, P4
// (segment 2). Both outputs are set to 0 first. Returns -1 when the lines
// are parallel (the outputs stay 0); otherwise the crossing, computed as
// P1 + t (P2 - P1) with t along segment 1 when |u| >= |t|, else as
// P3 + u (P4 - P3), and the status 1 when it lies outside segment 1, plus 2
// when it lies outside segment 2 (0: within both, ends included).
int find_segment_intersection(double x1, double y1, double x2, double y2,
                              double x3, double y3, double x4, double y4,
                              double* x, double* y);

// The term of vertex i of the polygon x[], y[] of n vertices in its area
// sum: (x[i-1] - x[i+1]) · y[i] rounded to 6 decimals (neighbours cyclic).
double compute_shoelace_term(const double x[], const double y[], int n, int i);

// The area of the polygon: half the magnitude of the sum of its rounded
// terms; 0 for fewer than 3 vertices.
double compute_rounded_polygon_area(const double x[], const double y[], int n);
