#pragma once

#include <gtest/gtest.h>

#include <string>

#include "diagrams/reaction_page.h"
#include "run/bearing_result.h"
#include "tests/loads/loads_step_test.h"
#include "tests/support/file_text.h"

// A fixture for the ground-reaction pages: the loads fixture (scratch
// directory, empty design model, L.W.L. ordinary case, digit 0) with the run
// date 2026-12-16 09:30:00 and the data name "DATA", one check point (the
// wall base) at level -10.000, and a bearing pair that the tests fill by
// hand.
class GroundReactionTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_page_list_heading(0, 0);
    g_check_points[0].level = -10.0;
    use_check_points(1);
    g_reaction_char_size = REACTION_CHAR_SIZE;
    pair[0] = BearingResult{};
    pair[1] = BearingResult{};
  }

  // The reaction of the Section A example: B = b = 12, p1 245.6, p2 120.3,
  // d 5.2, e 0.8, θ 9.3, a trapezoid; spread at design section 0 to
  // 14.991 m with 190.0 and 110.0.
  static BearingResult section_a_reaction() {
    BearingResult r{};
    r.p1 = 245.6;
    r.p2 = 120.3;
    r.base_width = 12.0;
    r.reaction_width = 12.0;
    r.resultant_distance = 5.2;
    r.eccentricity = 0.8;
    r.reversed_distance = 6.8;
    r.inclination = 9.3;
    r.reaction_case = 0;
    r.spread_width[0] = 14.991;
    r.spread_p1[0] = 190.0;
    r.spread_p2[0] = 110.0;
    return r;
  }

  // Design section `j` of ground type `type` with DS1 and DN1.
  static void set_ground(int j, int type, double ds1, double dn1) {
    g_ground_sections[j].ground_type = type;
    g_ground_sections[j].ds[0] = ds1;
    g_ground_sections[j].dn[0] = dn1;
  }

  BearingResult pair[2];
};

// Whether the drawing page text holds `record` as whole lines (a K record
// and its text joined by "\n").
inline bool page_has(const std::string& page, const std::string& record) {
  return page.find("\n" + record + "\n") != std::string::npos;
}

inline int count_of(const std::string& text, const std::string& piece) {
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}
