#pragma once

#include "weight/caisson_members.h"

// How deep a caisson of weight W floats in still water and how stable it
// floats: the immersion depth d, the height Cb of the centre of buoyancy
// above its bottom, the second moment I of the waterplane area and the
// displaced volume V. Every value is rounded to 0.001.

struct FloatingDraft {
  double depth;            // d
  double buoyancy_centre;  // Cb
  double inertia;          // I = long side × short side³ / 12
  double volume;           // V
  bool width_is_long;      // B ≥ L: I = B·L³/12, else L·B³/12
  double long_side;
  double short_side;
  // With a footing, the three displaced parts (body, footings, footing
  // haunches) with their levels and products; zero without.
  double part_volume[3];
  double part_level[3];
  double part_product[3];
  double sum_products;
};

// Without footing: d = rnd(W / (B·L·γw)), Cb = rnd(d/2), V = rnd(B·L·d).
FloatingDraft compute_floating_draft(double weight, double width, double length,
                                     double water);

// With footing: the footings and their haunches (the rows of the member
// table, `footing.count` of each) displace part of the water: d =
// rnd((W − nf·L·γw·(bf·hf + ½·bh·hh)) / (B·L·γw)); the body B·L·d at
// rnd(d/2), the footings nf·bf·lf·hf at their level, the haunches
// nf·½·bh·lh·hh at theirs; V their sum, Cb = rnd(Σ products / V).
FloatingDraft compute_floating_draft_with_footing(double weight, double width, double length,
                                                  double water, const BoxMember& footing,
                                                  const BoxMember& haunch);

// A quotient whose divisor broken data can make 0 (a caisson without width
// or volume): the limit 0 instead of an infinity.
double quotient_or_zero(double numerator, double denominator);

// GM = rnd(I/V − (G − Cb)).
double metacentric_height(const FloatingDraft& draft, double gravity_centre);

// The least GM a floating caisson needs: rnd(0.05·d).
double required_metacentric_height(double depth);
