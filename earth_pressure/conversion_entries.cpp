#include "earth_pressure/conversion_entries.h"

#include <algorithm>
#include <cmath>

#include "earth_pressure/point_surcharge.h"
#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/surcharge_segments.h"
#include "run/wedge_conversion_point.h"
#include "run/work_areas.h"

namespace {

constexpr int EVERY_POINT = 0;
constexpr int LAST_POINT_OF_EACH = 1;

// A load or weight above this is printed with its rows.
constexpr double PRINTED_LOAD = 0.0001;
// Loaded lengths summing to this or less give no mean intensity.
constexpr double SHORTEST_LOADED_LENGTH = 0.0001;
// Angles are whole degrees and minutes well within this.
constexpr double LARGEST_WHOLE_PART = 1.0e9;
// The surcharge entries print at most this many rows a point.
constexpr int MAX_SURCHARGE_ROWS = 16;

// ---- Which points are reported ---------------------------------------------------

struct ReportedPoint {
  int check_point;
  int point;  // earth-pressure point j ≥ 1; its record is layer j − 1's bottom end
};

// Calls `report` for every reported point, in check-point and point order.
template <typename Report>
void for_each_reported_point(Report report) {
  const int mode = g_multi_surcharge_weight_mode;
  const bool every_check_point = mode == EVERY_POINT || mode == LAST_POINT_OF_EACH;
  for (int i = every_check_point ? 0 : std::max(g_check_point_count - 1, 0); i < g_check_point_count;
       ++i) {
    const CheckPoint& point = g_check_points[i];
    const int last = point.pressure_point_count - 1;
    for (int j = (mode == EVERY_POINT) ? 1 : last; j >= 1 && j <= last; ++j)
      if (layer_has_thickness(point, j - 1)) report(ReportedPoint{i, j});
  }
}

// ---- The common block -----------------------------------------------------------

// Whole part of a value, truncated toward zero; 0 for a value that is not
// finite or beyond any angle.
int truncated(double value) {
  return std::fabs(value) < LARGEST_WHOLE_PART ? static_cast<int>(std::trunc(value)) : 0;
}

// ζ (degrees) of layer m in the wedge of point j: the final angle in an
// ordinary case, the angle of j's iteration in a seismic one.
double failure_angle_in_wedge(int check_point, int j, int m) {
  const EarthPressureWork& work = g_earth_pressure_work[check_point];
  if (g_seismic_case == 0) return work.failure_angle[m][LAYER_BOTTOM];
  return work.failure_angle_table[j - 1][m] * 180.0 / PI;
}

// The title field (not in the last-point-of-the-last-check-point mode) and
// a failure-angle row for every layer with thickness above point j.
void write_common_block(std::FILE* list, const ReportedPoint& at) {
  const CheckPoint& point = g_check_points[at.check_point];
  const int mode = g_multi_surcharge_weight_mode;
  if (mode == EVERY_POINT || mode == LAST_POINT_OF_EACH) {
    char name[CHECK_POINT_NAME_SIZE];
    format_check_point_name(name, sizeof name, at.check_point);
    if (mode == EVERY_POINT)
      write_field_line(list, 0, "%s <%+8.3fm 面 >   土層レベル[%+8.3fm]", name, point.level,
                       point.pressure_point_level[at.point]);
    else
      write_field_line(list, 0, "%s <%+8.3fm 面 >", name, point.level);
  }
  for (int m = 0; m < at.point; ++m) {
    if (!layer_has_thickness(point, m)) continue;
    write_page_entry(list, false, "GVR_JK03.PFM");
    write_field_line(list, 0, "%3d", m + 1);
    write_field_line(list, 1, "%+8.3f", point.pressure_point_level[m + 1]);
    write_angle_field(list, failure_angle_in_wedge(at.check_point, at.point, m));
  }
}

// ---- Embankment entries ------------------------------------------------------------

void write_zone_rows(std::FILE* list, const WedgeConversionPoint& r) {
  if (r.total_zone_load <= PRINTED_LOAD) {
    write_page_entry(list, false, "GVR_MR14.PFM");
    return;
  }
  write_page_entry(list, false, "GVR_MR10.PFM");
  for (int row = 0; row < r.zone_row_count; ++row) {
    write_page_entry(list, false, "GVR_MR11.PFM");
    write_field_line(list, 1, "%8.3f", r.zone_intensity[row]);
    write_field_line(list, 2, "%8.4f", r.zone_length[row]);
    write_field_line(list, 3, "%10.4f", r.zone_load[row]);
  }
  write_page_entry(list, false, "GVR_MR12.PFM");
  write_field_line(list, 1, "%10.4f", r.total_zone_load);
}

void write_polygon_vertices(std::FILE* list, const WedgeConversionPoint& r, int k) {
  write_reserve(list, r.vertex_count[k] + 8);
  if (k == 0) {
    write_page_entry(list, false, "GVR_MR02.PFM");
    write_field_line(list, 1, "(土荷重の換算)");
  } else {
    write_page_entry(list, false, "GVR_MR13.PFM");
  }
  for (int v = 0; v < r.vertex_count[k]; ++v) {
    write_page_entry(list, false, "GVR_MR03.PFM");
    if (v == 0) write_field_line(list, 1, "%3d", k + 1);
    write_field_line(list, 2, "%8.4f", r.vertex_x[k][v]);
    write_field_line(list, 3, "%8.4f", r.vertex_y[k][v]);
    write_field_line(list, 4, "%16.8f", r.area_terms[k][v]);
  }
  write_page_entry(list, false, "GVR_MR05.PFM");
  write_field_line(list, 1, "%16.8f", r.area_sum[k]);
  write_field_line(list, 2, "%16.9f", r.area[k]);
}

void write_polygons(std::FILE* list, const WedgeConversionPoint& r) {
  if (r.total_weight <= PRINTED_LOAD) {
    write_page_entry(list, false, "GVR_MR15.PFM");
    return;
  }
  for (int k = 0; k < r.polygon_count; ++k) write_polygon_vertices(list, r, k);
  write_reserve(list, 2 * r.polygon_count + 6);
  write_page_entry(list, false, "GVR_MR06.PFM");
  for (int k = 0; k < r.polygon_count; ++k) {
    write_page_entry(list, false, "GVR_MR07.PFM");
    write_field_line(list, 1, "%4d", k + 1);
    write_field_line(list, 2, "%16.9f", r.area[k]);
    write_field_line(list, 3, "%8.3f", r.unit_weight[k]);
    write_field_line(list, 4, "%10.4f", r.weight[k]);
  }
  write_page_entry(list, false, "GVR_MR08.PFM");
  write_field_line(list, 1, "%10.4f", r.total_weight);
}

void write_embankment_point(std::FILE* list, const ReportedPoint& at) {
  const WedgeConversionPoint& r = g_wedge_conversion_store[at.check_point][at.point - 1][LAYER_BOTTOM];
  write_reserve(list, 2 * at.point + 6);
  write_page_entry(list, true, "GVR_JK02.PFM");
  write_common_block(list, at);
  write_page_entry(list, false, "GVR_JK04.PFM");
  write_zone_rows(list, r);
  write_polygons(list, r);
  write_page_entry(list, false, "GVR_MR09.PFM");
  write_field_line(list, 1, "%10.4f", r.total_weight);
  write_field_line(list, 2, "%10.4f", r.total_zone_load);
  write_field_line(list, 3, "%8.4f", r.span);
  write_field_line(list, 4, "%10.3f", r.equivalent_surcharge);
}

// ---- Surcharge entries --------------------------------------------------------------

struct SurchargeRow {
  double q;
  double length;
  double load;
};

struct SurchargeRows {
  int count;
  SurchargeRow row[MAX_SURCHARGE_ROWS];
  double sum_length;
  double sum_load;
};

// The surcharge segments of the case on the wedge top [x0, xw] of point j:
// a segment ending beyond x0 and starting at or before xw, from the larger
// start to the smaller end. A check point without a partial zone of its own
// had no conversion: no rows. A segment that would give a negative length
// (a wedge top that ends before x0) gives none.
SurchargeRows surcharge_rows(const ReportedPoint& at) {
  SurchargeRows rows{};
  if (g_check_point_partial_surcharge_counts[at.check_point] == 0) return rows;
  const double x0 = g_check_points[at.check_point].pressure_point_x[0];
  const double xw = g_earth_pressure_work[at.check_point].emergence_x[at.point - 1];
  const SurchargeSegments& segments = g_surcharge_segments;
  for (int k = 0; k < segments.count && rows.count < MAX_SURCHARGE_ROWS; ++k) {
    if (!(segments.x2[k] > x0 && segments.x1[k] <= xw)) continue;
    const double start = std::fmax(segments.x1[k], x0);
    const double end = std::fmin(segments.x2[k], xw);
    if (end < start) continue;
    SurchargeRow& row = rows.row[rows.count++];
    row.q = segments.q[k];
    row.length = end - start;
    row.load = row.q * row.length;
    rows.sum_length += row.length;
    rows.sum_load += row.load;
  }
  return rows;
}

void write_surcharge_point(std::FILE* list, const ReportedPoint& at) {
  const SurchargeRows rows = surcharge_rows(at);
  write_reserve(list, 2 * rows.count + 14 + 2 * at.point);
  write_page_entry(list, false, "GVR_JK02.PFM");
  write_common_block(list, at);
  write_page_entry(list, false, "GVR_JK04.PFM");
  write_page_entry(list, false, "GVR_JK05.PFM");
  for (int r = 0; r < rows.count; ++r) {
    write_page_entry(list, false, "GVR_JK06.PFM");
    write_field_line(list, 0, "%3d", r + 1);
    write_field_line(list, 1, "%8.3f", rows.row[r].q);
    write_field_line(list, 2, "%8.4f", rows.row[r].length);
    write_field_line(list, 3, "%10.4f", rows.row[r].load);
  }
  const double omega = rows.sum_length > SHORTEST_LOADED_LENGTH ? rows.sum_load / rows.sum_length : 0.0;
  write_page_entry(list, false, "GVR_JK07.PFM");
  write_field_line(list, 0, "%8.4f", rows.sum_length);
  write_field_line(list, 1, "%10.4f", rows.sum_load);
  write_field_line(list, 2, "%10.4f", omega);
}

}  // namespace

