/*
 * Writes the report of a wave-recession case: the wave parameter entries, a negative wave pressure
 * page per check point, the uplift entries, and a negative uplift page per check point. The
 * pressure page sums wave_p and wave_m into the point's CheckPointForces from the segments above
 * it, as set by split_recession_profile_at_check_point. The uplift page sets uplift_p and
 * uplift_m. Page names carry the recession case and the check point letter. Only check point 0's
 * page opens its template group with a reserve, so pages are written in index order starting at 0.
 */
#include "loads/recession_wave_pages.h"

#include <cmath>

#include "loads/recession_wave.h"
#include "model/check_points.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "model/wall_base_level.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

// Pressures below this give no table row (kN/m2).
constexpr double ACTING_PRESSURE = 0.00001;
// Toe points closer than this give no uplift width (m).
constexpr double SAME_TOE = 0.0001;
// Lines of a negative-pressure page besides its rows.
constexpr int PRESSURE_PAGE_FRAME_LINES = 9;
// "$R" of the first check point's page group: its page lines and three.
constexpr int RESERVE_EXTRA_LINES = 3;
constexpr int SHORT_PAGE_RESERVE = 6;
constexpr int UPLIFT_TABLE_RESERVE = 11;

double rnd(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

// A pressure counts as acting from 0.00001 kN/m2 up; anything smaller, or negative, gives no row.
bool acts(double pressure) { return pressure >= ACTING_PRESSURE; }

void begin_case_page(ReportPage* page, const char* family, int index) {
  begin_report_page(page, "%s%1d%c.PFM", family, g_recession_case, 'A' + index);
}

// The first check point's page opens the group of the template.
void open_group(std::FILE* list, int index, int reserve, const char* template_name) {
  // Later check points add their pages to the group opened here.
  if (index != 0) return;
  write_reserve(list, reserve);
  write_page_entry(list, false, template_name);
}

void add_pressure_rule(ReportPage* page, const char* joints) {
  add_table_rule(page, joints, {1, 11, 5, 4, 5});
}

// The uplift table stands one column further right than the other tables.
void add_uplift_rule(ReportPage* page, const char* joints) {
  add_page_line(page, "    %s", table_rule(joints, {11, 5, 4, 5}).c_str());
}

// Must count exactly the rows add_pressure_rows prints: one per acting end of a linear segment,
// and one per constant segment whose pressure acts.
int table_rows(const RecessionProfile& p) {
  int rows = 0;
  for (int k = 0; k < p.segments_above; ++k) {
    if (p.segment_shape[k] == RECESSION_LINEAR) {
      rows += acts(p.segment_pressure[k][0]) + acts(p.segment_pressure[k][1]);
    } else {
      rows += acts(p.segment_pressure[k][0]);
    }
  }
  return rows;
}

// The rows of the segments above the check point, summed into its forces.
void add_pressure_rows(ReportPage* page, RecessionProfile& p, double zc, CheckPointForces& f) {
  int row = 0;
  for (int k = 0; k < p.segments_above; ++k) {
    const double top = p.segment_level[k][0], bottom = p.segment_level[k][1];
    const double height = top - bottom;
    if (p.segment_shape[k] == RECESSION_LINEAR) {
      for (int j = 0; j < 2; ++j) {
        const double pressure = p.segment_pressure[k][j];
        if (!acts(pressure)) continue;
        // A linear segment is treated as two triangles, one for each end's pressure, each with
        // force ½ × pressure × height.
        const double force = rnd(0.5 * pressure * height);
        p.segment_force[k][j] = force;
        // The top-pressure triangle's centroid lies height/3 below the top, the bottom one's
        // 2·height/3 below; the arm is measured up from zc. For example, top 2, bottom 0, zc 0,
        // bottom pressure 6 gives force 6.000, arm 0.667, moment 4.002.
        const double arm = rnd(top - (j + 1) * height / 3 - zc);
        const double moment = rnd(arm * force);
        add_page_line(page, "   │%2d│1/2 x%7.3f x%7.3f │  %8.3f│ %7.3f│%10.3f│", ++row, pressure,
                      height, force, arm, moment);
        f.wave_p += force;
        f.wave_m += moment;
      }
    } else {
      const double pressure = p.segment_pressure[k][0];
      const double force = rnd(height * pressure);
      p.segment_force[k][0] = force;
      // The constant segment is a rectangle with its centroid at mid-height.
      const double arm = rnd((top + bottom) / 2 - zc);
      const double moment = rnd(arm * force);
      add_page_line(page, "   │%2d│     %7.3f x%7.3f │  %8.3f│ %7.3f│%10.3f│", ++row, pressure,
                    height, force, arm, moment);
      f.wave_p += force;
      f.wave_m += moment;
    }
  }
}

}  // namespace

