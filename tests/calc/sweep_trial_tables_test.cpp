#include "calc/sweep_trial_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "model/design_model.h"
#include "run/result_records.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

// Field codes of the trial values: a value is code·1000 + s·100 + p·10 + v
// (or + section·10 for the bearing quantities), + 0.25 at step 1, so that a
// value in the wrong place shows.
enum Field {
  SLIDING = 1, OVERTURNING, PH, MPH, PV, MPV, PW, MPW, WV, MWV, U, MU, WH, MWH, DYN_P, DYN_M,
  SUM_H, SUM_V, SUM_MH, SUM_MV, P1, P2, B, LAYER = 30,
};

double code(int field, int s, int p, int v, int step) {
  return field * 1000.0 + s * 100.0 + p * 10.0 + v + step * 0.25;
}

void fill_trial(SweepTrial& t, int step) {
  // Levels and R.W.L. of the sweep 0.0 -> 1.8 by 0.5, rule 1/3:
  // 0.0 + 1.8/3 = 0.600; 0.5 + 1.3/3 = 0.933.
  t.level = 0.5 * step;
  t.rwl = step == 0 ? 0.6 : 0.933;
  t.hwl = 1.8;
  t.lwl = t.level;
  for (int s = 0; s < 2; ++s) {
    for (int p = 0; p < MAX_CHECK_POINTS; ++p) {
      for (int v = 0; v < 2; ++v) {
        t.sliding_factor[s][p][v] = code(SLIDING, s, p, v, step);
        t.overturning_factor[s][p][v] = code(OVERTURNING, s, p, v, step);
        t.sum_h[s][p][v] = code(SUM_H, s, p, v, step);
        t.sum_v[s][p][v] = code(SUM_V, s, p, v, step);
        t.sum_mh[s][p][v] = code(SUM_MH, s, p, v, step);
        t.sum_mv[s][p][v] = code(SUM_MV, s, p, v, step);
      }
      double* columns[] = {&t.sum_ph[s][p], &t.sum_mph[s][p], &t.sum_pv[s][p], &t.sum_mpv[s][p],
                           &t.sum_pw[s][p], &t.sum_mpw[s][p], &t.sum_wv[s][p], &t.sum_mwv[s][p],
                           &t.sum_u[s][p],  &t.sum_mu[s][p],  &t.sum_wh[s][p], &t.sum_mwh[s][p],
                           &t.dynamic_p[s][p], &t.dynamic_m[s][p]};
      for (int f = PH; f <= DYN_M; ++f) *columns[f - PH] = code(f, s, p, 0, step);
    }
    for (int v = 0; v < 2; ++v) {
      t.p1[s][v] = code(P1, s, 0, v, step);
      t.p2[s][v] = code(P2, s, 0, v, step);
      t.b[s][v] = code(B, s, 0, v, step);
      for (int q = 0; q < BEARING_QUANTITIES; ++q)
        for (int k = 0; k < MAX_GROUND_SECTIONS; ++k)
          t.layer_values[q][s][v][k] = code(LAYER + q, s, k, v, step);
    }
  }
}

// ",a,b" of the values given, "%1.3f" each.
std::string values(std::initializer_list<double> list) {
  std::string out;
  char field[32];
  for (double value : list) {
    std::snprintf(field, sizeof field, ",%1.3f", value);
    out += field;
  }
  return out;
}

// A _TRH row: caption and the value of the field at steps 0 and 1.
std::string row(const char* caption, int field, int s, int p, int v) {
  return caption + values({code(field, s, p, v, 0), code(field, s, p, v, 1)}) + "\n";
}

class SweepTrialTablesTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    write_file("DT_PATH", "TRIAL\r\n");
    g_sweep_trials = std::make_unique<SweepTrial[]>(3);
    for (int k = 0; k < 3; ++k) fill_trial(g_sweep_trials[k], k);
    // The driver sets the count only after the tables: they go by the
    // argument.
    g_sweep_trial_count = 0;
    g_check_point_count = 1;
    g_ground_section_count = 1;
    g_ground_sections[0].ground_type = GROUND_SAND;
  }
  void TearDown() override {
    g_sweep_trials.reset();
    g_sweep_trial_count = 0;
    DesignModelTest::TearDown();
  }

  static void set_flags(int f0, int f1) {
    g_wall_surcharge_flags[0] = f0;
    g_wall_surcharge_flags[1] = f1;
  }
};

// The rows of check point a for condition s and variant v in _TRH.
std::string check_point_rows(int s, int v, bool dynamic_water) {
  std::string out = ",検討点 a" + row(",滑動", SLIDING, s, 0, v) + row(",,転倒", OVERTURNING, s, 0, v) +
                    row(",,PH", PH, s, 0, 0) + row(",,ＭPH", MPH, s, 0, 0) + row(",,PV", PV, s, 0, 0) +
                    row(",,ＭPV", MPV, s, 0, 0) + row(",,Pw", PW, s, 0, 0) + row(",,ＭPw", MPW, s, 0, 0) +
                    row(",,W", WV, s, 0, 0) + row(",,ＭW", MWV, s, 0, 0) + row(",,Wf", U, s, 0, 0) +
                    row(",,ＭWf", MU, s, 0, 0);
  if (s == 1) out += row(",,WH", WH, s, 0, 0) + row(",,ＭWH", MWH, s, 0, 0);
  if (s == 1 && dynamic_water) out += row(",,Pdw", DYN_P, s, 0, 0) + row(",,ＭPdw", DYN_M, s, 0, 0);
  out += row(",,Ｈ", SUM_H, s, 0, v) + row(",,Ｖ", SUM_V, s, 0, v) + row(",,ＭH", SUM_MH, s, 0, v) +
         row(",,ＭV", SUM_MV, s, 0, v);
  return out + "\n";
}

std::string reaction_rows(int s, int v) {
  return row(",,Ｐ1", P1, s, 0, v) + row(",,Ｐ2", P2, s, 0, v) + row(",,ｂ", B, s, 0, v) + "\n";
}

// One check point, two steps, no surcharge variant: the heading "常  時"
// opens the first row, "\n地震時" the seismic block; the seismic block has
// WH and, with the dynamic water pressure, Pdw.
TEST_F(SweepTrialTablesTest, TableByQuantityHasOneColumnPerLevel) {
  set_flags(0, 0);
  g_dynamic_water_enabled = 1;
  EXPECT_EQ(write_sweep_trial_tables(2), 0);
  EXPECT_EQ(read_file("TRIAL_TRH.CSV"),
            "H.W.L.,,,1.800\n"
            "L.W.L.,,,0.000\n"
            "検討潮位,,,0.000,0.500\n"
            "R.W.L.,,,0.600,0.933\n"
            "\n"
            "常  時" + check_point_rows(0, 0, true) + reaction_rows(0, 0) +
            "\n地震時" + check_point_rows(1, 0, true) + reaction_rows(1, 0));
}

// F1 gates the factor groups of variant 1, F0 its base-reaction rows; the
// force rows repeat in a variant-1 group.
TEST_F(SweepTrialTablesTest, SurchargeFlagsGateTheVariantGroups) {
  struct Case {
    int f0, f1;
    std::string s0;
  };
  const Case cases[] = {
      {0, 0, check_point_rows(0, 0, false) + reaction_rows(0, 0)},
      {1, 0, check_point_rows(0, 0, false) + reaction_rows(0, 0) + reaction_rows(0, 1)},
      {0, 1, check_point_rows(0, 0, false) + reaction_rows(0, 0) + check_point_rows(0, 1, false)},
      {1, 1, check_point_rows(0, 0, false) + reaction_rows(0, 0) + check_point_rows(0, 1, false) +
                 reaction_rows(0, 1)},
  };
  g_dynamic_water_enabled = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "F0 " << c.f0 << " F1 " << c.f1);
    set_flags(c.f0, c.f1);
    write_sweep_trial_tables(2);
    const std::string text = read_file("TRIAL_TRH.CSV");
    const std::string ordinary = "\n常  時" + c.s0 + "\n地震時";
    EXPECT_NE(text.find(ordinary), std::string::npos) << text;
    EXPECT_EQ(text.find("Pdw"), std::string::npos);
  }
}

