#include <cstdio>
#include <cstring>

#include "diagrams/conversion_diagram_parts.h"
#include "diagrams/drawing_kit.h"
#include "model/design_model.h"
#include "run/surcharge_segments.h"
#include "run/wedge_conversion_point.h"
#include "run/work_areas.h"

// The chains of load widths over the failure wedge on the conversion
// diagrams: dimension lines along paper y, beyond the top of the section
// (toward smaller paper x), each part labelled with its width in metres.

namespace {

// Paper units between the section's top and the dimension line of the
// embankment chain and of the surcharge chain.
constexpr int EMBANKMENT_CHAIN_GAP = 400;
constexpr int SURCHARGE_CHAIN_GAP = 350;
// The surcharge chain: its parts stand this far inside the line, its total
// this far; end ticks of a chain of one part and of several parts.
constexpr int SURCHARGE_PART_OFFSET = 50;
constexpr int SURCHARGE_TOTAL_OFFSET = 170;
constexpr int SINGLE_PART_TICK = 80;
constexpr int CHAIN_END_TICK = 190;
// Half length of the ticks of the embankment chain.
constexpr int EMBANKMENT_TICK_HALF = 25;
constexpr double MIN_PART_WIDTH = 0.0001;

// Paper x of the dimension line: `gap` beyond the top of the section.
int chain_line_x(int gap) {
  return SECTION_BASE_X -
         truncated_paper_units((g_extent_y_max - g_extent_y_min) * g_drawing_scale) - gap;
}

void write_tick(DrawingPage* page, int x1, int x2, int y) {
  draw_line(page, x1, y, x2, y, LINE_SOLID, PEN_ORDINARY);
}

// A dimension at paper x `x` from y1 to y2 with its width "%1.4fm" 0.2
// characters before it, centred on the dimension along paper y.
void write_width_dimension(DrawingPage* page, int x, int y1, int y2, double width) {
  const int ch = g_char_size[1];
  draw_arrow(page, x, y1, x, y2, ch / 2, ch / 4, DIMENSION_LINE);
  char text[64];
  std::snprintf(text, sizeof text, "%1.4fm", width);
  const int length = static_cast<int>(std::strlen(text));
  draw_text(page, x - truncated_paper_units(0.2 * ch), (y1 + y2) / 2 + ((ch / 2) * length) / 2, ch,
            ch, 90, PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);
}

// The conversion record of check point i at the bottom end of layer j - 1
// (earth-pressure point j), or null when there is none.
const WedgeConversionPoint* conversion_record(int i, int j) {
  if (i < 0 || i >= MAX_CHECK_POINTS || j < 1 || j > MAX_SOIL_LAYERS) return nullptr;
  return &g_wedge_conversion_store[i][j - 1][1];
}

// The x where the failure wedge of layer j - 1 of check point i ends;
// false when the check point has no work record.
bool wedge_end_x(int i, int j, double* x) {
  if (g_earth_pressure_work == nullptr || i < 0 || i > g_check_point_count || j < 1 ||
      j > MAX_SOIL_LAYERS)
    return false;
  *x = g_earth_pressure_work[i].emergence_x[j - 1];
  return true;
}

}  // namespace

int write_embankment_width_chain(int i, int j, DrawingPage* page) {
  const WedgeConversionPoint* record = conversion_record(i, j);
  if (record == nullptr) return 0;
  const SectionMapping mapping = band_section_mapping();
  const int d = chain_line_x(EMBANKMENT_CHAIN_GAP);
  const int parts =
      (record->zone_row_count < MAX_WEDGE_ZONE_ROWS) ? record->zone_row_count : MAX_WEDGE_ZONE_ROWS;
  int y2 = 0;
  for (int m = 0; m < parts; ++m) {
    const double start = record->zone_start[m];
    const int y1 = mapped_paper_y(mapping, start);
    y2 = mapped_paper_y(mapping, start + record->zone_length[m]);
    write_tick(page, d - EMBANKMENT_TICK_HALF, d + EMBANKMENT_TICK_HALF, y1);
    write_width_dimension(page, d, y1, y2, record->zone_length[m]);
  }
  if (parts > 0) write_tick(page, d - EMBANKMENT_TICK_HALF, d + EMBANKMENT_TICK_HALF, y2);
  return 0;
}

// The surcharge segments that load the wedge, each cut to the part between
// the wall's back (earth-pressure point 0) and the wedge end. The first part
// starts the chain; every later part of some width gets a tick at its start.
// Parts of some width are dimensioned and summed; two or more get long end
// ticks and the total.
int write_surcharge_width_chain(int i, int j, DrawingPage* page) {
  double wedge_end;
  if (i < 0 || i >= MAX_CHECK_POINTS || !wedge_end_x(i, j, &wedge_end)) return 1;
  const double back = g_check_points[i].pressure_point_x[0];
  const SurchargeSegments& segments = g_surcharge_segments;
  std::size_t count = (segments.count > 0) ? static_cast<std::size_t>(segments.count) : 0;
  for (const auto* list : {&segments.x1, &segments.x2}) {
    if (list->size() < count) count = list->size();
  }
  const SectionMapping mapping = band_section_mapping();
  const int d = chain_line_x(SURCHARGE_CHAIN_GAP);
  bool started = false;
  int first_y = 0;
  int last_y = 0;
  int counted = 0;
  double total = 0.0;
  for (std::size_t k = 0; k < count; ++k) {
    const double x1 = segments.x1[k];
    const double x2 = segments.x2[k];
    if (!(x2 > back) || !(x1 <= wedge_end)) continue;
    const double start = (x1 < back) ? back : x1;
    const double end = (x1 <= wedge_end && wedge_end <= x2) ? wedge_end : x2;
    const double width = end - start;
    const int y_start = mapped_paper_y(mapping, start);
    const int y_end = mapped_paper_y(mapping, end);
    if (!started) {
      started = true;
      first_y = y_start;
    } else if (width > MIN_PART_WIDTH) {
      write_tick(page, d, d - SINGLE_PART_TICK, y_start);
    }
    if (width > MIN_PART_WIDTH) {
      write_width_dimension(page, d - SURCHARGE_PART_OFFSET, y_start, y_end, width);
      ++counted;
      total += width;
      last_y = y_end;
    }
  }
  if (counted == 0) return 1;
  const int tick = (counted >= 2) ? CHAIN_END_TICK : SINGLE_PART_TICK;
  write_tick(page, d, d - tick, first_y);
  write_tick(page, d, d - tick, last_y);
  if (counted >= 2) write_width_dimension(page, d - SURCHARGE_TOTAL_OFFSET, first_y, last_y, total);
  return 0;
}
