/*
 * Divides each block in use into numbered pieces, drawing the division on the page and writing its
 * points to a table. divide_blocks_and_write_points creates "GVR_DVL%1d.CSV" for the part and
 * writes its two head lines. It then walks the block slots in use: a rectangle block is numbered
 * at the middles of its parts, and a polygon block's outline is divided, its pieces numbered at
 * their centroids, its division lines drawn broken, and its outline vertices and new line ends
 * listed. The R.W.L. chain line is drawn last. Levels map to paper x, and horizontal positions map
 * to paper y.
 */
#include "drawing_programs/block_division/block_division_pieces.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "model/block_division.h"
#include "model/blocks_in_use.h"
#include "model/design_model.h"
#include "model/outline_cut.h"
#include "model/output_file.h"
#include "model/plane_geometry.h"
#include "model/wall_blocks.h"

namespace {

constexpr const char* TABLE_NAME_FORMAT = "GVR_DVL%1d.CSV";
constexpr const char* TABLE_TITLES[] = {"ブロック分割構成点", "ブロック分割構成点(浮力部分)"};
constexpr const char* TABLE_COLUMNS = "ブロックNo,No,X,Y";

// The pieces (centroids) and division lines of one block, over one or two
// divided polygons; the lists grow as the outline needs.
struct BlockPieces {
  // One centroid per piece, in division order; a piece's number is its position plus one.
  std::vector<SectionPoint> centroids;
  std::vector<SectionLine> lines;
};

// Divides one polygon (no point, nothing) and appends its pieces and lines.
void divide_and_append(const OutlinePart& polygon, BlockPieces* pieces) {
  if (polygon.point_count() == 0) return;
  // A fresh division record for each polygon, so no counts carry over from the previous one.
  auto division = std::make_unique<BlockDivision>();
  divide_block_section(polygon.x.data(), polygon.y.data(), polygon.point_count(), division.get());
  for (int i = 0; i < division->piece_count; ++i) {
    pieces->centroids.push_back({division->pieces[i].centroid_x, division->pieces[i].centroid_y});
  }
  for (int i = 0; i < division->line_count; ++i) {
    const DivisionLine& line = division->lines[i];
    pieces->lines.push_back({{line.x1, line.y1}, {line.x2, line.y2}});
  }
}

OutlinePart absolute_outline(const WallBlock& block) {
  OutlinePart outline;
  for (int j = 0; j < block.polygon.vertex_count; ++j) {
    // Block vertices are stored relative to the block origin; adding it gives section coordinates.
    outline.x.push_back(block.polygon.vertex_x[j] + block.origin_x);
    outline.y.push_back(block.polygon.vertex_y[j] + block.origin_y);
  }
  return outline;
}

// The pieces of a polygon block on `part`: on the block-division page the
// whole outline when γ equals γsat (exactly), else the part above R.W.L.
// and then the part below; on the buoyancy page the part below only.
BlockPieces divide_polygon_block(const WallBlock& block, const OutlinePart& outline, int part) {
  BlockPieces pieces;
  // This test is exact, while number_split_block_parts allows 0.0001.
  const bool saturated_alike = block.unit_weight[0] == block.unit_weight[2];
  if (part == BLOCK_DIVISION_PART && saturated_alike) {
    divide_and_append(outline, &pieces);
    return pieces;
  }
  OutlinePart above, below;
  // A polygon lying wholly on one side of R.W.L. leaves the other part empty, and that part
  // divides to nothing.
  cut_outline_at_level(outline.x.data(), outline.y.data(), outline.point_count(), g_rwl, &above,
                       &below);
  // The pieces above come first, so the pieces below continue their numbering.
  if (part == BLOCK_DIVISION_PART) divide_and_append(above, &pieces);
  divide_and_append(below, &pieces);
  return pieces;
}

bool on_level(const SectionPoint& p, double level) {
  return std::fabs(p.y - level) < EQUALITY_TOLERANCE;
}

bool within_tolerance(const SectionPoint& a, const SectionPoint& b) {
  return std::fabs(a.x - b.x) < EQUALITY_TOLERANCE && std::fabs(a.y - b.y) < EQUALITY_TOLERANCE;
}

void write_polygon_block(DrawingPage* page, const BlockDivisionSheet& sheet, std::FILE* table,
                         int slot, int part) {
  const WallBlock& block = g_blocks[slot];
  const OutlinePart outline = absolute_outline(block);
  const BlockPieces pieces = divide_polygon_block(block, outline, part);
  for (std::size_t i = 0; i < pieces.centroids.size(); ++i) {
    // Numbers start at 1 for each block.
    write_part_number(page, sheet, pieces.centroids[i], static_cast<int>(i) + 1);
  }
  for (const SectionLine& line : pieces.lines) {
    // A line along R.W.L. bounds the buoyancy part; it is not drawn there.
    if (part == BUOYANCY_PART && on_level(line.start, g_rwl) && on_level(line.end, g_rwl)) {
      continue;
    }
    write_world_line(page, sheet, line, LINE_BROKEN);
  }
  std::vector<SectionPoint> vertices;
  // The outline vertices lead the list, in outline order.
  for (int j = 0; j < outline.point_count(); ++j) vertices.push_back({outline.x[j], outline.y[j]});
  const std::vector<SectionPoint> points = merge_division_points(vertices, pieces.lines);
  // The letter follows the block's report order, not its slot: order 0 gives 'A'.
  const char letter = static_cast<char>('A' + g_block_report_order[slot]);
  for (std::size_t k = 0; k < points.size(); ++k) {
    // One row per point: letter, number from 1 within the block, then x and y to four decimals.
    std::fprintf(table, "%c,%d,%1.4f,%1.4f\n", letter, static_cast<int>(k) + 1, points[k].x,
                 points[k].y);
  }
}

}  // namespace

