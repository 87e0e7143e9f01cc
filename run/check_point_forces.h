#pragma once

// The force totals of one check point, where the steps of a case meet. Forces
// in kN/m, moments in kN·m/m about the check point: horizontal forces about
// its level, vertical forces about its moment reference x. Each step sets its
// own members (first to zero, then to the sum of the rows it prints); the
// wall-load step forms the totals V, H, MR and MD from them.
struct CheckPointForces {
  double sum_ph;    // ΣPH, horizontal earth-pressure force
  double sum_pv;    // ΣPV, vertical earth-pressure force
  double sum_mph;   // moment of ΣPH
  double sum_mpv;   // moment of ΣPV
  double sum_pw;    // ΣPw, residual water pressure force
  double sum_mpw;   // its moment
  double sum_wv;    // ΣWv, weight of the wall above the check point
  double sum_mwv;   // its moment
  double sum_wh;    // ΣWh, seismic inertia force (0 in ordinary cases)
  double sum_mwh;   // its moment
  double sum_u;     // ΣU, buoyancy: positive when summed, negative once the totals are formed
  double sum_mu;    // its moment
  double wave_p;    // negative wave pressure force (wave recession)
  double wave_m;    // its moment
  double uplift_p;  // negative uplift (wave recession)
  double uplift_m;  // its moment
  double dynamic_p;  // dynamic water pressure force
  double dynamic_m;  // its moment
  double v_with;     // V with surcharge on the wall
  double h_with;     // H with surcharge on the wall
  double mr_with;    // resisting moment with surcharge
  double md_with;    // overturning moment with surcharge
  double v_without;  // V without surcharge on the wall
  double h_without;  // H without surcharge
  double mr_without;  // resisting moment without surcharge
  double md_without;  // overturning moment without surcharge
};
