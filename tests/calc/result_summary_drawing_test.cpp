#include "calc/result_summary_drawing.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/case_preparation.h"
#include "model/design_model.h"
#include "run/result_records.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"

namespace {

// Column edges: X[0] = 0, X[k] = X[k-1] + trunc(width·75/2) + 20 with
// widths 8, 8, 8, 10, 10, 10, 8, 8, 8, 8, 8, 6, 6: +320 for 8, +395 for
// 10, +245 for 6; J = 4235.
const int X[14] = {0, 320, 640, 960, 1355, 1750, 2145, 2465, 2785, 3105, 3425, 3745, 3990, 4235};
const int WIDTH[13] = {8, 8, 8, 10, 10, 10, 8, 8, 8, 8, 8, 6, 6};

// Records as the page writes them: lines of type 0 and pen 1, texts of
// size 75 (or 65), angle 0, pen 2.
std::string L(int x1, int y1, int x2, int y2) {
  char record[64];
  std::snprintf(record, sizeof record, "L %4d %4d %4d %4d %2d %2d\n", x1, y1, x2, y2, 0, 1);
  return record;
}

std::string K(int x, int y, const std::string& text, int size = 75) {
  char record[64];
  std::snprintf(record, sizeof record, "K %4d %4d %4d %4d %4d %2d\n", x, y, size, size, 0, 2);
  return record + text + "\n";
}

__attribute__((format(printf, 1, 2))) std::string f(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// The table head of a page of m check points with v rows each and w extra
// rows; H = 8·75 + 160 = 760, T = H + (m·v + w + 5)·95.
std::string table_head(int bottom, bool recession, const char* sliding, const char* overturning) {
  const int H = 760;
  std::string out = L(0, H, 0, bottom);
  for (int k = 1; k <= 11; ++k) out += L(X[k], H, X[k], H + 5 * 95);
  out += L(X[12], H + 3 * 95, X[12], H + 5 * 95) + L(4235, H, 4235, bottom) + L(0, H, 4235, H);
  const char* cells[13][5] = {
      {"水平土圧", "", "   PH   ", "  kN/m  ", " kN･m/m "},
      {"鉛直土圧", "", "   PV   ", "  kN/m  ", " kN･m/m "},
      {"残留水圧", "", "   PW   ", "  kN/m  ", " kN･m/m "},
      {" 壁体重量 ", "", "    W     ", "   kN/m   ", "  kN･m/m  "},
      {"   浮力   ", "", "    FW    ", "   kN/m   ", "  kN･m/m  "},
      {recession ? "  引波力  " : "  地震力  ", "", recession ? "    P'    " : "    WH    ",
       "   kN/m   ", "  kN･m/m  "},
      {recession ? " 揚圧力 " : " 動水圧 ", "", recession ? "   Pu   " : "   Pdw  ", "  kN/m  ",
       " kN･m/m "},
      {"上載荷重", " (鉛直)", "    Q   ", "  kN/m  ", " kN･m/m "},
      {"上載荷重", " (水平)", "   QH   ", "  kN/m  ", " kN･m/m "},
      {" 他外力 ", " (鉛直)", "   PK   ", "  kN/m  ", " kN･m/m "},
      {" 他外力 ", " (水平)", "   PKH  ", "  kN/m  ", " kN･m/m "},
      {"", "", "", " 滑動 ", sliding},
      {"", "", "", " 転倒 ", overturning},
  };
  // Column by column; text y = H + (row + 1)·95 - 5 = 850, 945, 1040, 1135, 1230.
  for (int col = 0; col < 13; ++col)
    for (int row = 0; row < 5; ++row) out += K(X[col] + 10, H + (row + 1) * 95 - 5, cells[col][row]);
  return out + L(0, 1045, 4235, 1045) + L(0, 1235, 4235, 1235);
}

// Case 0 of two check points (+1.5 and -10.0), single-material backfill,
// one design section of sand; neither check point reported its surcharge
// variant, but the base did (bearing_valid[1] 1.0).
class ResultSummaryDrawingTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    for (CaseResult& result : g_case_results) {
      result = CaseResult{};
      result.case_number = -1;
    }
    g_check_point_count = 2;
    g_check_points[0].level = 1.5;
    g_check_points[1].level = -10.0;
    save_restore_conditions(SAVE_CONDITIONS);
    g_kh_earth_pressure = 0.15;
    g_backfill_type = 1;
    set_soil(g_backfill_soil, 0, 30.0, 18.0, 10.0, 20.0);
    set_soil(g_backfill_soil, 1, 35.0, 19.5, 11.5, 21.0);
    g_safety_factors.sliding[0] = 1.2;
    g_safety_factors.overturning[0] = 1.2;
    g_safety_factors.sliding[1] = 1.0;
    g_safety_factors.overturning[1] = 1.1;
    g_ground_section_count = 1;
    g_ground_sections[0].ground_type = GROUND_SAND;
    g_ground_sections[0].ds[0] = 2.0;
    fill_case(g_case_results[0], 0);
  }
  void TearDown() override {
    for (CaseResult& result : g_case_results) result = CaseResult{};
    DesignModelTest::TearDown();
  }

