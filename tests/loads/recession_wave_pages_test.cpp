/*
 * Tests the recession-wave pass from start to finish. run_recession_wave_pass computes the wave,
 * builds each check point's pressure profile and writes one page list. For each check point it
 * also writes a negative-wave-pressure page and a negative-uplift page, and it stores the summed
 * forces and moments in g_check_point_forces. Each test sets check point levels and uplift toes
 * with use_levels, runs the pass, and compares the list, the pages and the stored forces with
 * hand-worked values. The last test calls compute_recession_wave_parameters,
 * build_recession_pressure_profile and write_negative_uplift_page one by one, in that order.
 */
#include "loads/recession_wave_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "loads/recession_pressure_profile.h"
#include "loads/recession_wave.h"
#include "loads/recession_wave_pass.h"
#include "model/wall_base_level.h"
#include "report/report_output.h"
#include "tests/loads/recession_case_test.h"
#include "tests/support/file_text.h"

namespace {

using RecessionPagesTest = RecessionCaseTest;

// The second line of every list: the six run date-time numbers and the data name written by
// set_page_list_heading.
const std::string LIST_HEAD = "  26  12  16   9  30   0        DATA\n";
// Shared by every wave-pressure page after its heading. The data rows follow, then the foot rule,
// the 合 計 sum row and the end rule.
const std::string PRESSURE_TABLE_HEAD =
    "   ┌─┬───────────┬─────┬────┬─────┐\n"
    "   │  │    計   算   式      │ 水平波力 │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$Sp$Z│\n"
    "   │NO│     波圧強度   高 さ │ Ｐ(kN/m) │  ｙ(m) │ (kN･m/m) │\n"
    "   ├─┼───────────┼─────┼────┼─────┤\n";
const std::string PRESSURE_TABLE_FOOT_RULE = "   ├─┴───────────┼─────┼────┼─────┤\n";
const std::string PRESSURE_TABLE_END = "   └─────────────┴─────┴────┴─────┘\n";
// The uplift table sits one column further right than the wave-pressure table, and its heading
// line also has one more leading space.
const std::string UPLIFT_TABLE_HEAD =
    "    ┌───────────┬─────┬────┬─────┐\n"
    "    │    計   算   式      │  揚圧力  │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$SU$Z│\n"
    "    │            揚圧力強度│ Ｐ$SU$Z(kN/m)│  ｘ(m) │ (kN･m/m) │\n"
    "    ├───────────┼─────┼────┼─────┤\n";
const std::string UPLIFT_TABLE_END = "    └───────────┴─────┴────┴─────┘\n";

// Check points a -10 (the base), b -5, c +1 (above the tide); toes 0 and 10.
TEST_F(RecessionPagesTest, StandingWaveListAndPages) {
  use_levels({-10.0, -5.0, 1.0}, 0.0, 10.0);
  ASSERT_EQ(run_recession_wave_pass(), 0);
  // Each data page's file is one $0 line. The parameter pages carry numbered values: GVR_HT01 the
  // wavelength from the period with h 12 and T 8, and GVR_HT04 the standing-wave values w0, h, H,
  // L, δ0, p1 and p2.
  EXPECT_EQ(read_file("GVR42HAT.PDT"),
            "負圧及び負の揚圧力[引波時 TIDE-A]\n" + LIST_HEAD +
                "$0  GVR_HT00.PFM\n"
                "00  2-2\n"
                "$0  GVR_HT01.PFM\n"
                "00   75.800\n01  12.000\n02   8.000\n"
                "$0  GVR_HT03.PFM\n"
                "00   3.000\n"
                "$0  GVR_HT04.PFM        GVR_HT04.PZK\n"
                "00  10.100\n01  12.000\n02   3.000\n03   75.800\n04   0.491\n"
                "05   25.341\n06   19.715\n"
                // a has 3 rows: N = 12, reserve 15.
                "$R  15\n"
                "$0  GVR_HT06.PFM\n"
                "$0  M_HAT0A.PFM\n"
                "$0  M_HAT0B.PFM\n"
                "$0  M_HAT0C.PFM\n"
                "$0  GVR_YT01.PFM\n"
                "01  10.100\n02   3.000\n03  10.000\n04   75.800\n05   22.219\n"
                "$R  11\n"
                "$0  GVR_YT03.PFM\n"
                "$0  M_YAT0A.PFM\n"
                "$0  M_YAT0B.PFM\n"
                "$0  M_YAT0C.PFM\n"
                "$E\n");
  // a: 1/2 x 25.341 x 2.509 = 31.790, y = 0 − 2 x 2.509 / 3 + 10 = 8.327,
  // M = 264.71533 -> 264.715; 1/2 x 25.341 x 7.491 = 94.9147 -> 94.915,
  // y = −2.509 − 7.491 / 3 + 10 = 4.994, M = 474.00551 -> 474.006;
  // 1/2 x 20.901 x 7.491 = 78.2847 -> 78.285, y = 2.497, M = 195.4776 ->
  // 195.478. Sums 204.990 and 934.199.
  EXPECT_EQ(read_file("M_HAT0A.PFM"),
            "M_HAT0A.PFM\n12\n\n    a点 < -10.000m 面 >\n" + PRESSURE_TABLE_HEAD +
                "   │ 1│1/2 x 25.341 x  2.509 │    31.790│   8.327│   264.715│\n"
                "   │ 2│1/2 x 25.341 x  7.491 │    94.915│   4.994│   474.006│\n"
                "   │ 3│1/2 x 20.901 x  7.491 │    78.285│   2.497│   195.478│\n" +
                PRESSURE_TABLE_FOOT_RULE +
                "   │ 合 計                    │   204.990│        │   934.199│\n" +
                PRESSURE_TABLE_END);
  // b at -5 (split pressure 23.865): 31.790 at y = 5 − 1.672667 = 3.327, M
  // 105.765; 1/2 x 25.341 x 2.491 = 31.5622 -> 31.562 at y = −2.509 −
  // 0.830333 + 5 = 1.661, M = 52.424482 -> 52.424; 1/2 x 23.865 x 2.491 =
  // 29.72386 -> 29.724 at y 0.830, M = 24.67092 -> 24.671. Sums 93.076 and
  // 182.860.
  EXPECT_EQ(read_file("M_HAT0B.PFM"),
            "M_HAT0B.PFM\n12\n\n    b点 <  -5.000m 面 >\n" + PRESSURE_TABLE_HEAD +
                "   │ 1│1/2 x 25.341 x  2.509 │    31.790│   3.327│   105.765│\n"
                "   │ 2│1/2 x 25.341 x  2.491 │    31.562│   1.661│    52.424│\n"
                "   │ 3│1/2 x 23.865 x  2.491 │    29.724│   0.830│    24.671│\n" +
                PRESSURE_TABLE_FOOT_RULE +
                "   │ 合 計                    │    93.076│        │   182.860│\n" +
                PRESSURE_TABLE_END);
  // Check point c lies above the tide, so its page holds only the 3-line notice. It still appears
  // in the list, and its stored forces stay zero.
  EXPECT_EQ(read_file("M_HAT0C.PFM"),
            "M_HAT0C.PFM\n3\n\n    c点 <  +1.000m 面 >\n     この検討面で負の波圧は作用しない\n");
  // a: pu 22.219 (the base pressure), b 10: P = 111.095, x = 10 / 3 =
  // 3.333, M = 370.279635 -> 370.280.
  EXPECT_EQ(read_file("M_YAT0A.PFM"),
            "M_YAT0A.PFM\n8\n\n     a点 < -10.000m 面 >\n" + UPLIFT_TABLE_HEAD +
                "    │1/2 x 10.000 x 22.219 │   111.095│   3.333│   370.280│\n" +
                UPLIFT_TABLE_END);
  // b: pu 23.865: P = 0.5 x 10 x 23.865 = 119.325, M = 3.333 x 119.325 =
  // 397.710225 -> 397.710.
  EXPECT_EQ(read_file("M_YAT0B.PFM"),
            "M_YAT0B.PFM\n8\n\n     b点 <  -5.000m 面 >\n" + UPLIFT_TABLE_HEAD +
                "    │1/2 x 10.000 x 23.865 │   119.325│   3.333│   397.710│\n" +
                UPLIFT_TABLE_END);
  EXPECT_EQ(read_file("M_YAT0C.PFM"),
            "M_YAT0C.PFM\n3\n\n    c点 <  +1.000m 面 >\n    この検討面で負の揚圧力は作用しない\n");
  // The wave sums add rounded row values, so they are compared within 1e-9; the uplift values are
  // compared with EXPECT_DOUBLE_EQ.
  const struct {
    double wave_p, wave_m, uplift_p, uplift_m;
  } forces[3] = {{204.990, 934.199, 111.095, 370.280},
                 {93.076, 182.860, 119.325, 397.710},
                 {0.0, 0.0, 0.0, 0.0}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CheckPointForces& f = g_check_point_forces[i];
    EXPECT_NEAR(f.wave_p, forces[i].wave_p, 1e-9);
    EXPECT_NEAR(f.wave_m, forces[i].wave_m, 1e-9);
    EXPECT_DOUBLE_EQ(f.uplift_p, forces[i].uplift_p);
    EXPECT_DOUBLE_EQ(f.uplift_m, forces[i].uplift_m);
  }
  // The profile keeps each triangle's rounded force. Index [1][0] is the triangle of segment 1 on
  // its top pressure 25.341, which is row 2 of page A.
  EXPECT_DOUBLE_EQ(g_recession_profile[0].segment_force[1][0], 94.915);
}

TEST_F(RecessionPagesTest, BreakingWaveSums) {
  // H 5, T 10, sea bed d -8 (2H = d): pu 25.250, hb 2.500; rows at -10:
  // 1/2 x 25.25 x 2.5 = 31.5625 -> 31.562 (tie to even) at y 8.333, M
  // 263.006; 25.25 x 7.5 = 189.375 at y (−2.5 − 10) / 2 + 10 = 3.750, M
  // 710.15625 -> 710.156; sums 220.937 and 973.162. At -1 (split 10.100):
  // 1/2 x 10.1 x 1 = 5.050 at y 0.333, M 1.68165 -> 1.682.
  // Crest between the tide +2.0 and the trough (H 2.5, T 7, sea bed -10,
  // crest +1.5, base -8.0): pc 5.050; rows 4.108/36.799, 17.476/147.061,
  // 84.568/443.897, 61.331/160.933; sums 167.483 and 788.690.
  struct Case {
    const char* name;
    double tide, height, period, seabed_h, seabed_d, crest, base, zc;
    double wave_p, wave_m;
  };
  const std::vector<Case> cases = {
      {"breaking at the base", 0.0, 5.0, 10.0, -12.0, -8.0, 3.0, -10.0, -10.0, 220.937, 973.162},
      {"breaking at -1", 0.0, 5.0, 10.0, -12.0, -8.0, 3.0, -10.0, -1.0, 5.05, 1.682},
      {"crest between", 2.0, 2.5, 7.0, -10.0, -10.0, 1.5, -8.0, -8.0, 167.483, 788.69},
  };
  // Each case overwrites design tide 0, the crest and the base, and use_levels resets the pass to
  // a single check point.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecessionConditions& r = g_recession_conditions;
    r.tide_level[0] = c.tide, r.wave_height[0] = c.height, r.wave_period[0] = c.period;
    r.seabed_level_h[0] = c.seabed_h, r.seabed_level_d[0] = c.seabed_d;
    g_wall_crest_level = c.crest;
    g_wall_base_level = c.base;
    use_levels({c.zc}, 0.0, 10.0);
    ASSERT_EQ(run_recession_wave_pass(), 0);
    EXPECT_NEAR(g_check_point_forces[0].wave_p, c.wave_p, 1e-9);
    EXPECT_NEAR(g_check_point_forces[0].wave_m, c.wave_m, 1e-9);
  }
  // After the loop, the profile left behind is that of the last case. Its first segment starts at
  // the crest with pc 5.05.
  EXPECT_DOUBLE_EQ(g_recession_profile[0].segment_pressure[0][0], 5.05);
}

