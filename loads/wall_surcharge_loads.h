#pragma once

// The surcharge standing on the wall in front of one check point: the
// segments of the case that begin clearly (more than EQUALITY_TOLERANCE) in
// front of its back-face x (its first earth-pressure point), cut at that x,
// as vertical forces and, in a seismic case, horizontal inertia forces, with
// their lever arms, moments and sums, kept in the check point's
// `WallSurcharge`.

// Fills the rows and sums of `check_point`. Returns 0.
int compute_wall_surcharge_loads(int check_point);
