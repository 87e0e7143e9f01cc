#include "calc/input_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/case_preparation.h"
#include "calc/driver_settings.h"
#include "model/design_model.h"
#include "model/wall_base_level.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"

namespace {

// The input-condition report of five hand-made configurations. The expected
// pages are the page's line formats with the values below filled in; the
// comments say which lines each configuration calls for.

struct ZoneValues {
  double start_x;
  double end_x;
  // L.W.L. ordinary, L.W.L. seismic, H.W.L. ordinary, H.W.L. seismic,
  // wave recession.
  double q[SURCHARGE_CASES];
};

// The start of every page, line 1 to line 29: the page's own name in lower
// case, the line count it states, the chapter heading, then sections 1-1 to
// 1-3 with the levels as printed ("%7.3f", seven columns): the wall crest,
// the wall base, H.W.L., L.W.L. and R.W.L.
std::string page_start(const char* crest, const char* base, const char* hwl,
                       const char* lwl, const char* rwl) {
  return std::string("gvr_skj.pfm\n60\n\n\n1.設計条件\n\n\n") +
         " 1-1.形状寸法\n\n" +
         "   壁体天端高                                                " + crest + " (m)\n\n" +
         "   壁体底面高                                                " + base + " (m)\n\n\n\n" +
         " 1-2.潮　位\n\n" +
         "   H.W.L                                                     " + hwl + " (m)\n\n" +
         "   L.W.L                                                     " + lwl + " (m)\n\n\n\n" +
         " 1-3.残留水位\n\n" +
         "   R.W.L                                                     " + rwl + " (m)\n\n\n\n";
}

// The end of a page with the seismic condition on (`g_seismic_enabled` 1),
// after the last line of the surcharge table: three blank lines, section 1-5
// with the two seismic coefficients as printed ("%6.3f", six columns), three
// blank lines, then the safety factors numbered 1-6 (7 - 1) with the
// fixture's ordinary and seismic pairs, through the sand row.
std::string seismic_page_end(const char* kh_earth_pressure, const char* kh_inertia) {
  return std::string("\n\n\n") +
         " 1-5.設計震度\n" +
         "   地震時土圧用                                               " + kh_earth_pressure + "\n\n" +
         "   地震時慣性力用                                             " + kh_inertia + "\n\n\n\n" +
         R"( 1-6.安全率
                                                常  時        地震時
   滑    動                                      1.200         1.000

   転    倒                                      1.200         1.100

   支 持 力(砂質土地盤)                          2.500         1.500

)";
}

class InputReportTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    const int date_time[6] = {24, 5, 7, 9, 3, 0};
    std::memcpy(g_run_date_time, date_time, sizeof date_time);
    std::strcpy(g_data_name, "SAMPLE");
    g_safety_factors.sliding[0] = 1.2;
    g_safety_factors.sliding[1] = 1.0;
    g_safety_factors.overturning[0] = 1.2;
    g_safety_factors.overturning[1] = 1.1;
    g_safety_factors.bearing_sand[0] = 2.5;
    g_safety_factors.bearing_sand[1] = 1.5;
    g_safety_factors.bearing_clay[0] = 1.3;
    g_safety_factors.bearing_clay[1] = 1.0;
    g_safety_factors.bearing_scp[0] = 1.5;
    g_safety_factors.bearing_scp[1] = 1.2;
  }

  static void set_levels(double crest, double base, double hwl, double lwl,
                         double rwl) {
    g_wall_crest_level = crest;
    g_wall_base_level = base;
    g_hwl = hwl;
    g_lwl = lwl;
    g_rwl = rwl;
  }

  static void set_zone(int zone, const ZoneValues& values) {
    g_surcharge_zones.start_x[zone] = values.start_x;
    g_surcharge_zones.end_x[zone] = values.end_x;
    for (int c = 0; c < SURCHARGE_CASES; ++c)
      g_surcharge_zones.intensity[zone][c] = values.q[c];
  }

  static void set_ground_types(std::initializer_list<int> types) {
    g_ground_section_count = 0;
    for (int type : types) g_ground_sections[g_ground_section_count++].ground_type = type;
  }

  static void expect_report(const std::string& expected_page) {
    EXPECT_EQ(write_input_report(), 0);
    EXPECT_EQ(read_file("GVR00SKJ.PDT"),
              "入力条件\n"
              "  24   5   7   9   3   0        SAMPLE\n"
              "$1  GVR_SKJ.PFM\n"
              "$E\n");
    EXPECT_EQ(read_file("GVR_SKJ.PFM"), expected_page);
  }
};

