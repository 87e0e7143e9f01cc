#include "model/block_division.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "model/plane_geometry.h"
#include "model/status_word.h"

// The division runs in millimetres. Repeatedly it takes an end of the
// polygon (a vertex, or a vertical run of vertices, that lies left or right
// of both its neighbours and where the outline turns the convex way), cuts
// it off with a vertical line at the x of the nearer neighbour, checks that
// no other vertex lies in the piece cut off, splits that piece (a trapezoid
// between two outline edges, possibly degenerate) into at most three
// triangles and rectangles, and goes on with the rest of the polygon until
// fewer than three vertices remain.

namespace {

constexpr double MILLIMETRES_PER_METRE = 1000.0;
// Two coordinates (mm) within this are equal.
constexpr double SAME_COORDINATE = 0.0001;
// A vertical run, or a piece side, shorter than this (mm) has no extent.
constexpr double NO_EXTENT = 0.001;
constexpr double PI = 3.141592653589793;

constexpr const char* DIVISION_ERROR_TEXT = " ERROR:ブロック分割 ";
constexpr const char* LIMIT_CAPTION = "error blk_dv";

// The outline being divided (mm) with its removal marks, and the working
// copy on which a cut is tried before it is taken.
struct DivisionState {
  double outline_x[MAX_SECTION_VERTICES];
  double outline_y[MAX_SECTION_VERTICES];
  bool removed[MAX_SECTION_VERTICES];
  double work_x[MAX_SECTION_VERTICES];
  double work_y[MAX_SECTION_VERTICES];
  int count;
  // Per piece: the x of the left side of its cut (metres).
  double sort_keys[MAX_DIVISION_PIECES];
};

// The four corners of a piece cut off (mm). For a clockwise outline P1-P2
// is its lower edge and P3-P4 its upper edge; P1 and P3 lie on its left
// side, P2 and P4 on its right side.
struct CutCorners {
  double x1, y1, x2, y2, x3, y3, x4, y4;
};

// Twice the signed area (positive for a counter-clockwise outline).
double twice_signed_area(const double x[], const double y[], int n) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    sum += (x[previous_vertex(i, n)] - x[next_vertex(i, n)]) * y[i];
  }
  return sum;
}

void refuse_outline() { fail_with_error_box(DIVISION_ERROR_TEXT); }

void reset_working_copy(DivisionState* state) {
  for (int i = 0; i < state->count; ++i) {
    state->work_x[i] = state->outline_x[i];
    state->work_y[i] = state->outline_y[i];
  }
}

// The working copy, with its moved vertices, becomes the outline.
void adopt_working_copy(DivisionState* state) {
  for (int i = 0; i < state->count; ++i) {
    state->outline_x[i] = state->work_x[i];
    state->outline_y[i] = state->work_y[i];
  }
}

void clear_removal_marks(DivisionState* state) {
  for (int i = 0; i < state->count; ++i) state->removed[i] = false;
}

// Drops the removed vertices, keeping the order.
void compact_outline(DivisionState* state) {
  int kept = 0;
  for (int i = 0; i < state->count; ++i) {
    if (state->removed[i]) continue;
    state->outline_x[kept] = state->outline_x[i];
    state->outline_y[kept] = state->outline_y[i];
    state->removed[kept] = false;
    ++kept;
  }
  state->count = kept;
  reset_working_copy(state);
}

