#include "model/given_pressure_values_check.h"

#include <cstdio>

#include "model/condition_line_reader.h"
#include "model/plane_geometry.h"
#include "model/value_faults.h"

namespace {

// The fields of a segment line and of a resultant line.
constexpr int TOP_LEVEL_FIELD = 0;
constexpr int BOTTOM_LEVEL_FIELD = 1;
constexpr int TOP_INTENSITY_FIELD = 2;
constexpr int BOTTOM_INTENSITY_FIELD = 3;
constexpr int HORIZONTAL_FORCE_FIELD = 1;  // after the vertical force

// "ケース 3 の 3 番目の検討点の 1 番目の区間の上端の土圧強度": an item of a
// case and check point.
struct PointItem {
  char text[160];
  PointItem(const GivenPressurePoint& at, const char* item) {
    std::snprintf(text, sizeof text, "ケース %d の %d 番目の検討点の%s", at.case_index,
                  at.point + 1, item);
  }
};

struct SegmentItem {
  char text[96];
  SegmentItem(int segment, const char* item) {
    std::snprintf(text, sizeof text, " %d 番目の区間の%s", segment + 1, item);
  }
};

void check_intensity(const ConditionLineReader& in, double intensity, int field, int segment,
                     const GivenPressurePoint& at, const char* end) {
  if (intensity < 0.0)
    in.refuse_value(intensity, field, PointItem(at, SegmentItem(segment, end).text).text,
                    FAULT_BELOW_ZERO);
}

[[noreturn]] void refuse_rising_segment(const ConditionLineReader& in,
                                        const EarthPressureInput& record, int segment,
                                        const GivenPressurePoint& at) {
  char top[SHOWN_VALUE_SIZE];
  char bottom[SHOWN_VALUE_SIZE];
  show_line_value(top, in.line(), TOP_LEVEL_FIELD, record.level[segment][0]);
  show_line_value(bottom, in.line(), BOTTOM_LEVEL_FIELD, record.level[segment][1]);
  char what[384];
  std::snprintf(what, sizeof what,
                "の%s (%s) が上端の標高 (%s) より高くなっています。\n"
                "区間は上端、下端の順に入力します。",
                PointItem(at, SegmentItem(segment, "下端の標高").text).text, bottom, top);
  in.refuse_line(what);
}

}  // namespace

void check_given_segment(const ConditionLineReader& in, const EarthPressureInput& record,
                         int segment, const GivenPressurePoint& at) {
  const double* level = record.level[segment];
  if (level[1] - level[0] >= EQUALITY_TOLERANCE) refuse_rising_segment(in, record, segment, at);
  const double* intensity = record.intensity[segment];
  check_intensity(in, intensity[0], TOP_INTENSITY_FIELD, segment, at, "上端の土圧強度");
  check_intensity(in, intensity[1], BOTTOM_INTENSITY_FIELD, segment, at, "下端の土圧強度");
}

void check_given_resultants(const ConditionLineReader& in, const EarthPressureInput& record,
                            const GivenPressurePoint& at) {
  const double horizontal = record.resultant[RESULTANT_HORIZONTAL];
  if (horizontal < 0.0)
    in.refuse_value(horizontal, HORIZONTAL_FORCE_FIELD, PointItem(at, "土圧水平力").text,
                    FAULT_BELOW_ZERO);
}
