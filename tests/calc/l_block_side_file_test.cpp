#include "calc/l_block_side_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "calc/driver_settings.h"
#include "model/design_model.h"
#include "model/wall_base_level.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"
#include "run/work_areas.h"
#include "tests/support/case_step_test.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

// One check point at -5.5 carrying an L-shaped block (slot 0) and a
// rectangle block behind it (slot 1). Its earth-pressure points are 2.5,
// 0.5, 0.5, -5.5 (the middle layer has no thickness), the wall angle ψ is 0
// and the wall friction δ 15 (ordinary), δe 7.5 (seismic) on every layer.
class LBlockSideFileTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    reset_l_block_side_data();
    set_case_under_way(0, TIDE_LWL, CONDITION_ORDINARY, 0);
    write_file("DT_PATH", "L_SIDE\n");
    std::strcpy(g_project_name, "L型岸壁");
    g_design_standard = 2;
    g_wall_crest_level = 2.5;
    g_wall_base_level = -5.5;
    g_hwl = 1.8;
    g_lwl = 0.0;
    g_saved_rwl = 0.5;
    g_rwl = 0.5;
    g_water_unit_weight = 10.1;
    g_check_point_count = 1;
    allocate_work_areas();

    WallBlock& l_block = g_blocks[0];
    l_block.kind = BLOCK_L_SHAPED;
    l_block.shape_code = 1;
    const double outline[6][2] = {{-0.5, 2.5}, {0.0, 2.5}, {0.0, -4.8},
                                  {6.0, -4.8}, {6.0, -5.5}, {-0.5, -5.5}};
    l_block.l_block.outline_count = 6;
    for (int k = 0; k < 6; ++k) {
      l_block.l_block.outline_x[k] = outline[k][0];
      l_block.l_block.outline_y[k] = outline[k][1];
    }
    // Height, slab, buttress height, footing height, slab width, front wall,
    // buttress top, footing width, length, buttress thickness, -, -, haunch,
    // footing haunch.
    const double sizes[14] = {8.0, 0.6, 5.0, 0.7, 6.0, 0.5, 1.0, 1.2, 5.0, 0.35, 0, 0, 0.3, 0.2};
    std::memcpy(l_block.l_block.dimensions, sizes, sizeof sizes);
    l_block.l_block.cells_across = 2;
    l_block.l_block.cell_width_along[1] = 2.15;

    WallBlock& behind = g_blocks[1];
    behind.kind = BLOCK_RECTANGLE;
    set_rectangle(behind, 6.0, 1.0);

    CheckPoint& point = g_check_points[0];
    point.level = -5.5;
    point.related_blocks[0] = 1;
    point.related_blocks[1] = 1;
    point.pressure_point_count = 4;
    const double levels[4] = {2.5, 0.5, 0.5, -5.5};
    for (int j = 0; j < 4; ++j) {
      point.pressure_point_level[j] = levels[j];
      point.soil.delta[j][0] = 15.0;
      point.soil.delta[j][1] = 7.5;
    }
    set_intensities(48.207);
    g_uplift_toe_points[0].x[0] = -1.0;
  }

  // Corners of the rectangle, its back-face side at x `front` up to `top`.
  static void set_rectangle(WallBlock& block, double front, double top) {
    const double xs[4] = {front, front, 9.0, 9.0};
    const double ys[4] = {-4.8, top, top, -4.8};
    for (int k = 0; k < 4; ++k) {
      block.rectangle.corner_x[k] = xs[k];
      block.rectangle.corner_y[k] = ys[k];
    }
  }

  static void set_intensities(double bottom) {
    EarthPressureWork& work = g_earth_pressure_work[0];
    const double pa[3][2] = {{3.014, 25.431}, {25.431, 25.431}, {25.431, bottom}};
    std::memcpy(work.intensity, pa, sizeof pa);
  }

  BearingResult pair[2] = {};

  // The case's variant without the surcharge on the wall, computed.
  void collect(int slot, double p1, double p2, double b) {
    pair[0].valid = 1;
    pair[0].p1 = p1;
    pair[0].p2 = p2;
    pair[0].reaction_width = b;
    EXPECT_EQ(collect_l_block_pressures(slot, pair), 0);
  }

  // The first wave-recession case: design tide 0 "任意潮位" at 1.0, R.W.L.
  // 1.2, wall angle 5.7, negative wave pressure in two segments down to the
  // check point (continuous at 1.0) and a third one below it.
  void collect_recession_case() {
    set_case_under_way(1, 2, 0, 0);
    g_rwl = 1.2;
    RecessionConditions& r = g_recession_conditions;
    r.tide_level[0] = 1.0;
    std::strcpy(r.tide_name[0], "任意潮位");
    r.uplift_off[0] = 0;
    r.residual_water_off[0] = 1;
    EarthPressureWork& work = g_earth_pressure_work[0];
    for (double& angle : work.wall_angle) angle = 5.7;
    set_intensities(33.118);
    RecessionProfile& profile = g_recession_profile[0];
    profile.segment_count = 3;
    profile.segments_above = 2;
    set_segment(profile, 0, 2.5, 1.0, 0.0, 5.05);
    set_segment(profile, 1, 1.0, -5.5, 5.05, 5.05);
    set_segment(profile, 2, -5.5, -7.0, 5.05, 5.05);
    profile.uplift_intensity = 4.5;
    collect(L_BLOCK_RECESSION, 210.0, 60.0, 6.0);
  }

  static void set_segment(RecessionProfile& profile, int j, double top, double bottom,
                          double top_pressure, double bottom_pressure) {
    profile.segment_level[j][0] = top;
    profile.segment_level[j][1] = bottom;
    profile.segment_pressure[j][0] = top_pressure;
    profile.segment_pressure[j][1] = bottom_pressure;
  }
};