int divide_blocks_and_write_points(DrawingPage* page, const BlockDivisionSheet& sheet, int part) {
  char table_name[32];
  // Part 0 gives "GVR_DVL0.CSV", part 1 "GVR_DVL1.CSV".
  std::snprintf(table_name, sizeof table_name, TABLE_NAME_FORMAT, part);
  std::FILE* table = create_output_file(table_name, "wt");
  std::fprintf(table, "%s\n%s\n", TABLE_TITLES[part], TABLE_COLUMNS);
  // A sheet with nothing to draw keeps only the table's two head lines.
  if (!sheet_has_drawing(sheet)) {
    std::fclose(table);
    return 0;
  }
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (!is_block_in_use(slot)) continue;
    if (g_blocks[slot].kind == BLOCK_RECTANGLE) {
      // Rectangle blocks get numbers only and add no rows to the table; blocks of any other kind
      // are skipped.
      number_split_block_parts(page, sheet, slot, part);
    } else if (g_blocks[slot].kind == BLOCK_POLYGON) {
      write_polygon_block(page, sheet, table, slot, part);
    }
  }
  std::fclose(table);
  // Drawn across the page extents after every block, on both pages.
  write_world_line(page, sheet, {{sheet.extent_x_min, g_rwl}, {sheet.extent_x_max, g_rwl}},
                   LINE_CHAIN);
  return 0;
}

int number_split_block_parts(DrawingPage* page, const BlockDivisionSheet& sheet, int slot,
                             int part) {
  const WallBlock& block = g_blocks[slot];
  const double middle_x = block.origin_x + block.rectangle.width / 2;
  const double bottom = block.origin_y;
  const double top = block.origin_y + block.rectangle.height;
  // Example: bottom 0, top 10, R.W.L. 4: the parts are numbered at 7 (above) and at 2 (below).
  // R.W.L. at the top still splits the block, putting the upper number at the top itself.
  const bool split = g_rwl > bottom && g_rwl <= top;
  const bool saturated_alike =
      std::fabs(block.unit_weight[0] - block.unit_weight[2]) < EQUALITY_TOLERANCE;
  // A block that is not split, or one with equal weights on the division page, gets a single
  // number at its centre.
  if (!split || (part == BLOCK_DIVISION_PART && saturated_alike)) {
    write_part_number(page, sheet, {middle_x, block.origin_y + block.rectangle.height / 2}, 1);
    return 0;
  }
  const SectionPoint lower{middle_x, block.origin_y + (g_rwl - bottom) / 2};
  if (part == BLOCK_DIVISION_PART) {
    write_part_number(page, sheet, {middle_x, g_rwl + (top - g_rwl) / 2}, 1);
    write_part_number(page, sheet, lower, 2);
  } else {
    // On the buoyancy page only the part below R.W.L. is numbered, as 1.
    write_part_number(page, sheet, lower, 1);
  }
  return 0;
}

int write_world_line(DrawingPage* page, const BlockDivisionSheet& sheet, SectionLine line,
                     int line_type) {
  // Each end maps its level (y) to paper x and its position (x) to paper y.
  draw_line(page, paper_x_of_level(sheet, line.start.y), paper_y_of_position(sheet, line.start.x),
            paper_x_of_level(sheet, line.end.y), paper_y_of_position(sheet, line.end.x), line_type,
            PEN_FINE);
  return 0;
}

int write_part_number(DrawingPage* page, const BlockDivisionSheet& sheet, SectionPoint point,
                      int number) {
  char text[16];
  const int length = std::snprintf(text, sizeof text, "%d", number);
  const int size = sheet.number_size;
  // The text is shifted half a size across and a quarter of length x size along; for "12" at size
  // 50, both shifts are 25 units.
  draw_text(page, paper_x_of_level(sheet, point.y) + size / 2,
            paper_y_of_position(sheet, point.x) + (length * size) / 4, size, size, 90,
            PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);
  return 0;
}

std::vector<SectionPoint> merge_division_points(const std::vector<SectionPoint>& outline,
                                                const std::vector<SectionLine>& lines) {
  // The outline vertices are kept as given, duplicates included.
  std::vector<SectionPoint> points = outline;
  for (const SectionLine& line : lines) {
    bool start_new = true, end_new = true;
    // Ends are checked against every point so far, including ends added by earlier lines.
    for (const SectionPoint& known : points) {
      if (within_tolerance(known, line.start)) start_new = false;
      if (within_tolerance(known, line.end)) end_new = false;
    }
    // An end within 0.0001 of a known point in both x and y is not added again; a new start goes
    // in before a new end.
    if (start_new) points.push_back(line.start);
    if (end_new) points.push_back(line.end);
  }
  return points;
}
