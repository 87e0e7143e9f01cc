#include "loads/wall_top_outline.h"

#include <cmath>
#include <cstdio>

#include "model/block_outline.h"
#include "model/blocks_in_use.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "model/rounding.h"
#include "model/status_word.h"
#include "report/report_output.h"
#include "run/surcharge_zone_flags.h"

WallTopOutline g_wall_top_outline;

namespace {

constexpr double PI = 3.141592653589793;
constexpr double FULL_TURN = 2.0 * PI;
// The vertical through a zone start reaches from this level down to its
// negative.
constexpr double START_VERTICAL_TOP = 100.0;
// Starting values of the running extremes of the start and contact choices.
constexpr double LOWEST_LEVEL = -999.9;
constexpr double FARTHEST = 999.9;

// The outline of one related block (a block that stands on some check point
// in use), vertex by vertex in stored order; `first` is the index of its
// first vertex as the block outline access numbers them.
struct RelatedBlock {
  int slot;
  int first;
  std::vector<double> x;
  std::vector<double> y;
  int size() const { return static_cast<int>(x.size()); }
};

std::vector<RelatedBlock> load_related_blocks() {
  std::vector<RelatedBlock> blocks;
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (!is_block_in_use(slot)) continue;
    RelatedBlock block{slot, 0, {}, {}};
    int end = 0;
    get_block_vertex_range(slot, &block.first, &end);
    for (int k = block.first; k < end; ++k) {
      double x = 0.0, y = 0.0;
      get_block_vertex(slot, k, &x, &y);
      block.x.push_back(x);
      block.y.push_back(y);
    }
    if (block.size() > 0) blocks.push_back(block);
  }
  return blocks;
}

