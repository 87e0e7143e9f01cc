#pragma once

#include <memory>

#include "model/model_limits.h"
#include "run/case_globals.h"

// The records that keep what the writers at the end of a pass need of each
// computed case, after the work areas have moved on to the next case. Pairs
// [2] are the surcharge variants: [0] without and [1] with the surcharge on
// the wall. Check-point arrays run over the 15 slots, of which the first
// `g_check_point_count` are filled; section arrays over the five design
// sections.

inline constexpr int RECESSION_NAME_SIZE = 16;
inline constexpr int BEARING_QUANTITIES = 8;
inline constexpr int DEEP_MIXING_RECORDS = 4;

// One computed case, for the result summary drawing.
struct CaseResult {
  int case_number;  // -1: slot not computed
  double tide_level;  // L.W.L. (tide 0), H.W.L. (tide 1) or the design tide's level
  char recession_tide_name[RECESSION_NAME_SIZE];  // wave-recession cases only
  double rwl;  // the residual water level as read, whatever the case used
  double hwl;
  double lwl;
  int report_flags[MAX_CHECK_POINTS][2];            // stability page written, per variant
  double sliding_factor[MAX_CHECK_POINTS][2];
  double overturning_factor[MAX_CHECK_POINTS][2];
  // Force columns (kN/m).
  double sum_ph[MAX_CHECK_POINTS];
  double sum_pv[MAX_CHECK_POINTS];
  double sum_pw[MAX_CHECK_POINTS];
  double sum_wv[MAX_CHECK_POINTS];
  double sum_wh[MAX_CHECK_POINTS];
  double sum_u[MAX_CHECK_POINTS];
  double dynamic_p[MAX_CHECK_POINTS];
  double surcharge_v[MAX_CHECK_POINTS];  // ΣV of the surcharge on the wall
  double surcharge_h[MAX_CHECK_POINTS];  // ΣH of the surcharge on the wall
  double wave_p[MAX_CHECK_POINTS];       // wave-recession cases only
  double uplift_p[MAX_CHECK_POINTS];     // wave-recession cases only
  double other_v[MAX_CHECK_POINTS];      // Σ vertical other external forces
  double other_h[MAX_CHECK_POINTS];      // Σ horizontal other external forces
  // Moment columns (kN·m/m), in the order of the force columns.
  double sum_mph[MAX_CHECK_POINTS];
  double sum_mpv[MAX_CHECK_POINTS];
  double sum_mpw[MAX_CHECK_POINTS];
  double sum_mwv[MAX_CHECK_POINTS];
  double sum_mwh[MAX_CHECK_POINTS];
  double sum_mu[MAX_CHECK_POINTS];
  double dynamic_m[MAX_CHECK_POINTS];
  double surcharge_mv[MAX_CHECK_POINTS];
  double surcharge_mh[MAX_CHECK_POINTS];
  double wave_m[MAX_CHECK_POINTS];
  double uplift_m[MAX_CHECK_POINTS];
  double other_mv[MAX_CHECK_POINTS];
  double other_mh[MAX_CHECK_POINTS];
  double friction[MAX_CHECK_POINTS];  // μ of the check point
  double sum_h[MAX_CHECK_POINTS][2];
  double sum_v[MAX_CHECK_POINTS][2];
  double sum_mh[MAX_CHECK_POINTS][2];  // overturning moment MD
  double sum_mv[MAX_CHECK_POINTS][2];  // resisting moment MR
  double bearing_valid[2];             // 0.0 or 1.0
  double p1[2];
  double p2[2];
  double b[2];
  double e[2];
  double d[2];
  double theta[2];
  // b', P1', P2', b'', P1'', P2'', qa of the first and of the second layer.
  double layer_values[BEARING_QUANTITIES][2][MAX_GROUND_SECTIONS];
  double q_g[2][MAX_GROUND_SECTIONS];  // qG of the two-layer route
  double l1[2][MAX_GROUND_SECTIONS];   // L1 of the two-layer route
  double l2[2][MAX_GROUND_SECTIONS];   // L2 of the two-layer route
  int two_layer_route[2][MAX_GROUND_SECTIONS];
};

// One level of the tide sweep, for the trial tables and the sweep graph.
// Index s: 0 ordinary, 1 seismic condition.
struct SweepTrial {
  double level;  // the swept tide level
  double rwl;    // the residual water level of the level
  double hwl;    // H.W.L. as read
  double lwl;    // L.W.L. of the level (the level itself)
  double sliding_factor[2][MAX_CHECK_POINTS][2];      // [s][p][variant]
  double overturning_factor[2][MAX_CHECK_POINTS][2];  // [s][p][variant]
  double sum_ph[2][MAX_CHECK_POINTS];
  double sum_pv[2][MAX_CHECK_POINTS];
  double sum_pw[2][MAX_CHECK_POINTS];
  double sum_wv[2][MAX_CHECK_POINTS];
  double sum_wh[2][MAX_CHECK_POINTS];
  double sum_u[2][MAX_CHECK_POINTS];
  double dynamic_p[2][MAX_CHECK_POINTS];
  double sum_mph[2][MAX_CHECK_POINTS];
  double sum_mpv[2][MAX_CHECK_POINTS];
  double sum_mpw[2][MAX_CHECK_POINTS];
  double sum_mwv[2][MAX_CHECK_POINTS];
  double sum_mwh[2][MAX_CHECK_POINTS];
  double sum_mu[2][MAX_CHECK_POINTS];
  double dynamic_m[2][MAX_CHECK_POINTS];
  double sum_h[2][MAX_CHECK_POINTS][2];   // [s][p][variant]
  double sum_v[2][MAX_CHECK_POINTS][2];
  double sum_mh[2][MAX_CHECK_POINTS][2];
  double sum_mv[2][MAX_CHECK_POINTS][2];
  double p1[2][2];  // [s][variant]
  double p2[2][2];
  double b[2][2];
  double e[2][2];
  double d[2][2];
  double layer_values[BEARING_QUANTITIES][2][2][MAX_GROUND_SECTIONS];  // [quantity][s][variant][section]
};

// One line of the deep-mixing side file. Slots by case number 0 to 3.
struct DeepMixingRecord {
  double x;              // moment reference x of the last check point
  double level;          // level of the last check point
  double b;              // reaction width b (without surcharge on the wall)
  double theta;          // inclination θ
  double p1;             // toe reaction p1
  double gamma_a_sub;    // γa' of design section A
  double p1_layer;       // P1' of design section A (not written to the side file)
  double dynamic_force;  // dynamic water force at the last check point
  double dynamic_arm;    // its lever arm
};

// The base reaction of an L.W.L. case for the caisson side file.
struct CaissonBearingValues {
  double p1;
  double p2;
  double b;
  int reaction_case;
};

// The caisson floating check, for the caisson side file.
struct FloatingResult {
  double immersion_depth;      // d of the floating caisson
  double ballast_height;       // ballast placed to make it stable (0 when stable)
  double ballast_unit_weight;  // unit weight of the ballast material
};

extern CaseResult g_case_results[CASE_RESULT_SLOTS];
extern DeepMixingRecord g_deep_mixing_records[DEEP_MIXING_RECORDS];
// [0] L.W.L. ordinary, [1] L.W.L. seismic.
extern CaissonBearingValues g_caisson_detail_bearing[2];
extern FloatingResult g_floating_result;

// The trial records of the tide sweep (allocated by the driver when the sweep
// runs) and the number of levels computed.
extern std::unique_ptr<SweepTrial[]> g_sweep_trials;
extern int g_sweep_trial_count;
