#include "earth_pressure/earth_pressure_pass.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/check_point_file.h"
#include "model/condition_file.h"
#include "model/block_file.h"
#include "model/design_model.h"
#include "model/given_earth_pressure_file.h"
#include "run/work_areas.h"
#include "tests/earth_pressure/earth_pressure_pass_test.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/record_bytes.h"
#include "tests/support/run_outcome.h"

namespace {

constexpr SoilLayerValues EXAMPLE_RUBBLE{40.0, 15.0, 15.0, 18.0, 10.0, 20.0};

// ---- The sums of the force pages ------------------------------------------------

struct SumsCase {
  const char* name;
  std::vector<PointXY> points;
  std::vector<SoilLayerValues> soils;
  double level;  // of the check point
  double x;      // its moment reference
  int kh_method;  // 0: the ordinary case
  int continuous_at_rwl;
  int component_mode;
  double beta;
  int negative_vertical_mode;
  const char* sums;  // "ΣPH / ΣMPH / ΣPV / ΣMPV"
  const char* first_pa;
  const char* coefficient_page_count;
};

// One unbounded zone of 10 kN/m2 (ordinary) and 5 kN/m2 (seismic), R.W.L.
// 0.67, k 0.15, γw 10.1. Per row: K, pa, P = ½·pa·h, then the factors
// f = cos(ψ + δ) and s = sin(ψ + δ) to 0.001, PH = f·P, PV = s·P and the
// moments with the arms y = level − (h·(e + 1)/3) − check-point level and
// x, all to 0.001, summed as printed.
const SumsCase SUMS_CASES[] = {
    // Example 1 (the golden pages).
    {"example 1 ordinary", {{10.0, 3.0}, {10.0, -10.0}}, {EXAMPLE_RUBBLE}, -10.0, 0.0, 0, 0, 0,
     0.0, 0, "232.262 / 1129.923 / 62.275 / 622.750", "2.011", "11"},
    // Point formula, ω 5: K 0.2833 (three ends), 0.3620 (k' 0.26 at −10);
    // pa 5·0.2833 = 1.4165 → 1.416 (the tie goes to the even digit),
    // 46.94·0.2833 = 13.298, 13.298, 153.64·0.3620 = 55.618;
    // P 1.650, 15.492, 70.945, 296.722; PH 1.594, 14.965, 68.533, 286.633;
    // MPH 19.483, 171.304, 487.475, 1019.554; PV 0.427, 4.012, 18.375,
    // 76.851, x 10.000. Layer 1 takes two rows (0.15/8.53 over 0.26/14.57):
    // N = 7 + 2 + 3 = 12.
    {"example 1 seismic, point formula", {{10.0, 3.0}, {10.0, -10.0}}, {EXAMPLE_RUBBLE}, -10.0,
     0.0, POINT_FORMULA, 0, 0, 0.0, 0, "371.725 / 1697.816 / 99.665 / 996.650", "1.416", "12"},
    // Sand φ 30 (Ka 0.3014) over rubble φ 40 (Ka 0.2011) below −2.0:
    // pa 3.014, 15.655 (51.94·0.3014), 23.703 (78.64·0.3014 = 23.7021),
    // rubble 15.815 (78.64·0.2011), 33.511 (166.64·0.2011).
    {"sand over rubble, ordinary", {{10.0, 3.0}, {10.0, -2.0}, {10.0, -10.0}}, {SAND, RUBBLE},
     -10.0, 0.0, 0, 0, 0, 0.0, 0, "262.360 / 1383.540 / 70.342 / 703.420", "3.014", "13"},
    // Point formula: k' 0.204930 → 0.20 at −2.0, 0.250006 → 0.25 at −10.0;
    // K 0.4073 (θ 8.53, sand), 0.4520 (θ 11.31, sand), 0.3168 (θ 11.31,
    // rubble), 0.3542 (θ 14.04, rubble); pa 5·0.4073 = 2.0365 → 2.036,
    // 19.119, 19.119, 33.285, 23.329, 57.253; N = 7 + 2 + 3 + 3 = 15.
    {"sand over rubble, point formula", {{10.0, 3.0}, {10.0, -2.0}, {10.0, -10.0}}, {SAND, RUBBLE},
     -10.0, 0.0, POINT_FORMULA, 0, 0, 0.0, 0, "402.757 / 1967.781 / 107.986 / 1079.860", "2.036",
     "15"},
    // Strata formula, continuous at R.W.L.: layer 1 0.15 over k' 0.183 →
    // 0.18 (K 0.4334, two rows), layer 2 k' 0.235048 → 0.24 at both ends
    // (K 0.3464, one row); N = 7 + 2 + 3 + 2 = 14.
    {"sand over rubble, strata formula", {{10.0, 3.0}, {10.0, -2.0}, {10.0, -10.0}},
     {SAND, RUBBLE}, -10.0, 0.0, STRATA_FORMULA, 1, 0, 0.0, 0,
     "404.543 / 1984.019 / 108.464 / 1084.640", "2.036", "14"},
    // ψ 5.7: K 0.3433; f = cos 20.7° = 0.935, s = sin 20.7° = 0.353; x of
    // the triangles 10 + 0.233/3 = 10.078, 10.155, 10.489, 10.744.
    {"inclined back", {{10.0, 3.0}, {11.0, -7.0}}, {SAND}, -7.0, 0.0, 0, 0, 0, 0.0, 0,
     "245.452 / 930.370 / 92.668 / 984.210", "3.433", "11"},
    // Horizontal intensity: K = 0.3433·cos 20.7° = 0.321125 → 0.3211,
    // PH = P, PV = tan 20.7° · P = 0.378·P.
    {"inclined back, horizontal intensity", {{10.0, 3.0}, {11.0, -7.0}}, {SAND}, -7.0, 0.0, 0, 0,
     1, 0.0, 0, "245.540 / 930.707 / 92.815 / 985.771", "3.211", "11"},
    // β 5: Ka 0.3661; w = 10·cos 5.7°/cos 0.7° = 9.951302 → 9.951.
    {"inclined back, sloped ground", {{10.0, 3.0}, {11.0, -7.0}}, {SAND}, -7.0, 0.0, 0, 0, 0, 5.0,
     0, "261.584 / 991.312 / 98.759 / 1048.910", "3.643", "11"},
    // ψ −16.7: Ka 0.1984; s = sin(−1.7°) = −0.030, f = cos(−1.7°) = 1.000;
    // x 10 − 3.9·(2.33/13)/3 − 2 = 7.767, 7.534, 6.234, 5.167.
    {"overhanging back", {{10.0, 3.0}, {6.1, -10.0}}, {SAND}, -10.0, 2.0, 0, 0, 0, 0.0, 0,
     "237.207 / 1153.989 / -7.115 / -39.554", "1.984", "11"},
    {"overhanging back, negative vertical left out", {{10.0, 3.0}, {6.1, -10.0}}, {SAND}, -10.0,
     2.0, 0, 0, 0, 0.0, 1, "237.207 / 1153.989 / 0.000 / 0.000", "1.984", "11"},
};

class EarthPressureSumsTest : public EarthPressurePassTest {};

TEST_F(EarthPressureSumsTest, SumsOfTheForcePages) {
  for (const SumsCase& c : SUMS_CASES) {
    SCOPED_TRACE(c.name);
    reset_design_model();
    set_case_under_way(0, 0, 0, 0);
    set_seismic_data();
    set_report_run();
    CheckPoint& point = check_point(0, c.level, c.x);
    point.pressure_point_count = 0;
    for (const PointXY& p : c.points) {
      point.pressure_point_x[point.pressure_point_count] = p.x;
      point.pressure_point_level[point.pressure_point_count++] = p.level;
    }
    for (int k = 0; k < static_cast<int>(c.soils.size()); ++k)
      set_soil_layer(point.soil, k, c.soils[k]);
    set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
    g_backfill_soil.beta = c.beta;
    g_earth_pressure_component_mode = c.component_mode;
    g_negative_vertical_pressure_mode = c.negative_vertical_mode;
    g_seismic_rwl_intensity_mode = c.continuous_at_rwl;
    g_kh_method = c.kh_method;
    if (c.kh_method != 0) set_case_under_way(0, 0, 1, 0);
    run_pass(1);

    const CheckPointForces& f = forces(0);
    const std::string sums = formatted("%.3f", f.sum_ph) + " / " + formatted("%.3f", f.sum_mph) +
                             " / " + formatted("%.3f", f.sum_pv) + " / " +
                             formatted("%.3f", f.sum_mpv);
    EXPECT_EQ(sums, c.sums);
    EXPECT_EQ(formatted("%.3f", g_earth_pressure_work[0].intensity[0][0]), c.first_pa);
    const std::string page = read_file(c.kh_method ? "M_DKS1A.PFM" : "M_DKS0A.PFM");
    const std::size_t second = page.find('\n') + 1;
    EXPECT_EQ(page.substr(second, page.find('\n', second) - second), c.coefficient_page_count);
  }
}

// ---- The page list ----------------------------------------------------------------

// Example 1 at one check point a (−10.000): the whole section of a computed
// case.
// The list of the L.W.L. ordinary case: its title, header, heading page and
// numbering, then `body`.
std::string lwl_ordinary_list(std::initializer_list<const char*> body) {
  return list_text({"土圧及び残留水圧 〈常  時 L.W.L.〉", "  26  12  16   9  30   0        TEST",
                    "$1  GVR_DZT.PFM", "00  2.常 時(L.W.L. +0.000m) 安定計算", "01  2-1"}) +
         list_text(body);
}

class PageListTest : public EarthPressurePassTest {
 protected:
  void SetUp() override {
    EarthPressurePassTest::SetUp();
    set_pressure_points(check_point(0, -10.0), {{10.0, 3.0}, {10.0, -10.0}});
    set_soil_layers(g_check_points[0], {EXAMPLE_RUBBLE});
    set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
    g_hwl = 1.8;
  }
};

TEST_F(PageListTest, OrdinaryCase) {
  run_pass(1);
  EXPECT_EQ(read_file("GVR02DAT.PDT"),
            lwl_ordinary_list({                       "$0  GVR_DKS0.PFM    GVR_DKS0.PZK",
                       "00  [1]",
                       "$0  M_DKS0A.PFM",
                       "$1  GVR_DKK.PFM     GVR_DKK.PZK",
                       "00  [2]",
                       "$0  M_DKK0A.PFM     GVR_DKK0.PZK",
                       "$1  GVR_DAT.PFM",
                       "00  [3]",
                       "$0  M_DAT0A.PFM",
                       "$1  GVR_DAH.PFM",
                       "00  [4]",
                       "$0  M_DAH0A.PFM",
                       "$1  GVR_DAV.PFM",
                       "00  [5]",
                       "$0  M_DAV0A.PFM",
                       "$1  GVR_ZSU.PFM",
                       "00  [6]",
                       "$0  M_ZAN0A.PFM",
                       "$E"}));
}

// The seismic coefficient group names the template of the method: 1 the
// given k' (no apparent-coefficient pages), 3 the strata formula, any other
// value the point formula.
TEST_F(PageListTest, SeismicCasesNameTheTemplateOfTheMethod) {
  struct Case {
    int tide;
    int method;
    const char* list;
    const char* heading;
    const char* template_entry;
    const char* apparent_kh_entry;  // "" for none
  };
  const Case cases[] = {
      {0, 1, "GVR12DAT.PDT", "00  2.地震時(L.W.L. +0.000m) 安定計算", "$0  GVR_SHI1.PFM", ""},
      {1, 2, "GVR32DAT.PDT", "00  2.地震時(H.W.L. +1.800m) 安定計算", "$0  GVR_SHI0.PFM", "$0  M_NIKN3A.PFM\n"},
      {0, 3, "GVR12DAT.PDT", "00  2.地震時(L.W.L. +0.000m) 安定計算", "$0  GVR_SHI2.PFM", "$0  M_ARYK1A.PFM\n"},
      {0, 4, "GVR12DAT.PDT", "00  2.地震時(L.W.L. +0.000m) 安定計算", "$0  GVR_SHI0.PFM", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    set_case_under_way(0, c.tide, 1, 0);
    if (c.tide == 1) g_rwl = g_hwl;
    g_surcharge_zones.intensity[0][2 * c.tide + 1] = 5.0;
    g_kh_method = c.method;
    run_pass(1);
    const char digit = c.list[3];
    const std::string dks = std::string("$0  M_DKS") + digit + "A.PFM";
    const std::string dkk = std::string("$0  M_DKK") + digit + "A.PFM     GVR_DKK0.PZK";
    const std::string title = c.tide == 0 ? "土圧及び残留水圧 〈地震時 L.W.L.〉"
                                          : "土圧及び残留水圧 〈地震時 H.W.L.〉";
    EXPECT_EQ(read_file(c.list),
              list_text({title.c_str(),
                         "  26  12  16   9  30   0        TEST",
                         "$1  GVR_DZT.PFM",
                         c.heading,
                         "01  2-1",
                         "$0  GVR_DKS1.PFM    GVR_DKS1.PZK",
                         "00  [1]",
                         c.template_entry}) +
                  c.apparent_kh_entry +
                  list_text({dks.c_str(),
                         "$1  GVR_DKK.PFM     GVR_DKK.PZK",
                         "00  [2]",
                         dkk.c_str(),
                         "$1  GVR_DAT.PFM",
                         "00  [3]",
                         (std::string("$0  M_DAT") + digit + "A.PFM").c_str(),
                         "$1  GVR_DAH.PFM",
                         "00  [4]",
                         (std::string("$0  M_DAH") + digit + "A.PFM").c_str(),
                         "$1  GVR_DAV.PFM",
                         "00  [5]",
                         (std::string("$0  M_DAV") + digit + "A.PFM").c_str(),
                         "$1  GVR_ZSU.PFM",
                         "00  [6]",
                         (std::string("$0  M_ZAN") + digit + "A.PFM").c_str(),
                         "$E"}));
  }
}

// A wave-recession case (design tide 0 "潮位A" at +0.900, chapter 6): the
// tide name after a full-width blank in the title, no blank before
// "安定計算", the ordinary coefficient page, digit 4.
TEST_F(PageListTest, WaveRecessionCase) {
  set_case_under_way(1, 2, 0, 0);
  std::strcpy(g_recession_conditions.tide_name[0], "潮位A");
  g_recession_conditions.tide_level[0] = 0.9;
  g_surcharge_zones.intensity[0][SURCHARGE_RECESSION] = 10.0;
  g_report_chapter = 6;
  run_pass(1);
  EXPECT_EQ(read_file("GVR42DAT.PDT"),
            list_text({"土圧及び残留水圧　[引波時 潮位A]",
                       "  26  12  16   9  30   0        TEST",
                       "$1  GVR_DZT.PFM",
                       "00  6.引き波時(潮位A +0.900m)安定計算",
                       "01  6-1",
                       "$0  GVR_DKS0.PFM    GVR_DKS0.PZK",
                       "00  [1]",
                       "$0  M_DKS4A.PFM",
                       "$1  GVR_DKK.PFM     GVR_DKK.PZK",
                       "00  [2]",
                       "$0  M_DKK4A.PFM     GVR_DKK0.PZK",
                       "$1  GVR_DAT.PFM",
                       "00  [3]",
                       "$0  M_DAT4A.PFM",
                       "$1  GVR_DAH.PFM",
                       "00  [4]",
                       "$0  M_DAH4A.PFM",
                       "$1  GVR_DAV.PFM",
                       "00  [5]",
                       "$0  M_DAV4A.PFM",
                       "$1  GVR_ZSU.PFM",
                       "00  [6]",
                       "$0  M_ZAN4A.PFM",
                       "$E"}));
  EXPECT_TRUE(file_exists("M_DKS4A.PFM"));
}

std::vector<std::string> s_diagrams;
int record_surcharge_diagram(std::FILE*) {
  s_diagrams.push_back("surcharge");
  return 0;
}
int record_embankment_diagram(std::FILE*) {
  s_diagrams.push_back("embankment");
  return 0;
}

// Partial zones at the (last) check point: the conversion group comes
// first, so the coefficient group is sub-section 2 and the surcharge
// diagram is drawn. With the embankment shape only the embankment group
// and its diagram, whatever the partial zones.
TEST_F(PageListTest, ConversionGroupsComeFirst) {
  g_conversion_diagram_writers = {record_surcharge_diagram, record_embankment_diagram};
  set_surcharge_zone(0, 0.0, 13.0, 20.0, 10.0);
  set_surcharge_zone(1, 13.0, 999.0, 10.0, 5.0);
  for (int mode = 0; mode <= 1; ++mode) {
    SCOPED_TRACE(mode);
    s_diagrams.clear();
    g_embankment_shape_mode = mode;
    run_pass(1);
    EXPECT_EQ(s_diagrams, std::vector<std::string>{mode ? "embankment" : "surcharge"});
    const std::string list = read_file("GVR02DAT.PDT");
    EXPECT_NE(list.find(mode ? "01  2-1\n$0  GVR_MR00.PFM    GVR_JK00.PZK\n"
                             : "01  2-1\n$0  GVR_JK00.PFM    GVR_JK00.PZK\n"),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("\n$0  GVR_DKS0.PFM    GVR_DKS0.PZK\n00  [2]\n"
                        "$0  M_DKS0A.PFM\n$1  GVR_DKK.PFM     GVR_DKK.PZK\n00  [3]\n"),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("$1  GVR_ZSU.PFM\n00  [7]\n$0  M_ZAN0A.PFM\n$E\n"), std::string::npos) << list;
  }
}

// The conversion group goes by the count of the last check point: a (x0 10)
// has two partial zones, b (x0 14) lies under the unbounded zone only
// (zone 0 ends at 13, before it): count 0, no conversion group.
TEST_F(PageListTest, ConversionGroupFollowsTheLastCheckPoint) {
  g_conversion_diagram_writers = {record_surcharge_diagram, record_embankment_diagram};
  s_diagrams.clear();
  set_surcharge_zone(0, 0.0, 13.0, 20.0, 10.0);
  set_surcharge_zone(1, 13.0, 999.0, 10.0, 5.0);
  set_pressure_points(check_point(1, -10.0), {{14.0, 3.0}, {14.0, -10.0}});
  set_soil_layers(g_check_points[1], {EXAMPLE_RUBBLE});
  run_pass(2);
  EXPECT_EQ(g_partial_surcharge_count, 0);
  EXPECT_TRUE(s_diagrams.empty());
  EXPECT_NE(read_file("GVR02DAT.PDT").find("$0  GVR_DKS0.PFM    GVR_DKS0.PZK\n00  [1]\n"),
            std::string::npos);
}

// A check point without a layer of thickness gets no earth-pressure page
// and no entry; its residual-water page is written as for every check point.
TEST_F(PageListTest, CheckPointWithoutLayersGetsNoPage) {
  set_pressure_points(check_point(1, -12.0), {{10.0, -10.0}, {11.0, -10.0}});
  run_pass(2);
  const std::string list = read_file("GVR02DAT.PDT");
  EXPECT_EQ(list.find("0B.PFM"), list.find("$0  M_ZAN0B.PFM\n") + 9) << list;
  EXPECT_FALSE(file_exists("M_DKS0B.PFM"));
  EXPECT_FALSE(file_exists("M_DAV0B.PFM"));
  EXPECT_EQ(forces(1).sum_ph, 0.0);
}

TEST_F(PageListTest, ListThatCannotBeCreatedEndsTheRun) {
  std::filesystem::create_directory("GVR02DAT.PDT");
  use_check_points(1);
  const RunOutcome outcome = run_catching_end([] { run_earth_pressure_pass(); });
  expect_refused(outcome, {"GVR02DAT.PDT"});
}

// ---- Given earth pressures ----------------------------------------------------------

// Given intensities: the resultant group opens the numbering with "$0" and
// sub-section 1; no coefficient or intensity page.
TEST_F(PageListTest, GivenIntensitiesStartAtTheResultants) {
  g_earth_pressure_source = GIVEN_INTENSITIES;
  EarthPressureInput& given = g_dap_store[0][0];
  given.level[0][0] = 3.0;
  given.level[0][1] = -10.0;
  given.intensity[0][0] = 3.0;
  given.intensity[0][1] = 30.0;
  run_pass(1);
  EXPECT_EQ(read_file("GVR02DAT.PDT"),
            lwl_ordinary_list({                       "$0  GVR_DAT.PFM",
                       "00  [1]",
                       "$0  M_DAT0A.PFM",
                       "$1  GVR_DAH.PFM",
                       "00  [2]",
                       "$0  M_DAH0A.PFM",
                       "$1  GVR_DAV.PFM",
                       "00  [3]",
                       "$0  M_DAV0A.PFM",
                       "$1  GVR_ZSU.PFM",
                       "00  [4]",
                       "$0  M_ZAN0A.PFM",
                       "$E"}));
  EXPECT_FALSE(file_exists("M_DKS0A.PFM"));
  EXPECT_FALSE(file_exists("M_DKK0A.PFM"));
}

// Given resultants: the heading and the residual water group only; the
// sums are the given values of the case; the work records are cleared.
TEST_F(PageListTest, GivenResultantsSetTheSums) {
  g_earth_pressure_source = GIVEN_RESULTANTS;
  set_case_under_way(0, 1, 0, 0);
  EarthPressureInput& given = g_dap_store[2][0];
  given.resultant[RESULTANT_HORIZONTAL] = 25.0;
  given.resultant[RESULTANT_VERTICAL] = 10.0;
  given.resultant[RESULTANT_HORIZONTAL_MOMENT] = 40.0;
  given.resultant[RESULTANT_VERTICAL_MOMENT] = 3.0;
  use_check_points(1);
  fill_with_pattern(g_earth_pressure_work[0]);
  EXPECT_EQ(run_earth_pressure_pass(), 0);
  EXPECT_EQ(read_file("GVR22DAT.PDT"),
            list_text({"土圧及び残留水圧 〈常  時 H.W.L.〉",
                       "  26  12  16   9  30   0        TEST",
                       "$1  GVR_DZT.PFM",
                       "00  2.常 時(H.W.L. +1.800m) 安定計算",
                       "01  2-1",
                       "$0  GVR_ZSU.PFM",
                       "00  [1]",
                       "$0  M_ZAN2A.PFM",
                       "$E"}));
  EXPECT_EQ(forces(0).sum_ph, 25.0);
  EXPECT_EQ(forces(0).sum_pv, 10.0);
  EXPECT_EQ(forces(0).sum_mph, 40.0);
  EXPECT_EQ(forces(0).sum_mpv, 3.0);
  EXPECT_TRUE(all_bytes_zero(g_earth_pressure_work[0]));
  EXPECT_EQ(g_check_points[0].pressure_point_count, 2);  // not prepared
}

// Given segments 3.0 → −2.0 at 3/20 and −2.0 → −10.0 at 15/35; the layers
// are cut at R.W.L. 0.67, which the segments are not. Each layer end takes
// the given value at its level:
//   0.67 on the first segment: 3 + (20 − 3)·(3 − 0.67)/5 = 3 + 7.922 = 10.922;
//   layers 3.000/10.922, 10.922/20.000, 15.000/35.000.
// ΣP = ½·2.33·(3 + 10.922) + ½·2.67·(10.922 + 20) + ½·8·(15 + 35)
//    = 3.495 + 12.724 + 14.581 + 26.700 + 60.000 + 140.000 = 257.500
// (copied by position, the second segment would land on the layer above
// R.W.L. and the last layer none: 93.545).
TEST_F(PageListTest, GivenIntensitiesArePlacedByLevel) {
  g_earth_pressure_source = GIVEN_INTENSITIES;
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -2.0}, {10.0, -10.0}});
  EarthPressureInput& given = g_dap_store[0][0];
  const double segments[2][4] = {{3.0, -2.0, 3.0, 20.0}, {-2.0, -10.0, 15.0, 35.0}};
  for (int g = 0; g < 2; ++g) {
    given.level[g][0] = segments[g][0];
    given.level[g][1] = segments[g][1];
    given.intensity[g][0] = segments[g][2];
    given.intensity[g][1] = segments[g][3];
  }
  run_pass(1);
  const EarthPressureWork& work = g_earth_pressure_work[0];
  const char* expected[3][2] = {{"3.000", "10.922"}, {"10.922", "20.000"}, {"15.000", "35.000"}};
  double total = 0.0;
  for (int k = 0; k < 3; ++k) {
    for (int e = 0; e < 2; ++e) {
      EXPECT_EQ(formatted("%.3f", work.intensity[k][e]), expected[k][e]) << k << " " << e;
      total += work.resultant_force[k][e];
    }
  }
  EXPECT_EQ(formatted("%.3f", total), "257.500");
}

