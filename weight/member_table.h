#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "weight/block_loads.h"
#include "weight/member_name.h"

// The weight table of the box-shaped blocks (caisson, cellular block,
// L-shaped block): member and fill rows in groups, each group closed by a
// subtotal, the volume page and the centroid page that print it. The table
// grows as the block needs.

enum RowMark {
  ORDINARY_ROW = 0,
  GROUP_END_ROW = 1,  // the last row of a group
  SUBTOTAL_ROW = 2,
};

struct WeightTableRow {
  char name[MEMBER_NAME_BYTES + 1];  // empty on continuation rows
  double width;
  double length;
  double height;
  int count;
  int divisor;  // n; negative on deduction rows
  double unit_weight;
  double x;  // local until computed, then section coordinates
  double y;
  double v;
  double w;
  double wx;
  double wy;
  RowMark mark;
};

// A row of `count` members w × l × h / n with unit weight γ at local (x, y).
WeightTableRow member_row(const char* name, double width, double length, double height,
                          int count, int divisor, double unit_weight, double x, double y);

// Marks the last row of `rows` as the end of its group and appends the
// subtotal row ("    小  計", count 1).
void close_row_group(std::vector<WeightTableRow>& rows);

// How V of an ordinary row is formed from its sizes.
enum VolumeRule {
  UNROUNDED_SIZES,  // V = rnd(w·l·h / n · count)
  ROUNDED_SIZES,    // V = rnd(rnd(h)·(rnd(l)·rnd(w)) / n · count)
};

// Computes the rows in order (every value rounded to 0.001): V by `rule`,
// W = rnd(V·γ), x, y = rnd(local + origin), W·x, W·y; a subtotal
// takes the group sums and x, y = rnd(ΣW·x / W), rnd(ΣW·y / W), or 0 when
// |W| < 0.0001. Writes the weight half `half`: W = ΣW, ΣV, ΣW·x, ΣW·y and
// xG, yG (0 when rnd(ΣW) is exactly 0).
void compute_weight_table(std::vector<WeightTableRow>& rows, double origin_x, double origin_y,
                          LoadSum* half, VolumeRule rule = UNROUNDED_SIZES);

// N of both pages: 8 + P + M, P the rows with count > 0, M those of them
// marked 1 or 2.
int weight_table_line_count(const std::vector<WeightTableRow>& rows);

// How one kind prints the table: page prefixes, the table rules (already
// drawn, without the indent), the head lines and the row formats.
struct WeightTableLayout {
  const char* volume_prefix;
  const char* centroid_prefix;
  // Volume page.
  std::string volume_top;
  const char* volume_head[2];
  std::string volume_separator;
  // name, w, l, h, count, V, γ, W
  const char* volume_row;
  // name, w, l, h, |n|, count, V, γ, W
  const char* volume_divided_row;
  const char* volume_subtotal;  // V, W
  std::string volume_after_subtotal;
  std::string volume_after_group_end;
  std::string volume_total_separator;
  const char* volume_total;  // ΣV, W
  std::string volume_bottom;
  // Centroid page.
  std::string centroid_top;
  const char* centroid_head[2];
  std::string centroid_separator;
  const char* centroid_row;       // name, W, x, y, W·x, W·y
  const char* centroid_subtotal;  // W, x, y, W·x, W·y
  const char* centroid_total;     // W, xG, yG, ΣW·x, ΣW·y
  std::string centroid_bottom;
  // The block heading of both pages: "《letter:name》 重量の算定" and
  // "《letter:name》 重心の算定", or without titles "《letter:name》" alone.
  bool titled_headings = true;
};

// Writes the volume page and then the centroid page of the block in `slot`,
// each listed with "$0" in `page_list`; `total` is the computed weight half.
void write_weight_table_pages(const WeightTableLayout& layout, int slot,
                              const std::vector<WeightTableRow>& rows, const LoadSum& total,
                              std::FILE* page_list);