double round_length(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

// ---- Start point ------------------------------------------------------------

// A crossing of the vertical through a zone start with a block edge; the
// edge's second vertex is where the walk would head.
struct StartCrossing {
  double x, y;    // rounded to 0.001
  int block;      // index into the related blocks
  int vertex;     // the edge's second vertex, position within the block
  double vx, vy;  // that vertex
};

bool some_vertex_beyond(const std::vector<RelatedBlock>& blocks, double x) {
  for (const RelatedBlock& block : blocks)
    for (double vx : block.x)
      if (vx > x) return true;
  return false;
}

std::vector<StartCrossing> crossings_at(const std::vector<RelatedBlock>& blocks, double xs) {
  std::vector<StartCrossing> crossings;
  for (int b = 0; b < static_cast<int>(blocks.size()); ++b) {
    const RelatedBlock& block = blocks[b];
    for (int k = 0; k < block.size(); ++k) {
      const int next = next_vertex(k, block.size());
      double cx = 0.0, cy = 0.0;
      if (intersect_segments(xs, START_VERTICAL_TOP, xs, -START_VERTICAL_TOP, block.x[k],
                             block.y[k], block.x[next], block.y[next], &cx, &cy) != 0)
        continue;
      crossings.push_back({round_length(cx), round_length(cy), b, next, block.x[next],
                           block.y[next]});
    }
  }
  return crossings;
}

// The highest crossing; at a corner, the one whose edge leads to the right:
// its end vertex lies clearly right of the crossing (the corner itself lies
// on the vertical, though the rounded crossing may come a hair left of it).
int choose_start(const std::vector<StartCrossing>& crossings) {
  int chosen = 0;
  for (int i = 1; i < static_cast<int>(crossings.size()); ++i)
    if (crossings[i].y > crossings[chosen].y) chosen = i;
  const double top = crossings[chosen].y;
  double highest_vertex = LOWEST_LEVEL;
  for (const StartCrossing& c : crossings)
    if (c.y == top && c.vy > highest_vertex) highest_vertex = c.vy;
  double nearest_vertex_x = FARTHEST;
  for (int i = 0; i < static_cast<int>(crossings.size()); ++i) {
    const StartCrossing& c = crossings[i];
    if (c.y == top && c.vy >= highest_vertex && c.vx < nearest_vertex_x &&
        lies_clearly_before(c.x, c.vx)) {
      nearest_vertex_x = c.vx;
      chosen = i;
    }
  }
  return chosen;
}

int find_start(const std::vector<RelatedBlock>& blocks, StartCrossing* start) {
  // Zone 0 decides whether the wall reaches beyond the surcharge at all,
  // whether it acts or not.
  if (!some_vertex_beyond(blocks, g_surcharge_zones.start_x[0])) return -1;
  for (int zone = 0; zone < SURCHARGE_ZONES; ++zone) {
    if (g_surcharge_zone_active[zone] == 0) continue;
    const std::vector<StartCrossing> crossings =
        crossings_at(blocks, g_surcharge_zones.start_x[zone]);
    if (crossings.empty()) continue;
    *start = crossings[choose_start(crossings)];
    return 0;
  }
  return -1;
}

// ---- Walk -------------------------------------------------------------------

// Where the walk may leave the current edge for another block: a vertex of
// that block on the edge, or the end of the edge on one of its edges.
struct Contact {
  double x, y;
  int block;   // index into the related blocks
  int vertex;  // position of the vertex the walk continues to
};

struct Edge {
  double px, py, tx, ty;
};

bool is_contact(const Edge& e, const RelatedBlock& other, int k, Contact* contact, int block) {
  const int next = next_vertex(k, other.size());
  const double ax = other.x[k], ay = other.y[k];
  const double bx = other.x[next], by = other.y[next];
  if (points_coincide(ax, ay, e.px, e.py) || points_coincide(bx, by, e.px, e.py) ||
      points_coincide(bx, by, e.tx, e.ty))
    return false;
  if (points_coincide(ax, ay, e.tx, e.ty)) {
    *contact = {e.tx, e.ty, block, next};
    return true;
  }
  double cx = 0.0, cy = 0.0;
  const int r = intersect_segments(e.px, e.py, e.tx, e.ty, ax, ay, bx, by, &cx, &cy);
  const bool on_a = points_coincide(cx, cy, ax, ay);
  const bool on_t = points_coincide(cx, cy, e.tx, e.ty);
  if ((r == 0 && (on_a || on_t)) || (r == 1 && on_t) || (r == 2 && on_a)) {
    *contact = {cx, cy, block, next};
    return true;
  }
  return false;
}

std::vector<Contact> contacts_of_edge(const std::vector<RelatedBlock>& blocks, int current,
                                      const Edge& edge) {
  std::vector<Contact> contacts;
  for (int j = 0; j < static_cast<int>(blocks.size()); ++j) {
    if (j == current) continue;
    for (int k = 0; k < blocks[j].size(); ++k) {
      Contact contact{};
      if (is_contact(edge, blocks[j], k, &contact, j)) contacts.push_back(contact);
    }
  }
  return contacts;
}

// The turn from the way back to P to the way on to the contact's vertex.
double turning_angle(const Contact& c, const Edge& edge, const RelatedBlock& block) {
  const double back = std::atan2(edge.py - c.y, edge.px - c.x);
  const double on = std::atan2(block.y[c.vertex] - c.y, block.x[c.vertex] - c.x);
  double angle = FULL_TURN - (back - on);
  if (angle < 0.0) angle += FULL_TURN;
  if (angle > FULL_TURN) angle -= FULL_TURN;
  return angle;
}

// The nearest contact; among contacts equally near, the sharpest turn to the
// left (the last of equal turns), which keeps the walk on the upper boundary.
Contact choose_contact(const std::vector<Contact>& contacts, const Edge& edge,
                       const std::vector<RelatedBlock>& blocks) {
  double nearest = FARTHEST;
  for (const Contact& c : contacts) {
    const double distance = std::hypot(c.x - edge.px, c.y - edge.py);
    if (distance <= nearest) nearest = distance;
  }
  Contact chosen = contacts.front();
  double sharpest = 0.0;
  for (const Contact& c : contacts) {
    const double distance = std::hypot(c.x - edge.px, c.y - edge.py);
    if (std::fabs(distance - nearest) >= EQUALITY_TOLERANCE) continue;
    const double angle = turning_angle(c, edge, blocks[c.block]);
    if (angle >= sharpest) {
      sharpest = angle;
      chosen = c;
    }
  }
  return chosen;
}

void remove_last_point() {
  WallTopOutline& o = g_wall_top_outline;
  if (o.point_count == 0) return;
  o.q.pop_back();
  o.x.pop_back();
  o.y.pop_back();
  o.point_count = static_cast<int>(o.x.size());
}

// Appends Q and tells whether the walk ends there: at the back-face top E,
// on the vertical below E (the point becomes E), or where the outline would
// turn back to clearly smaller x (the point is dropped).
bool append_and_test_end(double qx, double qy, double ex, double ey) {
  append_outline_point(qx, qy);
  if (points_coincide(qx, qy, ex, ey)) return true;
  if (std::fabs(qx - ex) < EQUALITY_TOLERANCE && qy <= ey) {
    remove_last_point();
    append_outline_point(ex, ey);
    return true;
  }
  const WallTopOutline& o = g_wall_top_outline;
  if (o.point_count >= 2 && lies_clearly_before(qx, o.x[o.point_count - 2])) {
    remove_last_point();
    return true;
  }
  return false;
}

// Inside a level run only the two ends stay; judged on the outline as walked.
void reduce_level_runs() {
  WallTopOutline& o = g_wall_top_outline;
  if (o.point_count < 3) return;
  WallTopOutline reduced{0, {}, {}, {}};
  for (int i = 0; i < o.point_count; ++i) {
    const bool inside_run = i > 0 && i < o.point_count - 1 && same_level(o.y[i], o.y[i - 1]) &&
                            same_level(o.y[i], o.y[i + 1]);
    if (inside_run) continue;
    reduced.q.push_back(o.q[i]);
    reduced.x.push_back(o.x[i]);
    reduced.y.push_back(o.y[i]);
  }
  reduced.point_count = static_cast<int>(reduced.x.size());
  o = reduced;
}

int walk_step_limit(const std::vector<RelatedBlock>& blocks) {
  int vertices = 0;
  for (const RelatedBlock& block : blocks) vertices += block.size();
  return 4 * vertices + 8;
}

[[noreturn]] void refuse_walk(int check_point) {
  char name[CHECK_POINT_NAME_SIZE];
  format_check_point_name(name, sizeof name, check_point);
  char text[128];
  std::snprintf(text, sizeof text, "検討点 %s の壁体天端の形状が追跡できません。", name);
  fail_with_error_box(text);
}

// Follows the blocks from the start until an end test ends the walk.
void walk_from(const std::vector<RelatedBlock>& blocks, const StartCrossing& start,
               int check_point, double ex, double ey) {
  const int step_limit = walk_step_limit(blocks);
  int steps = 0;
  int b = start.block;
  int entry = start.vertex;
  double px = start.x, py = start.y;
  for (;;) {
    const RelatedBlock& block = blocks[b];
    const int n = block.size();
    bool changed_block = false;
    for (int s = 0; s <= n && !changed_block; ++s) {
      if (++steps > step_limit) refuse_walk(check_point);
      const int t = (entry + s) % n;
      Edge edge{px, py, block.x[t], block.y[t]};
      if (points_coincide(edge.tx, edge.ty, px, py)) {
        const int before_entry = previous_vertex(entry, n);
        edge.px = block.x[before_entry];
        edge.py = block.y[before_entry];
      }
      const std::vector<Contact> contacts = contacts_of_edge(blocks, b, edge);
      if (contacts.empty()) {
        if (append_and_test_end(edge.tx, edge.ty, ex, ey)) return;
        px = edge.tx;
        py = edge.ty;
        continue;
      }
      const Contact c = choose_contact(contacts, edge, blocks);
      if (append_and_test_end(c.x, c.y, ex, ey)) return;
      px = c.x;
      py = c.y;
      b = c.block;
      entry = c.vertex;
      changed_block = true;
    }
  }
}

void clear_outline() { g_wall_top_outline = WallTopOutline{0, {}, {}, {}}; }

}  // namespace

