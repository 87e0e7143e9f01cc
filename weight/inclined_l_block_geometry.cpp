/*
 * Builds the section of an inclined L-shaped block in coordinates with the front foot at the
 * origin. θ comes from the face setback over the height of the leaning part. place_points sets the
 * corner and construction points, and fill_lengths derives the length tables wh, wb, wl and ws
 * from them. For buoyancy, cut_inclined_l_at_water crosses R.W.L. with five edges and then
 * overwrites the lengths that the water band shortens. Both the band test and the cut use the
 * points that inclined_l_geometry produces, so it must run first.
 */
#include "weight/inclined_l_block_geometry.h"

#include <cmath>

#include "model/plane_geometry.h"
#include "weight/l_block_table.h"

namespace {

// The level line crossed with an edge runs over the whole section.
constexpr double LEVEL_LINE_REACH = 100.0;

double distance(const InclinedLGeometry& g, int a, int b) {
  const double dx = g.x[b] - g.x[a], dy = g.y[b] - g.y[a];
  return std::sqrt(dx * dx + dy * dy);
}

void set_point(InclinedLGeometry& g, int p, double x, double y) {
  g.x[p] = x;
  g.y[p] = y;
}

void place_points(InclinedLGeometry& g, const double* d) {
  const double H = d[L_HEIGHT], ts = d[L_SLAB], hv = d[IL_VERTICAL_FACE];
  const double e = d[IL_FACE_SETBACK], tw = d[L_FRONT_WALL], kh = d[L_HAUNCH];
  const double Bs = d[L_SLAB_WIDTH];
  // Stepping a thickness t normal to the leaning face moves t·cosθ in x and −t·sinθ in y, which is
  // how the back-top and haunch-top points are placed.
  const double c = std::cos(g.theta), s = std::sin(g.theta), tn = std::tan(g.theta);
  set_point(g, P_FRONT_FOOT, 0.0, 0.0);
  set_point(g, P_FACE_BEND, 0.0, hv);
  set_point(g, P_FACE_TOP, e, H);
  set_point(g, P_BACK_TOP, e + tw * c, H - tw * s);
  set_point(g, P_HAUNCH_TOP, e + (tw + kh) * c, H - (tw + kh) * s);
  const double y4 = g.y[P_HAUNCH_TOP];
  set_point(g, P_BACK_END_TOP, Bs, y4);
  set_point(g, P_BACK_END_HAUNCH, Bs, ts + kh);
  set_point(g, P_BACK_END_SLAB, Bs, ts);
  set_point(g, P_BACK_END_BASE, Bs, 0.0);
  set_point(g, P_BACK_FACE_HAUNCH, parallel_to_face(g, P_BACK_TOP, ts + kh), ts + kh);
  set_point(g, P_HAUNCH_LINE_SLAB, parallel_to_face(g, P_HAUNCH_TOP, ts), ts);
  set_point(g, P_BACK_FACE_SLAB, parallel_to_face(g, P_BACK_TOP, ts), ts);
  set_point(g, P_HAUNCH_LINE_HAUNCH, parallel_to_face(g, P_HAUNCH_TOP, ts + kh), ts + kh);
  set_point(g, P_FACE_AT_BACK_TOP, e - s * (tn * tw), H - c * (tn * tw));
  set_point(g, P_BUTTRESS_TOP, g.x[P_BACK_TOP] - s * (tn * kh), g.y[P_BACK_TOP] - c * (tn * kh));
  set_point(g, P_CHAMFER_TOP, Bs - d[IL_CHAMFER_WIDTH], y4);
  set_point(g, P_CHAMFER_BOTTOM, Bs, y4 - d[IL_CHAMFER_HEIGHT]);
}

void fill_lengths(InclinedLGeometry& g, const LBlockLayout& body) {
  const double* d = body.dimensions;
  const double H = d[L_HEIGHT], ts = d[L_SLAB], hv = d[IL_VERTICAL_FACE];
  const double Bs = d[L_SLAB_WIDTH], kh = d[L_HAUNCH], e = d[IL_FACE_SETBACK];
  const double x10 = g.x[P_HAUNCH_LINE_SLAB], x11 = g.x[P_BACK_FACE_SLAB];
  const double x12 = g.x[P_HAUNCH_LINE_HAUNCH], x14 = g.x[P_BUTTRESS_TOP];
  const double y4 = g.y[P_HAUNCH_TOP];
  double* wh = g.wh;
  double* wb = g.wb;
  wh[0] = H;
  wh[1] = ts;
  wh[2] = hv;
  wh[3] = H - hv;
  wh[4] = distance(g, P_FACE_TOP, P_FACE_AT_BACK_TOP);
  wh[5] = distance(g, P_FACE_BEND, P_FACE_AT_BACK_TOP);
  wh[6] = distance(g, P_BACK_TOP, P_BUTTRESS_TOP);
  wh[7] = distance(g, P_BUTTRESS_TOP, P_BACK_FACE_SLAB);
  wh[8] = std::fabs(ts - y4);
  wh[9] = hv - ts;
  wh[10] = d[IL_CHAMFER_HEIGHT];
  wh[11] = y4 - d[IL_CHAMFER_HEIGHT] - ts;
  wb[0] = Bs;
  wb[1] = d[L_FRONT_WALL];
  wb[2] = e;
  wb[3] = std::fabs(x14 - x11);
  wb[4] = std::fabs(Bs - x11) - std::fabs(x14 - x11);
  wb[5] = std::fabs(Bs - x12);
  wb[6] = std::fabs(x10 - x12);
  wb[7] = std::fabs(x10 - x11);
  wb[8] = std::fabs(x11);
  // e/(H − hv) is tanθ, so this is the setback of the lean over the height hv − ts. For example, e
  // = 0.5, H − hv = 5 and hv − ts = 2 give 0.2.
  wb[9] = e * (hv - ts) / (H - hv);
  wb[10] = d[IL_CHAMFER_WIDTH];
  wb[11] = wb[4] - d[IL_CHAMFER_WIDTH];
  const double tb = d[L_BUTTRESS_THICKNESS];
  g.wl[0] = d[L_LENGTH];
  g.wl[1] = tb;
  // The slab-haunch length is the block length less one buttress and two haunches per cell across.
  // For example, L = 10, kh = 0.3, tb = 0.4 and n = 3 give 7.0.
  g.wl[2] = d[L_LENGTH] - (2.0 * kh + tb) * body.cells_across;
  g.wl[3] = d[11];
  g.ws[0] = kh;
  g.ws[1] = d[13];
  g.ws[2] = d[14];
  g.ws[3] = d[15];
}

void find_water_points(InclinedLGeometry& g, double rwl) {
  // The k-th edge writes point P_WATER_FACE + k, so the order here must match the P_WATER_*
  // indices, with the back face second and the back end fourth.
  static constexpr int EDGES[5][2] = {{P_FACE_BEND, P_FACE_TOP},
                                      {P_BACK_TOP, P_BACK_FACE_SLAB},
                                      {P_HAUNCH_TOP, P_HAUNCH_LINE_SLAB},
                                      {P_BACK_END_TOP, P_BACK_END_BASE},
                                      {P_CHAMFER_TOP, P_CHAMFER_BOTTOM}};
  for (int k = 0; k < 5; ++k)
    cross_level(g, EDGES[k][0], EDGES[k][1], rwl, &g.x[P_WATER_FACE + k],
                &g.y[P_WATER_FACE + k]);
}

// The buttress and its haunch cut at the water line: from the back face at
// R.W.L. (P18) to the back end (P20).
void cut_buttress(InclinedLGeometry& g) {
  const double ts = g.wh[1];
  const double x11 = g.x[P_BACK_FACE_SLAB], x18 = g.x[P_WATER_BACK_FACE];
  g.wh[7] = distance(g, P_BACK_FACE_SLAB, P_WATER_BACK_FACE);
  // The cut buttress is measured from the slab up to where R.W.L. meets the back end.
  g.wh[8] = std::fabs(g.y[P_WATER_BACK_END] - ts);
  g.wb[3] = std::fabs(x11 - x18);
  g.wb[4] = std::fabs(x18 - g.x[P_WATER_BACK_END]);
}

}  // namespace

