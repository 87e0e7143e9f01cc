#pragma once

#include <cstdio>

struct BearingResult;

// The angles at which a reaction spreads down through the rubble mound and
// the sand layer below it: 30° + θ in front of the load, 30° − θ behind it.
// A uniform reaction spreads at 30° on both sides when the design asks for
// it, and the back angle is 30° whatever θ when the design asks for that.

struct SpreadAngles {
  double front, back;                  // θ1, θ2 (rad)
  double front_degrees, back_degrees;  // θ1°, θ2° as printed
};

// Whether the reaction of `r` spreads at 30° on both sides (a uniform
// reaction with the spread switch on); its pages leave out H, V and θ.
bool uniform_spreads_at_thirty(const BearingResult* r);

SpreadAngles spread_angles(const BearingResult* r);

// tan(30° + θ1) and tan(30° − θ2): the widening of the load per metre of
// depth in front of it and behind it.
double front_spread_tangent(const SpreadAngles& angles);
double back_spread_tangent(const SpreadAngles& angles);

// tan(30° + θ1) + tan(30° − θ2): the widening of the load per metre of depth.
double spread_factor(const SpreadAngles& angles);

// The head of a spread group on the bearing pages: the group ("GVR_JBS8.PFM"
// for a uniform reaction spread at 30°, else "GVR_JBS2.PFM" with its
// figure), the level of the loaded surface, the kind of ground below it and,
// with "GVR_JBS2.PFM", H and V of the variant and the two angles.
void write_spread_group_head(std::FILE* list, const BearingResult* r, int check_point, int variant,
                             double level, const char* ground_text);