// The whole file after the L.W.L. ordinary, the L.W.L. seismic and the first
// wave-recession case.
TEST_F(LBlockSideFileTest, FileHoldsTheWallTheBlockAndTheGatheredCases) {
  g_l_block_file_surcharge = 1;
  // Zone 0 is the one the file carries, zone 1 is not.
  const double zone0[5] = {10.0, 5.0, 12.0, 99.0, 98.0};
  const double zone1[5] = {7.0, 3.0, 8.0, 97.0, 96.0};
  std::memcpy(g_surcharge_zones.intensity[0], zone0, sizeof zone0);
  std::memcpy(g_surcharge_zones.intensity[1], zone1, sizeof zone1);
  // The single-material backfill is layer 0; layer 1 is not read.
  const double layer0[3] = {18.0, 10.0, 20.0};
  const double layer1[3] = {19.5, 11.5, 21.0};
  std::memcpy(g_backfill_soil.unit_weight[0], layer0, sizeof layer0);
  std::memcpy(g_backfill_soil.unit_weight[1], layer1, sizeof layer1);

  collect(L_BLOCK_LWL_ORDINARY, 250.0, 80.5, 6.0);
  set_case_under_way(0, TIDE_LWL, CONDITION_SEISMIC, 0);
  collect(L_BLOCK_LWL_SEISMIC, 300.0, 20.0, 5.5);
  collect_recession_case();
  // By the end of the run g_rwl holds another level: the file gives the one
  // read.
  EXPECT_EQ(write_l_block_file(), 0);

  // Earth pressure, f = rnd(cos(ψ + δ)):
  //   ordinary ψ 0 + δ 15: cos 15° = 0.96593 -> 0.966; 0.966 × 3.014 =
  //   2.911524 -> 2.912, × 25.431 = 24.566346 -> 24.566, × 48.207 =
  //   46.567962 -> 46.568; the zero-thickness layer 0.5..0.5 gives no rows;
  //   seismic δe 7.5: cos 7.5° = 0.99144 -> 0.991; 2.986874 -> 2.987,
  //   25.202121 -> 25.202, 47.773137 -> 47.773;
  //   recession ψ 5.7 + δ 15 = 20.7: cos = 0.93544 -> 0.935; 2.81809 ->
  //   2.818, 23.777985 -> 23.778, 33.118 × 0.935 = 30.96533 -> 30.965.
  // Residual water, γw 10.1:
  //   L.W.L. ordinary: T = L.W.L. 0.0 above y -5.5, R 0.5: (0.5, 0),
  //   (0.0, 10.1 × 0.5 = 5.050);
  //   recession rule 0: T = the tide 1.0, R 1.2: (1.2, 0), (1.0, 10.1 × 0.2
  //   = 2.020).
  // Wave points: the continuous junction at 1.0 once; the third segment lies
  // below the check point. Uplift width |-0.5 - (-1.0)| = 0.5; codes 0 + 1,
  // 1 + 1. Back top level: the rectangle's corners at x = 6.0 (the largest x
  // of the L-shaped block) reach 1.0. Last line 0.35 + 2.15 = 2.5.
  EXPECT_EQ(read_file("L_SIDE.KL2"),
            "L型岸壁\n"
            "2\n"
            "2.500,-5.500,1.000\n"
            "1.800,0.000,0.500\n"
            "10.000,5.000,12.000\n"
            "10.100,18.000,10.000\n"
            "1\n"
            "6.000,8.000,5.000\n"
            "0.500,0.600,0.350\n"
            "1.000,5.000,0.300\n"
            "1.200,0.700,0.200\n"
            "0.000,0.000\n"
            "4\n"
            "2.500,2.912,2.987\n"
            "0.500,24.566,25.202\n"
            "0.500,24.566,25.202\n"
            "-5.500,46.568,47.773\n"
            "4\n"
            "2.500,2.818\n"
            "0.500,23.778\n"
            "0.500,23.778\n"
            "-5.500,30.965\n"
            "2\n"
            "0.500,0.000\n"
            "0.000,5.050\n"
            "2\n"
            "1.200,0.000\n"
            "1.000,2.020\n"
            "250.000,80.500,6.000\n"
            "300.000,20.000,5.500\n"
            "210.000,60.000,6.000\n"
            "3\n"
            "2.500,0.000\n"
            "1.000,5.050\n"
            "-5.500,5.050\n"
            "1\n"
            "0.500,4.500\n"
            "1,2\n"
            "任意潮位\n"
            "1.000\n"
            "2\n"
            "2.500\n");
}

