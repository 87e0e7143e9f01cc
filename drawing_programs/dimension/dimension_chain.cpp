#include "drawing_programs/dimension/dimension_chain.h"

#include <cstdio>
#include <cstring>

#include "drawing_programs/dimension/view_frames.h"

namespace {

// The paper room a label may take beyond a chain's ends.
constexpr int END_ROOM = 200;

// How a family of chains marks and labels its segments.
struct ChainStyle {
  const char* label_format;
  // Ticks reach trunc(factor·t) to either side of a horizontal and of a
  // vertical chain.
  double horizontal_tick;
  double vertical_tick;
  bool arrowheads;  // on every segment of ARROWHEAD_MINIMUM units or more
};

constexpr ChainStyle CAISSON_CHAIN{"%1.2f", 0.2, 0.2, false};
constexpr ChainStyle ARROW_CHAIN{"%1.3f", 0.3, 0.2, true};

constexpr int ARROWHEAD_MINIMUM = 100;
constexpr int ARROWHEAD_LENGTH = 35;
constexpr int ARROWHEAD_HALF_WIDTH = 10;

// A chain runs along the paper x axis (to the right) or the paper y axis
// (up the page). Positions along the chain grow by `direction` per paper
// unit of length; the chain line stands at `line` across it.
struct ChainAxis {
  bool vertical;
  int direction;  // +1 to the right, -1 up the page
  int line;       // paper y of a horizontal chain, paper x of a vertical one

  PaperPoint point(int along, int across) const {
    return vertical ? PaperPoint{across, along} : PaperPoint{along, across};
  }
};

// Room beside segment i: the segment's length plus that of the entry
// `offset` places away, when that entry may give room; else plus END_ROOM.
// Entries to the right give room up to the last one; to the left only from
// index 1 (entry 0 never lends its length).
int room_beside(const double* lengths, int count, int i, int offset, int seg) {
  const int neighbour = i + offset;
  const bool usable = offset > 0 ? neighbour <= count - 1 : neighbour >= 1;
  return usable ? seg + paper_length(lengths[neighbour]) : seg + END_ROOM;
}

// Where the label of segment i (paper positions p .. e along the chain, its
// length seg, the label w long) starts along the chain.
int label_position(const ChainAxis& axis, const double* lengths, int count, int i, int p, int e,
                   int seg, int w) {
  const int centred = (p + e) / 2 - axis.direction * (w / 2);
  const int runs_on = p;                          // over the next segment
  const int runs_back = e - axis.direction * w;  // ends at the segment's end
  const int half_text = g_text_size / 2;
  if (seg > w) return centred;
  const int r1 = room_beside(lengths, count, i, +1, seg);
  if (r1 > w + half_text) return runs_on;
  const int l1 = room_beside(lengths, count, i, -1, seg);
  if (l1 > w + half_text) return runs_back;
  if (r1 + l1 - seg > w) return centred;
  const int r2 = room_beside(lengths, count, i, +2, seg);
  const int l2 = room_beside(lengths, count, i, -2, seg);
  if (l2 > r2) return runs_back;
  if (l2 < r2) return runs_on;
  return centred;
}

void draw_axis_line(DrawingPage* page, const ChainAxis& axis, int along1, int across1, int along2,
                    int across2) {
  draw_view_line(page, axis.point(along1, across1), axis.point(along2, across2));
}

// Arrowheads at both ends of the segment from `a` to `e` along the chain.
void draw_arrowheads(DrawingPage* page, const ChainAxis& axis, int a, int e) {
  const int head = axis.direction * ARROWHEAD_LENGTH;
  for (int side : {-ARROWHEAD_HALF_WIDTH, +ARROWHEAD_HALF_WIDTH})
    draw_axis_line(page, axis, a, axis.line, a + head, axis.line + side);
  for (int side : {-ARROWHEAD_HALF_WIDTH, +ARROWHEAD_HALF_WIDTH})
    draw_axis_line(page, axis, e, axis.line, e - head, axis.line + side);
}

int write_chain(const ChainAxis& axis, const ChainStyle& style, int start, int count,
                const double* lengths, int step, DrawingPage* page) {
  const int tick = text_offset(axis.vertical ? style.vertical_tick : style.horizontal_tick);
  int p = start;
  int side = +1;
  double total = 0.0;
  for (int i = 0; i < count; ++i) {
    total += lengths[i];
    if (lengths[i] <= 0.0) continue;
    const int seg = paper_length(lengths[i]);
    const int e = start + axis.direction * paper_length(total);
    if (i < count - 1) draw_axis_line(page, axis, e, axis.line - tick, e, axis.line + tick);
    if (style.arrowheads && seg >= ARROWHEAD_MINIMUM)
      draw_arrowheads(page, axis, e - axis.direction * seg, e);

    char label[64];
    std::snprintf(label, sizeof label, style.label_format, lengths[i]);
    const int w = static_cast<int>(std::strlen(label)) * g_text_size / 2;
    const int along = label_position(axis, lengths, count, i, p, e, seg, w);
    const int across = side > 0 ? axis.line - text_offset(0.4) : axis.line + text_offset(1.4);
    const PaperPoint at = axis.point(along, across);
    draw_text(page, at.x, at.y, g_text_size, g_text_size, axis.vertical ? 90 : 0, PEN_ORDINARY,
              label, SHORT_PEN_TEXT_FORM);

    side *= step;
    p = e;
  }
  return 0;
}

ChainAxis horizontal_axis(int y) { return {false, +1, y}; }
ChainAxis vertical_axis(int x) { return {true, -1, x}; }

}  // namespace

