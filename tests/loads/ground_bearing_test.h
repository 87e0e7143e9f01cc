#pragma once

#include <cstdio>
#include <string>

#include "run/bearing_result.h"
#include "tests/loads/loads_step_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// The wall base at level L = -10.000, R.W.L. 0.67; design section A of sand:
// DS1 2, DS2 1, γa 18/10, γb 18/9.5, γc 18/9, β 0.5, Nγ 15.7, Nq 18.4, φ 30
// given; safety factor on sand 2.5 ordinary, 1.5 seismic; on clay 2.5 and
// on SCP-improved ground 2.0 (both cases).
class GroundBearingTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_check_point(0, 0.0, -10.0, 9.0, 3.0, {});
    use_check_points(1);
    set_page_list_heading(2, 6);
    g_rwl = 0.67;
    g_design_standard = 1;
    g_ground_section_count = 1;
    set_sand_section(0);
    g_safety_factors.bearing_sand[0] = 2.5;
    g_safety_factors.bearing_sand[1] = 1.5;
    g_safety_factors.bearing_clay[0] = g_safety_factors.bearing_clay[1] = 2.5;
    g_safety_factors.bearing_scp[0] = g_safety_factors.bearing_scp[1] = 2.0;
    g_safety_factors.allowable_toe_pressure[0] = 500.0;
  }

  static void set_sand_section(int i) {
    GroundSection& g = g_ground_sections[i];
    g.ground_type = GROUND_SAND;
    g.ds[0] = 2.0, g.ds[1] = 1.0;
    g.gamma_a[0] = 18.0, g.gamma_a[1] = 10.0;
    g.gamma_b[0] = 18.0, g.gamma_b[1] = 9.5;
    g.gamma_c[0] = 18.0, g.gamma_c[1] = 9.0;
    g.beta = 0.5, g.nr = 15.7, g.nq = 18.4, g.phi = 30.0;
  }

  // The clay of section `i`: cr at level zc, growing by k per metre.
  static void set_clay(int i, double c, double c_ref, double k) {
    GroundSection& g = g_ground_sections[i];
    g.c = c, g.c_ref = c_ref, g.k = k;
  }

  // The sand piles of section `i` (α 0.7, φs 30, γs 9, Nγs 15.7, Nqs 18.4)
  // and the clay between them: cs at level zcs, growing by ks 1.5.
  static void set_piles(int i, double cs, double cs_ref) {
    GroundSection& g = g_ground_sections[i];
    g.replacement_ratio = 0.7, g.pile_phi = 30.0, g.pile_gamma = 9.0;
    g.pile_nr = 15.7, g.pile_nq = 18.4;
    g.pile_clay_k = 1.5, g.pile_clay_c = cs, g.pile_clay_c_ref = cs_ref;
  }

  // A base reaction as the reaction step leaves it.
  static BearingResult reaction(double b, double p1, double p2, double theta, int reaction_case) {
    BearingResult r{};
    r.reaction_width = b, r.p1 = p1, r.p2 = p2, r.inclination = theta;
    r.reaction_case = reaction_case;
    return r;
  }

  // The trapezoid reaction of the wall base check point: B 10, d 3.945, e
  // 1.055, p1 262.717, p2 59.043, θ 16.1; x = d, q' = (p1 + p2)·b/(4x) =
  // 321.760 x 10/15.78 = 203.904, 2x 7.890.
  static BearingResult trapezoid_reaction() {
    BearingResult r = reaction(10, 262.717, 59.043, 16.1, 0);
    r.base_width = 10.0;
    r.half_effective_width = 3.945;
    r.effective_pressure = 203.904;
    r.effective_width = 7.89;
    r.reaction_eccentricity = 1.055;
    return r;
  }

  // The range stop of the practical clay formula: its own box, status -1,
  // exit code 1, and nothing written into the unbuffered list of `step`.
  template <class Step>
  static void expect_range_stop(Step step) {
    write_file("list", "");
    const RunOutcome outcome = run_catching_end([&] {
      std::FILE* list = std::fopen("list", "a");
      std::setvbuf(list, nullptr, _IONBF, 0);
      step(list);
    });
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.status_word, "-1\n");
    EXPECT_EQ(outcome.shown, utf8(u8"[粘性土許容支持力] 実用式の範囲外のため処理を中止します\n"));
    EXPECT_EQ(read_file("list"), "");
  }

  // Runs `step` with a fresh page list "list" and answers its text.
  template <class Step>
  static std::string list_of(Step step) {
    write_file("list", "");
    std::FILE* list = std::fopen("list", "a");
    step(list);
    std::fclose(list);
    return read_file("list");
  }
};
