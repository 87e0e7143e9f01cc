#include "earth_pressure/conversion_entries.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "earth_pressure/earth_pressure_computation.h"
#include "earth_pressure/earth_pressure_layers.h"
#include "earth_pressure/point_surcharge.h"
#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "report/report_output.h"
#include "run/surcharge_segments.h"
#include "run/wedge_conversion_point.h"
#include "run/work_areas.h"
#include "tests/earth_pressure/earth_pressure_test.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"

namespace {

// Lines, each ended by a line end.
std::string lines(std::initializer_list<const char*> text) {
  std::string all;
  for (const char* line : text) all += std::string(line) + "\n";
  return all;
}

// What a writer appends to an empty page list.
std::string entries_of(const std::function<void(std::FILE*)>& write) {
  std::FILE* list = std::fopen("entries.PDT", "w");
  write(list);
  std::fclose(list);
  return read_file("entries.PDT");
}

std::string angle_field(double degrees) {
  return entries_of([&](std::FILE* list) { write_angle_field(list, degrees); });
}

// d = the angle truncated, r = (angle − d)·60, mi = r truncated, s = (r − mi)·60:
// 63.1525867: r = 9.155202, s = 0.155202·60 = 9.31;
// 56.859816: r = 51.588960, s = 0.588960·60 = 35.34;
// 56.5: r = 30, s = 0;
// 56.9999999: r = 59.999994, mi = 59, s = 59.99964, printed "60.00" (the
// seconds are not rounded into the minutes);
// 60° that went through radians: π/3·180/π = 59.99999999999999, printed
// 59ﾟ 59' 60.00.
// The page list is written in a scratch directory.
class AngleFieldTest : public ScratchDirectoryTest {};

TEST_F(AngleFieldTest, DegreesMinutesAndSeconds) {
  EXPECT_EQ(angle_field(63.1525867), "02   63ﾟ  9'  9.31\"\n");
  EXPECT_EQ(angle_field(56.859816), "02   56ﾟ 51' 35.34\"\n");
  EXPECT_EQ(angle_field(56.5), "02   56ﾟ 30'  0.00\"\n");
  EXPECT_EQ(angle_field(56.9999999), "02   56ﾟ 59' 60.00\"\n");
  EXPECT_EQ(angle_field(radians_to_degrees(PI / 3.0)), "02   59ﾟ 59' 60.00\"\n");
}

// ---- Embankment entries ----------------------------------------------------------

// Hand-made records, printed as they stand. Check point a (level 0.0):
// points (10, 3), (10, 1), (10, 0); ζ 56.5° and 60° at the bottom ends.
// Check point b (level −5.0): points (10, 3), (10, 3), (11, −5): a ledge,
// then one layer with ζ 45.25°.
class EmbankmentEntriesTest : public EarthPressureTest {
 protected:
  void SetUp() override {
    EarthPressureTest::SetUp();
    g_check_points[0].level = 0.0;
    set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, 1.0}, {10.0, 0.0}});
    g_check_points[1].level = -5.0;
    set_pressure_points(g_check_points[1], {{10.0, 3.0}, {10.0, 3.0}, {11.0, -5.0}});
    use_check_points(2);
    g_earth_pressure_work[0].failure_angle[0][LAYER_BOTTOM] = 56.5;
    g_earth_pressure_work[0].failure_angle[1][LAYER_BOTTOM] = 60.0;
    g_earth_pressure_work[1].failure_angle[1][LAYER_BOTTOM] = 45.25;
    std::strcpy(g_check_point_prefix, "Sec.");
    fill_records();
  }
  void TearDown() override {
    for (auto& layers : g_wedge_conversion_store)
      for (auto& ends : layers)
        for (WedgeConversionPoint& point : ends) point = WedgeConversionPoint{};
    g_check_point_prefix[0] = '\0';
    EarthPressureTest::TearDown();
  }

  static void set_polygon(WedgeConversionPoint& r, int k, std::initializer_list<PointXY> points,
                          std::initializer_list<double> terms, double area_sum, double area,
                          double gamma) {
    int v = 0;
    for (const PointXY& p : points) {
      r.vertex_x[k][v] = p.x;
      r.vertex_y[k][v] = p.level;
      ++v;
    }
    r.vertex_count[k] = v;
    v = 0;
    for (double term : terms) r.area_terms[k][v++] = term;
    r.area_sum[k] = area_sum;
    r.area[k] = area;
    r.unit_weight[k] = gamma;
    r.weight[k] = area * gamma;
  }

  static void fill_records() {
    // a, point 1: nothing on the wedge, span 1.5.
    g_wedge_conversion_store[0][0][LAYER_BOTTOM].span = 1.5;
    // a, point 2: rows 10·2 = 20 and 5·1.25 = 6.25; the triangle (10, 1),
    // (12, 2), (11, 1): terms (x[i−1] − x[i+1])·y[i] = (11 − 12)·1 = −1,
    // (10 − 11)·2 = −2, (12 − 10)·1 = 2, |Σ| = 1, A = 0.5, γ 18: 9; the
    // square (10, 0), (10, 1), (11, 1), (11, 0): terms 0, −1, −1, 0, |Σ| = 2,
    // A = 1, γ' 10: 10. ΣW = 19, span 2.5, ω = (19 + 26.25) / 2.5 = 18.1.
    WedgeConversionPoint& r = g_wedge_conversion_store[0][1][LAYER_BOTTOM];
    r.zone_row_count = 2;
    r.zone_intensity[0] = 10.0, r.zone_length[0] = 2.0, r.zone_load[0] = 20.0;
    r.zone_intensity[1] = 5.0, r.zone_length[1] = 1.25, r.zone_load[1] = 6.25;
    r.total_zone_load = 26.25;
    r.polygon_count = 2;
    set_polygon(r, 0, {{10, 1}, {12, 2}, {11, 1}}, {-1, -2, 2}, 1.0, 0.5, 18.0);
    set_polygon(r, 1, {{10, 0}, {10, 1}, {11, 1}, {11, 0}}, {0, -1, -1, 0}, 2.0, 1.0, 10.0);
    r.total_weight = 19.0;
    r.span = 2.5;
    r.equivalent_surcharge = 18.1;
    // b, point 2: one row 20·0.5 = 10, no embankment; ω = 10 / 3.
    WedgeConversionPoint& b = g_wedge_conversion_store[1][1][LAYER_BOTTOM];
    b.zone_row_count = 1;
    b.zone_intensity[0] = 20.0, b.zone_length[0] = 0.5, b.zone_load[0] = 10.0;
    b.total_zone_load = 10.0;
    b.span = 3.0;
    b.equivalent_surcharge = 10.0 / 3.0;
  }

  static std::string entries() { return entries_of(write_embankment_conversion_entries); }

  // The groups of the three reported records after their title lines.
  inline static const std::string A1_BODY = lines({
      "$0  GVR_JK03.PFM", "00    1", "01    +1.000", "02   56ﾟ 30'  0.00\"",
      "$0  GVR_JK04.PFM", "$0  GVR_MR14.PFM", "$0  GVR_MR15.PFM",
      "$0  GVR_MR09.PFM", "01      0.0000", "02      0.0000", "03    1.5000", "04       0.000"});
  inline static const std::string A2_BODY = lines({
      "$0  GVR_JK03.PFM", "00    1", "01    +1.000", "02   56ﾟ 30'  0.00\"",
      "$0  GVR_JK03.PFM", "00    2", "01    +0.000", "02   60ﾟ  0'  0.00\"",
      "$0  GVR_JK04.PFM",
      "$0  GVR_MR10.PFM",
      "$0  GVR_MR11.PFM", "01    10.000", "02    2.0000", "03     20.0000",
      "$0  GVR_MR11.PFM", "01     5.000", "02    1.2500", "03      6.2500",
      "$0  GVR_MR12.PFM", "01     26.2500",
      "$R  11", "$0  GVR_MR02.PFM", "01  (土荷重の換算)",
      "$0  GVR_MR03.PFM", "01    1", "02   10.0000", "03    1.0000", "04       -1.00000000",
      "$0  GVR_MR03.PFM", "02   12.0000", "03    2.0000", "04       -2.00000000",
      "$0  GVR_MR03.PFM", "02   11.0000", "03    1.0000", "04        2.00000000",
      "$0  GVR_MR05.PFM", "01        1.00000000", "02       0.500000000",
      "$R  12", "$0  GVR_MR13.PFM",
      "$0  GVR_MR03.PFM", "01    2", "02   10.0000", "03    0.0000", "04        0.00000000",
      "$0  GVR_MR03.PFM", "02   10.0000", "03    1.0000", "04       -1.00000000",
      "$0  GVR_MR03.PFM", "02   11.0000", "03    1.0000", "04       -1.00000000",
      "$0  GVR_MR03.PFM", "02   11.0000", "03    0.0000", "04        0.00000000",
      "$0  GVR_MR05.PFM", "01        2.00000000", "02       1.000000000",
      "$R  10", "$0  GVR_MR06.PFM",
      "$0  GVR_MR07.PFM", "01     1", "02       0.500000000", "03    18.000", "04      9.0000",
      "$0  GVR_MR07.PFM", "01     2", "02       1.000000000", "03    10.000", "04     10.0000",
      "$0  GVR_MR08.PFM", "01     19.0000",
      "$0  GVR_MR09.PFM", "01     19.0000", "02     26.2500", "03    2.5000", "04      18.100"});
  inline static const std::string B2_BODY = lines({
      "$0  GVR_JK03.PFM", "00    2", "01    -5.000", "02   45ﾟ 15'  0.00\"",
      "$0  GVR_JK04.PFM",
      "$0  GVR_MR10.PFM",
      "$0  GVR_MR11.PFM", "01    20.000", "02    0.5000", "03     10.0000",
      "$0  GVR_MR12.PFM", "01     10.0000",
      "$0  GVR_MR15.PFM",
      "$0  GVR_MR09.PFM", "01      0.0000", "02     10.0000", "03    3.0000", "04       3.333"});
  inline static const std::string ORDINARY_HEAD = "$0  GVR_MR00.PFM    GVR_JK00.PZK\n";
};