  static void set_soil(BackfillSoil& soil, int layer, double phi, double wet, double submerged,
                       double saturated) {
    soil.phi[layer] = phi;
    soil.unit_weight[layer][0] = wet;
    soil.unit_weight[layer][1] = submerged;
    soil.unit_weight[layer][2] = saturated;
  }

  // Force column k of check point p is 10·(k + 1) + p + 0.5, its moment
  // 100·(k + 1) + p + 0.25; totals and factors likewise distinct.
  static void fill_case(CaseResult& c, int number) {
    c.case_number = number;
    c.hwl = 1.8;
    c.lwl = 0.0;
    c.rwl = 0.6;
    for (int p = 0; p < 2; ++p) {
      double* forces[11] = {&c.sum_ph[p], &c.sum_pv[p], &c.sum_pw[p], &c.sum_wv[p],
                            &c.sum_u[p], &c.sum_wh[p], &c.dynamic_p[p], &c.surcharge_v[p],
                            &c.surcharge_h[p], &c.other_v[p], &c.other_h[p]};
      double* moments[11] = {&c.sum_mph[p], &c.sum_mpv[p], &c.sum_mpw[p], &c.sum_mwv[p],
                             &c.sum_mu[p], &c.sum_mwh[p], &c.dynamic_m[p], &c.surcharge_mv[p],
                             &c.surcharge_mh[p], &c.other_mv[p], &c.other_mh[p]};
      for (int k = 0; k < 11; ++k) {
        *forces[k] = 10.0 * (k + 1) + p + 0.5;
        *moments[k] = 100.0 * (k + 1) + p + 0.25;
      }
      c.wave_p[p] = 900.5;
      c.uplift_p[p] = 910.5;
      c.wave_m[p] = 9000.25;
      c.uplift_m[p] = 9100.25;
      c.friction[p] = 0.6;
      for (int v = 0; v < 2; ++v) {
        c.sum_v[p][v] = 1000.0 + 100 * p + v;
        c.sum_h[p][v] = 400.0 + 100 * p + v;
        c.sum_mv[p][v] = 5000.0 + 100 * p + v;
        c.sum_mh[p][v] = 2000.0 + 100 * p + v;
        c.sliding_factor[p][v] = 1.5 + 0.1 * p + 0.01 * v;
        c.overturning_factor[p][v] = 2.5 + 0.1 * p + 0.01 * v;
      }
    }
    for (int v = 0; v < 2; ++v) {
      c.bearing_valid[v] = 1.0;
      c.p1[v] = 250.0 + v;
      c.p2[v] = 80.0 + v;
      c.b[v] = 6.0 + v;
      c.e[v] = 0.5 + v;
      c.d[v] = 2.5 + v;
      c.theta[v] = 12.34 + v;
      // b', P1', P2', b'', P1'', P2'', qa first, qa second.
      for (int q = 0; q < BEARING_QUANTITIES; ++q)
        for (int k = 0; k < MAX_GROUND_SECTIONS; ++k) c.layer_values[q][v][k] = 100.0 * q + 10.0 * k + v + 0.5;
    }
  }
};

