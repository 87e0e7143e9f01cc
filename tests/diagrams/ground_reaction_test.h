#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "diagrams/reaction_page.h"
#include "model/design_model.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"
#include "run/work_areas.h"
#include "tests/support/case_step_test.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"

// A fixture for the ground-reaction pages: a scratch directory, one check
// point (the wall base) at level -10.000, the L.W.L. ordinary case (digit 0)
// under way with the run date 2026-12-16 09:30:00 and the data name "DATA",
// and a bearing pair that the tests fill by hand.
class GroundReactionTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    set_case_under_way(0, 0, 0, 0);
    const int date_time[6] = {26, 12, 16, 9, 30, 0};
    std::memcpy(g_run_date_time, date_time, sizeof date_time);
    std::strcpy(g_data_name, "DATA");
    const char* titles[4] = {"〈常  時 L.W.L.〉", "〈地震時 L.W.L.〉", "〈常  時 H.W.L.〉",
                             "〈地震時 H.W.L.〉"};
    for (int n = 0; n < 4; ++n) std::strcpy(g_case_titles[n], titles[n]);
    g_check_point_count = 1;
    g_check_points[0].level = -10.0;
    allocate_work_areas();
    g_reaction_char_size = REACTION_CHAR_SIZE;
    pair[0] = BearingResult{};
    pair[1] = BearingResult{};
  }
  void TearDown() override {
    set_case_under_way(0, 0, 0, 0);
    DesignModelTest::TearDown();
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