// Mode 0: every point of every check point whose layer above has
// thickness: a 1, a 2, b 2 (b 1 lies under a ledge). "$R" 2·j + 6; the
// title with the level of the point; a ledge has no angle row.
TEST_F(EmbankmentEntriesTest, EveryPointWithTheLevelOfItsLayer) {
  g_multi_surcharge_weight_mode = 0;
  EXPECT_EQ(entries(),
            ORDINARY_HEAD +
                lines({"$R  8", "$1  GVR_JK02.PFM",
                       "00  a点 <  +0.000m 面 >   土層レベル[  +1.000m]"}) +
                A1_BODY +
                lines({"$R  10", "$1  GVR_JK02.PFM",
                       "00  a点 <  +0.000m 面 >   土層レベル[  +0.000m]"}) +
                A2_BODY +
                lines({"$R  10", "$1  GVR_JK02.PFM",
                       "00  b点 <  -5.000m 面 >   土層レベル[  -5.000m]"}) +
                B2_BODY);
}

// Mode 1 with numbered names: the last point of each check point, the title
// without the level.
TEST_F(EmbankmentEntriesTest, LastPointOfEachCheckPointByNumber) {
  g_multi_surcharge_weight_mode = 1;
  g_check_point_naming = 1;
  EXPECT_EQ(entries(), ORDINARY_HEAD +
                           lines({"$R  10", "$1  GVR_JK02.PFM", "00  Sec.1 <  +0.000m 面 >"}) +
                           A2_BODY +
                           lines({"$R  10", "$1  GVR_JK02.PFM", "00  Sec.2 <  -5.000m 面 >"}) +
                           B2_BODY);
}

