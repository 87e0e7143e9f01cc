/*
 * Runs the earth-pressure pass of one case in two steps: it obtains the earth pressure into the
 * work records and the check point forces, then writes the case's page list, which names every
 * report page in order. The source decides both steps. Computed earth pressure and given
 * intensities prepare the layers and lead to force pages. Given resultants skip the layers and
 * copy the four sums straight into the check point forces. A subsection counter, passed by pointer
 * through the helpers, numbers the groups "[n]" across the list.
 */
#include "earth_pressure/earth_pressure_pass.h"

#include <cstdio>

#include "earth_pressure/apparent_kh_pages.h"
#include "earth_pressure/coefficient_pages.h"
#include "earth_pressure/conversion_entries.h"
#include "earth_pressure/earth_pressure_computation.h"
#include "earth_pressure/earth_pressure_layers.h"
#include "earth_pressure/force_pages.h"
#include "earth_pressure/given_intensities.h"
#include "earth_pressure/intensity_pages.h"
#include "earth_pressure/residual_water_page.h"
#include "model/design_model.h"
#include "model/output_file.h"
#include "report/page_list.h"
#include "run/case_globals.h"
#include "run/check_point_forces.h"
#include "run/conversion_diagram_writers.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"

namespace {

// Values of `g_embankment_shape_mode`; the two groups below test each one separately, so at most
// one conversion group is listed.
constexpr int NO_EMBANKMENT = 0;
constexpr int EMBANKMENT_SHAPE = 1;
// Values of `g_kh_method`. A method other than these two selects "GVR_SHI0.PFM".
constexpr int GIVEN_APPARENT_KH = 1;
constexpr int STRATA_FORMULA = 3;

// ---- The earth pressure of the case ---------------------------------------------

void assign_given_resultants(int case_index) {
  for (int i = 0; i < g_check_point_count; ++i) {
    // The four given sums of check point i replace the forces outright. The force pages that would
    // recompute them are left out of the page list for this source.
    const double* given = g_dap_store[case_index][i].resultant;
    CheckPointForces& forces = g_check_point_forces[i];
    forces.sum_ph = given[RESULTANT_HORIZONTAL];
    forces.sum_pv = given[RESULTANT_VERTICAL];
    forces.sum_mph = given[RESULTANT_HORIZONTAL_MOMENT];
    forces.sum_mpv = given[RESULTANT_VERTICAL_MOMENT];
  }
}

// The given values of a case are those of its case number.
void obtain_earth_pressure(int source) {
  const int case_index = case_number();
  if (source == GIVEN_RESULTANTS) {
    // The layers are not prepared, but no page or side file of this case
    // may read the work records an earlier case left.
    clear_earth_pressure_records();
    assign_given_resultants(case_index);
    return;
  }
  // For an unknown source the work is still cleared and the layers prepared, but no intensity is
  // placed or computed.
  clear_earth_pressure_work();
  prepare_earth_pressure_layers();
  if (source == GIVEN_INTENSITIES)
    place_given_intensities(case_index);
  else if (source == COMPUTED_EARTH_PRESSURE && g_seismic_case == 0)
    compute_earth_pressure_ordinary();
  else if (source == COMPUTED_EARTH_PRESSURE)
    compute_earth_pressure_seismic();
}

// ---- The page list ----------------------------------------------------------------

void write_title_and_heading(std::FILE* list) {
  // A recession pass titles the section with the recession case's tide name and level. Otherwise
  // the case tide picks H.W.L. or L.W.L., and any tide other than TIDE_HWL counts as L.W.L.
  if (g_recession_pass) {
    const char* tide_name = g_recession_conditions.tide_name[g_recession_case];
    std::fprintf(list, "土圧及び残留水圧　[引波時 %s]\n", tide_name);
    write_page_list_header(list);
    write_page_entry(list, true, "GVR_DZT.PFM");
    write_field_line(list, 0, "%1d.引き波時(%s %+6.3fm)安定計算", g_report_chapter, tide_name,
                     g_recession_conditions.tide_level[g_recession_case]);
  } else {
    std::fprintf(list, "土圧及び残留水圧 %s\n", case_title());
    write_page_list_header(list);
    write_page_entry(list, true, "GVR_DZT.PFM");
    const bool hwl = case_tide() == TIDE_HWL;
    write_field_line(list, 0, "%1d.%s(%s %+6.3fm) 安定計算", g_report_chapter,
                     g_seismic_case != 0 ? "地震時" : "常 時", hwl ? "H.W.L." : "L.W.L.",
                     hwl ? g_hwl : g_lwl);
  }
  write_field_line(list, 1, "%1d-%1d", g_report_chapter, g_report_section);
}

// Prints the current number, then advances it, so the next group gets the following number.
void write_subsection(std::FILE* list, int* subsection) {
  write_field_line(list, 0, "[%d]", *subsection);
  ++*subsection;
}

using CheckPointPageWriter = int (*)(int check_point, std::FILE* page_list);

void write_every_check_point(CheckPointPageWriter writer, std::FILE* list) {
  for (int i = 0; i < g_check_point_count; ++i) writer(i, list);
}

// The conversion group, the coefficient group and the intensity group of a
// computed earth pressure.
void write_computed_groups(std::FILE* list, int* subsection) {
  *subsection = 1;
  // The surcharge conversion takes group [1] and moves the coefficient group to [2]. The
  // embankment branch resets to 1 and does the same.
  if (g_partial_surcharge_count != 0 && g_embankment_shape_mode == NO_EMBANKMENT) {
    write_surcharge_conversion_entries(list);
    write_step_drawing(g_conversion_diagram_writers.surcharge, list);
    ++*subsection;
  }
  if (g_embankment_shape_mode == EMBANKMENT_SHAPE) {
    *subsection = 1;
    write_embankment_conversion_entries(list);
    write_step_drawing(g_conversion_diagram_writers.embankment, list);
    ++*subsection;
  }
  const bool seismic = g_seismic_case != 0;
  if (seismic) {
    write_page_entry_with_drawing(list, false, "GVR_DKS1.PFM", "GVR_DKS1.PZK");
    write_field_line(list, 0, "[%d]", *subsection);
    write_page_entry(list, false,
                     g_kh_method == GIVEN_APPARENT_KH ? "GVR_SHI1.PFM"
                     : g_kh_method == STRATA_FORMULA  ? "GVR_SHI2.PFM"
                                                      : "GVR_SHI0.PFM");
    // Apparent seismic coefficient pages are listed only when the coefficient is not given.
    if (g_kh_method != GIVEN_APPARENT_KH) write_apparent_kh_pages(list);
  } else {
    write_page_entry_with_drawing(list, false, "GVR_DKS0.PFM", "GVR_DKS0.PZK");
    write_field_line(list, 0, "[%d]", *subsection);
  }
  // Ordinary case without conversion: the coefficient group is "[1]", here the counter goes to 2,
  // and the intensity group below prints "[2]".
  ++*subsection;
  write_every_check_point(seismic ? write_ka_page_seismic : write_ka_page_ordinary, list);
  write_page_entry_with_drawing(list, true, "GVR_DKK.PFM", "GVR_DKK.PZK");
  write_subsection(list, subsection);
  write_every_check_point(write_intensity_page, list);
}

// Three groups in a row: resultants [n], horizontal forces [n+1] and vertical forces [n+2]. The
// horizontal and vertical pages also reset and refill the check point force sums.
void write_force_groups(std::FILE* list, int* subsection) {
  write_subsection(list, subsection);
  write_every_check_point(write_resultant_page, list);
  write_page_entry(list, true, "GVR_DAH.PFM");
  write_subsection(list, subsection);
  write_every_check_point(write_horizontal_force_page, list);
  write_page_entry(list, true, "GVR_DAV.PFM");
  write_subsection(list, subsection);
  write_every_check_point(write_vertical_force_page, list);
}

// Must run after `obtain_earth_pressure`, since the pages listed here read the work records and
// forces it filled. Example, ordinary computed case without conversions: coefficient [1],
// intensity [2], forces [3]–[5], residual water [6]. Given intensities restart at 1, giving forces
// [1]–[3] and residual water [4]. Given resultants give residual water [1] only.
void write_page_list(int source) {
  char name[16];
  // The case number is written with one digit, e.g. case 3 gives "GVR32DAT.PDT".
  std::snprintf(name, sizeof name, "GVR%1d2DAT.PDT", case_number());
  std::FILE* list = create_output_file(name, "wt");
  write_title_and_heading(list);
  int subsection = 1;
  if (source == COMPUTED_EARTH_PRESSURE) write_computed_groups(list, &subsection);
  if (source == COMPUTED_EARTH_PRESSURE) {
    write_page_entry(list, true, "GVR_DAT.PFM");
  } else if (source == GIVEN_INTENSITIES) {
    write_page_entry(list, false, "GVR_DAT.PFM");
    subsection = 1;
  }
  if (source != GIVEN_RESULTANTS) write_force_groups(list, &subsection);
  if (source == GIVEN_RESULTANTS) {
    write_page_entry(list, false, "GVR_ZSU.PFM");
    subsection = 1;
  } else {
    write_page_entry(list, true, "GVR_ZSU.PFM");
  }
  write_subsection(list, &subsection);
  write_every_check_point(write_residual_water_page, list);
  write_list_end(list);
  std::fclose(list);
}

}  // namespace

int run_earth_pressure_pass() {
  const int source = g_earth_pressure_source;
  obtain_earth_pressure(source);
  write_page_list(source);
  return 0;
}
