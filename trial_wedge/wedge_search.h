#pragma once

#include "trial_wedge/wedge_polygon.h"

// The wedge search of the trial-wedge program: failure lines through the
// heel of the wall at every whole degree ω from 25 up to a limit, the weight
// of the soil wedge above each (split at the water level), its earth
// pressure Pa, and the wedge of the largest Pa.

inline constexpr int TRIAL_ROW_CAPACITY = 180;
inline constexpr int ANGLE_TABLE_SIZE = 90;  // Pa by angle, 0 .. 89 degrees
inline constexpr int FIRST_TRIAL_ANGLE = 25;

// One trial, in increasing ω. A trial whose failure line meets no ground
// segment, or whose Pa has no finite value, keeps its ω with zeros. A run in
// which no failure line meets the ground is refused after the search
// (trial_wedge_program.h).
struct TrialRow {
  int omega;          // degrees
  double pa;          // kN/m
  double weight;      // W = W1·γ + q + W2·γ' (kN/m)
  double upper_area;  // W1, above the water (m2)
  double lower_area;  // W2, below the water (m2)
  double surcharge;   // q on the wedge (kN/m)
};

// The trial with the largest Pa (all zero when no trial has Pa > 0).
struct CriticalWedge {
  int omega_max;
  double pa_max;
  double weight;           // (W1·γ + W2·γ') + q
  WedgePoint top_point;    // failure line on the ground surface, not rounded
  int vertex_count;        // n of the wedge polygon
  double upper_area;       // W1
  double lower_area;       // W2
  double surcharge;        // q
  double friction_used;    // δ of the trial
  WedgePolygon upper_polygon;  // above the water; its count is upper_count
  WedgePolygon lower_polygon;  // below the water; its count is lower_count
};

extern TrialRow g_trials[TRIAL_ROW_CAPACITY];
extern int g_trial_count;
// Trials whose failure line met a ground segment, also those without a
// finite Pa. With none the search found no wedge at all.
extern int g_ground_trial_count;
// Pa of the trial at each angle; 0 where no trial was made.
extern double g_pa_by_angle[ANGLE_TABLE_SIZE];
// θ = atan(Kh) in degrees to 3 decimals when Kh > 0.0001, else 0.
extern double g_seismic_angle;
extern CriticalWedge g_critical_wedge;
// δ of the last trial: the input δ, or when it comes from the wedge, that of
// the last trial whose failure line met the ground (0 before any).
extern double g_last_trial_friction;

// Clears the trial rows, the count of trials on the ground, the Pa table and
// the critical wedge.
void reset_wedge_search();

// δ from the wedge, in degrees to 3 decimals: the slope from wedge vertex 0
// (top_x, top_y; surface point 1) to the point at the mean x of wedge
// vertex 1 (next_x) and the hit, at the height of the hit (not rounded).
// Straight up or down gives ±90; no slope at all keeps `previous`.
double compute_wedge_friction(double top_x, double top_y, double next_x,
                              const WedgePoint& hit, double previous);

// The last angle tried plus one: 90 when α >= 0, else 90 + α truncated
// toward zero (α = -10.7 gives 80). α of -65 and less leaves no angle from
// FIRST_TRIAL_ANGLE on; the input refuses it when it is read.
int trial_angle_limit(double wall_angle);

// Runs the search over the input read (`g_trial_wedge_input`,
// `g_surface_points`) and fills the records above.
void run_wedge_search();