// Mode 2, and any other value as 2: the last point of the last check point
// without a title; a seismic case names the seismic template.
TEST_F(EmbankmentEntriesTest, LastPointOfTheLastCheckPointWithoutTitle) {
  for (int mode : {2, 7}) {
    SCOPED_TRACE(mode);
    g_multi_surcharge_weight_mode = mode;
    EXPECT_EQ(entries(), ORDINARY_HEAD + lines({"$R  10", "$1  GVR_JK02.PFM"}) + B2_BODY);
  }
  set_case_under_way(0, 0, 1, 0);
  g_earth_pressure_work[1].failure_angle_table[1][1] = degrees_to_radians(45.25);
  EXPECT_EQ(entries(), "$0  GVR_MR01.PFM    GVR_JK01.PZK\n" +
                           lines({"$R  10", "$1  GVR_JK02.PFM"}) + B2_BODY);
}

// The computed embankment of the worked example (see the embankment wedge
// test): point 1 lists its triangle and no surcharge row, "$R" 8, 11 and 8.
TEST_F(EmbankmentEntriesTest, ComputedRecordOfTheWorkedExample) {
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -10.0}});
  set_soil_layers(g_check_points[0], {{40.0, 15.0, 15.0, 18.0, 10.0, 20.0}});
  g_check_points[0].level = -10.0;
  use_check_points(1);
  g_rwl = 0.67;
  g_embankment_shape_mode = 1;
  g_embankment_shape = EmbankmentShape{3, {10.0, 14.0, 40.0}, {3.0, 5.0, 5.0}};
  g_embankment_layer_count = 1;
  g_embankment_layers[0] = {5.0, 18.0, 10.0};
  set_surcharge_zone(0, 14.0, 999.0, 10.0, 10.0);
  clear_earth_pressure_work();
  prepare_earth_pressure_layers();
  compute_earth_pressure_ordinary();
  g_multi_surcharge_weight_mode = 0;
  const std::string text = entries();
  // Triangle (10, 3), (11.578950, 3.789475), (11.179389, 3), A = 0.465569,
  // W = 8.3802, ω = 7.106 (three decimals).
  EXPECT_NE(text.find(lines({"$R  8", "$1  GVR_JK02.PFM",
                             "00  a点 < -10.000m 面 >   土層レベル[  +0.670m]",
                             "$0  GVR_JK03.PFM", "00    1", "01    +0.670",
                             "02   63ﾟ  9'  9.31\"", "$0  GVR_JK04.PFM", "$0  GVR_MR14.PFM",
                             "$R  11", "$0  GVR_MR02.PFM"})),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(lines({"$R  8", "$0  GVR_MR06.PFM", "$0  GVR_MR07.PFM", "01     1"}) +
                          "02       0.465569"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(lines({"03    18.000", "04      8.3802", "$0  GVR_MR08.PFM", "01      8.3802", "$0  GVR_MR09.PFM",
                             "01      8.3802", "02      0.0000", "03    1.1794",
                             "04       7.106"})),
            std::string::npos)
      << text;
  // Point 2: the row q 10 over 3.5926, ω 33.287.
  EXPECT_NE(text.find(lines({"$0  GVR_MR11.PFM", "01    10.000", "02    3.5926",
                             "03     35.9263"})),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("04      33.287\n"), std::string::npos) << text;
}

