#pragma once

// The layout of the conversion diagrams: character sizes 70 and five bands
// along paper y from 6100 (level scale, gap, section, labels or dimensions
// beside the section, and a last band), then the scale of the extent (room
// 2700). Band 2 takes the room the other four leave of 5700.
//
// Embankment diagram: bands 815, 100, -, 700 (section reaching the body's
// far side) or 350, 0; then centred with 815, 100, the section's width at
// the scale, 350, 0.
// Surcharge diagram: bands 815, 100, -, 1995, 0 (section reaching the
// body's far side), then centred with 815, 100, the section's width, 1995,
// 0; otherwise 815, 100, -, 0, 175 and not centred.

// Embankment-load conversion diagram. Returns 0.
int layout_embankment_diagram();
int center_embankment_diagram_bands();

// Surcharge conversion diagram. Returns 0.
int layout_surcharge_diagram();
int center_surcharge_diagram_bands();