void DimensionChain::add(double metres) {
  if (count < MAX_CHAIN_ENTRIES) length[count++] = metres;
}

double DimensionChain::total() const {
  double sum = 0.0;
  for (int i = 0; i < count; ++i) sum += length[i];
  return sum;
}

int write_horizontal_dimension_chain(int x, int y, int count, const double* lengths, int step,
                                     DrawingPage* page) {
  return write_chain(horizontal_axis(y), CAISSON_CHAIN, x, count, lengths, step, page);
}

int write_vertical_dimension_chain(int x, int y, int count, const double* lengths, int step,
                                   DrawingPage* page) {
  return write_chain(vertical_axis(x), CAISSON_CHAIN, y, count, lengths, step, page);
}

int write_horizontal_arrow_dimension_chain(int x, int y, int count, const double* lengths,
                                           int step, DrawingPage* page) {
  return write_chain(horizontal_axis(y), ARROW_CHAIN, x, count, lengths, step, page);
}

int write_vertical_arrow_dimension_chain(int x, int y, int count, const double* lengths, int step,
                                         DrawingPage* page) {
  return write_chain(vertical_axis(x), ARROW_CHAIN, y, count, lengths, step, page);
}

void write_chain_on_row(DrawingPage* page, const ChainRow& row, int start,
                        const DimensionChain& chain, int step, ChainWriter writer) {
  const ChainAxis axis = row.vertical ? vertical_axis(row.base) : horizontal_axis(row.base);
  const int end = start + axis.direction * paper_length(chain.total());
  draw_axis_line(page, axis, start, row.extension_from, start, row.extension_to);
  draw_axis_line(page, axis, end, row.extension_from, end, row.extension_to);
  draw_axis_line(page, axis, start, row.base, end, row.base);
  if (row.vertical)
    writer(row.base, start, chain.count, chain.length, step, page);
  else
    writer(start, row.base, chain.count, chain.length, step, page);
}

ChainRow bottom_row(const ViewFrame& v, const ChainRowStyle& style) {
  return {false, v.origin_y + text_offset(2.0), v.origin_y + text_offset(style.near),
          v.origin_y + text_offset(style.bottom_to)};
}

ChainRow second_bottom_row(const ViewFrame& v, const ChainRowStyle& style) {
  const int from = v.origin_y + text_offset(style.far);
  return {false, v.origin_y + text_offset(4.2), from, from + text_offset(style.span)};
}

ChainRow top_row(const ViewFrame& v, const ChainRowStyle& style) {
  const int from = view_top_edge(v) - text_offset(style.near);
  return {false, view_top_edge(v) - text_offset(2.0), from, from - text_offset(style.span)};
}

ChainRow second_top_row(const ViewFrame& v, const ChainRowStyle& style) {
  const int from = view_top_edge(v) - text_offset(style.far);
  return {false, view_top_edge(v) - text_offset(4.2), from, from - text_offset(style.span)};
}

ChainRow right_row(const ViewFrame& v, const ChainRowStyle& style) {
  const int from = view_right_edge(v) + text_offset(style.right_near);
  return {true, view_right_edge(v) + text_offset(2.4), from, from + text_offset(style.span)};
}

ChainRow second_right_row(const ViewFrame& v, const ChainRowStyle& style) {
  const int from = view_right_edge(v) + text_offset(style.right_far);
  return {true, view_right_edge(v) + text_offset(4.6), from, from + text_offset(style.span)};
}

ChainRow left_row(const ViewFrame& v, const ChainRowStyle& style) {
  const int from = v.origin_x - text_offset(2.3);
  return {true, v.origin_x - text_offset(2.0), from, from + text_offset(style.span)};
}

DimensionChain chain_of(std::initializer_list<double> entries) {
  DimensionChain chain;
  for (double entry : entries) chain.add(entry);
  return chain;
}