// ---- Surcharge entries -----------------------------------------------------------

// Check point a (level −10): points (10, 3), (10, 0.67), (10, −10), ζ
// 63.1525867° at both bottom ends, emergence x 11.179389 and 16.580281, one
// partial zone of its own. Check point b (level −12): points (14, 3),
// (14, −12), ζ 60°, no partial zone of its own. Segments of the case
// 0 → 13 with q 20 and 13 → 999 with q 10.
class SurchargeEntriesTest : public EarthPressureTest {
 protected:
  void SetUp() override {
    EarthPressureTest::SetUp();
    g_check_points[0].level = -10.0;
    set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, 0.67}, {10.0, -10.0}});
    g_check_points[1].level = -12.0;
    set_pressure_points(g_check_points[1], {{14.0, 3.0}, {14.0, -12.0}});
    use_check_points(2);
    EarthPressureWork& a = g_earth_pressure_work[0];
    a.failure_angle[0][LAYER_BOTTOM] = a.failure_angle[1][LAYER_BOTTOM] = 63.1525867;
    a.emergence_x[0] = 11.179389;
    a.emergence_x[1] = 16.580281;
    g_earth_pressure_work[1].failure_angle[0][LAYER_BOTTOM] = 60.0;
    g_earth_pressure_work[1].emergence_x[0] = 22.660254;
    g_check_point_partial_surcharge_counts[0] = 1;
    g_check_point_partial_surcharge_counts[1] = 0;
    g_surcharge_segments = SurchargeSegments{2, {0.0, 13.0}, {3.0, 3.0}, {13.0, 999.0},
                                             {3.0, 3.0}, {20.0, 10.0}};
    g_multi_surcharge_weight_mode = 0;
  }
  void TearDown() override {
    g_surcharge_segments = SurchargeSegments{0, {}, {}, {}, {}, {}};
    for (int& count : g_check_point_partial_surcharge_counts) count = 0;
    EarthPressureTest::TearDown();
  }

  static std::string entries() { return entries_of(write_surcharge_conversion_entries); }
};

