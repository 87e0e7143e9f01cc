#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "earth_pressure/apparent_kh_pages.h"
#include "model/design_model.h"
#include "report/report_output.h"
#include "tests/earth_pressure/earth_pressure_pass_test.h"
#include "tests/support/file_text.h"

namespace {

// L.W.L. seismic case, k 0.15, γw 10.1, R.W.L. 0.67, one unbounded zone of
// seismic intensity 5 (ω 5 at every end).
//   a (+1.000): back (10, 3.0)–(10, 1.0), wholly above R.W.L.;
//   b (−10.000): sand 3.0 → −2.0 over rubble −2.0 → −10.0, split at 0.67.
// Layers of b: 0 3.0 → 0.67 (above R.W.L., not shown), 1 0.67 → −2.0,
// 2 −2.0 → −10.0.
class ApparentKhPagesTest : public EarthPressurePassTest {
 protected:
  void SetUp() override {
    EarthPressurePassTest::SetUp();
    set_pressure_points(check_point(0, 1.0), {{10.0, 3.0}, {10.0, 1.0}});
    set_soil_layers(g_check_points[0], {SAND});
    set_pressure_points(check_point(1, -10.0), {{10.0, 3.0}, {10.0, -2.0}, {10.0, -10.0}});
    set_soil_layers(g_check_points[1], {SAND, RUBBLE});
    set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
    set_case_under_way(0, 0, 1, 0);
  }
  void run_method(int method) {
    g_kh_method = method;
    run_pass(2);
  }
};

// Strata of b: T1 above R.W.L. 2.33·18 = 41.940; stratum 1 sand
// 0.67 → −2.0: T2 2.67·20 = 53.400, T3 2.67·10 = 26.700; stratum 2 rubble:
// T2 8·21 = 168.000, T3 8·11 = 88.000.
//   layer 1 (s 1): ΣT1 41.940, no stratum below R.W.L. above it (0.000):
//     k' = 0.15·(2·46.94 + 53.4)/(2·46.94 + 26.7) = 0.183214 → 0.18;
//   layer 2 (s 2): ΣT2 53.400, ΣT3 26.700:
//     k' = 0.15·(2·100.34 + 168)/(2·73.64 + 88) = 0.235048 → 0.24.
// N = 7·2 = 14; a has no layer below R.W.L.: N 0.
TEST_F(ApparentKhPagesTest, StrataFormulaPages) {
  run_method(STRATA_FORMULA);
  EXPECT_EQ(read_file("M_ARYK1B.PFM"),
            page_text("M_ARYK1B.PFM", 14,
                      {"", "", "      b点 <-10.000m 面 >     土層  -2.000 m", "",
                       "              2x( 41.940 +  0.000 +  5.000 ) +  53.400",
                       "        k' = ───────────────────── x 0.15   =  0.18",
                       "              2x( 41.940 +  0.000 +  5.000 ) +  26.700",
                       "", "", "      b点 <-10.000m 面 >     土層 -10.000 m", "",
                       "              2x( 41.940 + 53.400 +  5.000 ) + 168.000",
                       "        k' = ───────────────────── x 0.15   =  0.24",
                       "              2x( 41.940 + 26.700 +  5.000 ) +  88.000"}));
  EXPECT_EQ(read_file("M_ARYK1A.PFM"), "M_ARYK1A.PFM\n0\n");
  EXPECT_NE(read_file("GVR12DAT.PDT")
                .find("$0  GVR_SHI2.PFM\n$0  M_ARYK1A.PFM\n$0  M_ARYK1B.PFM\n$0  M_DKS1A.PFM\n"),
            std::string::npos);
}

// Point formula at the bottom ends of b:
//   layer 1: Σγh = 41.94 + 26.7 = 68.640, γw·D = 10.1·2.67 = 26.967;
//     k' = 0.15·(68.64 + 26.967 + 5)/(68.64 + 5) = 0.204930 → 0.20;
//   layer 2: Σγh = 68.64 + 88 = 156.640, γw·D = 10.1·10.67 = 107.767;
//     k' = 0.15·(156.64 + 107.767 + 5)/(156.64 + 5) = 0.250006 → 0.25.
TEST_F(ApparentKhPagesTest, PointFormulaPages) {
  run_method(POINT_FORMULA);
  EXPECT_EQ(read_file("M_NIKN1B.PFM"),
            page_text("M_NIKN1B.PFM", 14,
                      {"", "", "      b点 <-10.000m 面 >     土層  -2.000 m", "",
                       "               68.640 + 26.967 +  5.000",
                       "        k' = ────────────── x 0.15   =  0.20",
                       "                   68.640 +  5.000",
                       "", "", "      b点 <-10.000m 面 >     土層 -10.000 m", "",
                       "              156.640 +107.767 +  5.000",
                       "        k' = ────────────── x 0.15   =  0.25",
                       "                  156.640 +  5.000"}));
  EXPECT_EQ(read_file("M_NIKN1A.PFM"), "M_NIKN1A.PFM\n0\n");
  EXPECT_NE(read_file("GVR12DAT.PDT")
                .find("$0  GVR_SHI0.PFM\n$0  M_NIKN1A.PFM\n$0  M_NIKN1B.PFM\n$0  M_DKS1A.PFM\n"),
            std::string::npos);
}

// Methods other than 2 and 3 list and write nothing.
TEST_F(ApparentKhPagesTest, OtherMethodsWriteNothing) {
  for (int method : {0, 1, 4}) {
    SCOPED_TRACE(method);
    use_check_points(2);
    g_kh_method = method;
    std::FILE* list = std::fopen("list.PDT", "w");
    EXPECT_EQ(write_apparent_kh_pages(list), 0);
    std::fclose(list);
    EXPECT_EQ(read_file("list.PDT"), "");
    EXPECT_FALSE(file_exists("M_NIKN1A.PFM"));
    EXPECT_FALSE(file_exists("M_ARYK1A.PFM"));
  }
}

// The heading names the check point as the other pages do when it is
// numbered: "Sec.2".
TEST_F(ApparentKhPagesTest, NumberedCheckPointInTheHeading) {
  g_check_point_naming = 1;
  std::strcpy(g_check_point_prefix, "Sec.");
  run_method(POINT_FORMULA);
  const std::string page = read_file("M_NIKN1B.PFM");
  EXPECT_NE(page.find("\n      Sec.2 <-10.000m 面 >     土層  -2.000 m\n"), std::string::npos)
      << page;
}

}  // namespace