// A variant without the surcharge on the wall whose reaction came out
// negative (validity 0, its bearing check cancelled) hands no reaction on:
// its line reads 0.000 as that of a case not computed, while the earth
// pressure and the water of the case are kept.
TEST_F(LBlockSideFileTest, CancelledReactionIsNotHandedOn) {
  pair[0].valid = 0;
  pair[0].p1 = -1000.0;
  pair[0].p2 = 0.0;
  pair[0].reaction_width = -3.0;
  EXPECT_EQ(collect_l_block_pressures(L_BLOCK_LWL_ORDINARY, pair), 0);
  write_l_block_file();
  const std::string text = read_file("L_SIDE.KL2");
  EXPECT_NE(text.find("\n4\n2.500,2.912,0.000\n0.500,24.566,0.000\n0.500,24.566,0.000\n"
                      "-5.500,46.568,0.000\n0\n2\n0.500,0.000\n0.000,5.050\n0\n"
                      "0.000,0.000,0.000\n0.000,0.000,0.000\n0.000,0.000,0.000\n"),
            std::string::npos)
      << text;
}

// Without the switch the surcharge line is zeros; without a wave-recession
// case the case-2 lists are empty and the design tide blank; with the
// L.W.L. seismic case not computed its column is 0.000.
TEST_F(LBlockSideFileTest, CasesNotComputedLeaveZerosAndEmptyLists) {
  collect(L_BLOCK_LWL_ORDINARY, 250.0, 80.5, 6.0);
  write_l_block_file();
  const std::string text = read_file("L_SIDE.KL2");
  EXPECT_NE(text.find("1.800,0.000,0.500\n0.000,0.000,0.000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n4\n2.500,2.912,0.000\n0.500,24.566,0.000\n0.500,24.566,0.000\n"
                      "-5.500,46.568,0.000\n0\n2\n0.500,0.000\n0.000,5.050\n0\n"
                      "250.000,80.500,6.000\n0.000,0.000,0.000\n0.000,0.000,0.000\n"
                      "0\n0\n0,0\n\n0.000\n2\n2.500\n"),
            std::string::npos)
      << text;
}

