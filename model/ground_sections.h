#pragma once

// Ground types of a design section.
inline constexpr int GROUND_SAND = 1;             // 砂質土地盤
inline constexpr int GROUND_SAND_OVER_CLAY = 2;   // 砂質土地盤＋粘性土地盤
inline constexpr int GROUND_CLAY = 3;             // 粘性土地盤
inline constexpr int GROUND_SAND_OVER_SCP = 4;    // 砂質土＋ＳＣＰ改良地盤
inline constexpr int GROUND_SCP = 5;              // ＳＣＰ改良地盤

// The ground below the wall of one design section 検討断面, for the
// bearing-capacity check. Pairs [0], [1] are the values above and below
// the residual water level (γ, γ') or the two depths of a kind.
struct GroundSection {
  int ground_type;
  double gamma_a[2];     // foundation (rubble mound) γa, γa'
  double gamma_b[2];     // below the foundation γb, γb'
  double gamma_c[2];     // for the overburden γc, γc'
  double ds[2];          // embedment depths of the foundation DS1, DS2
  double dn[2];          // embedment depths below the foundation DN1, DN2
  // Sandy ground (types 1, 2, 4).
  double beta;           // shape factor of the foundation β
  double nr;             // bearing-capacity factor Nγ
  double nq;             // bearing-capacity factor Nq
  double phi;            // given internal friction angle φ (degrees)
  double n_value;        // mean N value
  int phi_formula;       // 1..5 φ from N by a formula, other values the given φ
  // Clay (types 2, 3).
  double k;              // rate of increase of cohesion (kN/m3)
  double c;              // cohesion at the reference level (kN/m2)
  double c_ref;          // reference level of the cohesion (m)
  // SCP-improved ground (types 4, 5).
  double replacement_ratio;  // α
  double pile_phi;           // sand piles φs (degrees)
  double pile_gamma;         // sand piles γs
  double pile_nr;            // sand piles Nγ
  double pile_nq;            // sand piles Nq
  double pile_clay_k;        // clay between the piles: rate of increase of cohesion
  double pile_clay_c;        // clay between the piles: cohesion
  double pile_clay_c_ref;    // clay between the piles: reference level
  // Work values of the bearing-capacity step; the reader sets them to 0.
  double front_berm_width;
  double front_slope_width;
  double back_berm_width;
  double back_slope_width;
  int work_flag;
};

// The layers of a ground type, which decide the members it uses.
inline bool has_sandy_layer(int ground_type) {
  return ground_type == GROUND_SAND || ground_type == GROUND_SAND_OVER_CLAY ||
         ground_type == GROUND_SAND_OVER_SCP;
}

inline bool has_clay_layer(int ground_type) {
  return ground_type == GROUND_SAND_OVER_CLAY || ground_type == GROUND_CLAY;
}

inline bool is_improved_ground(int ground_type) {
  return ground_type == GROUND_SAND_OVER_SCP || ground_type == GROUND_SCP;
}

// φ of a sandy layer is found from the mean N value by formula 1 to 5; any
// other value takes the given φ, and N is then not used.
inline bool phi_from_n_value(const GroundSection& section) {
  return section.phi_formula >= 1 && section.phi_formula <= 5;
}
