/*
 * Writes the four basic-conditions pages of the check list in order, each started by
 * start_check_list_page with the design page marker. Every line goes through the shared line
 * helpers. write_item prints a label at a given width with a printf-style value. write_choice_item
 * prints the text listed for a setting's value, or the fallback text for any value not listed. All
 * values come from design-model globals, which are only read.
 */
#include <cstdio>

#include "check_list/check_list_lines.h"
#include "check_list/check_list_sections.h"
#include "model/design_model.h"

// 【基本条件-１】 to 【基本条件-４】: the design conditions and the switches of
// the calculation, four pages.

namespace {

constexpr int ITEM_WIDTH = 43;
// The safety-factor title and the toe pressure, whose values are one column
// wider.
constexpr int WIDE_VALUE_ITEM_WIDTH = 42;
// Used by the two wall-surcharge options, whose labels are longer than the others.
constexpr int SURCHARGE_OPTION_WIDTH = 48;
constexpr int SWITCH_WIDTH = 39;  // labels of pages 3 and 4

// The bracket opened here is closed after the project name, which %-64s pads to at least 64
// characters; a longer name is printed whole and pushes the bracket to the right.
constexpr const char* PROJECT_NAME_LABEL = " ◎ 業務名称 [";

// 1 "検討する", any other value "検討しない".
void write_case_flag(std::FILE* stream, const char* label, int flag) {
  // So a flag of 0, 2 or any value but 1 reads as not checked.
  write_choice_item(stream, label, ITEM_WIDTH, flag, {{1, "検討する"}}, "検討しない");
}

// A pair of safety factors [ordinary, seismic].
void write_safety_factor(std::FILE* stream, const char* label, const double (&pair)[2]) {
  // Both values print as %5.2f, five spaces apart, lining up under the two-condition title line of
  // page 2.
  write_item(stream, label, ITEM_WIDTH, "%5.2f     %5.2f", pair[0], pair[1]);
}

void write_first_page(std::FILE* stream) {
  start_check_list_page(stream, DESIGN_PAGE_MARKER, "【基本条件-１】");
  std::fprintf(stream, "%s%-64s]\n", PROJECT_NAME_LABEL, g_project_name);
  // 1 and 2 name their standards; every other value, 0 included, prints the road and river text.
  write_choice_item(stream, " ◎ 設計基準", ITEM_WIDTH, g_design_standard,
                    {{1, "港湾基準"}, {2, "漁港基準"}}, "道路、河川基準");
  write_empty_line(stream);

  write_text_line(stream, " ◎ 検討パターン");
  // g_case_flags is [tide][condition]: first [0] L.W.L. and [1] H.W.L., then [0] ordinary and [1]
  // seismic, as the labels show.
  write_case_flag(stream, "  ◇ L.W.L.時 常  時", g_case_flags[0][0]);
  write_case_flag(stream, "  ◇ L.W.L.時 地震時", g_case_flags[0][1]);
  write_case_flag(stream, "  ◇ H.W.L.時 常  時", g_case_flags[1][0]);
  write_case_flag(stream, "  ◇ H.W.L.時 地震時", g_case_flags[1][1]);
  write_empty_line(stream);

  write_choice_item(stream, " ◎ 引き波時検討", ITEM_WIDTH, g_recession_conditions.enabled,
                    {{1, "検討する  "}}, "検討しない");
  // The dynamic-water line is printed only when seismic checks are switched on with exactly 1;
  // otherwise the page has no such line.
  if (g_seismic_enabled == 1)
    write_choice_item(stream, " ◎ 地震時動水圧", ITEM_WIDTH, g_dynamic_water_enabled,
                      {{1, "考慮する  "}}, "考慮しない");
  write_empty_line(stream);

  write_text_line(stream, " ◎ 潮  位");
  write_item(stream, "  ◇ H.W.L.", ITEM_WIDTH, "%+8.3f", g_hwl);
  write_item(stream, "  ◇ L.W.L.", ITEM_WIDTH, "%+8.3f", g_lwl);
  write_text_line(stream, " ◎ 残留水位");
  write_item(stream, "  ◇ R.W.L.", ITEM_WIDTH, "%+8.3f", g_rwl);
  write_empty_line(stream);

  write_text_line(stream, " ◎ 設計震度");
  write_item(stream, "  ◇ 土圧用", ITEM_WIDTH, "%8.2f", g_kh_earth_pressure);
  write_item(stream, "  ◇ 慣性力用", ITEM_WIDTH, "%8.2f", g_kh_inertia);
  // Method 1 prints the input text and, on the next line, the entered coefficient. Method 3 prints
  // the first formula text, and any other value, 0 and 2 included, prints the second formula text.
  if (g_kh_method == 1) {
    // The given coefficient on a line of its own, under the text.
    write_item(stream, " ◎ 見かけの震度", ITEM_WIDTH, "入力値を使用");
    write_item(stream, "", ITEM_WIDTH, "%8.2f", g_apparent_kh_input);
  } else {
    write_choice_item(stream, " ◎ 見かけの震度", ITEM_WIDTH, g_kh_method,
                      {{3, "荒井･横井の提案式使用"}}, "二建の提案式使用");
  }
  write_empty_line(stream);

  write_item(stream, " ◎ 水の単位体積重量", ITEM_WIDTH, "%8.2f", g_water_unit_weight);
  write_empty_line(stream);

  const char* ground_label = " ◎ 動水圧計算時水深Ｈにおける地盤高";
  // Mode 0 uses the wall base level; any other mode prints the entered ground level as %+8.3f,
  // which always shows its sign.
  if (g_dynamic_water_ground_mode == 0)
    write_item(stream, ground_label, ITEM_WIDTH, "壁体底面位置を使用");
  else
    write_item(stream, ground_label, ITEM_WIDTH, "入力位置を使用  %+8.3f",
               g_dynamic_water_ground_level);
  write_empty_line(stream);

  // Mode 0 means the crest level is set automatically; any other mode prints the entered level.
  if (g_crest_mode == 0)
    write_item(stream, " ◎ 天端高", ITEM_WIDTH, "自動設定");
  else
    write_item(stream, " ◎ 天端高", ITEM_WIDTH, "入力位置を使用  %+8.3f", g_crest_level_input);
  write_empty_line(stream);

  // 0 computes the earth pressure, 1 uses entered intensities, and any other value uses entered
  // pressures.
  write_choice_item(stream, " ◎ 土圧計算", ITEM_WIDTH, g_earth_pressure_source,
                    {{0, "計算する"}, {1, "土圧強度入力値を使用"}}, "土圧入力値を使用");
  write_empty_line(stream);

  const char* sweep_label = " ◎ L.W.L.からH.W.L.まで検討";
  // When the sweep is on, its step prints with three decimals after the text.
  if (g_sweep_enabled == 0)
    write_item(stream, sweep_label, ITEM_WIDTH, "検討しない");
  else
    write_item(stream, sweep_label, ITEM_WIDTH, "指定ピッチで検討する %8.3f", g_sweep_step);
  write_empty_line(stream);
}

void write_surcharge_zones(std::FILE* stream) {
  write_text_line(stream, " ◎ 上載荷重");
  write_text_line(stream, "               作用位置(m)               作用力(kN/m$U2$Z)");
  write_text_line(stream, "                                 L.W.L.時          H.W.L.時");
  write_text_line(stream, "                              常  時   地震時   常  時   地震時   引波時");
  const SurchargeZones& zones = g_surcharge_zones;
  // One line per zone: the start and end position, then the intensity of each case in the column
  // order of the heading (L.W.L. ordinary and seismic, H.W.L. ordinary and seismic, recession).
  for (int zone = 0; zone < SURCHARGE_ZONES; ++zone) {
    const double* intensity = zones.intensity[zone];
    std::fprintf(stream, "           %7.3f～%7.3f  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f\n",
                 zones.start_x[zone], zones.end_x[zone], intensity[SURCHARGE_LWL_ORDINARY],
                 intensity[SURCHARGE_LWL_SEISMIC], intensity[SURCHARGE_HWL_ORDINARY],
                 intensity[SURCHARGE_HWL_SEISMIC], intensity[SURCHARGE_RECESSION]);
  }
}

void write_second_page(std::FILE* stream) {
  start_check_list_page(stream, DESIGN_PAGE_MARKER, "【基本条件-２】");
  const SafetyFactors& factors = g_safety_factors;
  // This title line puts the two condition names over the value columns of the safety-factor lines
  // below it.
  write_item(stream, " ◎ 安 全 率", WIDE_VALUE_ITEM_WIDTH, "常  時    地震時");
  write_safety_factor(stream, "  ◇ 滑    動", factors.sliding);
  write_safety_factor(stream, "  ◇ 転    倒", factors.overturning);
  write_safety_factor(stream, "  ◇ 支 持 力(砂質土)", factors.bearing_sand);
  write_safety_factor(stream, "  ◇ 支 持 力(粘性土)", factors.bearing_clay);
  write_safety_factor(stream, "  ◇ 支 持 力(SCP地盤)", factors.bearing_scp);
  write_item(stream, "  ◇ 許容端趾圧", WIDE_VALUE_ITEM_WIDTH, "%6.2f    %6.2f",
             factors.allowable_toe_pressure[0], factors.allowable_toe_pressure[1]);
  write_safety_factor(stream, "  ◇ 偏心傾斜荷重", factors.eccentric_inclined_load);
  write_empty_line(stream);

  write_surcharge_zones(stream);
  write_empty_line(stream);

  // flags[0] is the bearing calculation and flags[1] the sliding/overturning calculation with
  // surcharge on the wall. Here 0 means not computed and any other value computed.
  write_choice_item(stream, " ◎ 壁体上の上載荷重を考慮した支持力計算", SURCHARGE_OPTION_WIDTH,
                    g_wall_surcharge_flags[0], {{0, "計算しない"}}, "計算する");
  write_choice_item(stream, " ◎ 壁体上の上載荷重を考慮した滑動/転倒の計算",
                    SURCHARGE_OPTION_WIDTH, g_wall_surcharge_flags[1], {{0, "計算しない"}},
                    "計算する");
  write_empty_line(stream);
  write_choice_item(stream, " ◎ 盛土形状", ITEM_WIDTH, g_embankment_shape_mode,
                    {{0, "直線形状"}}, "盛土形状");
  write_choice_item(stream, " ◎ 盛土形状内の崩壊角", ITEM_WIDTH, g_embankment_failure_angle_mode,
                    {{0, "第１層の崩壊角を使用"}}, "90度(直上がり)を使用");
}

void write_third_page(std::FILE* stream) {
  start_check_list_page(stream, DESIGN_PAGE_MARKER, "【基本条件-３】");
  write_choice_item(stream, " ◎ 土圧係数", SWITCH_WIDTH, g_earth_pressure_component_mode,
                    {{0, "土圧合力より水平(cos)／鉛直(sin)を計算"}},
                    "土圧強度を水平力とし、鉛直力は(tan)で計算");
  write_choice_item(stream, " ◎ 地震時残留水位での土圧強度", SWITCH_WIDTH,
                    g_seismic_rwl_intensity_mode, {{0, "不連続"}}, "連続");
  write_choice_item(stream, " ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合", SWITCH_WIDTH,
                    g_negative_vertical_pressure_mode, {{0, "－値で計算"}}, "0.0として計算");
  const char* weight_label = " ◎ 上載荷重複数作用時";
  // Modes 0 and 1 each print one line; any other value prints the text over two lines, the second
  // with an empty label.
  if (g_multi_surcharge_weight_mode == 0) {
    write_item(stream, weight_label, SWITCH_WIDTH, "各土層の崩壊面で求めたＷを使用");
  } else if (g_multi_surcharge_weight_mode == 1) {
    write_item(stream, weight_label, SWITCH_WIDTH, "各検討面（最下土圧作用点）で求めたＷを使用");
  } else {
    // The text of the other values runs over two lines.
    write_item(stream, weight_label, SWITCH_WIDTH, "最下検討面の最下土圧作用点で求めたＷを");
    write_item(stream, "", SWITCH_WIDTH, "全ての土層で使用");
  }
  write_choice_item(stream, " ◎ 残留水圧下端", SWITCH_WIDTH, g_residual_water_bottom_mode,
                    {{0, "検討面まで作用"}}, "最下土圧作用点まで作用");
}

void write_fourth_page(std::FILE* stream) {
  start_check_list_page(stream, DESIGN_PAGE_MARKER, "【基本条件-４】");
  // Page 4 follows the page-3 pattern: the listed values get their texts, and anything else gets
  // the last text.
  write_choice_item(stream, " ◎ 偏心量 e<0 の場合の反力", SWITCH_WIDTH,
                    g_negative_eccentricity_reaction_mode, {{0, "等分布とする"}},
                    "偏心の方向を逆にする");
  write_choice_item(stream, " ◎ 偏心量 e<0 の場合の分散角", SWITCH_WIDTH,
                    g_negative_eccentricity_spread_mode, {{0, "30ﾟ+θ,30ﾟ-θ (θ=tan-1(H/V) )"}},
                    "30ﾟ   ,30ﾟ    (θ=0 )");
  write_choice_item(stream, " ◎ 背面側分散角", SWITCH_WIDTH, g_back_spread_angle_mode,
                    {{0, "30ﾟ-θ (θ=tan-1(H/V) )"}}, "30ﾟ    (θ=0 )");
  write_choice_item(stream, " ◎ ２層目の地盤反力計算方法", SWITCH_WIDTH,
                    g_second_layer_reaction_mode, {{0, "１層目の地盤反力より求める"}},
                    "壁体底面の地盤反力より求める");
  // Values 0 to 2 print their own formula text; any other value prints the fourth formula.
  write_choice_item(stream, " ◎ 引き波時残留水位", SWITCH_WIDTH, g_recession_rwl_rule,
                    {{0, "RWL = 検討潮位 + ( HWL - 検討潮位 )*1/3"},
                     {1, "RWL = 検討潮位 + ( HWL - 検討潮位 )*2/3"},
                     {2, "RWL = LWL + ( 検討潮位 - LWL )*1/3"}},
                    "RWL = LWL + ( 検討潮位 - LWL )*2/3");
  // The decimal-place count uses ITEM_WIDTH, not the SWITCH_WIDTH of the switches around it.
  write_item(stream, "  ◇ 小数点以下桁数", ITEM_WIDTH, "%2d 桁", g_decimal_places);
  write_choice_item(stream, " ◎ 引き波時揚圧力", SWITCH_WIDTH, g_recession_uplift_mode,
                    {{0, "壁体底面はpuの値､底面以外ではその面の波圧強度"},
                     {1, "全ての検討面でpuの値を使用"}},
                    "全ての検討面で波圧強度を使用");
  write_empty_line(stream);
}

}  // namespace

// Pages are written in order 1 to 4; each page start comes from start_check_list_page, so no
// separator is added here.
void write_basic_conditions_section(std::FILE* stream) {
  write_first_page(stream);
  write_second_page(stream);
  write_third_page(stream);
  write_fourth_page(stream);
}