// a, point 1, wedge top [10, 11.179389]: 0 → 13 gives 10 → 11.179389,
// 1.1794 · 20 = 23.5878; 13 → 999 starts beyond xw. ω' = 20.
// a, point 2, [10, 16.580281]: 10 → 13: 3 · 20 = 60; 13 → 16.580281:
// 3.580281 · 10 = 35.8028; Σ 6.5803 / 95.8028, ω' = 95.80281 / 6.580281
// = 14.5591. "$R" 2·rows + 14 + 2·j: 18, 22.
// b has no conversion of its own: no rows, Σ 0, ω' 0, "$R" 16.
TEST_F(SurchargeEntriesTest, LoadedLengthsOfTheSegmentsOnTheWedgeTop) {
  EXPECT_EQ(entries(),
            lines({"$0  GVR_JK00.PFM    GVR_JK00.PZK",
                   "$R  18", "$0  GVR_JK02.PFM",
                   "00  a点 < -10.000m 面 >   土層レベル[  +0.670m]",
                   "$0  GVR_JK03.PFM", "00    1", "01    +0.670", "02   63ﾟ  9'  9.31\"",
                   "$0  GVR_JK04.PFM", "$0  GVR_JK05.PFM",
                   "$0  GVR_JK06.PFM", "00    1", "01    20.000", "02    1.1794", "03     23.5878",
                   "$0  GVR_JK07.PFM", "00    1.1794", "01     23.5878", "02     20.0000",
                   "$R  22", "$0  GVR_JK02.PFM",
                   "00  a点 < -10.000m 面 >   土層レベル[ -10.000m]",
                   "$0  GVR_JK03.PFM", "00    1", "01    +0.670", "02   63ﾟ  9'  9.31\"",
                   "$0  GVR_JK03.PFM", "00    2", "01   -10.000", "02   63ﾟ  9'  9.31\"",
                   "$0  GVR_JK04.PFM", "$0  GVR_JK05.PFM",
                   "$0  GVR_JK06.PFM", "00    1", "01    20.000", "02    3.0000", "03     60.0000",
                   "$0  GVR_JK06.PFM", "00    2", "01    10.000", "02    3.5803", "03     35.8028",
                   "$0  GVR_JK07.PFM", "00    6.5803", "01     95.8028", "02     14.5591",
                   "$R  16", "$0  GVR_JK02.PFM",
                   "00  b点 < -12.000m 面 >   土層レベル[ -12.000m]",
                   "$0  GVR_JK03.PFM", "00    1", "01   -12.000", "02   60ﾟ  0'  0.00\"",
                   "$0  GVR_JK04.PFM", "$0  GVR_JK05.PFM",
                   "$0  GVR_JK07.PFM", "00    0.0000", "01      0.0000", "02      0.0000"}));
}