// Two check points, section A of sand over clay (eight bearing columns),
// both variants: captions, then one row per level with the bearing values
// P1', P2', b', qa, P1'', P2'', b'', qa (quantities 1, 2, 0, 6, 4, 5, 3, 7).
TEST_F(SweepTrialTablesTest, TableByLevelHasCaptionsAndOneRowPerLevel) {
  set_flags(1, 1);
  g_check_point_count = 2;
  g_ground_sections[0].ground_type = GROUND_SAND_OVER_CLAY;
  write_sweep_trial_tables(2);
  auto level_row = [](int s, int k) {
    auto c = [&](int field, int p, int v) { return code(field, s, p, v, k); };
    auto bearing = [&](int v) {
      return values({c(LAYER + 1, 0, v), c(LAYER + 2, 0, v), c(LAYER + 0, 0, v), c(LAYER + 6, 0, v),
                     c(LAYER + 4, 0, v), c(LAYER + 5, 0, v), c(LAYER + 3, 0, v), c(LAYER + 7, 0, v)});
    };
    char head[32];
    std::snprintf(head, sizeof head, "%1.3f,%1.3f", 0.5 * k, k == 0 ? 0.6 : 0.933);
    return head +
           values({c(SLIDING, 0, 0), c(OVERTURNING, 0, 0), c(SLIDING, 1, 0), c(OVERTURNING, 1, 0),
                   c(P1, 0, 0), c(P2, 0, 0), c(B, 0, 0)}) +
           bearing(0) +
           values({c(SLIDING, 0, 1), c(OVERTURNING, 0, 1), c(SLIDING, 1, 1), c(OVERTURNING, 1, 1),
                   c(P1, 0, 1), c(P2, 0, 1), c(B, 0, 1)}) +
           bearing(1) + "\n";
  };
  // Caption 1: the second caption after 2 + 2·(m − 1) + 3 + 8 = 15 commas.
  const std::string captions =
      ",,上載荷重を考慮しない場合" + std::string(15, ',') + "上載荷重を考慮する場合\n" +
      std::string(",") + ",検討点 a," + ",検討点 b," + ",壁体底面反力,," + ",支持力,,,,,,," +
      ",検討点 a," + ",検討点 b," + ",壁体底面反力,," + ",支持力,,,,,,," + "\n" +
      "検討潮位,R.W.L." + ",滑動,転倒,滑動,転倒" + ",Ｐ1,Ｐ2,ｂ" + ",P1',P2',b',qa,P1',P2',b',qa" +
      ",滑動,転倒,滑動,転倒" + ",Ｐ1,Ｐ2,ｂ" + ",P1',P2',b',qa,P1',P2',b',qa" + "\n";
  EXPECT_EQ(read_file("TRIAL_TRV.CSV"), "常  時\n" + captions + level_row(0, 0) + level_row(0, 1) +
                                             "\n地震時\n" + captions + level_row(1, 0) +
                                             level_row(1, 1) + "\n");
}

