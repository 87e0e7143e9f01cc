#include <cstdio>

#include "check_list/check_list_lines.h"
#include "check_list/check_list_sections.h"
#include "model/design_model.h"

// 【検討点】: the check points with their blocks, earth-pressure points and
// backfill soil, and the toe points of the negative uplift.

namespace {

constexpr int BACKFILL_TYPE_WIDTH = 43;
// Blanks before the later earth-pressure points of a check point: the list
// title's width and "a点  ".
constexpr int PRESSURE_POINT_INDENT = 24;
// Blanks before the later soil-layer lines of a check point.
constexpr int SOIL_LAYER_INDENT = 23;

char letter_of(int check_point) { return static_cast<char>('a' + check_point); }

// The start of a check point's lines in a list: the list title before the
// first check point, blanks of the same width before the later ones.
void start_list_entry(std::FILE* stream, const char* title, int check_point) {
  if (check_point == 0)
    std::fputs(title, stream);
  else
    write_blanks(stream, LIST_TITLE_WIDTH);
}

void write_check_point_list(std::FILE* stream) {
  for (int i = 0; i < g_check_point_count; ++i) {
    const CheckPoint& point = g_check_points[i];
    start_list_entry(stream, " ◎ 検討点一覧     ", i);
    std::fprintf(stream, "%c点   (%7.3f,%7.3f)  μ%4.1f\n", letter_of(i), point.x, point.level,
                 point.friction);
  }
}

void write_related_blocks(std::FILE* stream) {
  for (int i = 0; i < g_check_point_count; ++i) {
    start_list_entry(stream, "\n ◎ 関連ﾌﾞﾛｯｸ      ", i);
    std::fprintf(stream, "%c点  ", letter_of(i));
    for (int slot = 0; slot < MAX_BLOCKS; ++slot)
      if (block_stands_on(g_check_points[i], slot))
        std::fprintf(stream, " %c", 'A' + g_block_report_order[slot]);
    write_empty_line(stream);
  }
}

// A check point without earth-pressure points writes only its start, so the
// next check point's blanks continue the same line.
void write_pressure_points(std::FILE* stream) {
  for (int i = 0; i < g_check_point_count; ++i) {
    const CheckPoint& point = g_check_points[i];
    start_list_entry(stream, "\n ◎ 土圧作用点     ", i);
    for (int k = 0; k < point.pressure_point_count; ++k) {
      if (k == 0)
        std::fprintf(stream, "%c点  ", letter_of(i));
      else
        write_blanks(stream, PRESSURE_POINT_INDENT);
      std::fprintf(stream, " %d(%7.3f,%7.3f)\n", k + 1, point.pressure_point_x[k],
                   point.pressure_point_level[k]);
    }
  }
}

void write_single_layer_backfill(std::FILE* stream) {
  const BackfillSoil& soil = g_backfill_soil;
  std::fprintf(stream, "  ◇ 地表面傾斜角 β (度)                  %6.3f\n", soil.beta);
  std::fprintf(stream, "  ◇ 内部摩擦角   φ (度)                  %6.3f\n", soil.phi[0]);
  std::fprintf(stream, "  ◇ 壁面摩擦角   δ (度)  常  時          %6.3f\n", soil.delta[0][0]);
  std::fprintf(stream, "                  δe(度)  地震時          %6.3f\n", soil.delta[0][1]);
  std::fprintf(stream, "  ◇ 単位体積重量 (kN/m$U3$Z)  飽  和          %6.3f\n",
               soil.unit_weight[0][2]);
  std::fprintf(stream, "                  (kN/m$U3$Z)  湿  潤          %6.3f\n",
               soil.unit_weight[0][0]);
  std::fprintf(stream, "                  (kN/m$U3$Z)  水  中          %6.3f\n",
               soil.unit_weight[0][1]);
}

// One line per soil layer of every check point; a check point with fewer
// than two earth-pressure points has no layer and no line.
void write_several_layer_backfill(std::FILE* stream) {
  std::fprintf(stream, "  ◇ 地表面傾斜角 β (度)                  %6.3f\n", g_backfill_soil.beta);
  write_text_line(stream,
                  "                                           φ     δ    δe    飽和   湿潤   水中");
  for (int i = 0; i < g_check_point_count; ++i) {
    const CheckPoint& point = g_check_points[i];
    const BackfillSoil& soil = point.soil;
    for (int k = 0; k < point.pressure_point_count - 1; ++k) {
      if (k == 0)
        std::fprintf(stream, "                   %c点 ", letter_of(i));
      else
        write_blanks(stream, SOIL_LAYER_INDENT);
      std::fprintf(stream, "%7.3f～%7.3f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f\n",
                   point.pressure_point_level[k], point.pressure_point_level[k + 1], soil.phi[k],
                   soil.delta[k][0], soil.delta[k][1], soil.unit_weight[k][2],
                   soil.unit_weight[k][0], soil.unit_weight[k][1]);
    }
  }
}

void write_backfill(std::FILE* stream) {
  write_empty_line(stream);
  write_text_line(stream, " ◎ 背面土条件");
  if (g_backfill_type == 1) {
    write_item(stream, "  ◇ タイプ", BACKFILL_TYPE_WIDTH, "単  層");
    write_single_layer_backfill(stream);
  } else {
    write_item(stream, "  ◇ タイプ", BACKFILL_TYPE_WIDTH, "複数層");
    write_several_layer_backfill(stream);
  }
}

void write_uplift_toes(std::FILE* stream) {
  for (int i = 0; i < g_check_point_count; ++i) {
    const UpliftToePoints& toes = g_uplift_toe_points[i];
    start_list_entry(stream, "\n ◎ 負の揚圧力     ", i);
    std::fprintf(stream, "%c点   前趾点(%7.3f,%7.3f)   後趾点(%7.3f,%7.3f)\n", letter_of(i),
                 toes.x[0], toes.y[0], toes.x[1], toes.y[1]);
  }
}

}  // namespace

void write_check_points_section(std::FILE* stream) {
  start_check_list_page(stream, DESIGN_PAGE_MARKER, "【検討点】");
  write_check_point_list(stream);
  write_related_blocks(stream);
  write_pressure_points(stream);
  write_backfill(stream);
  if (g_recession_conditions.enabled == 1) write_uplift_toes(stream);
  write_empty_line(stream);
}