std::string column_row(int y, int p, double scale, double offset, int rules_top, bool variant) {
  std::string out;
  for (int k = 0; k < 13; ++k) {
    if (k < 11) {
      const double value = (k == 7 || k == 8) && !variant ? 0.0 : scale * (k + 1) + p + offset;
      out += K(X[k] + 10, y - 5, f("%*.3f", WIDTH[k], value));
    } else {
      out += K(X[k] + 10, y - 5, f("%*s", WIDTH[k], ""));
    }
    if (rules_top >= 0 && k < 12) out += L(X[k + 1], rules_top, X[k + 1], y);
  }
  return out;
}

// The whole page: header, tide and backfill blocks, case title, the two
// check points (the last one, w = 1, shows both totals rows and its
// surcharge columns) and the two bearing blocks.
TEST_F(ResultSummaryDrawingTest, PageOfAnOrdinaryCaseWithTheVariantAtTheBaseOnly) {
  EXPECT_EQ(write_result_summary_drawing(), 0);
  // v = 5, w = 1: T = 760 + (2·5 + 1 + 5)·95 = 2280.
  std::string page = "M_KEKKA0.PZK\n46  65\n" + table_head(2280, false, " 1.200", " 1.200");
  page += K(10, 90, " 潮  位") + K(10, 185, "   H.W.L.   +1.800 (m)") +
          K(10, 280, "   L.W.L.   +0.000 (m)") + K(10, 375, "   R.W.L.   +0.600 (m)") +
          K(10, 565, " 設計震度    0.150");
  // The single-material backfill: layer 0 at x = 15·75 + 10.
  page += K(1135, 90, " 裏込め材") + K(1135, 185, "     φ = 30.00 (ﾟ)") +
          K(1135, 280, "   飽和 = 20.00 (kN/m\\U3)") + K(1135, 375, "   湿潤 = 18.00 (kN/m\\U3)") +
          K(1135, 470, "   水中 = 10.00 (kN/m\\U3)");
  page += L(0, 760, 0, 610) + L(0, 610, 4235, 610) + L(4235, 610, 4235, 760) +
          K(10, 723, " 常  時   検討潮位：L.W.L.");
  page += K(3878, 945, "安全率");  // (3990 - 112, 760 + 150 + 35)
  // Check point 0, r0 = 0: heading rule at 760 + 7·95 = 1425, force row
  // bottom 1520, moment row bottom 1615, totals bottom 1710.
  page += L(0, 1425, 4235, 1425) + K(10, 1420, " +1.500 m 面") +
          column_row(1520, 0, 10.0, 0.5, -1, false) + column_row(1615, 0, 100.0, 0.25, 1425, false) +
          L(0, 1615, 4235, 1615);
  page += L(0, 1710, 4235, 1710) +
          K(10, 1705, "  ΣＶ=1000.000   ΣＨ=400.000   ΣＭV=5000.000   ΣＭH=2000.000   μ=0.60") +
          K(3755, 1705, " 1.500") + K(4000, 1705, " 2.500") + L(3745, 1710, 3745, 1615) +
          L(3990, 1710, 3990, 1615);
  // Check point 1, r0 = 5: heading at 760 + 12·95 = 1900; it shows its
  // surcharge variant (the last check point, w = 1): rows at 2185 and 2280.
  page += L(0, 1900, 4235, 1900) + K(10, 1895, " -10.000 m 面") +
          column_row(1995, 1, 10.0, 0.5, -1, true) + column_row(2090, 1, 100.0, 0.25, 1900, true) +
          L(0, 2090, 4235, 2090);
  page += L(0, 2185, 4235, 2185) + K(10, 2175, "〔壁体上の上載荷重を考慮しない値〕", 65) +
          K(1120, 2180, "ΣＶ=1100.000  ΣＨ=500.000  ΣＭV=5100.000  ΣＭH=2100.000  μ=0.60") +
          K(3755, 2180, " 1.600") + K(4000, 2180, " 2.600") + L(3745, 2185, 3745, 2090) +
          L(3990, 2185, 3990, 2090);
  page += L(0, 2280, 4235, 2280) + K(10, 2270, "〔壁体上の上載荷重を考慮した値〕", 65) +
          K(1120, 2275, "ΣＶ=1101.000  ΣＨ=501.000  ΣＭV=5101.000  ΣＭH=2101.000  μ=0.60") +
          K(3755, 2275, " 1.610") + K(4000, 2275, " 2.610") + L(3745, 2280, 3745, 2185) +
          L(3990, 2280, 3990, 2185);
  // Bearing blocks: L0 = 760 + (2·5 + 1 + 7)·95 = 2470, rows every 95 at
  // L0 + 95·i - 5; x = 10 and trunc(4235/2) + 10 = 2127. Sand at -10.0 - DS1
  // 2.0 = -12.0; b' q0, P1' q1, P2' q2, qa q6 of section 0 (100q + v + 0.5).
  for (int v = 0; v < 2; ++v) {
    const int x = v == 0 ? 10 : 2127;
    page += K(x, 2465, v == 0 ? "〔壁体上の上載荷重を考慮しない場合〕" : "〔壁体上の上載荷重を考慮した場合〕") +
            K(x, 2560, "  壁体底面反力") +
            K(x, 2655, f("    P1 =%8.3f (kN/m\\U2)    偏心量 e =%6.3f (m)", 250.0 + v, 0.5 + v)) +
            K(x, 2750, f("    P2 =%8.3f (kN/m\\U2)           x =%6.3f (m)", 80.0 + v, 2.5 + v)) +
            K(x, 2845, f("     b =%8.3f (m)               θ=%6.1f (度)", 6.0 + v, 12.34 + v)) +
            // One empty row, then the bearing capacity.
            K(x, 3035, "  地盤支持力") + K(x, 3130, "   砂質土面(-12.000m)") +
            K(x, 3225, f("     b' =%8.3f (m)", v + 0.5)) +
            K(x, 3320, f("    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", 100.0 + v + 0.5, 200.0 + v + 0.5)) +
            K(x, 3415, f("     qa =%8.3f (kN/m\\U2)", 600.0 + v + 0.5));
  }
  EXPECT_EQ(read_file("M_KEKKA0.PZK"), page);
  EXPECT_EQ(read_file("GVRTTKEK.PDT").substr(0, 9), "結果一覧\n");
}

