#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "check_list/check_list_sections.h"
#include "model/design_model.h"
#include "tests/check_list/check_list_text.h"
#include "tests/support/design_model_test.h"

// The sections written only when their switch asks for them: 【波条件】,
// 【盛土形状】 and the given earth pressures.

namespace {

class OptionalSectionsTest : public DesignModelTest {};

void set_tide(int t, int enabled, double level, const char* name, int wavelength_mode,
              double height, double period, double wavelength, double seabed_h,
              double seabed_d, int uplift_off, int residual_water_off) {
  RecessionConditions& c = g_recession_conditions;
  c.tide_enabled[t] = enabled;
  c.tide_level[t] = level;
  std::strcpy(c.tide_name[t], name);
  c.wavelength_mode[t] = wavelength_mode;
  c.wave_height[t] = height;
  c.wave_period[t] = period;
  c.wavelength[t] = wavelength;
  c.seabed_level_h[t] = seabed_h;
  c.seabed_level_d[t] = seabed_d;
  c.uplift_off[t] = uplift_off;
  c.residual_water_off[t] = residual_water_off;
}

// Tide 1 with the wavelength from the period, tide 2 switched off, tide 3
// with the wavelength given; the fourth slot is never printed.
TEST_F(OptionalSectionsTest, WaveConditions) {
  g_recession_conditions.enabled = 1;
  set_tide(0, 1, 1.8, "H.W.L", 0, 2.0, 6.0, 50.0, -11.0, -12.0, 0, 1);
  set_tide(1, 0, 0.0, "L.W.L", 0, 2.0, 6.0, 0.0, -11.0, -12.0, 0, 0);
  set_tide(2, 1, 0.9, "任意潮位", 1, 1.5, 5.0, 40.5, -10.0, -11.5, 1, 0);
  set_tide(3, 1, 9.9, "第四潮位", 0, 9.0, 9.0, 9.0, 9.0, 9.0, 0, 0);
  // A cell is 14 bytes: "  %12.3f", "  ──────" (2 + 6×2).
  const std::string dash = "  ──────";
  std::vector<std::string> lines = page_start("@-2", "【波条件】");
  append(lines, {
      // " ◎ 波圧公式" 4 + 4×2 = 12 bytes: 26 blanks to 38; formula 0 keeps
      // its two trailing blanks.
      " ◎ 波圧公式" + blanks(26) + "p'=0.5･w･H  ",
      "",
      " ◎ 検討潮位",
      "      潮位 (1)                        検討する      1.800   H.W.L",
      "      潮位 (2)                        検討しない    0.000   L.W.L",
      "      潮位 (3)                        検討する      0.900   任意潮位",
      "",
      " ◎ 諸条件",
      // Names by "%12s": "H.W.L" 5 bytes after 7 blanks, "任意潮位" 8 after 4.
      blanks(36) + "       H.W.L" + "  " + "       L.W.L" + "  " + "    任意潮位",
      // Labels filled to 36: "      設計波高 ＨD" 6 + 8 + 1 + 2 + 1 = 18.
      "      設計波高 ＨD" + blanks(18) + "         2.000" + dash + "         1.500",
      // "      波長ＳＷ" 6 + 4×2 = 14: 22 blanks.
      "      波長ＳＷ" + blanks(22) + "    Ｔより計算" + dash + "    Ｌ直接入力",
      // "      周期   Ｔ" 6 + 4 + 3 + 2 = 15: 21 blanks; the period only
      // with the wavelength from it (mode 0), the wavelength only when given.
      "      周期   Ｔ" + blanks(21) + "         6.000" + dash + dash,
      "      波長   Ｌ" + blanks(21) + dash + dash + "        40.500",
      // "      ｈでの海底高さ" 6 + 7×2 = 20: 16 blanks.
      "      ｈでの海底高さ" + blanks(16) + "       -11.000" + dash + "       -10.000",
      "      ｄでの海底高さ" + blanks(16) + "       -12.000" + dash + "       -11.500",
      // "      揚圧力ＳＷ" 6 + 5×2 = 16: 20 blanks; 0 is "considered".
      "      揚圧力ＳＷ" + blanks(20) + "      考慮する" + dash + "    考慮しない",
      "      残留水圧ＳＷ" + blanks(18) + "    考慮しない" + dash + "      考慮する",
      "",
  });
  EXPECT_SAME_TEXT(written_by(write_wave_conditions_section), joined(lines));
}

TEST_F(OptionalSectionsTest, EmbankmentShape) {
  g_embankment_shape = {3, {0.0, 5.5, 12.25}, {3.0, 3.5, 3.5}};
  g_embankment_layer_count = 2;
  g_embankment_layers[0] = {3.5, 18.0, 10.0};
  g_embankment_layers[1] = {-1.25, 19.5, 9.75};
  std::vector<std::string> lines = page_start("@-2", "【盛土形状】");
  append(lines, {
      " ◎ 盛土形状構成点       No       Ｘ         Ｙ",
      // "                         %2d    %7.3f    %7.3f"
      "                          1      0.000      3.000",
      "                          2      5.500      3.500",
      "                          3     12.250      3.500",
      "",
      "",
      " ◎ 盛土土層         層上限       γ         γ' ",
      // "                    %7.3f     %6.3f     %6.3f"
      "                      3.500     18.000     10.000",
      "                     -1.250     19.500      9.750",
      "",
  });
  EXPECT_SAME_TEXT(written_by(write_embankment_shape_section), joined(lines));
}

// Given intensities, recession check off: cases 0 to 3 by their case flags
// (L.W.L. seismic off), no recession case although tides are switched on.
// Check point a has three earth-pressure points (two segments), b one (none).
TEST_F(OptionalSectionsTest, GivenIntensitiesWithoutRecession) {
  g_earth_pressure_source = 1;
  g_case_flags[0][0] = 1;
  g_case_flags[0][1] = 0;
  g_case_flags[1][0] = 1;
  g_case_flags[1][1] = 1;
  g_recession_conditions.tide_enabled[0] = 1;
  g_check_point_count = 2;
  g_check_points[0].pressure_point_count = 3;
  g_check_points[1].pressure_point_count = 1;
  for (int q = 0; q < 4; ++q) {
    EarthPressureInput& given = g_dap_store[q][0];
    given.level[0][0] = 3.0;
    given.level[0][1] = 1.0;
    given.level[1][0] = 1.0;
    given.level[1][1] = -2.0;
    given.intensity[0][0] = 0.0;
    given.intensity[0][1] = 12.5 * (q + 1);
    given.intensity[1][0] = 12.5 * (q + 1);
    given.intensity[1][1] = 30.25;
  }
  // "           %c       %+8.3f    %+8.3f     %8.3f    %8.3f  "
  auto row = [](const char* top, const char* bottom, const char* p_top, const char* p_bottom) {
    return blanks(11) + "a" + blanks(7) + top + blanks(4) + bottom + blanks(5) + p_top +
           blanks(4) + p_bottom + blanks(2);
  };
  auto case_block = [&](const char* title, const char* intensity) {
    return std::vector<std::string>{
        title,
        "                  作用レベル  作用レベル    土圧強度    土圧強度  ",
        "        検討点       上限        下限         上限        下限    ",
        row("  +3.000", "  +1.000", "   0.000", intensity),
        row("  +1.000", "  -2.000", intensity, "  30.250"),
        "",
    };
  };
  std::vector<std::string> lines = page_start("@-2", "【土圧強度】");
  // Intensities 12.5 (q + 1): 12.5, 37.5 and 50.0 for cases 0, 2 and 3.
  append(lines, case_block("   ◎ 常  時 L.W.L.", "  12.500"));
  append(lines, case_block("   ◎ 常  時 H.W.L.", "  37.500"));
  append(lines, case_block("   ◎ 地震時 H.W.L.", "  50.000"));
  EXPECT_SAME_TEXT(written_by(write_given_earth_pressure_section), joined(lines));
}

// Given resultants with the recession check on: the tides switched on among
// the three computed ones, numbered 0 to 2; the fourth slot never.
TEST_F(OptionalSectionsTest, GivenResultantsOfRecessionTides) {
  g_earth_pressure_source = 2;
  g_recession_conditions.enabled = 1;
  const int tides[4] = {1, 0, 1, 1};
  for (int t = 0; t < 4; ++t) g_recession_conditions.tide_enabled[t] = tides[t];
  g_check_point_count = 1;
  for (int q = 4; q < 8; ++q) {
    double* resultant = g_dap_store[q][0].resultant;
    resultant[RESULTANT_HORIZONTAL] = 120.5;
    resultant[RESULTANT_VERTICAL] = 35.25;
    resultant[RESULTANT_HORIZONTAL_MOMENT] = 602.5 + q;
    resultant[RESULTANT_VERTICAL_MOMENT] = -0.125;
  }
  // "           %c      %9.3f   %9.3f    %9.3f   %9.3f   "
  auto block = [](const char* title, const char* moment) {
    return std::vector<std::string>{
        title,
        "                                           土圧水平力  土圧鉛直力  ",
        "        検討点    土圧水平力  土圧鉛直力   モーメント  モーメント  ",
        blanks(11) + "a" + blanks(6) + "  120.500" + blanks(3) + "   35.250" + blanks(4) + moment +
            blanks(3) + "   -0.125" + blanks(3),
        "",
    };
  };
  std::vector<std::string> lines = page_start("@-2", "【土圧】");
  // Moments 602.5 + q: 606.5 for case 4, 608.5 for case 6.
  append(lines, block("   ◎ 引き波時0", "  606.500"));
  append(lines, block("   ◎ 引き波時2", "  608.500"));
  EXPECT_SAME_TEXT(written_by(write_given_earth_pressure_section), joined(lines));
}

}  // namespace