// An inclined front wall (shape 3) writes its haunch between fixed zeros.
TEST_F(LBlockSideFileTest, InclinedFrontWallHasItsOwnSizeLines) {
  g_blocks[0].shape_code = 3;
  write_l_block_file();
  const std::string text = read_file("L_SIDE.KL2");
  EXPECT_NE(text.find("\n3\n6.000,8.000,5.000\n0.500,0.600,0.350\n"
                      "0.000,0.000,0.300\n0.000,0.000,0.000\n1.000,5.000\n0\n"),
            std::string::npos)
      << text;
}

// Residual-water points by the front level T, the residual level R and the
// check point's level y (-5.5); γw 10.1.
TEST_F(LBlockSideFileTest, ResidualWaterPointsFollowTheFrontAndResidualLevels) {
  struct Case {
    const char* label;
    int recession_rule;  // -1: the ordinary/seismic pass
    double lwl, tide, rwl, y;
    int count;
    double bottom_level, bottom_pressure;
  };
  const Case cases[] = {
      // T 0.0 > y: (R, 0), (T, 10.1 × 0.5 = 5.05).
      {"front above the check point", -1, 0.0, 0.0, 0.5, -5.5, 2, 0.0, 5.05},
      // T -1.0 <= y -0.5 < R 0.5: (y, 10.1 × 1.0 = 10.1).
      {"check point between", -1, -1.0, 0.0, 0.5, -0.5, 2, -0.5, 10.1},
      {"check point above R", -1, -1.0, 0.0, 0.5, 1.0, 0, 0, 0},
      // R - T = 0.0004 rounds to 0.000: no point.
      {"residual head rounds to zero", -1, 0.1, 0.0, 0.1004, -5.5, 0, 0, 0},
      // Rule 0: T = the tide 1.0; 10.1 × 0.2 = 2.02.
      {"recession rule 0", 0, 0.0, 1.0, 1.2, -5.5, 2, 1.0, 2.02},
      // Rule 2: T = L.W.L. 0.0; 10.1 × 1.2 = 12.12.
      {"recession rule 2", 2, 0.0, 1.0, 1.2, -5.5, 2, 0.0, 12.12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    reset_l_block_side_data();
    set_case_under_way(c.recession_rule >= 0 ? 1 : 0, c.recession_rule >= 0 ? 2 : TIDE_LWL, 0, 0);
    g_recession_rwl_rule = c.recession_rule;
    g_lwl = c.lwl;
    g_recession_conditions.tide_level[0] = c.tide;
    g_rwl = c.rwl;
    g_check_points[0].level = c.y;
    collect(L_BLOCK_LWL_ORDINARY, 0, 0, 0);
    const LBlockSideData& d = g_l_block_side_data;
    ASSERT_EQ(d.water_count[0], c.count);
    if (c.count == 0) continue;
    EXPECT_DOUBLE_EQ(d.water_level[0][0], c.rwl);
    EXPECT_EQ(d.water_pressure[0][0], 0.0);
    EXPECT_DOUBLE_EQ(d.water_level[0][1], c.bottom_level);
    EXPECT_DOUBLE_EQ(d.water_pressure[0][1], c.bottom_pressure);
  }
}

// With the intensity taken as horizontal (component mode not 0) the factor
// is 1: the rows are the intensities rounded.
TEST_F(LBlockSideFileTest, HorizontalIntensityIsTakenAsItIs) {
  g_earth_pressure_component_mode = 1;
  g_earth_pressure_work[0].intensity[0][0] = 3.0144;
  collect(L_BLOCK_LWL_ORDINARY, 0, 0, 0);
  const LBlockSideData& d = g_l_block_side_data;
  ASSERT_EQ(d.pressure_count[0], 4);
  EXPECT_DOUBLE_EQ(d.pressure_value[0][0], 3.014);
  EXPECT_DOUBLE_EQ(d.pressure_value[0][3], 48.207);
}

// A pressure jump at a segment junction keeps both points at that level; a
// top within 0.0001 of the bottom above is the same point.
TEST_F(LBlockSideFileTest, WavePressureJumpKeepsBothPoints) {
  struct Case {
    double second_top_pressure;
    int count;
  };
  for (const Case& c : {Case{6.0, 4}, Case{5.05005, 3}, Case{5.0502, 4}}) {
    SCOPED_TRACE(c.second_top_pressure);
    set_case_under_way(1, 2, 0, 0);
    RecessionProfile& profile = g_recession_profile[0];
    profile.segments_above = 2;
    set_segment(profile, 0, 2.5, 1.0, 0.0, 5.05);
    set_segment(profile, 1, 1.0, -5.5, c.second_top_pressure, 6.0);
    collect(L_BLOCK_RECESSION, 0, 0, 0);
    const LBlockSideData& d = g_l_block_side_data;
    ASSERT_EQ(d.wave_count, c.count);
    EXPECT_EQ(d.wave_level[c.count - 2], 1.0);
    EXPECT_EQ(d.wave_pressure[c.count - 2], c.second_top_pressure == 5.05005 ? 5.05 : c.second_top_pressure);
    EXPECT_EQ(d.wave_level[c.count - 1], -5.5);
  }
}

// The back top level takes vertices strictly within 0.0001 of the back face
// x (6.0) of the L-shaped blocks; none there leaves -9999.999.
TEST_F(LBlockSideFileTest, BackTopLevelTakesVerticesAtTheBackFaceOnly) {
  struct Case {
    double front;
    double expected;
  };
  for (const Case& c : {Case{6.0, 1.25}, Case{6.00005, 1.25}, Case{6.0002, -9999.999},
                        Case{5.99995, 1.25}}) {
    SCOPED_TRACE(c.front);
    set_rectangle(g_blocks[1], c.front, 1.25);
    find_l_block_extents();
    EXPECT_EQ(g_l_block_side_data.back_top_level, c.expected);
  }
  // A block that stands on no check point does not count.
  set_rectangle(g_blocks[1], 6.0, 1.25);
  g_check_points[0].related_blocks[1] = 0;
  find_l_block_extents();
  EXPECT_EQ(g_l_block_side_data.back_top_level, -9999.999);
}

// 17 earth-pressure points (16 layers after the split at R.W.L.) give 32
// rows, all kept and all written.
TEST_F(LBlockSideFileTest, EverySplitLayerKeepsItsRows) {
  CheckPoint& point = g_check_points[0];
  point.pressure_point_count = 17;
  EarthPressureWork& work = g_earth_pressure_work[0];
  g_earth_pressure_component_mode = 1;
  for (int j = 0; j < 17; ++j) point.pressure_point_level[j] = 8.0 - j;
  for (int j = 0; j < 16; ++j) {
    work.intensity[j][0] = j;
    work.intensity[j][1] = j + 1;
  }
  collect(L_BLOCK_LWL_ORDINARY, 0, 0, 0);
  EXPECT_EQ(g_l_block_side_data.pressure_count[0], 32);
  write_l_block_file();
  const std::string text = read_file("L_SIDE.KL2");
  EXPECT_NE(text.find("\n32\n8.000,0.000,0.000\n7.000,1.000,0.000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n-7.000,15.000,0.000\n-8.000,16.000,0.000\n0\n"), std::string::npos)
      << text;
}

// The uplift acts from the front toe to the first outline x of the
// L-shaped block on the last check point; where none stands on it, the
// block of the file is taken.
TEST_F(LBlockSideFileTest, UpliftWidthRunsFromTheToeToTheLBlock) {
  set_case_under_way(1, 2, 0, 0);
  collect(L_BLOCK_RECESSION, 0, 0, 0);
  EXPECT_DOUBLE_EQ(g_l_block_side_data.uplift_width, 0.5);  // |-0.5 - (-1.0)|

  g_check_point_count = 2;
  allocate_work_areas();
  g_check_points[1].level = -6.0;
  g_uplift_toe_points[1].x[0] = 2.0;
  collect(L_BLOCK_RECESSION, 0, 0, 0);
  EXPECT_DOUBLE_EQ(g_l_block_side_data.uplift_width, 2.5);  // |-0.5 - 2.0|
}

TEST_F(LBlockSideFileTest, MissingPathFileEndsTheRun) {
  std::remove("DT_PATH");
  expect_refused(run_catching_end([] { write_l_block_file(); }),
                 {utf8(u8"データパスファイル (DT_PATH) がオープンできません。")});
}

}  // namespace
