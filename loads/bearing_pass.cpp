/*
 * Runs the bearing step at the wall base for one or two surcharge variants.
 * wall_surcharge_variant_exists decides whether variant 1 exists. For each variant,
 * run_bearing_pass opens a page list, writes its template entry and section heading, and lets
 * compute_base_reaction fill that variant's bearing slot and pages before closing the list. Both
 * helpers must get the same two_variants value, because the names and titles depend on it.
 */
#include "loads/bearing_pass.h"

#include "loads/step_page_list.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

// Reads the last check point, the wall base. With a count of 0 and the flag set, the index would
// be -1, so run_bearing_pass tests the count before calling this.
bool wall_surcharge_variant_exists() {
  return g_wall_surcharge_flags[0] == 1 &&
         g_wall_surcharge[g_check_point_count - 1].segment_count > 0;
}

namespace {

std::FILE* open_variant_page_list(int variant, bool two_variants) {
  char name[PAGE_NAME_SIZE];
  // The second digit is 7 + variant, so variant 0 gives 7 and variant 1 gives 8.
  std::snprintf(name, sizeof name, "GVR%1d%1d0HSJ.PDT", case_number(), 7 + variant);
  if (variant == 1)
    return open_step_page_list(name, "支持力  :上載あり%s", "支持力  :上載あり [引波時 %s]");
  if (two_variants)
    return open_step_page_list(name, "支持力  :上載なし%s", "支持力  :上載なし [引波時 %s]");
  return open_step_page_list(name, "支持力検討       %s", "支持力検討        [引波時 %s]");
}

void write_section_line(std::FILE* list, int variant, bool two_variants) {
  // Variant 1 takes g_report_section + 1, so with two variants the pages print as two consecutive
  // sections.
  if (variant == 1)
    write_field_line(list, 0, "%1d-%1d.支持力の検討《壁体上の上載荷重を考慮した場合》",
                     g_report_chapter, g_report_section + 1);
  else if (two_variants)
    write_field_line(list, 0, "%1d-%1d.支持力の検討《壁体上の上載荷重を考慮しない場合》",
                     g_report_chapter, g_report_section);
  else
    write_field_line(list, 0, "%1d-%1d.支持力の検討", g_report_chapter, g_report_section);
}

}  // namespace

int run_bearing_pass(BearingResult* bearing_pair) {
  if (g_check_point_count < 1) return -1;
  const bool two_variants = wall_surcharge_variant_exists();
  int result = 0;
  // Runs once, or twice when the variant exists. Each pass writes bearing_pair[variant], so the
  // caller must provide two entries.
  for (int variant = 0; variant <= (two_variants ? 1 : 0); ++variant) {
    std::FILE* list = open_variant_page_list(variant, two_variants);
    write_page_entry(list, true, "GVR_HSJ6.PFM");
    write_section_line(list, variant, two_variants);
    // A negative first variant does not stop the second one.
    if (compute_base_reaction(&bearing_pair[variant], variant, list) == -1) result = -1;
    write_list_end(list);
    std::fclose(list);
  }
  return result;
}