// With a check point that reported its surcharge variant every check point
// has six rows: T = 760 + (2·6 + 0 + 5)·95 = 2375.
TEST_F(ResultSummaryDrawingTest, ReportedVariantGivesSixRowsPerCheckPoint) {
  g_case_results[0].report_flags[0][1] = 1;
  write_result_summary_drawing();
  const std::string page = read_file("M_KEKKA0.PZK");
  const std::string head = "M_KEKKA0.PZK\n46  65\n" + L(0, 760, 0, 2375) + L(320, 760, 320, 1235);
  EXPECT_EQ(page.substr(0, head.size()), head);
  EXPECT_NE(page.find(L(4235, 760, 4235, 2375)), std::string::npos);
  // Check point 0 shows its surcharge columns; check point 1 (r0 = 6,
  // heading at 760 + 13·95 = 1995) does not.
  EXPECT_NE(page.find(K(X[7] + 10, 1515, "  80.500")), std::string::npos);
  EXPECT_NE(page.find(L(0, 1995, 4235, 1995) + K(10, 1990, " -10.000 m 面")), std::string::npos);
  EXPECT_NE(page.find(K(X[7] + 10, 2085, "   0.000")), std::string::npos);
}

// A wave-recession page: its own column heads, title with the design tide,
// the R.W.L. as read, the ordinary required factors, the wave force and
// uplift in columns 5 and 6.
TEST_F(ResultSummaryDrawingTest, RecessionPageShowsWaveForceAndUplift) {
  g_case_results[0].case_number = -1;
  CaseResult& c = g_case_results[5];
  fill_case(c, 5);
  std::strcpy(c.recession_tide_name, "任意潮位");
  c.rwl = 0.6;
  write_result_summary_drawing();
  const std::string page = read_file("M_KEKKA5.PZK");
  EXPECT_EQ(page.substr(0, 20), "M_KEKKA5.PZK\n46  65\n");
  EXPECT_NE(page.find(table_head(2280, true, " 1.200", " 1.200").substr(L(0, 760, 0, 2280).size())),
            std::string::npos);
  EXPECT_NE(page.find(K(10, 723, " 引 波 時   検討潮位：任意潮位")), std::string::npos);
  EXPECT_NE(page.find(K(10, 375, "   R.W.L.   +0.600 (m)")), std::string::npos);
  EXPECT_NE(page.find(K(X[5] + 10, 1515, f("%10.3f", 900.5)) + K(X[6] + 10, 1515, " 910.500")),
            std::string::npos);
  EXPECT_EQ(read_file("GVRTTKEK.PDT").find("M_KEKKA0"), std::string::npos);
}

