#pragma once

// The active earth pressure of sandy soil behind a wall back inclined at ψ
// from the vertical, under a ground surface inclined at β, ordinary (θ = 0)
// or seismic (θ = atan k): the active earth-pressure coefficient Ka
// 主働土圧係数 and the active failure angle ζ 主働崩壊角 (the angle of the
// failure plane with the horizontal).
//
// Both take, in this order, β, φ (internal friction), δ (wall friction), ψ
// and θ in radians, and an output place. Nothing is rounded here.
//
// Where the square root of a formula would be taken of a negative number,
// the user is asked in a "Waring" box whether to go on with 0.0; No ends the
// run with status -1.

// Ka = cos²(φ − ψ − θ) / (cos θ · cos²ψ · cos(δ + ψ + θ) · (1 + √r)²),
// r = sin(φ + δ)·sin(φ − β − θ) / (cos(ψ − β)·cos(δ + ψ + θ)); Yes to a
// negative r takes r = 0. Returns 0.
int compute_active_ka(double beta, double phi, double delta, double psi, double theta,
                      double* out);

// ζ = β + atan(1 / (−tan X + √r / cos X)), X = φ + δ + ψ − β,
// r = sin(φ + δ)·cos(ψ + δ + θ) / (cos(ψ − β)·sin(φ − β − θ)) (radians);
// Yes to a negative r gives ζ = 0. Returns 0.
int compute_sand_failure_angle(double beta, double phi, double delta, double psi,
                               double theta, double* out);
