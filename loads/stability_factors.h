#pragma once

// Sliding and overturning of the wall above one check point, for both
// surcharge variants: the sliding safety factor μV/H; below design standard
// 3 the overturning factor MR/MD, from standard 3 on the distance d of the
// resultant, its eccentricity e and the allowable eccentricity.

// Writes the check point's `StabilityResult` from its totals and base
// width; members its design standard does not compute keep their values.
// Returns 0.
int compute_stability_factors(int check_point);
