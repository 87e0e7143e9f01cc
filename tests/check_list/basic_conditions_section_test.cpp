#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "check_list/check_list_sections.h"
#include "model/design_model.h"
#include "tests/check_list/check_list_text.h"
#include "tests/support/design_model_test.h"

namespace {

// The design model of the base case: ports standard, three of the four
// cases, recession and dynamic water on, strata formula for k', everything
// else on its first choice.
void set_base_conditions() {
  std::strcpy(g_project_name, "岸壁改良");
  g_design_standard = 1;
  g_case_flags[0][0] = 1;
  g_case_flags[0][1] = 1;
  g_case_flags[1][0] = 0;
  g_case_flags[1][1] = 1;
  g_recession_conditions.enabled = 1;
  g_seismic_enabled = 1;
  g_dynamic_water_enabled = 1;
  g_hwl = 1.8;
  g_lwl = 0.0;
  g_rwl = 0.6;
  g_kh_earth_pressure = 0.15;
  g_kh_inertia = 0.25;
  g_kh_method = 3;
  g_apparent_kh_input = 0.2;
  g_water_unit_weight = 10.1;
  g_dynamic_water_ground_level = -12.5;
  g_crest_level_input = 3.0;
  g_sweep_step = 0.3;
  g_safety_factors = {{1.2, 1.0}, {1.2, 1.1}, {2.5, 1.5}, {1.2, 1.0},
                      {1.3, 1.1}, {500.0, 600.0}, {1.0, 1.0}};
  SurchargeZones& zones = g_surcharge_zones;
  zones.start_x[0] = 0.0;
  zones.end_x[0] = 999.0;
  const double first[5] = {20.0, 10.0, 20.0, 10.0, 10.0};
  std::copy(first, first + 5, zones.intensity[0]);
  zones.start_x[1] = 5.5;
  zones.end_x[1] = 12.25;
  const double second[5] = {-5.0, 0.0, 12.5, 0.0, 7.125};
  std::copy(second, second + 5, zones.intensity[1]);
  g_wall_surcharge_flags[0] = 0;
  g_wall_surcharge_flags[1] = 1;
  g_decimal_places = 2;
}

// The four pages of the base case, line by line. Blanks fill each label to
// its width: the label's bytes are counted with 2 for a double-byte
// character and 1 for an ASCII or half-width one.
std::vector<std::string> base_pages() {
  std::vector<std::string> lines = page_start("@-1", "【基本条件-１】");
  append(lines, {
      // "岸壁改良" 8 bytes, filled to 64.
      " ◎ 業務名称 [岸壁改良" + blanks(56) + "]",
      // " ◎ 設計基準" 1 + 2 + 1 + 4×2 = 12 bytes: 31 blanks to 43.
      " ◎ 設計基準" + blanks(31) + "港湾基準",
      "",
      // A group title ends the line at once.
      " ◎ 検討パターン",
      // "  ◇ L.W.L.時 常  時" 2 + 2 + 1 + 6 + 2 + 1 + 2 + 2 + 2 = 20: 23 blanks.
      "  ◇ L.W.L.時 常  時" + blanks(23) + "検討する",
      "  ◇ L.W.L.時 地震時" + blanks(23) + "検討する",
      "  ◇ H.W.L.時 常  時" + blanks(23) + "検討しない",
      "  ◇ H.W.L.時 地震時" + blanks(23) + "検討する",
      "",
      // " ◎ 引き波時検討" 4 + 6×2 = 16: 27 blanks; the text keeps its two
      // trailing blanks.
      " ◎ 引き波時検討" + blanks(27) + "検討する  ",
      " ◎ 地震時動水圧" + blanks(27) + "考慮する  ",
      "",
      " ◎ 潮  位",
      // "  ◇ H.W.L." 2 + 2 + 1 + 6 = 11: 32 blanks; "%+8.3f" of 1.8.
      "  ◇ H.W.L." + blanks(32) + "  +1.800",
      "  ◇ L.W.L." + blanks(32) + "  +0.000",
      " ◎ 残留水位",
      "  ◇ R.W.L." + blanks(32) + "  +0.600",
      "",
      " ◎ 設計震度",
      // "  ◇ 土圧用" 5 + 3×2 = 11: 32 blanks; "%8.2f".
      "  ◇ 土圧用" + blanks(32) + "    0.15",
      // "  ◇ 慣性力用" 5 + 4×2 = 13: 30 blanks.
      "  ◇ 慣性力用" + blanks(30) + "    0.25",
      // " ◎ 見かけの震度" 4 + 6×2 = 16: 27 blanks; method 3.
      " ◎ 見かけの震度" + blanks(27) + "荒井･横井の提案式使用",
      "",
      // " ◎ 水の単位体積重量" 4 + 8×2 = 20: 23 blanks.
      " ◎ 水の単位体積重量" + blanks(23) + "   10.10",
      "",
      // 4 + 16×2 = 36: 7 blanks.
      " ◎ 動水圧計算時水深Ｈにおける地盤高" + blanks(7) + "壁体底面位置を使用",
      "",
      // " ◎ 天端高" 4 + 3×2 = 10: 33 blanks.
      " ◎ 天端高" + blanks(33) + "自動設定",
      "",
      // " ◎ 土圧計算" 4 + 4×2 = 12: 31 blanks.
      " ◎ 土圧計算" + blanks(31) + "計算する",
      "",
      // " ◎ L.W.L.からH.W.L.まで検討" 4 + 6 + 4 + 6 + 4 + 4 = 28: 15 blanks.
      " ◎ L.W.L.からH.W.L.まで検討" + blanks(15) + "検討しない",
      "",
  });
  append(lines, page_start("@-1", "【基本条件-２】"));
  append(lines, {
      // " ◎ 安 全 率" 4 + 2 + 1 + 2 + 1 + 2 = 12: 30 blanks to 42.
      " ◎ 安 全 率" + blanks(30) + "常  時    地震時",
      // "  ◇ 滑    動" 5 + 2 + 4 + 2 = 13: 30 blanks; "%5.2f     %5.2f".
      "  ◇ 滑    動" + blanks(30) + " 1.20      1.00",
      "  ◇ 転    倒" + blanks(30) + " 1.20      1.10",
      // "  ◇ 支 持 力(砂質土)" 5 + 2 + 1 + 2 + 1 + 2 + 1 + 6 + 1 = 21: 22 blanks.
      "  ◇ 支 持 力(砂質土)" + blanks(22) + " 2.50      1.50",
      "  ◇ 支 持 力(粘性土)" + blanks(22) + " 1.20      1.00",
      // "(SCP地盤)" 1 + 3 + 4 + 1 = 9: 22 bytes, 21 blanks.
      "  ◇ 支 持 力(SCP地盤)" + blanks(21) + " 1.30      1.10",
      // "  ◇ 許容端趾圧" 5 + 5×2 = 15: 27 blanks to 42; "%6.2f    %6.2f".
      "  ◇ 許容端趾圧" + blanks(27) + "500.00    600.00",
      // "  ◇ 偏心傾斜荷重" 5 + 6×2 = 17: 26 blanks.
      "  ◇ 偏心傾斜荷重" + blanks(26) + " 1.00      1.00",
      "",
      " ◎ 上載荷重",
      "               作用位置(m)               作用力(kN/m$U2$Z)",
      "                                 L.W.L.時          H.W.L.時",
      "                              常  時   地震時   常  時   地震時   引波時",
      // "           %7.3f～%7.3f  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f"
      "             0.000～999.000   20.000   10.000   20.000   10.000   10.000",
      "             5.500～ 12.250   -5.000    0.000   12.500    0.000    7.125",
      "             0.000～  0.000    0.000    0.000    0.000    0.000    0.000",
      "",
      // 4 + 18×2 = 40: 8 blanks to 48.
      " ◎ 壁体上の上載荷重を考慮した支持力計算" + blanks(8) + "計算しない",
      // 4 + 15×2 ("壁体上の上載荷重を考慮した滑動") + 1 + 5×2 = 45: 3 blanks.
      " ◎ 壁体上の上載荷重を考慮した滑動/転倒の計算" + blanks(3) + "計算する",
      "",
      // " ◎ 盛土形状" 4 + 4×2 = 12: 31 blanks.
      " ◎ 盛土形状" + blanks(31) + "直線形状",
      // " ◎ 盛土形状内の崩壊角" 4 + 9×2 = 22: 21 blanks.
      " ◎ 盛土形状内の崩壊角" + blanks(21) + "第１層の崩壊角を使用",
  });
  append(lines, page_start("@-1", "【基本条件-３】"));
  append(lines, {
      // Labels of 39: " ◎ 土圧係数" 12 bytes, 27 blanks.
      " ◎ 土圧係数" + blanks(27) + "土圧合力より水平(cos)／鉛直(sin)を計算",
      // 4 + 13×2 = 30: 9 blanks.
      " ◎ 地震時残留水位での土圧強度" + blanks(9) + "不連続",
      // " ◎ " 4 + "土圧鉛直力" 10 + " sin(" 5 + "ψ" 2 + "+" 1 + "δ" 2 +
      // ")<0 " 4 + "の場合" 6 = 34: 5 blanks.
      " ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合" + blanks(5) + "－値で計算",
      // 4 + 9×2 = 22: 17 blanks.
      " ◎ 上載荷重複数作用時" + blanks(17) + "各土層の崩壊面で求めたＷを使用",
      // 4 + 6×2 = 16: 23 blanks.
      " ◎ 残留水圧下端" + blanks(23) + "検討面まで作用",
  });
  append(lines, page_start("@-1", "【基本条件-４】"));
  append(lines, {
      // " ◎ " 4 + "偏心量" 6 + " e<0 " 5 + "の場合の反力" 12 = 27: 12 blanks.
      " ◎ 偏心量 e<0 の場合の反力" + blanks(12) + "等分布とする",
      // 4 + 6 + 5 + "の場合の分散角" 14 = 29: 10 blanks.
      " ◎ 偏心量 e<0 の場合の分散角" + blanks(10) + "30ﾟ+θ,30ﾟ-θ (θ=tan-1(H/V) )",
      // 4 + 6×2 = 16: 23 blanks.
      " ◎ 背面側分散角" + blanks(23) + "30ﾟ-θ (θ=tan-1(H/V) )",
      // 4 + 12×2 = 28: 11 blanks.
      " ◎ ２層目の地盤反力計算方法" + blanks(11) + "１層目の地盤反力より求める",
      // 4 + 8×2 = 20: 19 blanks.
      " ◎ 引き波時残留水位" + blanks(19) + "RWL = 検討潮位 + ( HWL - 検討潮位 )*1/3",
      // "  ◇ 小数点以下桁数" 5 + 7×2 = 19: 24 blanks to 43; "%2d 桁".
      "  ◇ 小数点以下桁数" + blanks(24) + " 2 桁",
      // 4 + 7×2 = 18: 21 blanks.
      " ◎ 引き波時揚圧力" + blanks(21) + "壁体底面はpuの値､底面以外ではその面の波圧強度",
      "",
  });
  return lines;
}

// A variant of the base case: what it changes in the design model, and the
// line of the base pages that it replaces by `replacement` (no lines: the
// line is left out).
struct Variant {
  const char* name;
  std::function<void()> change;
  std::string replaced;
  std::vector<std::string> replacement;
};

std::vector<Variant> variants() {
  const std::string kh_line = " ◎ 見かけの震度" + blanks(27) + "荒井･横井の提案式使用";
  const std::string weight_line =
      " ◎ 上載荷重複数作用時" + blanks(17) + "各土層の崩壊面で求めたＷを使用";
  return {
      {"seismic off: no dynamic-water line, the empty line after it stays",
       [] { g_seismic_enabled = 2; },
       " ◎ 地震時動水圧" + blanks(27) + "考慮する  ",
       {}},
      {"dynamic water off", [] { g_dynamic_water_enabled = 0; },
       " ◎ 地震時動水圧" + blanks(27) + "考慮する  ",
       {" ◎ 地震時動水圧" + blanks(27) + "考慮しない"}},
      {"recession check off", [] { g_recession_conditions.enabled = 0; },
       " ◎ 引き波時検討" + blanks(27) + "検討する  ",
       {" ◎ 引き波時検討" + blanks(27) + "検討しない"}},
      // The given k' on a second line after 43 blanks, so that it begins in
      // byte 44: "%8.2f" of 0.2.
      {"kh method 1", [] { g_kh_method = 1; }, kh_line,
       {" ◎ 見かけの震度" + blanks(27) + "入力値を使用", blanks(43) + "    0.20"}},
      {"kh method 2", [] { g_kh_method = 2; }, kh_line,
       {" ◎ 見かけの震度" + blanks(27) + "二建の提案式使用"}},
      {"kh method 0", [] { g_kh_method = 0; }, kh_line,
       {" ◎ 見かけの震度" + blanks(27) + "二建の提案式使用"}},
      // "入力位置を使用  %+8.3f" of -12.5.
      {"dynamic-water ground level given", [] { g_dynamic_water_ground_mode = 1; },
       " ◎ 動水圧計算時水深Ｈにおける地盤高" + blanks(7) + "壁体底面位置を使用",
       {" ◎ 動水圧計算時水深Ｈにおける地盤高" + blanks(7) + "入力位置を使用   -12.500"}},
      {"crest level given", [] { g_crest_mode = 1; },
       " ◎ 天端高" + blanks(33) + "自動設定",
       {" ◎ 天端高" + blanks(33) + "入力位置を使用    +3.000"}},
      // "指定ピッチで検討する %8.3f" of 0.3.
      {"sweep on", [] { g_sweep_enabled = 1; },
       " ◎ L.W.L.からH.W.L.まで検討" + blanks(15) + "検討しない",
       {" ◎ L.W.L.からH.W.L.まで検討" + blanks(15) + "指定ピッチで検討する    0.300"}},
      // Mode 2 and above over two lines, the second after 39 blanks.
      {"multi-surcharge mode 2", [] { g_multi_surcharge_weight_mode = 2; }, weight_line,
       {" ◎ 上載荷重複数作用時" + blanks(17) + "最下検討面の最下土圧作用点で求めたＷを",
        blanks(39) + "全ての土層で使用"}},
      {"multi-surcharge mode 1", [] { g_multi_surcharge_weight_mode = 1; }, weight_line,
       {" ◎ 上載荷重複数作用時" + blanks(17) + "各検討面（最下土圧作用点）で求めたＷを使用"}},
      {"road and river standard", [] { g_design_standard = 3; },
       " ◎ 設計基準" + blanks(31) + "港湾基準",
       {" ◎ 設計基準" + blanks(31) + "道路、河川基準"}},
      {"given intensities", [] { g_earth_pressure_source = 1; },
       " ◎ 土圧計算" + blanks(31) + "計算する",
       {" ◎ 土圧計算" + blanks(31) + "土圧強度入力値を使用"}},
      {"given resultants", [] { g_earth_pressure_source = 2; },
       " ◎ 土圧計算" + blanks(31) + "計算する",
       {" ◎ 土圧計算" + blanks(31) + "土圧入力値を使用"}},
      {"back spread angle 30 degrees", [] { g_back_spread_angle_mode = 1; },
       " ◎ 背面側分散角" + blanks(23) + "30ﾟ-θ (θ=tan-1(H/V) )",
       {" ◎ 背面側分散角" + blanks(23) + "30ﾟ    (θ=0 )"}},
      {"recession R.W.L. rule 3", [] { g_recession_rwl_rule = 3; },
       " ◎ 引き波時残留水位" + blanks(19) + "RWL = 検討潮位 + ( HWL - 検討潮位 )*1/3",
       {" ◎ 引き波時残留水位" + blanks(19) + "RWL = LWL + ( 検討潮位 - LWL )*2/3"}},
  };
}

class BasicConditionsTest : public DesignModelTest {};

TEST_F(BasicConditionsTest, BaseCaseFourPages) {
  set_base_conditions();
  EXPECT_SAME_TEXT(written_by(write_basic_conditions_section), joined(base_pages()));
}

TEST_F(BasicConditionsTest, SwitchVariants) {
  for (const Variant& variant : variants()) {
    SCOPED_TRACE(variant.name);
    reset_design_model();
    set_base_conditions();
    variant.change();
    std::vector<std::string> expected = base_pages();
    auto line = std::find(expected.begin(), expected.end(), variant.replaced);
    ASSERT_NE(line, expected.end());
    line = expected.erase(line);
    expected.insert(line, variant.replacement.begin(), variant.replacement.end());
    EXPECT_SAME_TEXT(written_by(write_basic_conditions_section), joined(expected));
  }
}

}  // namespace