// Where caption line 1 puts its second caption (its field index, the commas
// before it) is the first field of the second column group in caption line
// 3: 2 + 2m fields of factors, 3 of the base reaction, 4 or 8 of bearing.
TEST_F(SweepTrialTablesTest, SecondCaptionHeadsTheSecondColumnGroup) {
  struct Case {
    int m;
    int sections;
    int type;
    int field;
  };
  const Case cases[] = {{2, 1, GROUND_SAND, 13}, {2, 1, GROUND_SAND_OVER_CLAY, 17}, {2, 0, GROUND_SAND, 9},
                        {1, 1, GROUND_SAND, 11}, {3, 1, GROUND_SAND, 15}, {2, 1, GROUND_SAND_OVER_SCP, 17},
                        {2, 1, 6, 13}};
  set_flags(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "m " << c.m << " type " << c.type << " sections " << c.sections);
    g_check_point_count = c.m;
    g_ground_section_count = c.sections;
    g_ground_sections[0].ground_type = c.type;
    write_sweep_trial_tables(2);
    const std::string text = read_file("TRIAL_TRV.CSV");
    const std::size_t line1 = text.find('\n') + 1;
    const std::string caption1 = text.substr(line1, text.find('\n', line1) - line1);
    const std::size_t second = caption1.find("上載荷重を考慮する場合");
    EXPECT_EQ(std::count(caption1.begin(), caption1.begin() + second, ','), c.field) << caption1;
    const std::size_t line3 = text.find("検討潮位");
    std::string caption3 = text.substr(line3, text.find('\n', line3) - line3);
    std::size_t at = 0;
    for (int f = 0; f < c.field; ++f) at = caption3.find(',', at) + 1;
    EXPECT_EQ(caption3.substr(at, 4), "滑動") << caption3;
  }
}

// TR_RES: counts and flags, then the rows of both conditions without
// captions, bearing columns or blank lines (F0 1: p1, p2, b of variant 1).
TEST_F(SweepTrialTablesTest, ResultTableHoldsTheRowsWithoutCaptions) {
  set_flags(1, 0);
  g_ground_sections[0].ground_type = GROUND_SAND_OVER_CLAY;
  write_sweep_trial_tables(2);
  auto result_row = [](int s, int k) {
    char head[32];
    std::snprintf(head, sizeof head, "%1.3f,%1.3f", 0.5 * k, k == 0 ? 0.6 : 0.933);
    return head + values({code(SLIDING, s, 0, 0, k), code(OVERTURNING, s, 0, 0, k), code(P1, s, 0, 0, k),
                          code(P2, s, 0, 0, k), code(B, s, 0, 0, k), code(P1, s, 0, 1, k),
                          code(P2, s, 0, 1, k), code(B, s, 0, 1, k)}) +
           "\n";
  };
  EXPECT_EQ(read_file("TR_RES.CSV"), "2\n1\n1,0\n" + result_row(0, 0) + result_row(0, 1) +
                                         result_row(1, 0) + result_row(1, 1));
}

// The tables read the trials and leave them as they are.
TEST_F(SweepTrialTablesTest, TrialsAreLeftUnchanged) {
  set_flags(1, 1);
  SweepTrial before[3];
  std::memcpy(before, g_sweep_trials.get(), sizeof before);
  write_sweep_trial_tables(3);
  EXPECT_EQ(std::memcmp(before, g_sweep_trials.get(), sizeof before), 0);
  EXPECT_EQ(read_file("TR_RES.CSV").substr(0, 2), "3\n");
}

TEST_F(SweepTrialTablesTest, TablesThatCannotBeWrittenEndTheRun) {
  std::filesystem::create_directory("TR_RES.CSV");
  expect_refused(run_catching_end([] { write_sweep_trial_tables(2); }),
                 {utf8(u8"トライアル結果用ファイル (TR_RES.CSV) がオープンできません。")});
  EXPECT_TRUE(file_exists("TRIAL_TRH.CSV"));  // the tables written before stay

  write_file("DT_PATH", "missing/TRIAL\n");
  expect_refused(run_catching_end([] { write_sweep_trial_tables(2); }),
                 {utf8(u8"トライアル結果用ファイル (missing/TRIAL_TRH.CSV) がオープンできません。")});

  std::remove("DT_PATH");
  expect_refused(run_catching_end([] { write_sweep_trial_tables(2); }),
                 {utf8(u8"データパスファイル (DT_PATH) がオープンできません。")});
}

}  // namespace
