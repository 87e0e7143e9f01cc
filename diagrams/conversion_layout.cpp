#include "diagrams/conversion_layout.h"

#include "diagrams/drawing_extent.h"
#include "diagrams/drawing_kit.h"
#include "diagrams/section_mapping.h"

namespace {

constexpr int CONVERSION_CHAR_SIZE = 70;
constexpr int BAND_COUNT = 5;
constexpr int FIRST_BAND_ORIGIN = 6100;
constexpr int BANDS_ROOM = 5700;
constexpr int LEVEL_GAP = 100;

int level_scale_band() { return (g_char_size[0] / 2) * 19 + 150; }

// Bands 0, 1, 3 and 4 as given, band 2 the rest of the room; then the scale.
void fit_section(int band3, int band4) {
  const int level_band = level_scale_band();
  const int section_band = BANDS_ROOM - level_band - LEVEL_GAP - band3 - band4;
  const int widths[BAND_COUNT] = {level_band, LEVEL_GAP, section_band, band3, band4};
  set_page_bands(FIRST_BAND_ORIGIN, widths, BAND_COUNT);
  compute_drawing_scale(EXTENT_WEDGE);
}

// Band 2 shrunk to the section's width at the scale and the five bands
// centred in the room.
void center_section(int band3) {
  const int widths[BAND_COUNT] = {
      level_scale_band(), LEVEL_GAP,
      truncated_paper_units((g_extent_x_max - g_extent_x_min) * g_drawing_scale), band3, 0};
  int sum = 0;
  for (int width : widths) sum += width;
  set_page_bands(FIRST_BAND_ORIGIN - (BANDS_ROOM - sum) / 2, widths, BAND_COUNT);
}

void set_char_sizes() {
  g_char_size[0] = CONVERSION_CHAR_SIZE;
  g_char_size[1] = CONVERSION_CHAR_SIZE;
}

bool body_reaches_x_max() { return g_body_extent[BODY_X_MAX] >= g_extent_x_max; }

// The band beside the section: the embankment diagram's tail dimension and
// level labels, the surcharge diagram's.
int embankment_label_band() { return 5 * g_char_size[0]; }
int surcharge_label_band() { return (g_char_size[1] / 2) * 57; }

}  // namespace

int layout_embankment_diagram() {
  set_char_sizes();
  // The section is fitted with the wider band beside it when it reaches
  // the body's far side, but centred with the narrower one either way.
  fit_section(body_reaches_x_max() ? (g_char_size[1] / 2) * 20 : embankment_label_band(), 0);
  center_embankment_diagram_bands();
  return 0;
}

int center_embankment_diagram_bands() {
  center_section(embankment_label_band());
  return 0;
}

int layout_surcharge_diagram() {
  set_char_sizes();
  if (body_reaches_x_max()) {
    fit_section(surcharge_label_band(), 0);
    center_surcharge_diagram_bands();
  } else {
    fit_section(0, (g_char_size[0] / 2) * 5);
  }
  return 0;
}

int center_surcharge_diagram_bands() {
  center_section(surcharge_label_band());
  return 0;
}
