/*
 * Writes one block of the condition data table for the case under way. A first line holds the case
 * number, tide level and label, and the next line holds the check point count. Then, for each
 * check point, it writes its earth-pressure point count and one row per interval with the top
 * level, bottom level and the two intensities.
 */
#include "calc/condition_data_table.h"

#include <algorithm>
#include <cstdio>

#include "calc/case_tide_label.h"
#include "model/design_model.h"
#include "model/output_file.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

int write_condition_data_csv(int append) {
  std::FILE* file = create_output_file(CONDITION_DATA_TABLE_FILE, append == 0 ? "wt" : "at");
  std::fprintf(file, "%d,%1.3f,%s\n", case_number(), case_tide_level(),
               case_tide_label(true).c_str());
  std::fprintf(file, "%d\n", g_check_point_count);
  // The count line above is written unclamped, but the loop reads at most MAX_CHECK_POINTS points.
  for (int p = 0; p < std::clamp(g_check_point_count, 0, MAX_CHECK_POINTS); ++p) {
    const CheckPoint& point = g_check_points[p];
    const EarthPressureWork& work = g_earth_pressure_work[p];
    std::fprintf(file, "%d\n", point.pressure_point_count);
    const int points = std::clamp(point.pressure_point_count, 0, MAX_PREPARED_PRESSURE_POINTS);
    // With n points there are n-1 rows; a point with 0 or 1 earth-pressure points writes only its
    // count.
    for (int j = 0; j + 1 < points; ++j)
      std::fprintf(file, "%1.3f,%1.3f,%1.3f,%1.3f\n", point.pressure_point_level[j],
                   point.pressure_point_level[j + 1], work.intensity[j][0], work.intensity[j][1]);
  }
  return std::fclose(file);
}