int write_recession_wave_entries(std::FILE* list) {
  const RecessionWave& w = g_recession_wave;
  const double w0 = g_water_unit_weight;
  if (g_recession_conditions.wavelength_mode[g_recession_case] == 0) {
    write_page_entry(list, false, "GVR_HT01.PFM");
    write_field_line(list, 0, "%7.3f", w.wavelength);
    write_field_line(list, 1, "%6.3f", w.depth_h);
    write_field_line(list, 2, "%6.3f", w.wave_period);
  } else {
    write_page_entry(list, false, "GVR_HT02.PFM");
    write_field_line(list, 0, "%7.3f", w.wavelength);
  }
  write_page_entry(list, false, "GVR_HT03.PFM");
  write_field_line(list, 0, "%6.3f", w.wave_height);
  if (w.breaking == 0) {
    write_page_entry_with_drawing(list, false, "GVR_HT04.PFM", "GVR_HT04.PZK",
                                  WAVE_PRESSURE_DRAWING_COLUMN);
    write_field_line(list, 0, "%6.3f", w0);
    write_field_line(list, 1, "%6.3f", w.depth_h);
    write_field_line(list, 2, "%6.3f", w.wave_height);
    write_field_line(list, 3, "%7.3f", w.wavelength);
    write_field_line(list, 4, "%6.3f", w.trough_rise);
    write_field_line(list, 5, "%7.3f", w.trough_pressure);
    write_field_line(list, 6, "%7.3f", w.seabed_pressure);
  } else {
    write_page_entry(list, false, "GVR_HT05.PFM");
    write_field_line(list, 0, "%6.3f", w0);
    write_field_line(list, 1, "%6.3f", w.wave_height);
    write_field_line(list, 2, "%7.3f", w.breaking_pressure);
    if (g_recession_conditions.wave_formula != 0) write_field_line(list, 3, "%s", "砕波の場合（ｈ≦２Ｈ）");
  }
  return 0;
}

int write_negative_pressure_page(int index, std::FILE* list) {
  RecessionProfile& p = g_recession_profile[index];
  CheckPointForces& f = g_check_point_forces[index];
  const double zc = g_check_points[index].level;
  ReportPage page;
  begin_case_page(&page, "M_HAT", index);
  add_blank_lines(&page, 1);
  add_check_point_heading(&page, index, zc, "");
  // With no segment above, the forces are zeroed and a note page is finished, yet PAGE_NOT_WRITTEN
  // is returned.
  if (p.segments_above == 0) {
    open_group(list, index, SHORT_PAGE_RESERVE, "GVR_HT06.PFM");
    add_page_line(&page, "     この検討面で負の波圧は作用しない");
    f.wave_p = 0.0;
    f.wave_m = 0.0;
    finish_report_page(&page, list);
    return PAGE_NOT_WRITTEN;
  }
  const int lines = table_rows(p) + PRESSURE_PAGE_FRAME_LINES;
  // Segments exist but none acts: no page or group entry is written, and the forces are left as
  // they were.
  if (lines <= PRESSURE_PAGE_FRAME_LINES) return PAGE_NOT_WRITTEN;
  // The reserve is the page's lines plus RESERVE_EXTRA_LINES.
  open_group(list, index, lines + RESERVE_EXTRA_LINES, "GVR_HT06.PFM");
  page.stated_line_count = lines;
  add_pressure_rule(&page, TABLE_TOP);
  add_page_line(&page, "   │  │    計   算   式      │ 水平波力 │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$Sp$Z│");
  add_page_line(&page, "   │NO│     波圧強度   高 さ │ Ｐ(kN/m) │  ｙ(m) │ (kN･m/m) │");
  add_pressure_rule(&page, TABLE_SEPARATOR);
  // Reset here because add_pressure_rows only adds to the sums.
  f.wave_p = 0.0;
  f.wave_m = 0.0;
  add_pressure_rows(&page, p, zc, f);
  add_pressure_rule(&page, "├┴┼┼┼┤");
  add_page_line(&page, "   │ 合 計                    │  %8.3f│        │%10.3f│", f.wave_p, f.wave_m);
  add_pressure_rule(&page, "└─┴┴┴┘");
  return finish_report_page(&page, list);
}

