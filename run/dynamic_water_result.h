#pragma once

// Dynamic water pressure of the seismic condition at one check point, with
// the part that acts above the wall crest when the water stands higher.
inline constexpr int DYNAMIC_WATER_NONE = 0;          // check point not below the water
inline constexpr int DYNAMIC_WATER_BELOW_CREST = 1;   // water level at or below the crest
inline constexpr int DYNAMIC_WATER_ABOVE_CREST = 2;   // water level above the crest

struct DynamicWaterResult {
  int state;               // DYNAMIC_WATER_NONE, _BELOW_CREST or _ABOVE_CREST
  double pressure;         // intensity at the check point (kN/m2)
  double force;            // resultant from the water level down (kN/m)
  double lever_arm;        // 0.4 × depth, up from the check point (m)
  double moment;           // force × lever_arm (kN·m/m)
  double depth;            // water level − check-point level (m)
  double above_pressure;   // intensity at the crest level (kN/m2)
  double above_force;      // resultant of the part above the crest (kN/m)
  double above_lever_arm;  // its lever arm about the check point (m)
  double above_moment;     // its moment (kN·m/m)
  double above_depth;      // water level − crest level (m)
  double water_depth;      // the water depth H of the formula (m)
  double crest_height;     // crest level − check-point level (m)
};