TEST_F(RecessionPagesTest, BreakingListWithoutUpliftAndAnEmptyFirstTable) {
  // Breaking wave (H 5, d 8 = 2H), given wavelength 90, uplift off, the third
  // design tide (r 2, case digit 6), numbered check points. Check point 1 at
  // -0.00004 lies in the first segment: split pressure 25.25 / 2.5 x 0.00004
  // = 0.000404 -> 0.000, so its only rows are below 0.00001: no table, no
  // list line, and no "$R"/"GVR_HT06.PFM" pair at all. Check point 2 at -1.
  RecessionConditions& r = g_recession_conditions;
  // The fourth argument picks design tide 2, which names the list GVR62HAT.PDT and the pages with
  // case digit 2.
  set_case_under_way(1, 2, 0, 2);
  std::strcpy(r.tide_name[2], "TIDE-C");
  r.tide_level[2] = 0.0, r.wave_height[2] = 5.0, r.wave_period[2] = 10.0;
  r.seabed_level_h[2] = -12.0, r.seabed_level_d[2] = -8.0;
  // A given wavelength lists GVR_HT02 with 90.000 in place of the period-based GVR_HT01. The
  // breaking wave lists GVR_HT05 in place of GVR_HT04.
  r.wavelength_mode[2] = 1, r.wavelength[2] = 90.0;
  r.uplift_off[2] = 1;
  // Naming mode 1 labels the check points with the prefix and their number, Sec.1 and Sec.2, in
  // place of the letters a and b.
  g_check_point_naming = 1;
  std::strcpy(g_check_point_prefix, "Sec.");
  use_levels({-0.00004, -1.0}, 0.0, 10.0);
  ASSERT_EQ(run_recession_wave_pass(), 0);
  EXPECT_EQ(read_file("GVR62HAT.PDT"),
            "負圧及び負の揚圧力[引波時 TIDE-C]\n" + LIST_HEAD +
                "$0  GVR_HT00.PFM\n"
                "00  2-2\n"
                "$0  GVR_HT02.PFM\n"
                "00   90.000\n"
                "$0  GVR_HT03.PFM\n"
                "00   5.000\n"
                "$0  GVR_HT05.PFM\n"
                "00  10.100\n01   5.000\n02   25.250\n"
                "03  砕波の場合（ｈ≦２Ｈ）\n"
                "$0  M_HAT2B.PFM\n"
                "$0  GVR_YT02.PFM\n"
                "01  10.100\n02   5.000\n03   25.250\n"
                "$R  6\n"
                "$0  GVR_YT03.PFM\n"
                "$0  M_YAT2A.PFM\n"
                "$0  M_YAT2B.PFM\n"
                "$E\n");
  EXPECT_FALSE(file_exists("M_HAT2A.PFM"));
  EXPECT_EQ(read_file("M_HAT2B.PFM"),
            "M_HAT2B.PFM\n10\n\n    Sec.2 <  -1.000m 面 >\n" + PRESSURE_TABLE_HEAD +
                "   │ 1│1/2 x 10.100 x  1.000 │     5.050│   0.333│     1.682│\n" +
                PRESSURE_TABLE_FOOT_RULE +
                "   │ 合 計                    │     5.050│        │     1.682│\n" +
                PRESSURE_TABLE_END);
  // Even with uplift off, check point 1 gets a 2-line uplift page whose heading prints -0.00004 as
  // -0.000.
  EXPECT_EQ(read_file("M_YAT2A.PFM"),
            "M_YAT2A.PFM\n2\n\n    Sec.1 <  -0.000m 面 >    負の揚圧力は考慮しない\n");
  EXPECT_EQ(g_recession_profile[1].uplift_intensity, 0.0);
  EXPECT_EQ(g_check_point_forces[1].uplift_p, 0.0);
}