// The case of a zone from x0 + 2 to x0 + 4 with 10 kN/m2 over a wedge top
// 10 / tan 60° = 5.773503 wide: the conversion spreads 20 over 5.773503
// (ω 3.4641); the entries over the loaded length alone: ω' = 20 / 2 = 10.
// A segment ending at x0 gives no row; one starting at xw a row of length 0.
TEST_F(SurchargeEntriesTest, MeanOverTheLoadedLengthOnly) {
  set_pressure_points(g_check_points[0], {{10.0, 0.0}, {10.0, -10.0}});
  g_earth_pressure_work[0].emergence_x[0] = 15.773503;
  g_surcharge_segments = SurchargeSegments{3, {5.0, 12.0, 15.773503}, {0.0, 0.0, 0.0},
                                           {10.0, 14.0, 20.0}, {0.0, 0.0, 0.0},
                                           {30.0, 10.0, 40.0}};
  g_multi_surcharge_weight_mode = 1;
  const std::string text = entries();
  EXPECT_NE(text.find(lines({"$R  20", "$0  GVR_JK02.PFM", "00  a点 < -10.000m 面 >"})),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(lines({"$0  GVR_JK06.PFM", "00    1", "01    10.000", "02    2.0000",
                             "03     20.0000", "$0  GVR_JK06.PFM", "00    2", "01    40.000",
                             "02    0.0000", "03      0.0000", "$0  GVR_JK07.PFM",
                             "00    2.0000", "01     20.0000", "02     10.0000"})),
            std::string::npos)
      << text;
}

// A wedge top that ends before x0 (emergence x 0) gives no row of negative
// length: 0 → 13 would run from 10 back to 0.
TEST_F(SurchargeEntriesTest, NoRowOfNegativeLength) {
  g_earth_pressure_work[0].emergence_x[1] = 0.0;
  g_multi_surcharge_weight_mode = 1;
  const std::string text = entries();
  EXPECT_NE(text.find(lines({"$R  18", "$0  GVR_JK02.PFM", "00  a点 < -10.000m 面 >"})),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("$0  GVR_JK06.PFM"), std::string::npos) << text;
}

// A seismic case names the seismic template and prints the angles of the
// wedge of point j from its iteration (radians, row j − 1).
TEST_F(SurchargeEntriesTest, SeismicAnglesFromTheIterationOfThePoint) {
  set_case_under_way(0, 0, 1, 0);
  g_multi_surcharge_weight_mode = 2;
  g_earth_pressure_work[1].failure_angle_table[0][0] = degrees_to_radians(56.859816);
  EXPECT_EQ(entries(), lines({"$0  GVR_JK01.PFM    GVR_JK01.PZK", "$R  16", "$0  GVR_JK02.PFM",
                              "$0  GVR_JK03.PFM", "00    1", "01   -12.000",
                              "02   56ﾟ 51' 35.34\"", "$0  GVR_JK04.PFM", "$0  GVR_JK05.PFM",
                              "$0  GVR_JK07.PFM", "00    0.0000", "01      0.0000",
                              "02      0.0000"}));
}

}  // namespace