// The seismic cases 1 and 3 take the seismic required factors.
TEST_F(ResultSummaryDrawingTest, SeismicCasesTakeTheSeismicRequiredFactors) {
  for (int slot : {1, 2, 3}) fill_case(g_case_results[slot], slot);
  write_result_summary_drawing();
  EXPECT_NE(read_file("M_KEKKA1.PZK").find(K(X[11] + 10, 1230, " 1.000") + K(X[12] + 10, 850, "")),
            std::string::npos);
  EXPECT_NE(read_file("M_KEKKA1.PZK").find(K(X[12] + 10, 1230, " 1.100")), std::string::npos);
  EXPECT_NE(read_file("M_KEKKA2.PZK").find(K(X[12] + 10, 1230, " 1.200")), std::string::npos);
  EXPECT_NE(read_file("M_KEKKA3.PZK").find(K(10, 723, " 地 震 時   検討潮位：H.W.L.")), std::string::npos);
}

// Several backfill layers: the blocks come from the last check point as
// read (the saved copy), not from the point list the case split at R.W.L.;
// a layer without thickness is left out, the next block stands 900 right.
TEST_F(ResultSummaryDrawingTest, LayeredBackfillIsDrawnFromTheCheckPointAsRead) {
  g_backfill_type = 2;
  CheckPoint& last = g_check_points[1];
  last.pressure_point_count = 4;
  const double levels[4] = {2.5, 0.5, 0.5, -10.0};
  for (int j = 0; j < 4; ++j) last.pressure_point_level[j] = levels[j];
  set_soil(last.soil, 0, 30.0, 18.0, 10.0, 20.0);
  set_soil(last.soil, 1, 99.0, 99.0, 99.0, 99.0);
  set_soil(last.soil, 2, 35.0, 19.0, 11.0, 21.0);
  save_restore_conditions(SAVE_CONDITIONS);
  // The live list as a case leaves it: split at R.W.L. 0.6.
  last.pressure_point_count = 5;
  last.pressure_point_level[1] = 0.6;
  write_result_summary_drawing();
  const std::string page = read_file("M_KEKKA0.PZK");
  EXPECT_NE(page.find(K(1135, 90, " 裏込め材") + K(1135, 185, "   +2.500～ +0.500") +
                      K(1135, 280, "     φ = 30.00 (ﾟ)") + K(1135, 375, "   飽和 = 20.00 (kN/m\\U3)") +
                      K(1135, 470, "   湿潤 = 18.00 (kN/m\\U3)") + K(1135, 565, "   水中 = 10.00 (kN/m\\U3)") +
                      K(2035, 185, "   +0.500～-10.000") + K(2035, 280, "     φ = 35.00 (ﾟ)") +
                      K(2035, 375, "   飽和 = 21.00 (kN/m\\U3)") + K(2035, 470, "   湿潤 = 19.00 (kN/m\\U3)") +
                      K(2035, 565, "   水中 = 11.00 (kN/m\\U3)") + L(0, 760, 0, 610)),
            std::string::npos)
      << page;
}

