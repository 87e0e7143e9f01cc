#pragma once

// The fixed sizes of the design model's tables.

inline constexpr int MAX_CHECK_POINTS = 15;        // check points of a section
inline constexpr int MAX_GROUND_SECTIONS = 5;      // design sections
inline constexpr int MAX_OTHER_FORCES = 10;        // other external forces per case slot
inline constexpr int OTHER_FORCE_SLOTS = 5;        // case slots of the other forces
inline constexpr int SURCHARGE_ZONES = 3;          // surcharge zones of the calculation
inline constexpr int STORED_SURCHARGE_ZONES = 4;   // zones kept from the file (the fourth unused)
inline constexpr int SURCHARGE_CASES = 5;          // case columns of a surcharge intensity
inline constexpr int MAX_EMBANKMENT_POINTS = 16;   // points of the embankment polygon
inline constexpr int MAX_EMBANKMENT_LAYERS = 5;    // soil layers of the embankment
inline constexpr int DIMENSION_POINT_GROUPS = 5;   // groups of dimension-line points
inline constexpr int MAX_DIMENSION_POINTS = 50;    // points per dimension-line group
inline constexpr int RECESSION_TIDE_SLOTS = 4;     // design tides of the wave-recession check
inline constexpr int COMPUTED_RECESSION_TIDES = 3; // of which the pass computes the first three
// Rows of a check point's weight and inertia tables: far more than any wall
// has blocks and members, and small enough that the line count a page
// states (the rows and its fixed lines) stays a whole number.
inline constexpr int MAX_WEIGHT_TABLE_ROWS = 99999;
