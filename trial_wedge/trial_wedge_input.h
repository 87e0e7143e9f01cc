#pragma once

// The input of the trial-wedge program: the file "kusabi.dat" that the front
// end writes, read into one record and the table of surface points.

// The wall and soil of the deep-mixing wall, in the order of the file.
struct TrialWedgeInput {
  double wall_height;          // H, height of the wall back face (m)
  double base_width;           // B, width of the wall (m)
  double wall_angle;           // α, inclination of the back face (degrees)
  double wall_friction;        // δ, wall friction angle (degrees)
  int friction_from_wedge;     // 1: α and δ are 0 and δ comes from each wedge
  double friction_angle;       // φ (degrees)
  double unit_weight;          // γ, wet (kN/m3)
  double unit_weight_sub;      // γ', submerged (kN/m3)
  double water_height;         // Hw, water level above the wall base (m)
  double seismic_coefficient;  // Kh
};

// One point of the section: point 0 is the heel of the wall back face P0,
// point 1 its top, the points after it the ground surface behind the wall,
// left to right (y upward, the wall top at y = 0). q is the surcharge on the
// segment that ends at the point (kN/m2).
struct SurfacePoint {
  double x;
  double y;
  double q;
};

inline constexpr int SURFACE_POINT_CAPACITY = 100;
// Points read from the file; the ones after the last used point are (0, 0).
inline constexpr int SURFACE_POINTS_READ = 20;

extern TrialWedgeInput g_trial_wedge_input;
extern SurfacePoint g_surface_points[SURFACE_POINT_CAPACITY];

// Clears the record and the table (their state at program start).
void reset_trial_wedge_input();

// Reads "kusabi.dat" (exact name first, then any case): lines 1 to 10 the
// record, lines 11 to 30 the surface points "x,y,q". With
// `friction_from_wedge` 1, α and δ are set to 0 right after line 5; any
// other whole number keeps them as given.
// A missing file ends the run with "KUSABI.DAT が見つかりません。". The file
// is refused, with an "error" box naming the line and the value, as the
// design files are: a missing line, a line that does not hold exactly its
// values (the count, a number of each, an integer on line 5), a non-blank
// line after line 30, a wall height H, wall width B, γ or γ' of 0 or less,
// a wall angle α that leaves no trial angle ω (-65 and less, checked after
// line 5, so that switch 1 keeps any α), a friction angle φ below 0 or of 90
// and above, and a seismic coefficient Kh below 0 (each named as written in
// its line; δ keeps any sign). Every end here has exit code 1 and leaves
// "mode.flg" untouched.
void read_trial_wedge_input();

// The number of points of the ground line: the points up to the first point
// after point 1 that is (0, 0) within 0.0001, or all 20 read. The segments
// of the surface run from point i to point i + 1 below this count; there is
// no segment back to the origin.
int surface_point_count();