// Five sections of types 1 to 5, each named; section 1 (type 2) took the
// two-layer route in both layers. Rows every 95.
TEST_F(ResultSummaryDrawingTest, EverySectionHasItsLettersAndGroundLines) {
  g_ground_section_count = 5;
  for (int k = 0; k < 5; ++k) {
    g_ground_sections[k].ground_type = k + 1;
    g_ground_sections[k].ds[0] = 2.0;
    g_ground_sections[k].dn[0] = 3.0;
  }
  CaseResult& c = g_case_results[0];
  c.bearing_valid[1] = 0.0;  // variant 0 only, no caption row: L0 row 0 is the reaction
  c.two_layer_route[0][1] = 1;
  c.l1[0][1] = 1.25;
  c.l2[0][1] = 2.5;
  c.q_g[0][1] = 345.678;
  write_result_summary_drawing();
  const std::string page = read_file("M_KEKKA0.PZK");
  // v = 5, w = 0: L0 = 760 + (10 + 0 + 7)·95 = 2375; reaction rows 2370 ..
  // 2655, empty 2750, "  地盤支持力" 2845, then the sections.
  auto q = [](int quantity, int k) { return 100.0 * quantity + 10.0 * k + 0.5; };
  auto layer = [&](int y, int k, int width, int p1, int p2, int qa) {
    return K(10, y, f("     b' =%8.3f (m)", q(width, k))) +
           K(10, y + 95, f("    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", q(p1, k), q(p2, k))) +
           K(10, y + 190, f("     qa =%8.3f (kN/m\\U2)", q(qa, k)));
  };
  std::string expected =
      K(10, 2370, "  壁体底面反力") +
      K(10, 2465, "    P1 = 250.000 (kN/m\\U2)    偏心量 e = 0.500 (m)") +
      K(10, 2560, "    P2 =  80.000 (kN/m\\U2)           x = 2.500 (m)") +
      K(10, 2655, "     b =   6.000 (m)               θ=  12.3 (度)") + K(10, 2845, "  地盤支持力");
  // A: sand at -10 - 2 = -12; then one empty row.
  expected += K(10, 2940, "   A断面") + K(10, 3035, "   砂質土面(-12.000m)") + layer(3130, 0, 0, 1, 2, 6);
  // B: sand, then clay at -12 - 3 = -15, both by the two-layer route.
  expected += K(10, 3510, "   B断面") + K(10, 3605, "   砂質土面(-12.000m)") +
              K(10, 3700, "     L1 =   1.250 (m)       L2 =    2.500 (m)") +
              K(10, 3795, "     q\\DG = 345.678 (kN/m\\U2)") +
              K(10, 3890, f("     qa =%8.3f (kN/m\\U2)", q(6, 1))) + K(10, 3985, "   粘性土面(-15.000m)") +
              K(10, 4080, "     L1 =   1.250 (m)       L2 =    2.500 (m)") +
              K(10, 4175, "     q\\DG = 345.678 (kN/m\\U2)") +
              K(10, 4270, f("     qa =%8.3f (kN/m\\U2)", q(7, 1)));
  // C: clay at -10 - DN1 3 = -13.
  expected += K(10, 4460, "   C断面") + K(10, 4555, "   粘性土面(-13.000m)") + layer(4650, 2, 3, 4, 5, 7);
  // D: sand at -12, SCP at -15.
  expected += K(10, 5030, "   D断面") + K(10, 5125, "   砂質土面(-12.000m)") + layer(5220, 3, 0, 1, 2, 6) +
              K(10, 5505, "   SCP改良面(-15.000m)") + layer(5600, 3, 3, 4, 5, 7);
  // E: SCP at -12 with b', P1', P2' and the second layer's qa.
  expected += K(10, 5980, "   E断面") + K(10, 6075, "   SCP改良面(-12.000m)") + layer(6170, 4, 0, 1, 2, 7);
  const std::size_t start = page.find(K(10, 2370, "  壁体底面反力"));
  ASSERT_NE(start, std::string::npos) << page;
  // Variant 0 only: its block ends the page.
  EXPECT_EQ(page.substr(start), expected);
}