// A vertex that adds nothing to the outline: on a vertical or a horizontal
// line with its neighbours, on the straight line through them, or on its
// predecessor. Returns its index, or -1 when every vertex counts.
int find_degenerate_vertex(const DivisionState& state) {
  const double* x = state.outline_x;
  const double* y = state.outline_y;
  int m = state.count;
  for (int i = 0; i < m; ++i) {
    int p = previous_vertex(i, m);
    int s = next_vertex(i, m);
    if (std::fabs(x[s] - x[p]) < SAME_COORDINATE &&
        std::fabs(x[i] - x[p]) < SAME_COORDINATE) {
      return i;
    }
    if (std::fabs(y[s] - y[p]) < SAME_COORDINATE &&
        std::fabs(y[i] - y[p]) < SAME_COORDINATE) {
      return i;
    }
    // Horizontal offset of vertex i from the line through p and s, measured
    // from whichever vertical offset is the larger than 0.001 mm.
    double offset;
    if (std::fabs(y[i] - y[p]) > NO_EXTENT) {
      offset = (x[i] - x[p]) * (y[s] - y[p]) / (y[i] - y[p]) - (x[s] - x[p]);
    } else if (std::fabs(y[s] - y[p]) > NO_EXTENT) {
      offset = (x[s] - x[p]) * (y[i] - y[p]) / (y[s] - y[p]) - (x[i] - x[p]);
    } else {
      // Within a thousandth of a millimetre of the level of p.
      return i;
    }
    if (std::fabs(offset) < SAME_COORDINATE) return i;
  }
  return -1;
}

// The angle difference brought into [-pi, pi].
double wrap_angle(double difference) {
  if (difference < -PI) return difference + 2.0 * PI;
  if (difference > PI) return difference - 2.0 * PI;
  return difference;
}

// Sum of the turns of the piece's outline P1, P3, P4, P2 seen from (x, y):
// about +-2 pi when the point lies within the piece, about 0 outside.
double winding_sum(const CutCorners& c, double x, double y) {
  double theta1 = std::atan2(c.y1 - y, c.x1 - x);
  double theta3 = std::atan2(c.y3 - y, c.x3 - x);
  double theta4 = std::atan2(c.y4 - y, c.x4 - x);
  double theta2 = std::atan2(c.y2 - y, c.x2 - x);
  return wrap_angle(theta3 - theta1) + wrap_angle(theta4 - theta3) +
         wrap_angle(theta2 - theta4) + wrap_angle(theta1 - theta2);
}

// Whether vertex j of the working copy lies in the piece in a way that
// forbids the cut. Vertices on the left or right side of the piece are
// harmless when the outline through them stays outside the piece.
bool vertex_conflicts_with_cut(const DivisionState& state, const CutCorners& c,
                               int j) {
  int m = state.count;
  double xj = state.work_x[j];
  double yj = state.work_y[j];
  if (std::fabs(winding_sum(c, xj, yj)) <= PI) return false;

  int successor_class =
      classify_in_interval(c.x1, c.x2, state.work_x[next_vertex(j, m)]);
  int predecessor_class =
      classify_in_interval(c.x1, c.x2, state.work_x[previous_vertex(j, m)]);
  if (std::fabs(xj - c.x1) < SAME_COORDINATE) {
    return !(successor_class <= 1 && predecessor_class <= 1);
  }
  if (std::fabs(xj - c.x2) < SAME_COORDINATE) {
    if (successor_class < 3) return true;
    return !(successor_class <= 3 && predecessor_class <= 3);
  }
  return true;
}