TEST_F(InputReportTest, SeismicWithRecessionAndOneZone) {
  // Seismic design with the recession check: zone 0 alone, without
  // positions, in the columns L.W.L. ordinary, L.W.L. seismic and wave
  // recession; section 1-5 and the safety factors numbered 1-6 with both
  // columns; one sandy section: the sand row only.
  g_seismic_enabled = 1;
  g_recession_conditions.enabled = 1;
  g_design_standard = 1;
  g_partial_surcharge_count = 0;
  set_levels(3.0, -12.5, 1.8, 0.0, 0.6);
  set_zone(0, {0.0, 999.0, {10.0, 5.0, 10.0, 5.0, 7.5}});
  g_kh_earth_pressure = 0.15;
  g_kh_inertia = 0.12;
  set_ground_types({GROUND_SAND});
  expect_report(
      // 49 lines follow line 2; line 2 states 60 all the same.
      page_start("  3.000", "-12.500", "  1.800", "  0.000", "  0.600") +
      R"( 1-4.上載荷重
                                            常  時   地震時   引波時
                                           (kN/m$U2$Z)  (kN/m$U2$Z)  (kN/m$U2$Z)
                                            10.000    5.000    7.500
)" +
      seismic_page_end(" 0.150", " 0.120"));
}

TEST_F(InputReportTest, OrdinaryOnlyUnderRoadsAndRivers) {
  // Seismic design off (2): the recession switch does not matter, zone 0 in
  // the ordinary column only; no section 1-5 (six blank lines in a row);
  // safety factors 1-5 with the eccentricity limit for overturning; a clay
  // section: the clay row only.
  g_seismic_enabled = 2;
  g_recession_conditions.enabled = 1;
  g_design_standard = 3;
  g_partial_surcharge_count = 0;
  set_levels(2.0, -8.25, 2.1, -0.3, 0.4);
  set_zone(0, {0.0, 999.0, {12.0, 6.0, 12.0, 6.0, 9.0}});
  g_kh_earth_pressure = 0.15;
  g_kh_inertia = 0.12;
  set_ground_types({GROUND_CLAY});
  expect_report(
      // 45 lines follow line 2; line 2 states 60 all the same.
      page_start("  2.000", " -8.250", "  2.100", " -0.300", "  0.400") +
      R"( 1-4.上載荷重
                                                              常  時
                                                             (kN/m$U2$Z)
                                                              12.000






 1-5.安全率
                                                              常  時
   滑    動                                                    1.200

   転    倒                                                  |e|≦B/6

   支 持 力(粘性土地盤)                                        1.300

)");
}

TEST_F(InputReportTest, PositionedZonesAreTestedOnOtherColumnsThanShown) {
  // Recession columns: a row is printed when column 0, 1 or 2 reaches
  // 0.00001 and shows columns 0, 1 and 4.
  // Zone 0: printed. Zone 1: negative in columns 0 to 2 (only its recession
  // column is positive): no row. Zone 2: only column 2 (H.W.L. ordinary):
  // a row showing 0.000, 0.000 and its recession column 8.000.
  g_seismic_enabled = 1;
  g_recession_conditions.enabled = 1;
  g_design_standard = 1;
  g_partial_surcharge_count = 1;
  set_levels(3.5, -10.0, 1.5, 0.0, 0.5);
  set_zone(0, {0.0, 5.0, {10.0, 5.0, 10.0, 5.0, 10.0}});
  set_zone(1, {5.0, 12.5, {-10.0, -5.0, -10.0, -5.0, 6.0}});
  set_zone(2, {12.5, 999.0, {0.0, 0.0, 10.0, 10.0, 8.0}});
  g_kh_earth_pressure = 0.2;
  g_kh_inertia = 0.25;
  set_ground_types({GROUND_SAND});
  expect_report(
      // 50 lines follow line 2; line 2 states 60 all the same.
      page_start("  3.500", "-10.000", "  1.500", "  0.000", "  0.500") +
      R"( 1-4.上載荷重
                             作用位置       常  時   地震時   引波時
                                (m)        (kN/m$U2$Z)  (kN/m$U2$Z)  (kN/m$U2$Z)
                             0.000～  5.000   10.000    5.000   10.000
                            12.500～999.000    0.000    0.000    8.000
)" +
      seismic_page_end(" 0.200", " 0.250"));
}