// A variant whose bearing check was cancelled (its reaction came out
// negative, validity 0) has no bearing block, as a variant not computed:
// with variant 0 cancelled only variant 1's block stands, at x 2127 under
// its caption (L0 = 2470, as on the whole page); with both cancelled (and
// no row for variant 1, w = 0) the page ends with the table, whose last
// rules close the totals row of check point 1 at 760 + 15·95 = 2185.
TEST_F(ResultSummaryDrawingTest, CancelledBearingCheckHasNoBlock) {
  CaseResult& c = g_case_results[0];
  c.bearing_valid[0] = 0.0;
  write_result_summary_drawing();
  std::string page = read_file("M_KEKKA0.PZK");
  EXPECT_EQ(page.find("〔壁体上の上載荷重を考慮しない場合〕"), std::string::npos) << page;
  EXPECT_EQ(page.find(K(10, 2560, "  壁体底面反力")), std::string::npos) << page;
  EXPECT_NE(page.find(K(2127, 2465, "〔壁体上の上載荷重を考慮した場合〕") +
                      K(2127, 2560, "  壁体底面反力")),
            std::string::npos)
      << page;

  c.bearing_valid[1] = 0.0;
  write_result_summary_drawing();
  page = read_file("M_KEKKA0.PZK");
  const std::string table_end = L(3745, 2185, 3745, 2090) + L(3990, 2185, 3990, 2090);
  ASSERT_GE(page.size(), table_end.size());
  EXPECT_EQ(page.substr(page.size() - table_end.size()), table_end) << page;
}

// Without a check point the bearing pass computes nothing and cancels
// nothing: variant 0 keeps its block, with the zeros of its cleared record.
// m = 0, v = 5, w = 0 (variant 1 not computed): L0 = 760 + (0 + 0 + 7)·95
// = 1425, rows at L0 + 95·i - 5; the sand at the level 0.000 - DS1 2.0.
TEST_F(ResultSummaryDrawingTest, WithoutCheckPointVariantZeroKeepsItsBlock) {
  g_check_point_count = 0;
  CaseResult& c = g_case_results[0];
  c.bearing_valid[0] = c.bearing_valid[1] = 0.0;
  c.p1[0] = c.p2[0] = c.b[0] = c.e[0] = c.d[0] = c.theta[0] = 0.0;
  for (int q = 0; q < BEARING_QUANTITIES; ++q) c.layer_values[q][0][0] = 0.0;
  write_result_summary_drawing();
  const std::string page = read_file("M_KEKKA0.PZK");
  const std::string block =
      K(10, 1420, "  壁体底面反力") +
      K(10, 1515, "    P1 =   0.000 (kN/m\\U2)    偏心量 e = 0.000 (m)") +
      K(10, 1610, "    P2 =   0.000 (kN/m\\U2)           x = 0.000 (m)") +
      K(10, 1705, "     b =   0.000 (m)               θ=   0.0 (度)") + K(10, 1895, "  地盤支持力") +
      K(10, 1990, "   砂質土面( -2.000m)") + K(10, 2085, "     b' =   0.000 (m)") +
      K(10, 2180, "    P1' =   0.000 (kN/m\\U2)   P2' =   0.000(kN/m\\U2)") +
      K(10, 2275, "     qa =   0.000 (kN/m\\U2)");
  ASSERT_GE(page.size(), block.size());
  EXPECT_EQ(page.substr(page.size() - block.size()), block) << page;
}

// The list names the page of every computed slot in order; without any it
// holds its title, its header and the end.
TEST_F(ResultSummaryDrawingTest, ListNamesThePagesOfTheComputedCases) {
  g_data_name[0] = '\0';
  fill_case(g_case_results[4], 4);
  write_result_summary_drawing();
  const std::string list = read_file("GVRTTKEK.PDT");
  const std::size_t entries = list.find('\n', list.find('\n') + 1) + 1;
  EXPECT_EQ(list.substr(entries),
            "$1                  M_KEKKA0.PZK\n"
            "$1                  M_KEKKA4.PZK\n"
            "$E\n");
  for (CaseResult& result : g_case_results) result.case_number = -1;
  write_result_summary_drawing();
  const std::string empty = read_file("GVRTTKEK.PDT");
  EXPECT_EQ(empty.substr(0, 9), "結果一覧\n");
  EXPECT_EQ(empty.substr(empty.find('\n', 9) + 1), "$E\n");
}

}  // namespace
