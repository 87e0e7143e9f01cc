/*
 * Draws every block in use onto a section drawing through a SectionMapping, choosing the strokes
 * by block kind. Catalogue blocks are drawn by their shape's edge list. Caissons and cellular
 * blocks get their closed outline plus cell lines and broken lines, L-shaped blocks their outline
 * plus member lines, and any other kind the outline only. OutlinePen carries the page and mapping
 * for all of these helpers. Each block then gets its letter, and the embankment polyline comes
 * last.
 */
#include "diagrams/wall_outline.h"

#include "diagrams/drawing_kit.h"
#include "model/block_outline.h"
#include "model/blocks_in_use.h"
#include "model/design_model.h"
#include "model/wall_blocks.h"

namespace {

constexpr int LETTER_COUNT = 26;
constexpr int INCLINED_FRONT_WALL = 3;  // shape code of an L-shaped block
constexpr int CAISSON_CELL_POINTS = 6;
constexpr int CELLULAR_CELL_POINTS = 4;

// Paper points of one drawing.
struct OutlinePen {
  DrawingPage* page;
  // Held by reference, so a pen must not outlive the mapping it was made with.
  const SectionMapping& mapping;

  // Model y becomes paper x and model x becomes paper y, so every stroke is drawn with its axes
  // swapped, in the frame pen.
  void line(double x1, double y1, double x2, double y2, int line_type) const {
    draw_line(page, mapped_paper_x(mapping, y1), mapped_paper_y(mapping, x1),
              mapped_paper_x(mapping, y2), mapped_paper_y(mapping, x2), line_type,
              PEN_FRAME);
  }
};

// The closed outline of a block: a record from each vertex to the next and
// one from the last back to the first.
void draw_closed_outline(const OutlinePen& pen, int slot) {
  int first, end;
  get_block_vertex_range(slot, &first, &end);
  for (int k = first; k < end; ++k) {
    double x1, y1, x2, y2;
    get_block_outline_point(slot, k, &x1, &y1);
    // Wrapping to first closes the outline; a range with first equal to end draws nothing.
    get_block_outline_point(slot, (k + 1 < end) ? k + 1 : first, &x2, &y2);
    pen.line(x1, y1, x2, y2, LINE_SOLID);
  }
}

// A line between two points of a caisson or cellular-block list; points
// beyond the list are not read.
void draw_box_points(const OutlinePen& pen, const BoxLayout& box, int a, int b, int line_type) {
  if (a < 0 || b < 0 || a >= MAX_BOX_OUTLINE_POINTS || b >= MAX_BOX_OUTLINE_POINTS) return;
  pen.line(box.outline_x[a], box.outline_y[a], box.outline_x[b], box.outline_y[b], line_type);
}

// Cell lines (solid), then the broken pairs up to the list's end.
void draw_box_inner_lines(const OutlinePen& pen, const WallBlock& block) {
  const BoxLayout& box = block.box;
  const int n = box.outline_count;
  const int m = box.cells_across;
  // Point list layout: the outline's n points, then per_cell points for each of the m cells from
  // index n, then pairs for broken lines up to line_end.
  const int per_cell = (block.kind == BLOCK_CAISSON) ? CAISSON_CELL_POINTS : CELLULAR_CELL_POINTS;
  for (int g = 0; g < m; ++g) {
    // Example: with n 8, three caisson cells start at 8, 14 and 20, and the broken pairs start at
    // 26.
    const int p = n + per_cell * g;
    if (block.kind == BLOCK_CAISSON) {
      // A caisson cell is one chain through its six points; a cellular cell is two separate lines,
      // p to p+1 and p+2 to p+3.
      for (int k = 0; k < CAISSON_CELL_POINTS - 1; ++k) {
        draw_box_points(pen, box, p + k, p + k + 1, LINE_SOLID);
      }
    } else {
      draw_box_points(pen, box, p, p + 1, LINE_SOLID);
      draw_box_points(pen, box, p + 2, p + 3, LINE_SOLID);
    }
  }
  // Points are taken in pairs, so an odd point left before line_end is not drawn.
  for (int j = n + per_cell * m; j + 1 < box.line_end; j += 2) {
    draw_box_points(pen, box, j, j + 1, LINE_BROKEN);
  }
}

void draw_l_block_members(const OutlinePen& pen, const WallBlock& block) {
  const LBlockLayout& l = block.l_block;
  auto member = [&](int a, int b) {
    if (a >= MAX_L_BLOCK_OUTLINE_POINTS || b >= MAX_L_BLOCK_OUTLINE_POINTS) return;
    pen.line(l.outline_x[a], l.outline_y[a], l.outline_x[b], l.outline_y[b], LINE_SOLID);
  };
  // Shape code 3 takes fixed point indices of the layout; other L-shaped blocks take the points
  // after the outline: a chain n to n+3 and a separate line n+4 to n+5.
  if (block.shape_code == INCLINED_FRONT_WALL) {
    member(3, 9);
    member(9, 10);
    member(10, 7);
    member(4, 10);
    member(6, 9);
    member(15, 16);
  } else {
    const int n = l.outline_count;
    member(n, n + 1);
    member(n + 1, n + 2);
    member(n + 2, n + 3);
    member(n + 4, n + 5);
  }
}

// A catalogue-shape block by the edges of its shape, mirrored within the
// shape's width when the block faces the other way.
void draw_catalogue_edges(const OutlinePen& pen, const WallBlock& block) {
  const int index = block.catalogue.shape_index;
  if (index < 0 || index >= MAX_CATALOGUE_SHAPES) return;
  const CatalogueShape& shape = g_catalogue_shapes[index];
  auto point_x = [&](int p) {
    // Mirroring example: with shape width 3.0, a point at 0.5 is drawn 2.5 from the block origin.
    return (block.catalogue.facing != 0) ? shape.width - shape.point_x[p] + block.origin_x
                                         : shape.point_x[p] + block.origin_x;
  };
  for (int k = 1; k <= shape.edge_count && k <= MAX_CATALOGUE_EDGES; ++k) {
    const int a = shape.edge_from[k], b = shape.edge_to[k];
    if (a < 0 || b < 0 || a > MAX_CATALOGUE_POINTS || b > MAX_CATALOGUE_POINTS) continue;
    pen.line(point_x(a), shape.point_y[a] + block.origin_y, point_x(b),
             shape.point_y[b] + block.origin_y, LINE_SOLID);
  }
}

void draw_block_letter(DrawingPage* page, const SectionMapping& mapping, int slot, int size) {
  const WallBlock& block = g_blocks[slot];
  // Report order 27 wraps to 1, giving 'B'.
  const char letter[2] = {static_cast<char>('A' + g_block_report_order[slot] % LETTER_COUNT),
                          '\0'};
  const int x = mapped_paper_x(mapping, block.label_y) + size / 2;
  const int y = mapped_paper_y(mapping, block.label_x) + (1 * size) / 4;
  draw_text(page, x, y, size, size, 90, PEN_ORDINARY, letter, SHORT_PEN_TEXT_FORM);
}

void draw_embankment_surface(const OutlinePen& pen) {
  const EmbankmentShape& shape = g_embankment_shape;
  for (int k = 0; k + 1 < shape.count && k + 1 < MAX_EMBANKMENT_POINTS; ++k) {
    pen.line(shape.x[k], shape.y[k], shape.x[k + 1], shape.y[k + 1], LINE_SOLID);
  }
}

}  // namespace

int write_wall_outline(DrawingPage* page, const SectionMapping& mapping,
                       const WallOutlineStyle& style) {
  const OutlinePen pen{page, mapping};
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (!is_block_in_use(slot)) continue;
    const WallBlock& block = g_blocks[slot];
    switch (block.kind) {
      case BLOCK_CATALOGUE:
        draw_catalogue_edges(pen, block);
        break;
      case BLOCK_CAISSON:
      case BLOCK_CELLULAR:
        draw_closed_outline(pen, slot);
        draw_box_inner_lines(pen, block);
        break;
      case BLOCK_L_SHAPED:
        draw_closed_outline(pen, slot);
        draw_l_block_members(pen, block);
        break;
      default:
        draw_closed_outline(pen, slot);
        break;
    }
    draw_block_letter(page, mapping, slot, style.letter_size);
  }
  // Drawn after all blocks, only when requested and the embankment shape mode is 1.
  if (style.with_surface && g_embankment_shape_mode == 1) draw_embankment_surface(pen);
  return 0;
}

int write_wall_outline(DrawingPage* page, int x0, int y0, int with_surface) {
  return write_wall_outline(page, kit_section_mapping(x0, y0), {g_char_size[1], with_surface == 1});
}