TEST_F(InputReportTest, TwoZonesOneNegativeAndAllBearingRows) {
  // Seismic design without recession: positioned rows with the two L.W.L.
  // columns; zone 1 has only negative intensities: no row. Design sections
  // of ground types 2 and 5: sand, clay and SCP rows, in that order.
  g_seismic_enabled = 1;
  g_recession_conditions.enabled = 0;
  g_design_standard = 2;
  g_partial_surcharge_count = 1;
  set_levels(4.0, -15.75, 2.0, 0.0, 0.7);
  set_zone(0, {-2.0, 6.0, {20.0, 10.0, 20.0, 10.0, 0.0}});
  set_zone(1, {6.0, 999.0, {-5.0, -2.5, 0.0, 0.0, 0.0}});
  g_kh_earth_pressure = 0.1;
  g_kh_inertia = 0.1;
  set_ground_types({GROUND_SAND_OVER_CLAY, GROUND_SCP});
  expect_report(
      // 53 lines follow line 2; line 2 states 60 all the same.
      page_start("  4.000", "-15.750", "  2.000", "  0.000", "  0.700") +
      R"( 1-4.上載荷重
                                      作用位置       常  時   地震時
                                         (m)        (kN/m$U2$Z)  (kN/m$U2$Z)
                                   -2.000～  6.000   20.000   10.000
)" +
      seismic_page_end(" 0.100", " 0.100") +
      R"(   支 持 力(粘性土地盤)                          1.300         1.000

   支 持 力(ＳＣＰ地盤)                          1.500         1.200

)");
}

TEST_F(InputReportTest, SeismicZeroNumbersTheSafetyFactorsSeven) {
  // g_seismic_enabled 0: no section 1-5, safety factors 1-7 (7 - 0) in the
  // ordinary column. Positioned rows in the ordinary form, whose unit is
  // written "(kN/m2)" without markup; zone 1 is printed for its L.W.L.
  // seismic column although it shows only the ordinary one (0.000). Ground
  // type 4: sand and SCP rows.
  g_seismic_enabled = 0;
  g_recession_conditions.enabled = 1;
  g_design_standard = 1;
  g_partial_surcharge_count = 1;
  set_levels(2.5, -6.0, 1.2, 0.1, 0.5);
  set_zone(0, {0.0, 3.0, {5.0, 2.0, 0.0, 0.0, 0.0}});
  set_zone(1, {3.0, 999.0, {0.0, 4.0, 0.0, 0.0, 0.0}});
  set_ground_types({GROUND_SAND_OVER_SCP});
  expect_report(
      // 48 lines follow line 2; line 2 states 60 all the same.
      page_start("  2.500", " -6.000", "  1.200", "  0.100", "  0.500") +
      R"( 1-4.上載荷重
                                            作用位置         常  時
                                               (m)          (kN/m2)
                                          0.000～  3.000      5.000
                                          3.000～999.000      0.000






 1-7.安全率
                                                              常  時
   滑    動                                                    1.200

   転    倒                                                    1.200

   支 持 力(砂質土地盤)                                        2.500

   支 持 力(ＳＣＰ地盤)                                        1.500

)");
}

TEST_F(InputReportTest, DesignSectionsBeyondTheCountAreNotScanned) {
  g_seismic_enabled = 2;
  g_design_standard = 1;
  set_ground_types({GROUND_SAND, GROUND_CLAY});
  g_ground_section_count = 1;
  write_input_report();
  const std::string page = read_file("GVR_SKJ.PFM");
  EXPECT_NE(page.find("砂質土地盤"), std::string::npos);
  EXPECT_EQ(page.find("粘性土地盤"), std::string::npos);
}

TEST_F(InputReportTest, ReplacesOlderFiles) {
  write_file("GVR00SKJ.PDT", "old list\n$1  OLD.PFM\n$E\nmore\nlines\n");
  write_file("GVR_SKJ.PFM", std::string(5000, 'x'));
  g_seismic_enabled = 2;
  write_input_report();
  EXPECT_EQ(read_file("GVR00SKJ.PDT").rfind("入力条件\n", 0), 0u);
  const std::string page = read_file("GVR_SKJ.PFM");
  EXPECT_EQ(page.rfind("gvr_skj.pfm\n60\n", 0), 0u);
  EXPECT_LT(page.size(), 5000u);
}

}  // namespace
