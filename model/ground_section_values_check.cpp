#include "model/ground_section_values_check.h"

#include <cstdio>

#include "model/condition_file.h"
#include "model/design_model.h"
#include "model/value_faults.h"
#include "model/value_text.h"

namespace {

// Line 1 of the block of design section 0 in the condition file; every
// section takes eight lines.
constexpr int FIRST_SECTION_LINE = 42;
constexpr int LINES_PER_SECTION = 8;
// Line 162 (section 2 of the file) holds γc, γc' of design section 0, one
// line a section.
constexpr int FIRST_OVERBURDEN_LINE = 162;

bool has_bearing_check(int ground_type) {
  return ground_type >= GROUND_SAND && ground_type <= GROUND_SCP;
}

// The sand layer between the mound and the second layer, weighed with γb
// above and γb' below the water.
bool has_sand_over_second_layer(int ground_type) {
  return ground_type == GROUND_SAND_OVER_CLAY || ground_type == GROUND_SAND_OVER_SCP;
}

// The overburden of the sand, clay and sand-over-SCP checks is weighed with
// γc, γc'; that of SCP-improved ground alone with the mound's γa, γa'.
bool weighs_overburden_with_gamma_c(int ground_type) {
  return has_bearing_check(ground_type) && ground_type != GROUND_SCP;
}

// Clay directly below the mound gives the mound thickness and embedment as
// DN1, DN2; every other type as DS1, DS2.
bool uses_foundation_depths(int ground_type) {
  return has_bearing_check(ground_type) && ground_type != GROUND_CLAY;
}

bool uses_depths_below_foundation(int ground_type) {
  return has_bearing_check(ground_type) && ground_type != GROUND_SAND && ground_type != GROUND_SCP;
}

// The values of the line last read of design section `index`, each refused
// with its place in the line.
class SectionLineCheck {
 public:
  SectionLineCheck(const ConditionLineReader& in, int index) : in_(in), index_(index) {}

  void not_negative(double value, int field, const char* name) const {
    if (value < 0.0) refuse(value, field, name, FAULT_BELOW_ZERO);
  }
  void above_zero(double value, int field, const char* name) const {
    if (!(value > 0.0)) refuse(value, field, name, FAULT_ZERO_OR_LESS);
  }
  void friction_angle(double value, int field, const char* name) const {
    if (!is_friction_angle(value)) refuse(value, field, name, FAULT_FRICTION_ANGLE);
  }
  void ratio(double value, int field, const char* name) const {
    if (!(value >= 0.0 && value <= 1.0)) refuse(value, field, name, FAULT_RATIO);
  }

 private:
  [[noreturn]] void refuse(double value, int field, const char* name, const char* fault) const {
    char item[160];
    std::snprintf(item, sizeof item, "検討断面 %d の%s", index_ + 1, name);
    in_.refuse_value(value, field, item, fault);
  }

