/*
 * Checks one given earth-pressure block while the reader reads it, and stops the run at the first
 * value no backfill can exert or that contradicts the others. The message quotes the value as
 * written on its line. The reader builds one GivenSegmentsCheck per check point with its segment
 * count and calls check(k) after each segment line, in order. The object keeps the previous
 * bottom, its line and its written text, so the next top can be tested against it.
 * check_given_resultants tests one resultant line, and refuse_case_given_twice reports a repeated
 * computed case.
 */
#include "model/given_pressure_values_check.h"

#include <cmath>
#include <cstdio>

#include "model/check_point_file.h"
#include "model/check_points.h"
#include "model/plane_geometry.h"
#include "model/value_faults.h"
#include "model/value_text.h"

namespace {

// The fields of a segment line and of a resultant line.
constexpr int TOP_LEVEL_FIELD = 0;
// Field numbers count the values of a line from 0 in the order of ROW_FORMAT, so ShownValue and
// refuse_value quote the value the user typed.
constexpr int BOTTOM_LEVEL_FIELD = 1;
constexpr int TOP_INTENSITY_FIELD = 2;
constexpr int BOTTOM_INTENSITY_FIELD = 3;
constexpr int HORIZONTAL_FORCE_FIELD = 1;   // after the vertical force
constexpr int HORIZONTAL_MOMENT_FIELD = 3;  // after the moment of the vertical force
constexpr int CASE_FIELD = 0;

constexpr const char* COVER_THE_COLUMN =
    "\n区間は土圧作用点の最上点から最下点までを覆うように入力します。";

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

// Value `field` of the line just read, as written there.
struct ShownValue {
  char text[SHOWN_VALUE_SIZE];
  ShownValue(const ConditionLineReader& in, int field, double held) {
    show_line_value(text, in.line(), field, held);
  }
};

void check_intensity(const ConditionLineReader& in, double intensity, int field, int segment,
                     const GivenPressurePoint& at, const char* end) {
  // An intensity of 0 passes; only negative values are refused.
  if (intensity < 0.0)
    in.refuse_value(intensity, field, PointItem(at, SegmentItem(segment, end).text).text,
                    FAULT_BELOW_ZERO);
}

[[noreturn]] void refuse_rising_segment(const ConditionLineReader& in,
                                        const EarthPressureInput& record, int segment,
                                        const GivenPressurePoint& at) {
  char what[384];
  std::snprintf(what, sizeof what,
                "の%s (%s) が上端の標高 (%s) より高くなっています。\n"
                "区間は上端、下端の順に入力します。",
                PointItem(at, SegmentItem(segment, "下端の標高").text).text,
                ShownValue(in, BOTTOM_LEVEL_FIELD, record.level[segment][1]).text,
                ShownValue(in, TOP_LEVEL_FIELD, record.level[segment][0]).text);
  in.refuse_line(what);
}

// An end of the segment just read that leaves the check point's column
// uncovered, and the point of the column it misses.
struct UncoveredEnd {
  double level;
  int field;              // TOP_LEVEL_FIELD or BOTTOM_LEVEL_FIELD
  const char* end;        // "上端の標高" or "下端の標高"
  int column_point;       // the highest or the lowest earth-pressure point
  const char* direction;  // "より低く" (below the highest) or "より高く"
};

[[noreturn]] void refuse_uncovered_column(const ConditionLineReader& in, int segment,
                                          const GivenPressurePoint& at,
                                          const UncoveredEnd& uncovered) {
  // at.point indexes g_check_points directly; the reader checks only points below
  // g_check_point_count, so the record read is one in use.
  const CheckPoint& point = g_check_points[at.point];
  const double column_level = point.pressure_point_level[uncovered.column_point];
  char what[512];
  std::snprintf(what, sizeof what,
                "の%s (%s) が%s の検討点 %d の土圧作用点 %d の標高 (%s) "
                "%sなっています。%s",
                PointItem(at, SegmentItem(segment, uncovered.end).text).text,
                ShownValue(in, uncovered.field, uncovered.level).text, CHECK_POINT_FILE_TITLE,
                at.point + 1, uncovered.column_point + 1, ValueText(column_level).text,
                uncovered.direction, COVER_THE_COLUMN);
  in.refuse_line(what);
}

}  // namespace

GivenSegmentsCheck::GivenSegmentsCheck(const ConditionLineReader& in,
                                       const EarthPressureInput& record,
                                       const GivenPressurePoint& at, int segment_count)
    : in_(in), record_(record), at_(at), segment_count_(segment_count) {}

