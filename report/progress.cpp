/*
 * Draws the progress lines of the main calculator into the progress window. A sweep case or a case
 * start redraws the data and project names; a sweep case then shows its tide level, and a case
 * start shows the case title and clears the eight step lines. Each step from 1 to 8 then draws its
 * caption as it begins. Every line is drawn at x 50; step k is at y 125 + 25k.
 */
#include "report/progress.h"

#include <cstdarg>
#include <cstdio>

#include "model/design_model.h"
#include "platform/progress_window.h"
#include "run/run_records.h"

// Read only by the PROGRESS_SWEEP_CASE branch of show_progress.
double g_sweep_level;

namespace {

constexpr int PROGRESS_X = 50;
constexpr int PROGRESS_LINE_SIZE = 256;
constexpr int FIRST_STEP_Y = 125;
constexpr int LINE_SPACING = 25;

const char* const STEP_CAPTIONS[] = {
    "土圧及び水圧の算定        ",
    "壁体重量及び浮力の算定    ",
    "その他の外力の算定        ",
    "壁体の安定検討            ",
    "地盤支持力検討            ",
    "外力総括図                ",
    "地盤反力図                ",
    "ケーソン、セルラー寸法図  ",
};

// Formats one line into the 256-byte line buffer (a longer line is cut,
// never overrun) and draws it.
void draw_line(int y, const char* format, ...) __attribute__((format(printf, 2, 3)));
void draw_line(int y, const char* format, ...) {
  char line[PROGRESS_LINE_SIZE];
  va_list arguments;
  va_start(arguments, format);
  int length = std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  if (length < 0) return;
  // vsnprintf returns the full length it would have written, but the buffer holds at most 255
  // bytes plus the terminator, so a longer line is drawn cut to 255 bytes.
  if (length >= PROGRESS_LINE_SIZE) length = PROGRESS_LINE_SIZE - 1;
  draw_window_text(PROGRESS_X, y, line, static_cast<std::size_t>(length));
}

void draw_data_and_project_names() {
  // The data name is left-aligned and padded to eight columns and the project name to 64; a longer
  // name is printed whole.
  draw_line(50, "処理FILE [%-8s]", g_data_name);
  draw_line(75, "業務名称 [%-64s]", g_project_name);
}

}  // namespace

int show_progress(int step) {
  if (step == PROGRESS_SWEEP_CASE) {
    draw_data_and_project_names();
    draw_line(FIRST_STEP_Y, "検討潮位 [%+8.3fm]", g_sweep_level);
  } else if (step == PROGRESS_CASE_START) {
    draw_data_and_project_names();
    draw_line(100, "%s", case_title());
    // Each of the eight step lines is drawn as 25 blanks. On this terminal that prints nothing,
    // because draw_window_text skips text made only of blanks.
    for (int k = 1; k <= 8; ++k) draw_line(FIRST_STEP_Y + LINE_SPACING * k, "%25s", "");
  } else if (step >= 1 && step <= 8) {
    // Step k draws its caption at y 125 + 25k, so step 3 lands at y 200, a line cleared at the
    // case start. A step outside -1 to 8 draws nothing and still returns 0.
    draw_line(FIRST_STEP_Y + LINE_SPACING * step, "%s", STEP_CAPTIONS[step - 1]);
  }
  return 0;
}