void append_outline_point(double x, double y) {
  WallTopOutline& o = g_wall_top_outline;
  o.q.push_back(0.0);
  o.x.push_back(x);
  o.y.push_back(y);
  o.point_count = static_cast<int>(o.x.size());
}

bool points_coincide(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) < EQUALITY_TOLERANCE && std::fabs(ay - by) < EQUALITY_TOLERANCE;
}

bool same_level(double a, double b) { return std::fabs(a - b) <= EQUALITY_TOLERANCE; }

bool lies_clearly_before(double a, double b) { return a < b - EQUALITY_TOLERANCE; }

int find_outline_start(int* block_slot, int* vertex_index, double* x, double* level) {
  const std::vector<RelatedBlock> blocks = load_related_blocks();
  StartCrossing start{};
  if (find_start(blocks, &start) != 0) return -1;
  *block_slot = blocks[start.block].slot;
  *vertex_index = blocks[start.block].first + start.vertex;
  *x = start.x;
  *level = start.y;
  return 0;
}

int trace_wall_top_outline(int check_point) {
  clear_outline();
  const std::vector<RelatedBlock> blocks = load_related_blocks();
  StartCrossing start{};
  if (find_start(blocks, &start) != 0) return -1;
  const CheckPoint& point = g_check_points[check_point];
  const double ex = point.pressure_point_x[0], ey = point.pressure_point_level[0];
  append_outline_point(start.x, start.y);
  if (!points_coincide(start.x, start.y, ex, ey)) walk_from(blocks, start, check_point, ex, ey);
  reduce_level_runs();
  return 0;
}
