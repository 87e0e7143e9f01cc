#pragma once

// The drawing extent and scale of a section drawing (kit state of
// diagrams/drawing_kit.h).
//
// Extent kinds: what the extent adds to the wall body and the water levels,
// and the vertical room of the scale.
inline constexpr int EXTENT_FORCE_SUMMARY = 0;    // other-force points; room 3200, centred
inline constexpr int EXTENT_CONDITIONS = 1;       // surcharge zones, embankment; room 2800
inline constexpr int EXTENT_WEDGE = 2;            // failure-wedge end + 5 m; room 2700
inline constexpr int EXTENT_EMBANKMENT = 3;       // surcharge zones, embankment; room 2700

// Sets g_extent_* and g_body_extent. Starting from 9999.9 / -9999.9, a value
// widens the extent only when it lies strictly beyond it:
// 1. every outline vertex of every block in use, in slot order (caisson and
//    cellular outlines as the stored floats, unrounded);
// 2. kind 0: the point of application of every other force of all five case
//    slots;
// 3. the extent so far is the body extent;
// 4. the levels of H.W.L., L.W.L. and R.W.L.;
// 5. kinds 1 and 3: start and end x of every surcharge zone whose L.W.L.
//    ordinary intensity is 0.0001 or more in magnitude and whose end x lies
//    below 999 (end + 0.0001 < 999.0);
// 6. kind 2: the x maximum reaches 5 m beyond the end of the failure wedge of
//    the last layer of the last check point (skipped with fewer than two
//    earth-pressure points);
// 7. kinds 1 and 3: every point of the embankment shape, in any shape mode.
// Returns 0.
int compute_drawing_extent(int kind);

// True when the extent has a width and a height, so a scale can be chosen
// and the section mapped. Without a block in use the extent keeps its start
// values and nothing is mapped.
bool drawing_extent_is_drawable();

// The scale of the page: with W = g_band_width[2] and H = 3200 (kind 0),
// 2800 (kind 1) or 2700 (otherwise), the smaller of W / dx and H / dy (a tie
// takes H / dy). Kind 0 centres the section in band 2 by moving
// g_extent_x_min; every kind moves g_extent_y_min down so that a third of
// the spare vertical room lies below the section. An extent that is not
// drawable gets scale 0 and keeps its origins. Returns 0.
int compute_drawing_scale(int kind);
