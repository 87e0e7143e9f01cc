/*
 * Builds the input-conditions page of the report from the design model and the run state, then
 * writes it into its page list file. collect_input_page fills one ReportPage, section by section,
 * in a fixed order: levels, surcharge, seismic coefficients and safety factors. The printed
 * columns depend on two switches: whether seismic design is on, and whether recession conditions
 * are also enabled. How the surcharge appears depends on g_partial_surcharge_count, which
 * set_surcharge_flags must have set beforehand. write_input_report then opens the list file,
 * writes its header, the page and the list end, in that order.
 */
#include "calc/input_report.h"

#include <cstdio>

#include "calc/case_preparation.h"
#include "calc/driver_settings.h"
#include "model/design_model.h"
#include "model/output_file.h"
#include "model/wall_base_level.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/surcharge_zone_flags.h"

namespace {

// The page always states 60 lines, whatever it holds.
constexpr int INPUT_PAGE_LINE_COUNT = 60;

// An intensity counts for a positioned surcharge row from this value on
// (signed: a negative intensity never counts).
constexpr double SURCHARGE_ROW_THRESHOLD = 0.00001;

// Compared with g_design_standard; under this value the overturning row prints eccentricity limits
// instead of safety factors.
constexpr int DESIGN_STANDARD_ROADS_AND_RIVERS = 3;

bool seismic_design() { return g_seismic_enabled == 1; }

// The recession column appears only when recession conditions are enabled and seismic design is
// on; recession alone without seismic prints no recession column.
bool recession_columns() {
  return g_recession_conditions.enabled == 1 && seismic_design();
}

// Three blank lines separate the numbered sections.
void add_section_gap(ReportPage* page) { add_blank_lines(page, 3); }

void add_levels(ReportPage* page) {
  add_page_line(page, " 1-1.形状寸法");
  add_blank_lines(page, 1);
  add_page_line(page, "   壁体天端高                                                %7.3f (m)",
                g_wall_crest_level);
  add_blank_lines(page, 1);
  add_page_line(page, "   壁体底面高                                                %7.3f (m)",
                g_wall_base_level);
  add_section_gap(page);

  add_page_line(page, " 1-2.潮　位");
  add_blank_lines(page, 1);
  add_page_line(page, "   H.W.L                                                     %7.3f (m)",
                g_hwl);
  add_blank_lines(page, 1);
  add_page_line(page, "   L.W.L                                                     %7.3f (m)",
                g_lwl);
  add_section_gap(page);

  add_page_line(page, " 1-3.残留水位");
  add_blank_lines(page, 1);
  add_page_line(page, "   R.W.L                                                     %7.3f (m)",
                g_rwl);
  add_section_gap(page);
}

// Zone 0's intensities alone: at most one zone acts, or the ground surface
// is sloped.
void add_uniform_surcharge(ReportPage* page) {
  // Only zone 0 is read, and always its L.W.L. columns plus the recession column; the H.W.L.
  // intensities are never printed here.
  const double* q = g_surcharge_zones.intensity[0];
  if (recession_columns()) {
    add_page_line(page, "                                            常  時   地震時   引波時");
    add_page_line(page, "                                           (kN/m$U2$Z)  (kN/m$U2$Z)  (kN/m$U2$Z)");
    add_page_line(page, "                                           %7.3f  %7.3f  %7.3f",
                  q[SURCHARGE_LWL_ORDINARY], q[SURCHARGE_LWL_SEISMIC],
                  q[SURCHARGE_RECESSION]);
  } else if (seismic_design()) {
    add_page_line(page, "                                                     常  時   地震時");
    add_page_line(page, "                                                    (kN/m$U2$Z)  (kN/m$U2$Z)");
    add_page_line(page, "                                                    %7.3f  %7.3f",
                  q[SURCHARGE_LWL_ORDINARY], q[SURCHARGE_LWL_SEISMIC]);
  } else {
    add_page_line(page, "                                                              常  時");
    add_page_line(page, "                                                             (kN/m$U2$Z)");
    add_page_line(page, "                                                             %7.3f",
                  q[SURCHARGE_LWL_ORDINARY]);
  }
}

// Signed, unlike the absolute test in case_preparation: -0.5 never prints a row, 0.00002 does.
bool counts(double intensity) { return intensity >= SURCHARGE_ROW_THRESHOLD; }

// One row per zone with its position. A row is printed by the L.W.L.
// columns of the zone (with the recession columns also the H.W.L.
// ordinary column), which are not always the columns it shows.
void add_positioned_surcharge(ReportPage* page) {
  if (recession_columns()) {
    add_page_line(page, "                             作用位置       常  時   地震時   引波時");
    add_page_line(page, "                                (m)        (kN/m$U2$Z)  (kN/m$U2$Z)  (kN/m$U2$Z)");
  } else if (seismic_design()) {
    add_page_line(page, "                                      作用位置       常  時   地震時");
    add_page_line(page, "                                         (m)        (kN/m$U2$Z)  (kN/m$U2$Z)");
  } else {
    add_page_line(page, "                                            作用位置         常  時");
    add_page_line(page, "                                               (m)          (kN/m2)");
  }
  for (int zone = 0; zone < SURCHARGE_ZONES; ++zone) {
    const double start = g_surcharge_zones.start_x[zone];
    const double end = g_surcharge_zones.end_x[zone];
    const double* q = g_surcharge_zones.intensity[zone];
    // A row needs an L.W.L. intensity that counts; the zone's position alone is never enough.
    const bool lwl_row = counts(q[SURCHARGE_LWL_ORDINARY]) || counts(q[SURCHARGE_LWL_SEISMIC]);
    if (recession_columns()) {
      // With recession columns, a counting H.W.L. ordinary intensity also prints the row, although
      // the row shows the L.W.L. and recession values.
      if (lwl_row || counts(q[SURCHARGE_HWL_ORDINARY]))
        add_page_line(page, "                           %7.3f～%7.3f  %7.3f  %7.3f  %7.3f",
                      start, end, q[SURCHARGE_LWL_ORDINARY],
                      q[SURCHARGE_LWL_SEISMIC], q[SURCHARGE_RECESSION]);
    } else if (seismic_design()) {
      if (lwl_row)
        add_page_line(page, "                                  %7.3f～%7.3f  %7.3f  %7.3f",
                      start, end, q[SURCHARGE_LWL_ORDINARY], q[SURCHARGE_LWL_SEISMIC]);
    } else {
      if (lwl_row)
        add_page_line(page, "                                        %7.3f～%7.3f    %7.3f",
                      start, end, q[SURCHARGE_LWL_ORDINARY]);
    }
  }
}

void add_surcharge(ReportPage* page) {
  add_page_line(page, " 1-4.上載荷重");
  // Zero means the uniform form showing zone 0 only; any other value prints one row per zone
  // together with its position.
  if (g_partial_surcharge_count == 0)
    add_uniform_surcharge(page);
  else
    add_positioned_surcharge(page);
  add_section_gap(page);
}

void add_seismic_coefficients(ReportPage* page) {
  // The heading and coefficients appear only in seismic design, but the section gap is added in
  // both cases.
  if (seismic_design()) {
    add_page_line(page, " 1-5.設計震度");
    add_page_line(page, "   地震時土圧用                                               %6.3f",
                  g_kh_earth_pressure);
    add_blank_lines(page, 1);
    add_page_line(page, "   地震時慣性力用                                             %6.3f",
                  g_kh_inertia);
  }
  add_section_gap(page);
}

// Which bearing-capacity rows the design sections in use call for.
struct BearingRows {
  bool sand;
  bool clay;
  bool scp;
};

// Clamps the section count to the array size, and each ground type switches on the rows it needs;
// unknown types add none. Example: one sand-over-clay section and one SCP section give sand, clay
// and SCP rows.
BearingRows bearing_rows_in_use() {
  BearingRows rows{false, false, false};
  int sections = g_ground_section_count;
  if (sections > MAX_GROUND_SECTIONS) sections = MAX_GROUND_SECTIONS;
  for (int i = 0; i < sections; ++i) {
    switch (g_ground_sections[i].ground_type) {
      case GROUND_SAND: rows.sand = true; break;
      case GROUND_SAND_OVER_CLAY: rows.sand = rows.clay = true; break;
      case GROUND_CLAY: rows.clay = true; break;
      case GROUND_SAND_OVER_SCP: rows.sand = rows.scp = true; break;
      case GROUND_SCP: rows.scp = true; break;
      default: break;
    }
  }
  return rows;
}

// A safety-factor row and the blank line after it.
void add_factor_row(ReportPage* page, const char* seismic_format,
                    const char* ordinary_format, const double pair[2]) {
  // pair[0] is printed as the ordinary value; pair[1] is printed only in seismic design.
  if (seismic_design())
    add_page_line(page, seismic_format, pair[0], pair[1]);
  else
    add_page_line(page, ordinary_format, pair[0]);
  add_blank_lines(page, 1);
}

void add_overturning_row(ReportPage* page) {
  // Outside the roads-and-rivers standard, the row prints the overturning factors like any other
  // factor row.
  if (g_design_standard != DESIGN_STANDARD_ROADS_AND_RIVERS) {
    add_factor_row(page,
                   "   転    倒                                     %6.3f        %6.3f",
                   "   転    倒                                                   %6.3f",
                   g_safety_factors.overturning);
    return;
  }
  // Roads and rivers: the limits of the eccentricity instead of factors.
  if (seismic_design())
    add_page_line(page, "   転    倒                                    |e|≦B/6      |e|≦B/3");
  else
    add_page_line(page, "   転    倒                                                  |e|≦B/6");
  add_blank_lines(page, 1);
}

void add_safety_factors(ReportPage* page) {
  const BearingRows rows = bearing_rows_in_use();
  // The heading number is 7 minus g_seismic_enabled: 1 gives "1-6", and 0 gives "1-7".
  add_page_line(page, " 1-%d.安全率", 7 - g_seismic_enabled);
  if (seismic_design())
    add_page_line(page, "                                                常  時        地震時");
  else
    add_page_line(page, "                                                              常  時");
  // Sliding and overturning are always printed; each bearing-capacity row appears only if
  // bearing_rows_in_use found a section of that ground type.
  add_factor_row(page,
                 "   滑    動                                     %6.3f        %6.3f",
                 "   滑    動                                                   %6.3f",
                 g_safety_factors.sliding);
  add_overturning_row(page);
  if (rows.sand)
    add_factor_row(page,
                   "   支 持 力(砂質土地盤)                         %6.3f        %6.3f",
                   "   支 持 力(砂質土地盤)                                       %6.3f",
                   g_safety_factors.bearing_sand);
  if (rows.clay)
    add_factor_row(page,
                   "   支 持 力(粘性土地盤)                         %6.3f        %6.3f",
                   "   支 持 力(粘性土地盤)                                       %6.3f",
                   g_safety_factors.bearing_clay);
  if (rows.scp)
    add_factor_row(page,
                   "   支 持 力(ＳＣＰ地盤)                         %6.3f        %6.3f",
                   "   支 持 力(ＳＣＰ地盤)                                       %6.3f",
                   g_safety_factors.bearing_scp);
}

void collect_input_page(ReportPage* page) {
  // begin_report_page sets the page up with INPUT_PAGE; the lines that follow then overwrite its
  // first line and its line count.
  begin_report_page(page, "%s", INPUT_PAGE);
  // The page spells its own name in lower case and states a fixed count.
  std::snprintf(page->first_line, PAGE_NAME_SIZE, "gvr_skj.pfm");
  // The stated count is fixed at 60, whatever number of lines the sections below add.
  page->stated_line_count = INPUT_PAGE_LINE_COUNT;
  page->opens_group = true;

  add_blank_lines(page, 2);
  add_page_line(page, "1.設計条件");
  add_blank_lines(page, 2);
  add_levels(page);
  add_surcharge(page);
  add_seismic_coefficients(page);
  add_safety_factors(page);
}

}  // namespace

int write_input_report() {
  ReportPage page;
  collect_input_page(&page);

  // Opened with "wt", so any earlier list file is replaced.
  std::FILE* list = create_output_file(INPUT_PAGE_LIST, "wt");
  std::fputs("入力条件\n", list);
  write_page_list_header(list);
  // The page is written between the list header and the list end; the header must come first.
  finish_report_page(&page, list);
  write_list_end(list);
  // The close status is not checked; the function returns 0 in every case.
  std::fclose(list);
  return 0;
}