void write_angle_field(std::FILE* page_list, double degrees) {
  const int whole = truncated(degrees);
  const double minutes = (degrees - whole) * 60.0;
  const int whole_minutes = truncated(minutes);
  const double seconds = (minutes - whole_minutes) * 60.0;
  write_field_line(page_list, 2, "%3dﾟ %2d' %5.2f\"", whole, whole_minutes, seconds);
}

int write_embankment_conversion_entries(std::FILE* page_list) {
  if (g_seismic_case == 0)
    write_page_entry_with_drawing(page_list, false, "GVR_MR00.PFM", "GVR_JK00.PZK");
  else
    write_page_entry_with_drawing(page_list, false, "GVR_MR01.PFM", "GVR_JK01.PZK");
  for_each_reported_point([&](const ReportedPoint& at) { write_embankment_point(page_list, at); });
  return 0;
}

int write_surcharge_conversion_entries(std::FILE* page_list) {
  if (g_seismic_case == 0)
    write_page_entry_with_drawing(page_list, false, "GVR_JK00.PFM", "GVR_JK00.PZK");
  else
    write_page_entry_with_drawing(page_list, false, "GVR_JK01.PFM", "GVR_JK01.PZK");
  for_each_reported_point([&](const ReportedPoint& at) { write_surcharge_point(page_list, at); });
  return 0;
}
