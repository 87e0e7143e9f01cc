#pragma once

#include <string>
#include <vector>

#include "diagrams/pressure_diagram_layout.h"
#include "tests/diagrams/section_drawing_test.h"

// The pressure drawings on section K (tests/diagrams/section_drawing_test.h):
// extent x -1..11, y -12..3 (the water levels lie inside), the polygon block
// with its letter at (5, -5).
class PressureDiagramTest : public SectionDrawingTest {
 protected:
  void TearDown() override {
    g_pressure_max = g_pressure_scale = g_uplift_intensity = 0.0;
    g_pressure_origin = g_section_origin = g_level_label_origin = g_level_origin = 0;
    SectionDrawingTest::TearDown();
  }

  // Adds check point b at -12 on the same block.
  static void add_check_point_b() {
    g_check_point_count = 2;
    g_check_points[1].level = -12.0;
    g_check_points[1].related_blocks[0] = 1;
  }

  // The head of a pressure page.
  static std::vector<std::string> page_head(const std::string& title) {
    return {"L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
            "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3",
            "L  400  300  400 6200 0 3", "K  310 6000  120  120   90 2",
            title};
  }

  // The outline of section K through the level origin x0 and the section
  // origin y0, with the levels 3, -11, -12 at paper x l3, l11, l12 and the x
  // 0, 10, 11 at paper y p0, p10, p11 (x -1 at y0), and the letter.
  static std::vector<std::string> section_k_outline(int l3, int l11, int l12, int y0, int p0,
                                                    int p10, int p11, int letter_x,
                                                    int letter_y) {
    const int xs[8] = {l12, l11, l11, l3, l3, l11, l11, l12};
    const int ys[8] = {y0, y0, p0, p0, p10, p10, p11, p11};
    std::vector<std::string> lines;
    for (int k = 0; k < 8; ++k) {
      char line[64];
      std::snprintf(line, sizeof line, "L %4d %4d %4d %4d 0 3", xs[k], ys[k], xs[(k + 1) % 8],
                    ys[(k + 1) % 8]);
      lines.push_back(line);
    }
    char letter[64];
    std::snprintf(letter, sizeof letter, "K %4d %4d   70   70   90 2", letter_x, letter_y);
    lines.push_back(letter);
    lines.push_back("A");
    return lines;
  }

  static void append(std::vector<std::string>* to, const std::vector<std::string>& lines) {
    to->insert(to->end(), lines.begin(), lines.end());
  }
};
