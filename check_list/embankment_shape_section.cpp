/*
 * Writes the 【盛土形状】 check-list page from the shared design model: a table of the embankment
 * polygon's points, numbered from 1, then after two blank lines one row per embankment soil layer
 * with its top level and both unit weights.
 */
#include <cstdio>

#include "check_list/check_list_lines.h"
#include "check_list/check_list_sections.h"
#include "model/design_model.h"

// 【盛土形状】: the embankment polygon and its soil layers.

void write_embankment_shape_section(std::FILE* stream) {
  start_check_list_page(stream, OPTIONAL_PAGE_MARKER, "【盛土形状】");
  const EmbankmentShape& shape = g_embankment_shape;
  write_text_line(stream, " ◎ 盛土形状構成点       No       Ｘ         Ｙ");
  // A shape count of zero leaves only the heading line of the point table.
  for (int k = 0; k < shape.count; ++k)
    std::fprintf(stream, "                         %2d    %7.3f    %7.3f\n", k + 1, shape.x[k],
                 shape.y[k]);
  write_empty_line(stream);
  write_empty_line(stream);
  write_text_line(stream, " ◎ 盛土土層         層上限       γ         γ' ");
  for (int n = 0; n < g_embankment_layer_count; ++n) {
    const EmbankmentLayer& layer = g_embankment_layers[n];
    std::fprintf(stream, "                    %7.3f     %6.3f     %6.3f\n", layer.top_level,
                 layer.gamma, layer.gamma_sub);
  }
  write_empty_line(stream);
}
