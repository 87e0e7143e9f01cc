#include "diagrams/conversion_diagrams.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "diagrams/conversion_diagram_parts.h"
#include "diagrams/conversion_failure_line.h"
#include "diagrams/conversion_layout.h"
#include "diagrams/diagram_titles.h"
#include "diagrams/drawing_extent.h"
#include "diagrams/drawing_kit.h"
#include "diagrams/level_scale.h"
#include "diagrams/page_turning.h"
#include "diagrams/surcharge_blocks.h"
#include "diagrams/turned_sheet.h"
#include "diagrams/wall_outline.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "run/case_globals.h"

namespace {

constexpr double LEVEL_TOLERANCE = 0.0001;
constexpr int TURN_PAGES = 1;

// Which pages the surcharge-weight rule asks for: every point of every
// check point, the lowest point of every check point, or (any other value)
// the lowest point of the last check point only, whose title then names no
// check point.
constexpr int EVERY_POINT = 0;
constexpr int LOWEST_OF_EACH = 1;

using PartWriter = int (*)(int i, int j, DrawingPage* page);
using LevelsWriter = int (*)(int i, int last, DrawingPage* page);

// What tells the two conversion diagrams apart.
struct ConversionDiagram {
  const char* page_format;  // case digit, 'A' + check point, point j
  const char* heading;
  int extent_kind;
  int with_surface;  // the wall outline draws the embankment surface
  int (*layout)();
  LevelsWriter levels;
  PartWriter ordinary_layer;
  PartWriter seismic_layer;
  PartWriter width_chain;
};

const ConversionDiagram EMBANKMENT_DIAGRAM{"M_MRD%1d%c%1d.PZK",
                                           "《 盛土荷重換算図 》",
                                           EXTENT_EMBANKMENT,
                                           1,
                                           layout_embankment_diagram,
                                           write_embankment_levels,
                                           write_embankment_layer_ordinary,
                                           write_embankment_layer_seismic,
                                           write_embankment_width_chain};

const ConversionDiagram SURCHARGE_DIAGRAM{"M_JSK%1d%c%1d.PZK",
                                          "《 上載荷重換算図 》",
                                          EXTENT_WEDGE,
                                          0,
                                          layout_surcharge_diagram,
                                          write_surcharge_levels,
                                          write_surcharge_layer_ordinary,
                                          write_surcharge_layer_seismic,
                                          write_surcharge_width_chain};

bool names_check_points() {
  return g_multi_surcharge_weight_mode == EVERY_POINT ||
         g_multi_surcharge_weight_mode == LOWEST_OF_EACH;
}

void format_page_title(char* out, int size, const ConversionDiagram& diagram, int i, int j) {
  char case_part[96];
  format_case_title_part(case_part, sizeof case_part);
  int used = std::snprintf(out, size, "%s  %s  ", diagram.heading, case_part);
  if (names_check_points() && used < size) {
    char check_point_part[96];
    format_check_point_title_part(check_point_part, sizeof check_point_part, i);
    used += std::snprintf(out + used, size - used, "%s", check_point_part);
  }
  if (g_multi_surcharge_weight_mode == EVERY_POINT && used < size) {
    std::snprintf(out + used, size - used, "  (%+7.3fm)",
                  g_check_points[i].pressure_point_level[j]);
  }
}

// The wall, the level scale, the levels, the surcharge, the failure line
// and the load widths of point j of check point i.
void write_section(const ConversionDiagram& diagram, int i, int j, int last, DrawingPage* page) {
  write_wall_outline(page, SECTION_BASE_X, g_band_origin[SECTION_BAND], diagram.with_surface);
  write_level_scale(LEVELS_OF_CONVERSION, page);
  diagram.levels(i, last, page);
  compute_surcharge_drawing_scale();
  if (g_surcharge_drawing_scale != 0.0) write_surcharge_blocks(page);
  if (g_seismic_case == 0) {
    diagram.ordinary_layer(i, j, page);
  } else {
    diagram.seismic_layer(i, j, page);
  }
  diagram.width_chain(i, j, page);
}

void write_page(const ConversionDiagram& diagram, std::FILE* page_list, int turn_option, int i,
                int j, int last) {
  char page_name[PAGE_NAME_SIZE];
  std::snprintf(page_name, sizeof page_name, diagram.page_format, case_number(), 'A' + i, j);
  write_drawing_entry(page_list, true, page_name);
  char title[256];
  format_page_title(title, sizeof title, diagram, i, j);
  DrawingPage page;
  begin_turned_sheet(&page, page_name, title);
  // Without a block in use, or a section without width or height, nothing
  // can be mapped: the sheet keeps its head and title.
  if (g_drawing_scale > 0.0) write_section(diagram, i, j, last, &page);
  finish_drawing_page(&page);
  if (turn_option == TURN_PAGES) {
    turn_page_180(page_name, TURNED_SHEET_X0, TURNED_SHEET_WIDTH, TURNED_SHEET_Y0,
                  TURNED_SHEET_HEIGHT);
  }
}

// One page per earth-pressure point the surcharge-weight rule asks for:
// points from 1 (every point) or the lowest only, of every check point or
// of the last only; a point at the level of the point above has no layer
// and no page.
int write_conversion_diagram(const ConversionDiagram& diagram, std::FILE* page_list) {
  const int turn_option = read_page_turn_option();
  compute_drawing_extent(diagram.extent_kind);
  diagram.layout();
  const int count = std::min(g_check_point_count, MAX_CHECK_POINTS);
  const int last = count - 1;
  const int first = names_check_points() ? 0 : std::max(last, 0);
  for (int i = first; i < count; ++i) {
    const CheckPoint& point = g_check_points[i];
    const int n = std::min(point.pressure_point_count, MAX_PREPARED_PRESSURE_POINTS);
    const int first_point = (g_multi_surcharge_weight_mode == EVERY_POINT) ? 1 : n - 1;
    for (int j = std::max(first_point, 1); j <= n - 1; ++j) {
      if (std::fabs(point.pressure_point_level[j] - point.pressure_point_level[j - 1]) <
          LEVEL_TOLERANCE)
        continue;
      write_page(diagram, page_list, turn_option, i, j, last);
    }
  }
  return 0;
}

}  // namespace

int write_surcharge_diagram(std::FILE* page_list) {
  return write_conversion_diagram(SURCHARGE_DIAGRAM, page_list);
}

int write_embankment_diagram(std::FILE* page_list) {
  return write_conversion_diagram(EMBANKMENT_DIAGRAM, page_list);
}