// The order matters: remember_bottom runs last so that the next call compares its top with this
// segment's bottom, not with its own.
void GivenSegmentsCheck::check(int segment) {
  const double* level = record_.level[segment];
  // A bottom higher than the top by the tolerance or more is refused, and equal ends pass: a top
  // of 2.0 and a bottom of 2.5 give 0.5 and are refused.
  if (level[1] - level[0] >= EQUALITY_TOLERANCE)
    refuse_rising_segment(in_, record_, segment, at_);
  if (segment > 0) check_meets_segment_before(segment);
  check_covers_column(segment);
  const double* intensity = record_.intensity[segment];
  check_intensity(in_, intensity[0], TOP_INTENSITY_FIELD, segment, at_, "上端の土圧強度");
  check_intensity(in_, intensity[1], BOTTOM_INTENSITY_FIELD, segment, at_, "下端の土圧強度");
  remember_bottom(segment);
}

void GivenSegmentsCheck::check_meets_segment_before(int segment) const {
  const double top = record_.level[segment][0];
  const double bottom_before = record_.level[segment - 1][1];
  // Ends closer than the tolerance count as meeting: a top of 1.0 after a bottom of 1.0 passes,
  // while after a bottom of 1.2 it is refused.
  if (std::fabs(top - bottom_before) < EQUALITY_TOLERANCE) return;
  char what[512];
  // The zero-based index printed as a number names the previous segment counted from 1: checking
  // index 2 names segment 2.
  std::snprintf(what, sizeof what,
                "の%s (%s) が %d 行目の %d 番目の区間の下端の標高 (%s) と一致しません。\n"
                "区間は前の区間の下端から続けて入力します。",
                PointItem(at_, SegmentItem(segment, "上端の標高").text).text,
                ShownValue(in_, TOP_LEVEL_FIELD, top).text, line_before_, segment,
                bottom_before_);
  in_.refuse_line(what);
}

// The first segment starts at or above the column's highest point, the last
// one ends at or below its lowest. A column of fewer than two points has no
// layer to press on.
void GivenSegmentsCheck::check_covers_column(int segment) const {
  const CheckPoint& point = g_check_points[at_.point];
  // Index of the lowest earth-pressure point; a count of 0 or 1 makes it below 1 and skips the
  // test.
  const int lowest = point.pressure_point_count - 1;
  if (lowest < 1) return;
  const double* level = record_.level[segment];
  const double* column = point.pressure_point_level;
  // column[0] is taken as the highest point: with column[0] at 3.0, a first top of 2.9 falls 0.1
  // short and is refused.
  if (segment == 0 && column[0] - level[0] >= EQUALITY_TOLERANCE)
    refuse_uncovered_column(in_, segment, at_,
                            {level[0], TOP_LEVEL_FIELD, "上端の標高", 0, "より低く"});
  // A single segment is both first and last, so both of its ends are tested.
  if (segment == segment_count_ - 1 && level[1] - column[lowest] >= EQUALITY_TOLERANCE)
    refuse_uncovered_column(in_, segment, at_,
                            {level[1], BOTTOM_LEVEL_FIELD, "下端の標高", lowest, "より高く"});
}

void GivenSegmentsCheck::remember_bottom(int segment) {
  line_before_ = in_.line_number();
  // The bottom is kept as written on its line, together with the line's number, for the message of
  // the next segment.
  show_line_value(bottom_before_, in_.line(), BOTTOM_LEVEL_FIELD, record_.level[segment][1]);
}

void check_given_resultants(const ConditionLineReader& in, const EarthPressureInput& record,
                            const GivenPressurePoint& at) {
  const double horizontal = record.resultant[RESULTANT_HORIZONTAL];
  // Only the horizontal force and its moment are tested, and negative values are refused; the
  // vertical ones may take any sign.
  if (horizontal < 0.0)
    in.refuse_value(horizontal, HORIZONTAL_FORCE_FIELD, PointItem(at, "土圧水平力").text,
                    FAULT_BELOW_ZERO);
  const double moment = record.resultant[RESULTANT_HORIZONTAL_MOMENT];
  if (moment < 0.0)
    in.refuse_value(moment, HORIZONTAL_MOMENT_FIELD,
                    PointItem(at, "土圧水平力のモーメント").text, FAULT_BELOW_ZERO);
}

void refuse_case_given_twice(const ConditionLineReader& in, int case_index, int first_line) {
  char what[256];
  // The case number is quoted from the current line, and the earlier block is named by first_line,
  // the line where that case was first given.
  std::snprintf(what, sizeof what,
                "のケース番号 (%s) は %d 行目のケース番号と同じです。\n"
                "ケースごとに 1 つだけ入力します。",
                ShownValue(in, CASE_FIELD, case_index).text, first_line);
  in.refuse_line(what);
}