// Tries to cut off the end of the outline at vertex i of the working copy.
// On success the run is marked removed, the vertex of the farther edge is
// moved to the cut line in the working copy and the corners of the piece
// are returned; otherwise marks and working copy are as before.
bool try_cut_at(DivisionState* state, int i, CutCorners* corners) {
  int m = state->count;
  double* wx = state->work_x;
  double* wy = state->work_y;
  double xi = wx[i];
  double yi = wy[i];

  // The nearest vertices on either side that leave the vertical run of i.
  int p = previous_vertex(i, m);
  while (p != i && std::fabs(wx[p] - xi) <= NO_EXTENT) p = previous_vertex(p, m);
  int s = next_vertex(i, m);
  while (s != i && std::fabs(wx[s] - xi) <= NO_EXTENT) s = next_vertex(s, m);
  if (p == i || s == i) return false;  // the whole outline on one vertical

  double xp = wx[p], yp = wy[p];
  double xs = wx[s], ys = wy[s];
  double dA = xp - xi;
  double dB = xs - xi;
  double k = (yp - yi) / dA - (ys - yi) / dB;

  bool left_end = dA > 0.0 && dB > 0.0;
  bool right_end = dA < 0.0 && dB < 0.0;
  if (!left_end && !right_end) return false;
  if (!(std::fabs(k) < SAME_COORDINATE || k < 0.0)) return false;

  int a = next_vertex(p, m);
  int b = previous_vertex(s, m);
  for (int v = a;; v = next_vertex(v, m)) {
    state->removed[v] = true;
    if (v == b) break;
  }

  // The cut line stands at the x of the nearer neighbour; the edge to the
  // farther one is cut there and its run vertex moves to the crossing.
  // Both interpolations measure from the x of the run's first vertex a.
  double xa = wx[a], ya = wy[a];
  double xb = wx[b], yb = wy[b];
  bool p_is_farther = left_end ? xp > xs : xp < xs;
  bool s_is_farther = left_end ? xp < xs : xp > xs;
  if (p_is_farther) {
    double crossing_y = yp - (yp - ya) * (xp - xs) / (xp - xa);
    wx[a] = xs;
    wy[a] = crossing_y;
    state->removed[a] = false;
    xp = xs;
    yp = crossing_y;
  } else if (s_is_farther) {
    double crossing_y = ys - (ys - yb) * (xs - xp) / (xs - xa);
    wx[b] = xp;
    wy[b] = crossing_y;
    state->removed[b] = false;
    xs = xp;
    ys = crossing_y;
  }

  if (left_end) {
    *corners = CutCorners{xa, ya, xp, yp, xb, yb, xs, ys};
  } else {
    *corners = CutCorners{xs, ys, xb, yb, xp, yp, xa, ya};
  }

  for (int j = 0; j < m; ++j) {
    if (j == p || j == s || j == a || j == b) continue;
    if (wx[j] < corners->x1 || wx[j] > corners->x2) continue;
    if (vertex_conflicts_with_cut(*state, *corners, j)) {
      clear_removal_marks(state);
      reset_working_copy(state);
      return false;
    }
  }
  return true;
}

bool find_cut(DivisionState* state, CutCorners* corners) {
  for (int i = 0; i < state->count; ++i) {
    if (try_cut_at(state, i, corners)) return true;
  }
  return false;
}

double to_metres(double millimetres) { return millimetres / MILLIMETRES_PER_METRE; }

// Appends a piece given in millimetres.
void append_piece(BlockDivision* division, DivisionState* state, int shape,
                  double centroid_x, double centroid_y, double base,
                  double height, double sort_key) {
  check_division_count(division->piece_count + 1);
  int index = division->piece_count++;
  division->pieces[index] = DivisionPiece{to_metres(centroid_x), to_metres(centroid_y),
                                          to_metres(base), to_metres(height), shape};
  state->sort_keys[index] = sort_key;
}

// Appends a division line given in millimetres.
void append_line(BlockDivision* division, double x1, double y1, double x2,
                 double y2) {
  check_division_line_count(division->line_count + 1);
  division->lines[division->line_count++] =
      DivisionLine{to_metres(x1), to_metres(y1), to_metres(x2), to_metres(y2)};
}

// The pieces of a piece whose right side has collapsed to a point.
void append_right_collapsed(BlockDivision* division, DivisionState* state,
                            const CutCorners& c, double key) {
  if (std::fabs(c.y3 - c.y1) <= NO_EXTENT) return;
  double base = c.y3 - c.y1;
  double height = c.x4 - c.x3;
  bool right_triangle = std::fabs(c.y4 - c.y3) < SAME_COORDINATE ||
                        std::fabs(c.y4 - c.y1) < SAME_COORDINATE;
  if (right_triangle) std::swap(base, height);
  append_piece(division, state, PIECE_TRIANGLE, (c.x3 + c.x1 + c.x4) / 3.0,
               (c.y3 + c.y1 + c.y4) / 3.0, base, height, key);
}