double parallel_to_face(const InclinedLGeometry& g, int p, double y) {
  // For example, tanθ = 0.1, a point at (2, 5) and y = 3 give x = 1.8.
  return g.x[p] - std::tan(g.theta) * (g.y[p] - y);
}

int cross_level(const InclinedLGeometry& g, int a, int b, double y, double* x_out,
                double* y_out) {
  double x = 0.0, yy = 0.0;
  const int status = intersect_segments(g.x[a], g.y[a], g.x[b], g.y[b], -LEVEL_LINE_REACH, y,
                                        LEVEL_LINE_REACH, y, &x, &yy);
  // When the segments do not meet, the outputs are left unchanged, so callers keep their earlier
  // point.
  if (status != 0) return status;
  *x_out = x;
  *y_out = yy;
  return 0;
}

InclinedLGeometry inclined_l_geometry(const LBlockLayout& body) {
  InclinedLGeometry g{};
  const double* d = body.dimensions;
  // For example, a setback of 0.5 over a lean height of 5 gives θ = atan(0.1).
  g.theta = std::atan2(d[IL_FACE_SETBACK], d[L_HEIGHT] - d[IL_VERTICAL_FACE]);
  place_points(g, d);
  fill_lengths(g, body);
  return g;
}

InclinedLWaterBand inclined_l_water_band(const InclinedLGeometry& g, const LBlockLayout& body,
                                         double rwl) {
  // The bands are tested from the top down. An R.W.L. exactly at hv counts as the buttress band,
  // while one exactly at the slab top counts as the slab band.
  if (rwl > g.y[P_BACK_TOP]) return WATER_OVER_WALL;
  if (rwl > g.y[P_HAUNCH_TOP]) return WATER_AT_WALL_TIP;
  if (rwl >= body.dimensions[IL_VERTICAL_FACE]) return WATER_AT_BUTTRESS;
  if (rwl > body.dimensions[L_SLAB]) return WATER_AT_FACE;
  return WATER_IN_SLAB;
}

