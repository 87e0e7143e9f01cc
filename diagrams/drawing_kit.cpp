/*
 * Holds the shared drawing-kit state and builds section mappings from it; set_page_bands chains
 * the band origins toward smaller paper y.
 */
#include "diagrams/drawing_kit.h"

double g_extent_x_min;
double g_extent_x_max;
double g_extent_y_min;
double g_extent_y_max;
double g_body_extent[4];
double g_drawing_scale;
int g_band_width[MAX_PAGE_BANDS];
int g_band_origin[MAX_PAGE_BANDS];
int g_char_size[KIT_CHAR_SIZES];
double g_surcharge_drawing_scale;
double g_ground_line_end[2];

SectionMapping kit_section_mapping(int x0, int y0) {
  return {x0, y0, g_extent_x_min, g_extent_y_min, g_drawing_scale};
}

SectionMapping band_section_mapping() {
  return kit_section_mapping(SECTION_BASE_X, g_band_origin[SECTION_BAND]);
}

void set_page_bands(int first, const int widths[], int count) {
  // Zeroes every band past count so widths left by an earlier layout cannot shift later origins.
  for (int k = 0; k < MAX_PAGE_BANDS; ++k) g_band_width[k] = (k < count) ? widths[k] : 0;
  g_band_origin[0] = first;
  for (int k = 1; k < MAX_PAGE_BANDS; ++k) {
    // Example: first 6100 and width 815 put band 1 at 5285.
    g_band_origin[k] = g_band_origin[k - 1] - g_band_width[k - 1];
  }
}
