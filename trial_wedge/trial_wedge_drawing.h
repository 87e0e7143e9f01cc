#pragma once

// The drawing of the critical wedge, "kusabi1.pzk": the wall back face and
// the ground with their surcharge, the failure line of the largest Pa, the
// dimensions b, b/2, H and Hw, the angle β' of a wall friction taken from
// the wedge, the water level, and Pa of the five angles around the adopted
// one.

inline constexpr const char* TRIAL_WEDGE_DRAWING = "kusabi1.pzk";

// The mapping from metres to paper units: scale s = 2000 / D, where D is
// the height of the top point above the heel plus 5 m when the top point
// lies above y = 0 (and that gives a positive D), else H + 5;
// x_off = 500 + |s · min(x0, x1)|. Paper x = trunc(s·x + x_off), paper
// y = 2000 - trunc((y - y0)·s): the heel lies on the base line y 2000.
struct WedgePaper {
  double scale;
  double x_offset;
  double heel_y;  // y0
};

WedgePaper measure_wedge_paper();
// Paper x before truncation, and the paper coordinates.
double unrounded_paper_x(const WedgePaper& paper, double x);
int paper_x(const WedgePaper& paper, double x);
int paper_y(const WedgePaper& paper, double y);

// Writes "kusabi1.pzk" (line 1 "JS_DTS1.PZK", sheet "45 30"). A page that
// cannot be created ends the run with an "error" box and exit code 1.
void write_trial_wedge_drawing();