void cut_inclined_l_at_water(InclinedLGeometry& g, const LBlockLayout& body, double rwl) {
  find_water_points(g, rwl);
  switch (inclined_l_water_band(g, body, rwl)) {
    case WATER_OVER_WALL: break;
    case WATER_AT_WALL_TIP: g.wh[5] = distance(g, P_FACE_BEND, P_WATER_FACE); break;
    case WATER_AT_BUTTRESS:
      g.wh[5] = distance(g, P_FACE_BEND, P_WATER_FACE);
      cut_buttress(g);
      break;
    case WATER_AT_FACE:
      cut_buttress(g);
      // The lower front wall now runs only from the slab up to the water.
      g.wh[9] = rwl - g.wh[1];
      break;
    // The slab keeps only its submerged height, which member_rows reads as ts.
    case WATER_IN_SLAB: g.wh[1] = rwl; break;
  }
  const double y4 = g.y[P_HAUNCH_TOP], y16 = g.y[P_CHAMFER_BOTTOM];
  // An R.W.L. exactly at the chamfer bottom takes neither branch, so the chamfer keeps the lengths
  // it had before the cut.
  if (y16 < rwl && rwl < y4) {
    g.wb[10] = g.x[P_WATER_BACK_END] - g.x[P_WATER_CHAMFER];
    g.wh[10] = g.y[P_WATER_BACK_END] - y16;
  } else if (rwl < y16) {
    g.wb[10] = 0.0;
    g.wh[10] = 0.0;
    g.wh[11] = 0.0;
  }
}