TEST_F(RecessionPagesTest, UpliftWidthKeepsItsSignAndCoincidingToesAreNotConsidered) {
  // Toes 8 (front) and 2 (back), moment reference x 1: b = −6, pu 22.219:
  // P = 0.5 x (−6) x 22.219 = −66.657, x = −2 + 8 − 1 = 5.000, M = −333.285.
  use_levels({-10.0, -10.0}, 8.0, 2.0);
  g_check_points[0].x = 1.0;
  // Check point b's toes differ by 0.00009, under the 0.0001 bound, so its uplift counts as not
  // considered.
  g_uplift_toe_points[1].x[0] = 4.0;
  g_uplift_toe_points[1].x[1] = 4.00009;  // |b| below 0.0001
  compute_recession_wave_parameters();
  build_recession_pressure_profile();
  std::FILE* list = std::fopen("list", "w");
  // The -1 for b still leaves its page and its list line in place. The $R and GVR_YT03 lines
  // appear only once, ahead of page a.
  EXPECT_EQ(write_negative_uplift_page(0, list), 0);
  EXPECT_EQ(write_negative_uplift_page(1, list), -1);
  std::fclose(list);
  EXPECT_EQ(read_file("list"), "$R  11\n$0  GVR_YT03.PFM\n$0  M_YAT0A.PFM\n$0  M_YAT0B.PFM\n");
  EXPECT_EQ(read_file("M_YAT0A.PFM"),
            "M_YAT0A.PFM\n8\n\n     a点 < -10.000m 面 >\n" + UPLIFT_TABLE_HEAD +
                "    │1/2 x -6.000 x 22.219 │   -66.657│   5.000│  -333.285│\n" +
                UPLIFT_TABLE_END);
  EXPECT_DOUBLE_EQ(g_check_point_forces[0].uplift_p, -66.657);
  EXPECT_DOUBLE_EQ(g_check_point_forces[0].uplift_m, -333.285);
  EXPECT_EQ(read_file("M_YAT0B.PFM"),
            "M_YAT0B.PFM\n2\n\n    b点 < -10.000m 面 >    負の揚圧力は考慮しない\n");
  EXPECT_EQ(g_recession_profile[1].uplift_intensity, 0.0);
}

}  // namespace