// The pieces of a piece whose left side has collapsed to a point.
void append_left_collapsed(BlockDivision* division, DivisionState* state,
                           const CutCorners& c, double key) {
  if (std::fabs(c.y4 - c.y2) <= NO_EXTENT) return;
  double base = c.y4 - c.y2;
  double height = c.x4 - c.x3;
  bool right_triangle = std::fabs(c.y3 - c.y4) < SAME_COORDINATE ||
                        std::fabs(c.y3 - c.y2) < SAME_COORDINATE;
  if (right_triangle) std::swap(base, height);
  append_piece(division, state, PIECE_TRIANGLE, (c.x3 + c.x4 + c.x2) / 3.0,
               (c.y3 + c.y4 + c.y2) / 3.0, base, height, key);
  append_line(division, c.x4, c.y4, c.x2, c.y2);
}

// Two triangles split along a diagonal, when the edges do not share a band
// of levels: the lower-left corner above the upper-right one (P1-P4), or
// the lower-right corner above the upper-left one (P3-P2).
void append_diagonal_split(BlockDivision* division, DivisionState* state,
                           const CutCorners& c, double key) {
  double width = c.x4 - c.x3;
  if (c.y1 > c.y4) {
    append_piece(division, state, PIECE_TRIANGLE, (c.x3 + c.x1 + c.x4) / 3.0,
                 (c.y3 + c.y1 + c.y4) / 3.0, c.y3 - c.y1, width, key);
    append_piece(division, state, PIECE_TRIANGLE, (c.x1 + c.x4 + c.x2) / 3.0,
                 (c.y1 + c.y4 + c.y2) / 3.0, c.y4 - c.y2, width, key);
    append_line(division, c.x1, c.y1, c.x4, c.y4);
    append_line(division, c.x4, c.y4, c.x2, c.y2);
  } else {
    append_piece(division, state, PIECE_TRIANGLE, (c.x3 + c.x4 + c.x2) / 3.0,
                 (c.y3 + c.y4 + c.y2) / 3.0, c.y4 - c.y2, width, key);
    append_piece(division, state, PIECE_TRIANGLE, (c.x1 + c.x3 + c.x2) / 3.0,
                 (c.y1 + c.y3 + c.y2) / 3.0, c.y3 - c.y1, width, key);
    append_line(division, c.x3, c.y3, c.x2, c.y2);
    append_line(division, c.x4, c.y4, c.x2, c.y2);
  }
}

// The triangle above the band both edges share, the rectangle of the band
// and the triangle below it, each only when it has a height.
void append_banded_split(BlockDivision* division, DivisionState* state,
                         const CutCorners& c, double key) {
  double top = std::max(c.y3, c.y4);
  double upper_low = std::min(c.y3, c.y4);
  double lower_high = std::max(c.y1, c.y2);
  double bottom = std::min(c.y1, c.y2);

  if (std::fabs(c.y4 - c.y3) > NO_EXTENT) {
    double centroid_x;
    if (c.y4 >= c.y3) {
      centroid_x = (c.x3 + 2.0 * c.x4) / 3.0;
    } else {
      centroid_x = (2.0 * c.x3 + c.x4) / 3.0;
    }
    append_piece(division, state, PIECE_TRIANGLE, centroid_x,
                 (c.y4 + c.y3 + upper_low) / 3.0, c.x4 - c.x3, top - upper_low, key);
    if (c.y4 >= c.y3) append_line(division, c.x4, c.y4, c.x4, c.y3);
  }

  if (std::fabs(upper_low - lower_high) > NO_EXTENT) {
    append_piece(division, state, PIECE_RECTANGLE, (c.x4 + c.x3) / 2.0,
                 (upper_low + lower_high) / 2.0, c.x4 - c.x3,
                 upper_low - lower_high, key);
    append_line(division, c.x3, upper_low, c.x4, upper_low);
    append_line(division, c.x4, upper_low, c.x4, lower_high);
    append_line(division, c.x4, lower_high, c.x3, lower_high);
  }

  if (std::fabs(c.y2 - c.y1) > NO_EXTENT) {
    double centroid_x;
    if (c.y2 <= c.y1) {
      centroid_x = (2.0 * c.x2 + c.x1) / 3.0;
    } else {
      centroid_x = (2.0 * c.x1 + c.x2) / 3.0;
    }
    append_piece(division, state, PIECE_TRIANGLE, centroid_x,
                 (c.y2 + c.y1 + lower_high) / 3.0, c.x2 - c.x1,
                 lower_high - bottom, key);
    if (c.y2 <= c.y1) append_line(division, c.x2, c.y1, c.x2, c.y2);
  }
}

