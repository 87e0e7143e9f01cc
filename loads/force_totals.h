#pragma once

// The force totals of one check point: V, H, MR and MD from the members the
// steps of the case left in its `CheckPointForces`, with the other external
// forces of the case's slot, without and with the surcharge on the wall.

// Turns the buoyancy sums of the check point negative in every case whose
// wall-weight step computed them: every ordinary case (the wave-recession
// cases included) and a seismic case whose ordinary case is not computed. A
// seismic case after its ordinary case keeps the sums that case negated.
void apply_buoyancy_sign(int check_point);

// Fills the check point's `CheckPointOtherForces` and the eight totals, then
// its stability factors. Returns 0.
int compute_other_forces_and_totals(int check_point);