  const ConditionLineReader& in_;
  int index_;
};

void check_unit_weights_a(const SectionLineCheck& check, const GroundSection& s) {
  check.above_zero(s.gamma_a[0], 0, "基礎の単位体積重量 γa");
  check.not_negative(s.gamma_a[1], 1, "基礎の単位体積重量 γa'");
}

void check_unit_weights_b(const SectionLineCheck& check, const GroundSection& s) {
  if (has_sand_over_second_layer(s.ground_type))
    check.above_zero(s.gamma_b[0], 0, "基礎下の単位体積重量 γb");
  if (has_sandy_layer(s.ground_type))
    check.not_negative(s.gamma_b[1], 1, "基礎下の単位体積重量 γb'");
}

void check_foundation_depths(const SectionLineCheck& check, const GroundSection& s) {
  if (!uses_foundation_depths(s.ground_type)) return;
  check.not_negative(s.ds[0], 0, "基礎の根入れ深さ DS1");
  check.not_negative(s.ds[1], 1, "基礎の根入れ深さ DS2");
}

void check_depths_below_foundation(const SectionLineCheck& check, const GroundSection& s) {
  if (!uses_depths_below_foundation(s.ground_type)) return;
  const bool clay_below_mound = s.ground_type == GROUND_CLAY;
  check.not_negative(s.dn[0], 0, clay_below_mound ? "基礎の根入れ深さ DN1" : "基礎下の根入れ深さ DN1");
  check.not_negative(s.dn[1], 1, clay_below_mound ? "基礎の根入れ深さ DN2" : "基礎下の根入れ深さ DN2");
}

// A mean N value below 0 has no φ (√(a·N)); the given φ is the sandy
// layer's φ only where no formula takes φ from N.
void check_sandy_layer(const SectionLineCheck& check, const GroundSection& s) {
  if (!has_sandy_layer(s.ground_type)) return;
  check.not_negative(s.nr, 1, "支持力係数 Ｎr");
  check.not_negative(s.nq, 2, "支持力係数 Ｎq");
  if (phi_from_n_value(s))
    check.not_negative(s.n_value, 4, "平均Ｎ値 Ｎ");
  else
    check.friction_angle(s.phi, 3, "内部摩擦角 φ");
}

// A cohesion or a rate of increase of cohesion below 0 would pass the range
// test of the practical formula of clay with a capacity no clay has.
void check_clay_layer(const SectionLineCheck& check, const GroundSection& s) {
  if (!has_clay_layer(s.ground_type)) return;
  check.not_negative(s.k, 0, "粘着力増加係数 ｋ");
  check.not_negative(s.c, 1, "粘着力 ｃ");
}

void check_improved_ground(const SectionLineCheck& check, const GroundSection& s) {
  if (!is_improved_ground(s.ground_type)) return;
  check.ratio(s.replacement_ratio, 0, "置換率 α");
  check.friction_angle(s.pile_phi, 1, "砂杭の内部摩擦角 φs");
  check.above_zero(s.pile_gamma, 2, "砂杭の単位体積重量 γs");
  check.not_negative(s.pile_nr, 3, "砂杭の支持力係数 Ｎr");
  check.not_negative(s.pile_nq, 4, "砂杭の支持力係数 Ｎq");
  check.not_negative(s.pile_clay_k, 5, "砂杭間粘性土の粘着力増加係数 ｋ");
  check.not_negative(s.pile_clay_c, 6, "砂杭間粘性土の粘着力 ｃ");
}

bool is_section_in_use(int index) { return index < g_ground_section_count; }

[[noreturn]] void refuse_overburden(int line, int index, const char* name, double value,
                                    const char* fault) {
  char what[256];
  std::snprintf(what, sizeof what, "の検討断面 %d の%s (%s) が%s", index + 1, name,
                ValueText(value).text, fault);
  refuse_file_line(CONDITION_FILE_TITLE, line, what);
}

}  // namespace

void check_design_section_line(const ConditionLineReader& in, const GroundSection& section,
                               int index, DesignSectionLine line) {
  if (!is_section_in_use(index)) return;
  const SectionLineCheck check(in, index);
  switch (line) {
    case SECTION_GAMMA_A_LINE:
      if (has_bearing_check(section.ground_type)) check_unit_weights_a(check, section);
      break;
    case SECTION_GAMMA_B_LINE: check_unit_weights_b(check, section); break;
    case SECTION_DS_LINE: check_foundation_depths(check, section); break;
    case SECTION_DN_LINE: check_depths_below_foundation(check, section); break;
    case SECTION_SAND_LINE: check_sandy_layer(check, section); break;
    case SECTION_CLAY_LINE: check_clay_layer(check, section); break;
    case SECTION_SCP_LINE: check_improved_ground(check, section); break;
    default: break;
  }
}

void check_overburden_unit_weights(bool given_in_section_2) {
  for (int index = 0; index < g_ground_section_count; ++index) {
    const GroundSection& s = g_ground_sections[index];
    if (!weighs_overburden_with_gamma_c(s.ground_type)) continue;
    const int line = given_in_section_2 ? FIRST_OVERBURDEN_LINE + index
                                        : FIRST_SECTION_LINE + LINES_PER_SECTION * index +
                                              SECTION_GAMMA_B_LINE - 1;
    const char* wet = given_in_section_2 ? "土かぶり用の単位体積重量 γc"
                                         : "土かぶり用の単位体積重量 γc (γb を使用)";
    const char* submerged = given_in_section_2 ? "土かぶり用の単位体積重量 γc'"
                                               : "土かぶり用の単位体積重量 γc' (γb' を使用)";
    if (!(s.gamma_c[0] > 0.0)) refuse_overburden(line, index, wet, s.gamma_c[0], FAULT_ZERO_OR_LESS);
    if (s.gamma_c[1] < 0.0) refuse_overburden(line, index, submerged, s.gamma_c[1], FAULT_BELOW_ZERO);
  }
}