// Turns the piece cut off into triangles and rectangles. Division lines
// run along the right side of a piece, along the top and bottom of every
// rectangle and along the diagonal of a two-triangle split, never along a
// left side (that is the right side of the next cut or the outline).
void append_cut_pieces(BlockDivision* division, DivisionState* state,
                       const CutCorners& c) {
  double key = to_metres(c.x3);
  if (std::fabs(c.y4 - c.y2) < SAME_COORDINATE) {
    append_right_collapsed(division, state, c, key);
  } else if (std::fabs(c.y3 - c.y1) < SAME_COORDINATE) {
    append_left_collapsed(division, state, c, key);
  } else if (c.y1 > c.y4 || c.y2 > c.y3) {
    append_diagonal_split(division, state, c, key);
  } else {
    append_banded_split(division, state, c, key);
  }
}

// Exchange sort: ascending left x, and the pieces of one cut from top to
// bottom. Equal keys and equal centroid levels are exchanged too.
void sort_pieces(BlockDivision* division, DivisionState* state) {
  int count = division->piece_count;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      double key_i = state->sort_keys[i];
      double key_j = state->sort_keys[j];
      bool exchange = key_j < key_i ||
                      (key_j == key_i && division->pieces[i].centroid_y <=
                                             division->pieces[j].centroid_y);
      if (!exchange) continue;
      std::swap(division->pieces[i], division->pieces[j]);
      std::swap(state->sort_keys[i], state->sort_keys[j]);
    }
  }
}

}  // namespace

int classify_in_interval(double a, double b, double v) {
  if (std::fabs(v - a) < SAME_COORDINATE) return 1;
  if (std::fabs(v - b) < SAME_COORDINATE) return 3;
  if (v < a) return 0;
  if (v > b) return 4;
  return 2;
}

int check_division_count(int count) {
  if (count > MAX_DIVISION_PIECES) fail_with_message_box(LIMIT_CAPTION, "分割数オーバー");
  return 0;
}

int check_division_line_count(int count) {
  if (count > MAX_DIVISION_POINTS) fail_with_message_box(LIMIT_CAPTION, "分割線数オーバー");
  return 0;
}

int divide_block_section(const double x[], const double y[], int n,
                         BlockDivision* division) {
  if (n > MAX_SECTION_VERTICES) refuse_outline();
  if (n < 0) n = 0;
  // A counter-clockwise outline would give pieces of negative area.
  if (n >= 3 && twice_signed_area(x, y, n) > GEOMETRY_EPSILON) refuse_outline();

  std::memset(division, 0, sizeof *division);
  DivisionState state;
  state.count = n;
  for (int i = 0; i < n; ++i) {
    state.outline_x[i] = x[i] * MILLIMETRES_PER_METRE;
    state.outline_y[i] = y[i] * MILLIMETRES_PER_METRE;
    state.removed[i] = false;
  }

  for (;;) {
    compact_outline(&state);
    if (state.count < 3) break;

    int degenerate = find_degenerate_vertex(state);
    if (degenerate >= 0) {
      state.removed[degenerate] = true;
      continue;
    }

    CutCorners corners;
    if (!find_cut(&state, &corners)) refuse_outline();
    append_cut_pieces(division, &state, corners);

    // The rest of the outline is divided next.
    adopt_working_copy(&state);
  }

  sort_pieces(division, &state);
  return 0;
}
