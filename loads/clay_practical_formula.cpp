#include "loads/clay_practical_formula.h"

#include "loads/thousandths.h"
#include "model/design_model.h"
#include "model/status_word.h"
#include "report/page_list.h"

namespace {

constexpr int PORT_STANDARD = 1;
constexpr double PORT_RANGE_LIMIT = 4.0;      // k·B/c0
constexpr double NO_COHESION_GROWTH = 0.00001;  // k below it: formula 0
constexpr double DEEP_CLAY = 0.4;             // H/B from which formula 1 applies

[[noreturn]] void stop_outside_range() {
  fail_with_message_box("粘性土許容支持力", "実用式の範囲外のため処理を中止します");
}

}  // namespace

double cohesion_at(double c_ref_value, double k, double c_ref_level, double level) {
  // Deeper than the reference level the clay is stronger, shallower weaker.
  // A sum just below 0 that rounds to 0 is a c0 of 0 ("0.000").
  return zero_without_sign(nearest_thousandth(c_ref_value + k * (c_ref_level - level)));
}

ClayFormula select_clay_formula(double k, double width, double c0) {
  if (g_design_standard == PORT_STANDARD) {
    // A c0 of 0 or less, no strength at the top of the clay, is outside the
    // range whatever k·B: k·B/0 is no number, and a negative k·B/c0 would
    // pass the range test.
    if (!(c0 > 0.0)) stop_outside_range();
    const double ratio = (width * k) / c0;
    if (!(ratio <= PORT_RANGE_LIMIT)) stop_outside_range();
    return {3, 1.018, 5.14, ratio};
  }
  if (k < NO_COHESION_GROWTH) return {0, 0.0, 5.52, 0.0};
  const double ratio = (c0 / k) / width;
  if (ratio >= DEEP_CLAY) return {1, 1.84, 5.52, ratio};
  return {2, 1.18, 6.94, ratio};
}

double clay_formula_capacity(const ClayFormula& formula, double safety_factor, double k,
                             double width, double c0) {
  const double inverse_factor = 1.0 / safety_factor;
  if (formula.number == 0) return inverse_factor * formula.b * c0;
  return inverse_factor * (formula.a * k * width + formula.b * c0);
}

void write_clay_formula_heading(std::FILE* list, const ClayFormula& formula) {
  if (formula.number == 1)
    write_field_line(list, 0, "(H/B≧0.4の場合)  H/B = ｃ$So$Z/(k･B) =%6.3f", formula.ratio);
  else if (formula.number == 2)
    write_field_line(list, 0, "(H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) =%6.3f", formula.ratio);
  else
    write_field_line(list, 0, "(k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z =%6.3f", formula.ratio);
}