// The example "given_intensities", H.W.L. ordinary case (R.W.L. = H.W.L.
// 1.80): check point a runs 3.0 → 0.5 and is cut at 1.80; its segments
// 3.0 → 0.6 (6.03/19.05) and 0.6 → 0.5 (19.05/19.35) give
//   1.80: 6.03 + 13.02·(3.0 − 1.8)/2.4 = 6.03 + 6.51 = 12.540;
//   layers 6.030/12.540 and 12.540/19.350.
TEST_F(EarthPressurePassTest, ExampleGivenIntensitiesAtHighWater) {
  copy_data_set(examples_folder() / "all_block_kinds/given_intensities");
  read_condition_file();
  read_block_file();
  read_check_point_file();
  read_given_earth_pressures();
  set_case_under_way(0, 1, 0, 0);
  g_rwl = g_hwl;
  run_pass(g_check_point_count);
  const EarthPressureWork& work = g_earth_pressure_work[0];
  EXPECT_EQ(formatted("%.3f", work.intensity[0][0]), "6.030");
  EXPECT_EQ(formatted("%.3f", work.intensity[0][1]), "12.540");
  EXPECT_EQ(formatted("%.3f", work.intensity[1][0]), "12.540");
  EXPECT_EQ(formatted("%.3f", work.intensity[1][1]), "19.350");
}

}  // namespace
