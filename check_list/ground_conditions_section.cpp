/*
 * Writes the 【地盤条件】 page: the number of design sections, then one block per section shaped by its
 * ground type. Each block prints a title and the embedment depths chosen by type, then always the
 * three pairs of unit weights. The sandy, clay and improved-ground groups follow as far as
 * has_sandy_layer, has_clay_layer and is_improved_ground accept the type. One type can pass
 * several of these tests, and each passed group prints in that fixed order.
 */
#include <cstdio>

#include "check_list/check_list_lines.h"
#include "check_list/check_list_sections.h"
#include "model/design_model.h"

// 【地盤条件】: the ground below the wall, one page per design section.

namespace {

constexpr int COUNT_WIDTH = 46;
constexpr int PHI_FORMULA_WIDTH = 46;

// Any type outside the four listed, GROUND_SCP included, takes the SCP-improved-ground title.
const char* ground_title(int ground_type) {
  return choose_text(ground_type,
                     {{GROUND_SAND, " ◎ 砂質土地盤"},
                      {GROUND_SAND_OVER_CLAY, " ◎ 砂質土地盤＋粘性土地盤"},
                      {GROUND_CLAY, " ◎ 粘性土地盤"},
                      {GROUND_SAND_OVER_SCP, " ◎ 砂質土＋ＳＣＰ改良地盤"}},
                     " ◎ ＳＣＰ改良地盤");
}

// Index 0 holds DS1 and index 1 holds DS2. The same pairing holds for dn and the gamma arrays
// below.
void write_foundation_embedment(std::FILE* stream, const GroundSection& section) {
  std::fprintf(stream, "  ◇ 基礎の根入れ深さ                         DS1  %6.3f    DS2  %6.3f\n",
               section.ds[0], section.ds[1]);
}

void write_embedment(std::FILE* stream, const GroundSection& section) {
  // Sand and SCP ground print only the foundation depths DS. The two layered types add the depths
  // DN below the foundation. Clay prints DN under the foundation label. An unknown type prints no
  // embedment line.
  switch (section.ground_type) {
    case GROUND_SAND:
    case GROUND_SCP:
      write_foundation_embedment(stream, section);
      break;
    case GROUND_SAND_OVER_CLAY:
    case GROUND_SAND_OVER_SCP:
      write_foundation_embedment(stream, section);
      std::fprintf(stream,
                   "  ◇ 基礎下の根入れ深さ                       DN1  %6.3f    DN2  %6.3f\n",
                   section.dn[0], section.dn[1]);
      break;
    case GROUND_CLAY:
      std::fprintf(stream,
                   "  ◇ 基礎の根入れ深さ                         DN1  %6.3f    DN2  %6.3f\n",
                   section.dn[0], section.dn[1]);
      break;
    default:
      break;
  }
}

void write_unit_weights(std::FILE* stream, const GroundSection& section) {
  std::fprintf(stream, "  ◇ 基礎の単位体積重量                       γa  %6.3f    γa' %6.3f\n",
               section.gamma_a[0], section.gamma_a[1]);
  std::fprintf(stream, "  ◇ 基礎下の単位体積重量                     γb  %6.3f    γb' %6.3f\n",
               section.gamma_b[0], section.gamma_b[1]);
  std::fprintf(stream, "  ◇ 土かぶり用の単位体積重量                 γc  %6.3f    γc' %6.3f\n",
               section.gamma_c[0], section.gamma_c[1]);
}

void write_sandy_layer(std::FILE* stream, const GroundSection& section) {
  std::fprintf(stream, "  ◇ 基礎の形状係数                           β   %6.3f\n", section.beta);
  std::fprintf(stream, "  ◇ 平均Ｎ値                                 Ｎ   %5.1f\n",
               section.n_value);
  // Formulas 1 to 5 print their text, and any other value says the entered value is used. The φ
  // line that follows prints section.phi in every case.
  write_choice_item(stream, "  ◇ φを求める式", PHI_FORMULA_WIDTH, section.phi_formula,
                    {{1, "φ = sqrt(12･N)+15ﾟ（港湾）"},
                     {2, "φ = sqrt(12･N)+20ﾟ（港湾）"},
                     {3, "φ = sqrt(12･N)+25ﾟ（港湾）"},
                     {4, "φ = sqrt(20･N)+15ﾟ（漁港）"},
                     {5, "φ = sqrt(15･N)+15ﾟ（道路･河川）"}},
                    "入力値を使用");
  write_item(stream, "", PHI_FORMULA_WIDTH, "φ   %6.3f", section.phi);
  std::fprintf(stream, "  ◇ 支持力係数                               Ｎr  %6.3f    Ｎq  %6.3f\n",
               section.nr, section.nq);
}

void write_clay_layer(std::FILE* stream, const GroundSection& section) {
  std::fprintf(stream, "  ◇ 粘着力増加係数                           ｋ   %6.3f\n", section.k);
  std::fprintf(stream, "  ◇ 基準面における土の粘着力                 ｃ   %6.3f\n", section.c);
  std::fprintf(stream, "  ◇ 粘着力基準高                                  %6.3f\n",
               section.c_ref);
}

void write_improved_ground(std::FILE* stream, const GroundSection& section) {
  std::fprintf(stream, "  ◇ 置換率                                   α   %6.3f\n",
               section.replacement_ratio);
  std::fprintf(stream, "  ◇ 砂杭         内部摩擦角                  φ   %6.3f\n",
               section.pile_phi);
  std::fprintf(stream, "  ◇ 砂杭         単位体積重量                γs  %6.3f\n",
               section.pile_gamma);
  std::fprintf(stream, "  ◇ 砂杭         支持力係数                  Ｎr  %6.3f    Ｎq  %6.3f\n",
               section.pile_nr, section.pile_nq);
  std::fprintf(stream, "  ◇ 砂杭間粘性土 粘着力増加係数              ｋ   %6.3f\n",
               section.pile_clay_k);
  std::fprintf(stream, "  ◇ 砂杭間粘性土 粘着力                      ｃ   %6.3f\n",
               section.pile_clay_c);
  std::fprintf(stream, "  ◇ 砂杭間粘性土 粘着力基準高                     %6.3f\n",
               section.pile_clay_c_ref);
}

// Each block opens with a blank line, which separates consecutive sections.
void write_design_section(std::FILE* stream, const GroundSection& section) {
  write_empty_line(stream);
  write_text_line(stream, ground_title(section.ground_type));
  write_embedment(stream, section);
  write_unit_weights(stream, section);
  if (has_sandy_layer(section.ground_type)) write_sandy_layer(stream, section);
  if (has_clay_layer(section.ground_type)) write_clay_layer(stream, section);
  if (is_improved_ground(section.ground_type)) write_improved_ground(stream, section);
}

}  // namespace

void write_ground_conditions_section(std::FILE* stream) {
  start_check_list_page(stream, DESIGN_PAGE_MARKER, "【地盤条件】");
  // A count of zero prints this line alone, with no section block after it.
  write_item(stream, " ◎ 検討断面数", COUNT_WIDTH, "%d", g_ground_section_count);
  for (int i = 0; i < g_ground_section_count; ++i) {
    // Every later design section starts a page of its own, without heading.
    if (i > 0) write_text_line(stream, DESIGN_PAGE_MARKER);
    write_design_section(stream, g_ground_sections[i]);
  }
  write_empty_line(stream);
}