int write_negative_uplift_entries(std::FILE* list) {
  const RecessionWave& w = g_recession_wave;
  const double tide = g_recession_conditions.tide_level[g_recession_case];
  if (w.breaking == 0) {
    write_page_entry(list, false, "GVR_YT01.PFM");
    write_field_line(list, 1, "%6.3f", g_water_unit_weight);
    write_field_line(list, 2, "%6.3f", w.wave_height);
    // The standing wave's entry shows the depth of the wall base below the tide, the depth
    // base_pressure was computed for.
    write_field_line(list, 3, "%6.3f", tide - g_wall_base_level);
    write_field_line(list, 4, "%7.3f", w.wavelength);
    write_field_line(list, 5, "%7.3f", w.base_pressure);
  } else {
    write_page_entry(list, false, "GVR_YT02.PFM");
    write_field_line(list, 1, "%6.3f", g_water_unit_weight);
    write_field_line(list, 2, "%6.3f", w.wave_height);
    write_field_line(list, 3, "%7.3f", w.base_pressure);
  }
  return 0;
}

int write_negative_uplift_page(int index, std::FILE* list) {
  RecessionProfile& p = g_recession_profile[index];
  CheckPointForces& f = g_check_point_forces[index];
  const CheckPoint& point = g_check_points[index];
  const UpliftToePoints& toe = g_uplift_toe_points[index];
  // Zeroed first, so each early return leaves the forces at 0.
  f.uplift_p = 0.0;
  f.uplift_m = 0.0;
  ReportPage page;
  begin_case_page(&page, "M_YAT", index);
  add_blank_lines(&page, 1);
  // Uplift switched off for the tide, or a toe width under SAME_TOE, also zeroes the stored
  // intensity.
  if (g_recession_conditions.uplift_off[g_recession_case] != 0 ||
      std::fabs(toe.x[1] - toe.x[0]) < SAME_TOE) {
    open_group(list, index, SHORT_PAGE_RESERVE, "GVR_YT03.PFM");
    add_check_point_heading(&page, index, point.level, "    負の揚圧力は考慮しない");
    p.uplift_intensity = 0.0;
    finish_report_page(&page, list);
    return PAGE_NOT_WRITTEN;
  }
  const double pu = p.uplift_intensity;
  if (pu < ACTING_PRESSURE) {
    open_group(list, index, SHORT_PAGE_RESERVE, "GVR_YT03.PFM");
    add_check_point_heading(&page, index, point.level, "");
    add_page_line(&page, "    この検討面で負の揚圧力は作用しない");
    finish_report_page(&page, list);
    return PAGE_NOT_WRITTEN;
  }
  open_group(list, index, UPLIFT_TABLE_RESERVE, "GVR_YT03.PFM");
  char name[CHECK_POINT_NAME_SIZE];
  format_check_point_name(name, sizeof name, index);
  add_page_line(&page, "     %s < %+7.3fm 面 >", name, point.level);
  const double width = toe.x[1] - toe.x[0];
  // Triangular uplift over the toe width: force ½ × width × pu, arm width/3 from toe.x[0] relative
  // to the check point's x. For example, width 10, pu 6, toe.x[0] equal to point.x gives 30.000,
  // 3.333, 99.990.
  f.uplift_p = rnd(0.5 * width * pu);
  const double arm = rnd(width / 3 + toe.x[0] - point.x);
  f.uplift_m = rnd(arm * f.uplift_p);
  add_uplift_rule(&page, TABLE_TOP);
  add_page_line(&page, "    │    計   算   式      │  揚圧力  │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$SU$Z│");
  add_page_line(&page, "    │            揚圧力強度│ Ｐ$SU$Z(kN/m)│  ｘ(m) │ (kN･m/m) │");
  add_uplift_rule(&page, TABLE_SEPARATOR);
  add_page_line(&page, "    │1/2 x%7.3f x%7.3f │  %8.3f│ %7.3f│%10.3f│", width, pu, f.uplift_p, arm,
                f.uplift_m);
  add_uplift_rule(&page, TABLE_BOTTOM);
  return finish_report_page(&page, list);
}
