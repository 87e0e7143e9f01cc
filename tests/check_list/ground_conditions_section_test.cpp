/*
 * Checks the ground-conditions page of the input check list. Each test fills the global design
 * sections (count, ground type and values), builds the expected lines with `page_start` and
 * `append`, and compares them byte for byte with what `write_ground_conditions_section` writes to
 * a memory stream. The first test covers one section of each single ground type and an unknown
 * type, each on its own page. The second covers the two layered types and how the φ formula is
 * chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_list/check_list_sections.h"
#include "model/design_model.h"
#include "tests/check_list/check_list_text.h"
#include "tests/support/design_model_test.h"

namespace {

class GroundConditionsTest : public DesignModelTest {};

// Every section gets the same six weights so that `unit_weight_lines` fits each one. Index 0 is
// the plain weight and index 1 the primed one, so γa 18.000 is followed by γa' 10.000.
void set_unit_weights(GroundSection& section) {
  section.gamma_a[0] = 18.0;
  section.gamma_a[1] = 10.0;
  section.gamma_b[0] = 19.5;
  section.gamma_b[1] = 9.5;
  section.gamma_c[0] = 17.0;
  section.gamma_c[1] = 8.25;
}

// The three unit-weight lines every design section prints ("%6.3f").
std::vector<std::string> unit_weight_lines() {
  return {
      "  ◇ 基礎の単位体積重量                       γa  18.000    γa' 10.000",
      "  ◇ 基礎下の単位体積重量                     γb  19.500    γb'  9.500",
      "  ◇ 土かぶり用の単位体積重量                 γc  17.000    γc'  8.250",
  };
}

// Four design sections: sand, clay, SCP-improved ground and an unknown ground
// type; each later section on a page of its own that starts with "@-1" and
// at once the empty line of its title.
TEST_F(GroundConditionsTest, FourDesignSectionsOnFourPages) {
  // The count of 4 prints on the first page only, and it also sets how many sections follow.
  g_ground_section_count = 4;
  GroundSection& sand = g_ground_sections[0];
  sand.ground_type = GROUND_SAND;
  sand.ds[0] = 1.5;
  sand.ds[1] = 0.5;
  set_unit_weights(sand);
  sand.beta = 1.0;
  sand.n_value = 12.3;
  // Formula 2 prints the harbour formula text, and the given φ (35.000) is still printed on the
  // line below it.
  sand.phi_formula = 2;
  sand.phi = 35.0;
  sand.nr = 10.5;
  sand.nq = 12.25;
  GroundSection& clay = g_ground_sections[1];
  clay.ground_type = GROUND_CLAY;
  clay.ds[0] = 9.0;  // not printed for clay
  clay.dn[0] = 2.0;
  clay.dn[1] = 1.25;
  set_unit_weights(clay);
  clay.k = 1.5;
  clay.c = 25.0;
  clay.c_ref = -12.0;
  GroundSection& scp = g_ground_sections[2];
  scp.ground_type = GROUND_SCP;
  scp.ds[0] = 1.0;
  scp.ds[1] = 0.0;
  set_unit_weights(scp);
  scp.beta = 7.0;  // a sandy-layer value, not printed for SCP ground
  scp.replacement_ratio = 0.7;
  scp.pile_phi = 30.0;
  scp.pile_gamma = 19.0;
  scp.pile_nr = 15.2;
  scp.pile_nq = 18.4;
  scp.pile_clay_k = 1.2;
  scp.pile_clay_c = 20.0;
  scp.pile_clay_c_ref = -15.0;
  GroundSection& unknown = g_ground_sections[3];
  unknown.ground_type = 0;
  unknown.ds[0] = 4.0;
  set_unit_weights(unknown);

  // Only the first section gets the full page start. Each later one opens with "@-1", one empty
  // line and its ◎ title, with no 【地盤条件】 heading.
  std::vector<std::string> lines = page_start("@-1", "【地盤条件】");
  // " ◎ 検討断面数" 4 + 5×2 = 14 bytes: 32 blanks to 46.
  append(lines, {" ◎ 検討断面数" + blanks(32) + "4", "", " ◎ 砂質土地盤",
                 "  ◇ 基礎の根入れ深さ                         DS1   1.500    DS2   0.500"});
  append(lines, unit_weight_lines());
  append(lines, {
      "  ◇ 基礎の形状係数                           β    1.000",
      // "%5.1f" of 12.3.
      "  ◇ 平均Ｎ値                                 Ｎ    12.3",
      // "  ◇ φを求める式" 5 + 2 + 5×2 = 17: 29 blanks to 46; formula 2.
      "  ◇ φを求める式" + blanks(29) + "φ = sqrt(12･N)+20ﾟ（港湾）",
      blanks(46) + "φ   35.000",
      "  ◇ 支持力係数                               Ｎr  10.500    Ｎq  12.250",
      "@-1",
      "",
      " ◎ 粘性土地盤",
      "  ◇ 基礎の根入れ深さ                         DN1   2.000    DN2   1.250",
  });
  append(lines, unit_weight_lines());
  append(lines, {
      "  ◇ 粘着力増加係数                           ｋ    1.500",
      "  ◇ 基準面における土の粘着力                 ｃ   25.000",
      // "%6.3f" of -12 takes seven columns.
      "  ◇ 粘着力基準高                                  -12.000",
      "@-1",
      "",
      " ◎ ＳＣＰ改良地盤",
      "  ◇ 基礎の根入れ深さ                         DS1   1.000    DS2   0.000",
  });
  append(lines, unit_weight_lines());
  append(lines, {
      "  ◇ 置換率                                   α    0.700",
      "  ◇ 砂杭         内部摩擦角                  φ   30.000",
      "  ◇ 砂杭         単位体積重量                γs  19.000",
      "  ◇ 砂杭         支持力係数                  Ｎr  15.200    Ｎq  18.400",
      "  ◇ 砂杭間粘性土 粘着力増加係数              ｋ    1.200",
      "  ◇ 砂杭間粘性土 粘着力                      ｃ   20.000",
      "  ◇ 砂杭間粘性土 粘着力基準高                     -15.000",
      // An unknown type takes the title of SCP ground and prints only the
      // unit weights.
      "@-1",
      "",
      " ◎ ＳＣＰ改良地盤",
  });
  append(lines, unit_weight_lines());
  // Only the last section ends with an empty line. Earlier sections run straight into the next
  // "@-1".
  lines.push_back("");
  EXPECT_SAME_TEXT(written_by(write_ground_conditions_section), joined(lines));
}

// Sand over clay and sand over SCP ground print both embedment lines and the
// layers of both grounds; a φ formula outside 1..5 prints the given φ.
TEST_F(GroundConditionsTest, TwoLayerGroundsAndTheGivenPhi) {
  // The two sections share the embedment depths, unit weights and φ. They differ only in ground
  // type and φ formula.
  g_ground_section_count = 2;
  for (int i = 0; i < 2; ++i) {
    GroundSection& section = g_ground_sections[i];
    section.ground_type = i == 0 ? GROUND_SAND_OVER_CLAY : GROUND_SAND_OVER_SCP;
    section.ds[0] = 1.5;
    section.ds[1] = 0.5;
    section.dn[0] = 3.0;
    section.dn[1] = 0.75;
    set_unit_weights(section);
    // Formula 0 falls outside 1..5, so the line reads "入力値を使用". Formula 5 selects the roads/rivers
    // formula. Both print φ 32.500.
    section.phi_formula = i == 0 ? 0 : 5;
    section.phi = 32.5;
  }
  const std::vector<std::string> embedment = {
      "  ◇ 基礎の根入れ深さ                         DS1   1.500    DS2   0.500",
      "  ◇ 基礎下の根入れ深さ                       DN1   3.000    DN2   0.750",
  };
  // β, N, Nr and Nq are never set here, so they print as zeros. N uses "%5.1f", giving "  0.0",
  // while the others use "%6.3f".
  auto sandy_lines = [](const char* formula) {
    return std::vector<std::string>{
        "  ◇ 基礎の形状係数                           β    0.000",
        "  ◇ 平均Ｎ値                                 Ｎ     0.0",
        "  ◇ φを求める式" + blanks(29) + formula,
        blanks(46) + "φ   32.500",
        "  ◇ 支持力係数                               Ｎr   0.000    Ｎq   0.000",
    };
  };
  std::vector<std::string> lines = page_start("@-1", "【地盤条件】");
  append(lines, {" ◎ 検討断面数" + blanks(32) + "2", "", " ◎ 砂質土地盤＋粘性土地盤"});
  append(lines, embedment);
  append(lines, unit_weight_lines());
  append(lines, sandy_lines("入力値を使用"));
  // k, c and the reference level are never set either. With "%6.3f", 0.000 takes six columns, so
  // it sits one blank further right than the "-12.000" of the first test.
  append(lines, {
      "  ◇ 粘着力増加係数                           ｋ    0.000",
      "  ◇ 基準面における土の粘着力                 ｃ    0.000",
      "  ◇ 粘着力基準高                                   0.000",
      "@-1",
      "",
      " ◎ 砂質土＋ＳＣＰ改良地盤",
  });
  append(lines, embedment);
  append(lines, unit_weight_lines());
  append(lines, sandy_lines("φ = sqrt(15･N)+15ﾟ（道路･河川）"));
  // The SCP part of sand over SCP prints all seven pile and clay lines even though every value is
  // zero. The section's last line is then followed by the closing empty line.
  append(lines, {
      "  ◇ 置換率                                   α    0.000",
      "  ◇ 砂杭         内部摩擦角                  φ    0.000",
      "  ◇ 砂杭         単位体積重量                γs   0.000",
      "  ◇ 砂杭         支持力係数                  Ｎr   0.000    Ｎq   0.000",
      "  ◇ 砂杭間粘性土 粘着力増加係数              ｋ    0.000",
      "  ◇ 砂杭間粘性土 粘着力                      ｃ    0.000",
      "  ◇ 砂杭間粘性土 粘着力基準高                      0.000",
      "",
  });
  // The whole two-page text must match, including the "@-1" between the sections.
  EXPECT_SAME_TEXT(written_by(write_ground_conditions_section), joined(lines));
}

}  // namespace
