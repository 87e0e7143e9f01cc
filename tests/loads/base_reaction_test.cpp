#include "loads/bearing_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "run/bearing_result.h"
#include "tests/loads/loads_step_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

// The wall base check point at level -10.000 (x 0); allowable toe pressure
// 500 (ordinary) and 600 (seismic); no design section unless a test adds
// one; run date and numbering of the page lists fixed (chapter 2, section 6).
class BaseReactionTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_check_point(0, 0.0, -10.0, 9.0, 3.0, {});
    use_check_points(1);
    set_page_list_heading(2, 6);
    g_safety_factors.allowable_toe_pressure[0] = 500.0;
    g_safety_factors.allowable_toe_pressure[1] = 600.0;
  }
  void TearDown() override {
    set_answer_input(nullptr);
    LoadsStepTest::TearDown();
  }

  static void set_base(int variant, double v, double h, double mr, double md, double b) {
    CheckPointForces& f = g_check_point_forces[0];
    if (variant == 0)
      f.v_without = v, f.h_without = h, f.mr_without = mr, f.md_without = md;
    else
      f.v_with = v, f.h_with = h, f.mr_with = mr, f.md_with = md;
    g_stability_results[0].base_width[0] = g_stability_results[0].base_width[1] = b;
  }

  // The reaction of variant 0 into `r`, its entries into "list".
  static int reaction_into(BearingResult* r) {
    write_file("list", "");
    std::FILE* list = std::fopen("list", "a");
    const int status = compute_base_reaction(r, 0, list);
    std::fclose(list);
    return status;
  }
};

struct ReactionCase {
  const char* name;
  double v, h, mr, md, b;
  int mode;  // g_negative_eccentricity_reaction_mode
  double d, e;
  int reaction_case;
  double p1, p2, width, x, q, two_x, theta;
};

TEST_F(BaseReactionTest, ReactionsWorkedByHand) {
  const std::vector<ReactionCase> cases = {
      // d = 6346.388 / 1608.795 = 3.94481 -> 3.945; e = 5 - 3.945 = 1.055
      // <= 10/6: trapezoid. V/B = 160.8795, 6e/B = 0.633:
      // p1 = 1.633 x 160.8795 = 262.7162 -> 262.717 (up), p2 = 0.367 x
      // 160.8795 = 59.0428 -> 59.043; x = d; q' = 321.760 x 10/15.78 =
      // 203.904; 2x = 7.890; θ = atan(465.015/1608.795) = 16.12° -> 16.1.
      {"trapezoid", 1608.795, 465.015, 8545.700, 2199.312, 10, 0, 3.945, 1.055, 0, 262.717,
       59.043, 10.0, 3.945, 203.904, 7.890, 16.1},
      // d = 2967.640 / 1588.795 = 1.868; e = 3.132 > 1.667: triangle.
      // p1 = (1588.795 / 1.868) x 2/3 = 567.0218 -> 567.022; b = 3d = 5.604;
      // q' = 567.022 x 5.604/7.472 = 425.2665, a tie at 0.001 -> even 425.266;
      // θ = atan(1047.963/1588.795) = 33.41° -> 33.4.
      {"triangle", 1588.795, 1047.963, 8505.700, 5538.060, 10, 0, 1.868, 3.132, 1, 567.022, 0.0,
       5.604, 1.868, 425.266, 3.736, 33.4},
      // d = 3600/1200 = 3, e = 4.5 - 3 = 1.5 = 9/6: still a trapezoid;
      // p1 = 2 x 133.333 = 266.667, p2 = 0 x 133.333 = 0.000.
      {"e at B/6", 1200, 300, 5400, 1800, 9, 0, 3.0, 1.5, 0, 266.667, 0.0, 9.0, 3.0, 200.0, 6.0,
       14.0},
      // d = 3598.8/1200 = 2.999, e = 1.501 > 1.5: triangle, p1 = (1200/2.999)
      // x 2/3 = 266.7556 -> 266.756, b = 8.997.
      {"e just above B/6", 1200, 300, 5398.8, 1800, 9, 0, 2.999, 1.501, 1, 266.756, 0.0, 8.997,
       2.999, 200.067, 5.998, 14.0},
      // d = 5, e = 0: uniform 1500/10 = 150 over B, x = 5.
      {"uniform", 1500, 300, 7500, 0, 10, 0, 5.0, 0.0, 2, 150.0, 150.0, 10.0, 5.0, 150.0, 10.0,
       11.3},
      // d = 6, e = -1 >= -1.667: mode 0 turns it into the uniform case.
      {"negative e, mode 0", 1500, 300, 9000, 0, 10, 0, 6.0, -1.0, 2, 150.0, 150.0, 10.0, 5.0,
       150.0, 10.0, 11.3},
      // Mode 1: the mirrored trapezoid, p1 = 1.6 x 150 = 240, p2 = 0.4 x 150
      // = 60, x = B - d = 4, q' = 300 x 10/16 = 187.5.
      {"negative e, mode 1", 1500, 300, 9000, 0, 10, 1, 6.0, -1.0, 3, 240.0, 60.0, 10.0, 4.0,
       187.5, 8.0, 11.3},
      // d = 8, e = -3 < -1.667: the mirrored triangle over 3(B - d) = 6,
      // p1 = (1500/2) x 2/3 = 500.000, x = 2, q' = 500 x 6/8 = 375.
      {"reversed triangle", 1500, 300, 12000, 0, 10, 1, 8.0, -3.0, 4, 500.0, 0.0, 6.0, 2.0, 375.0,
       4.0, 11.3},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_negative_eccentricity_reaction_mode = c.mode;
    set_base(0, c.v, c.h, c.mr, c.md, c.b);
    BearingResult r{};
    ASSERT_EQ(reaction_into(&r), 0);
    EXPECT_EQ(r.valid, 1);
    EXPECT_DOUBLE_EQ(r.resultant_distance, c.d);
    EXPECT_DOUBLE_EQ(r.eccentricity, c.e);
    EXPECT_EQ(r.reaction_case, c.reaction_case);
    EXPECT_DOUBLE_EQ(r.p1, c.p1);
    EXPECT_DOUBLE_EQ(r.p2, c.p2);
    EXPECT_DOUBLE_EQ(r.reaction_width, c.width);
    EXPECT_DOUBLE_EQ(r.half_effective_width, c.x);
    EXPECT_DOUBLE_EQ(r.effective_pressure, c.q);
    EXPECT_DOUBLE_EQ(r.effective_width, c.two_x);
    EXPECT_DOUBLE_EQ(r.inclination, c.theta);
    EXPECT_DOUBLE_EQ(r.reaction_eccentricity, c.reaction_case == 2 ? 0.0 : c.e);
    EXPECT_DOUBLE_EQ(r.base_width, c.b);
  }
}

// The entries of each reaction case in the page list.
TEST_F(BaseReactionTest, EntriesByCase) {
  // Uniform (mode 0): d 5, e 0.
  set_base(0, 1500, 300, 7500, 0, 10);
  BearingResult r{};
  reaction_into(&r);
  EXPECT_EQ(read_file("list"),
            "$0  GVR_HSJ0.PFM    GVR_HSJ0.PZK\n"
            "00    7500.000\n01       0.000\n02  1500.000\n03   5.000\n04  10.000\n05   0.000\n"
            "$0  GVR_HSJ3.PFM\n00  1500.000\n01  10.000\n02   150.000\n"
            "$0  GVR_HSJ4.PFM\n00   150.000\n01   500.000\n02  ≦\n03  ＯＫ\n");
  // Reversed triangle (mode 1): B - d = 2, B/6 printed unrounded; p1 500
  // equal to the allowable toe pressure is OK.
  g_negative_eccentricity_reaction_mode = 1;
  set_base(0, 1500, 300, 12000, 0, 10);
  r = BearingResult{};
  reaction_into(&r);
  EXPECT_EQ(read_file("list"),
            "$0  GVR_HSJ5.PFM    GVR_HSJ0.PZK\n"
            "00   12000.000\n01       0.000\n02  1500.000\n03   8.000\n04  10.000\n05  -3.000\n"
            "$0  GVR_HSJ7.PFM\n00  1500.000\n01   8.000\n02   500.000\n03   6.000\n04  10.000\n"
            "05   2.000\n10   1.667\n"
            "$0  GVR_HSJ4.PFM\n00   500.000\n01   500.000\n02  ≦\n03  ＯＫ\n");
  // Triangle, seismic: p1 567.022 over the allowable 600? No: OK; over 500
  // in an ordinary case it would be OUT.
  set_case_under_way(0, 0, 1, 0);
  g_negative_eccentricity_reaction_mode = 0;
  set_base(0, 1588.795, 1047.963, 8505.700, 5538.060, 10);
  r = BearingResult{};
  reaction_into(&r);
  EXPECT_NE(read_file("list").find("$0  GVR_HSJ2.PFM\n00  1588.795\n01   1.868\n02   567.022\n"
                                   "03   5.604\n10   1.667\n$0  GVR_HSJ4.PFM\n00   567.022\n"
                                   "01   600.000\n02  ≦\n03  ＯＫ\n"),
            std::string::npos);
  set_case_under_way(0, 0, 0, 0);
  reaction_into(&r);
  EXPECT_NE(read_file("list").find("02  ＞\n03  ＯＵＴ\n"), std::string::npos);
}

// No finite reaction: d rounds to 0 (V 1000, MR 3000, MD 2999.9: d =
// 0.1/1000 = 0.0001 -> 0.000, e = 5 > 10/6, a triangle of width 0), or V = 0.
// Nothing is divided: the values are 0, the entries are written with a toe
// check that fails (0.000 ≦ 500.000, yet OUT), then the negative-reaction
// message and -1; the variant is not valid; no infinity reaches the list.
TEST_F(BaseReactionTest, NoFiniteReaction) {
  const double totals[2][4] = {{1000, 300, 3000, 2999.9}, {0, 300, 3000, 2999.9}};
  for (const auto& t : totals) {
    SCOPED_TRACE(t[0]);
    set_base(0, t[0], t[1], t[2], t[3], 10);
    BearingResult r{};
    testing::internal::CaptureStderr();
    EXPECT_EQ(reaction_into(&r), -1);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find(utf8(u8"[error] 壁体底面における地盤反力値がマイナスになりました。")),
              std::string::npos);
    EXPECT_EQ(r.valid, 0);
    EXPECT_EQ(r.reaction_case, 1);
    EXPECT_EQ(r.p1, 0.0);
    EXPECT_EQ(r.p2, 0.0);
    EXPECT_EQ(r.reaction_width, 0.0);
    EXPECT_EQ(r.half_effective_width, 0.0);
    EXPECT_EQ(r.effective_pressure, 0.0);
    EXPECT_EQ(r.effective_width, 0.0);
    const std::string list = read_file("list");
    EXPECT_NE(list.find("$0  GVR_HSJ2.PFM\n"), std::string::npos);
    EXPECT_NE(list.find("02     0.000\n03   0.000\n"), std::string::npos) << list;
    EXPECT_NE(list.find("$0  GVR_HSJ4.PFM\n00     0.000\n01   500.000\n02  ≦\n03  ＯＵＴ\n"),
              std::string::npos)
        << list;
    EXPECT_EQ(list.find("inf"), std::string::npos);
    EXPECT_EQ(list.find("nan"), std::string::npos);
  }
}

// A reaction that is negative somewhere means the resultant lies outside
// the base: the wall does not stand on it. The toe check fails with the
// sign that holds between p1 and the allowable 500 (here "≦") and "ＯＵＴ";
// the variant is not valid (its bearing check is cancelled), the message
// follows the entries and the result is -1.
TEST_F(BaseReactionTest, NegativeReactionFailsItsToeCheck) {
  struct Case {
    const char* name;
    double v, h, mr, md;
    double p1;
    const char* toe_entries;
  };
  const std::vector<Case> cases = {
      // A large horizontal force: d = (7500 - 9000)/1500 = -1, e = 5 + 1 =
      // 6 > 10/6: a triangle, p1 = (1500/-1) x 2/3 = -1000.000 (up in
      // magnitude), b = 3 x -1 = -3.
      {"large horizontal force", 1500, 300, 7500, 9000, -1000.0,
       "$0  GVR_HSJ4.PFM\n00  -1000.000\n01   500.000\n02  ≦\n03  ＯＵＴ\n"},
      // A negative vertical total: d = -7500/-1500 = 5, e = 0: uniform, p1 =
      // p2 = -1500/10 = -150.
      {"negative vertical total", -1500, 300, -7500, 0, -150.0,
       "$0  GVR_HSJ4.PFM\n00  -150.000\n01   500.000\n02  ≦\n03  ＯＵＴ\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_base(0, c.v, c.h, c.mr, c.md, 10);
    BearingResult r{};
    testing::internal::CaptureStderr();
    EXPECT_EQ(reaction_into(&r), -1);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find(utf8(u8"[error] 壁体底面における地盤反力値がマイナスになりました。")),
              std::string::npos);
    EXPECT_EQ(r.valid, 0);
    EXPECT_DOUBLE_EQ(r.p1, c.p1);
    const std::string list = read_file("list");
    ASSERT_GE(list.size(), std::string(c.toe_entries).size());
    EXPECT_EQ(list.substr(list.size() - std::string(c.toe_entries).size()), c.toe_entries) << list;
  }
}

// A vertical total V of 0 or less presses nothing onto the ground (the wall
// floats, or an uplift exceeds its weight): the wall does not stand,
// whatever p1 comes out. With V < 0 and the resultant reversed (d < 0, or
// d > B with the reversed eccentricity) the triangle divides a negative V by
// a negative distance: p1 is positive, here below the allowable 500, on a
// negative width. The toe check still fails ("≦" holds, yet "ＯＵＴ"), the
// variant is not valid, the message follows and the pass answers -1, so the
// ground-reaction diagram is not drawn.
TEST_F(BaseReactionTest, VerticalTotalOfZeroOrLessDoesNotStand) {
  struct Case {
    const char* name;
    int mode;  // g_negative_eccentricity_reaction_mode
    double v, mr, md;
    int reaction_case;
    double p1, width;
    const char* entries;  // the reaction group and the toe check
  };
  const std::vector<Case> cases = {
      // d = (600 - 0)/-600 = -1.000, e = 5 - (-1) = 6 > 10/6: triangle,
      // p1 = (-600/-1) x 2/3 = 400.000, b = 3 x -1 = -3.000.
      {"d < 0", 0, -600, 600, 0, 1, 400.0, -3.0,
       "$0  GVR_HSJ2.PFM\n00  -600.000\n01  -1.000\n02   400.000\n03  -3.000\n10   1.667\n"
       "$0  GVR_HSJ4.PFM\n00   400.000\n01   500.000\n02  ≦\n03  ＯＵＴ\n"},
      // d = (0 - 6600)/-600 = 11 > B 10 (asked, answered Yes), e = 5 - 11 =
      // -6 < -10/6: reversed triangle, B - d = -1, p1 = (-600/-1) x 2/3 =
      // 400.000, b = 3 x -1 = -3.000.
      {"d > B reversed", 1, -600, 0, 6600, 4, 400.0, -3.0,
       "$0  GVR_HSJ7.PFM\n00  -600.000\n01  11.000\n02   400.000\n03  -3.000\n04  10.000\n"
       "05  -1.000\n10   1.667\n"
       "$0  GVR_HSJ4.PFM\n00   400.000\n01   500.000\n02  ≦\n03  ＯＵＴ\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_negative_eccentricity_reaction_mode = c.mode;
    set_base(0, c.v, 300, c.mr, c.md, 10);
    write_file("answer", "y\n");
    std::FILE* answer = std::fopen("answer", "r");
    set_answer_input(answer);
    BearingResult pair[2] = {};
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_bearing_pass(pair), -1);
    const std::string shown = testing::internal::GetCapturedStderr();
    std::fclose(answer);
    set_answer_input(nullptr);
    EXPECT_NE(shown.find(utf8(u8"[error] 壁体底面における地盤反力値がマイナスになりました。")),
              std::string::npos)
        << shown;
    EXPECT_EQ(pair[0].reaction_case, c.reaction_case);
    EXPECT_DOUBLE_EQ(pair[0].p1, c.p1);
    EXPECT_DOUBLE_EQ(pair[0].reaction_width, c.width);
    EXPECT_EQ(pair[0].valid, 0);
    const std::string list = read_file("GVR070HSJ.PDT");
    EXPECT_NE(list.find(std::string(c.entries) + "$E\n"), std::string::npos) << list;
  }
}

// With the reversed eccentricity and d > B the user is asked after the
// list's head and before the entries. Yes goes on (here to a negative
// triangle: 3(B - d) < 0, the negative-reaction message, -1); No ends the
// run with status -1.
TEST_F(BaseReactionTest, ResultantBehindTheBase) {
  g_negative_eccentricity_reaction_mode = 1;
  // d = 16500/1500 = 11 > 10.
  set_base(0, 1500, 300, 16500, 0, 10);
  BearingResult pair[2] = {};
  write_file("answer", "y\n");
  std::FILE* answer = std::fopen("answer", "r");
  set_answer_input(answer);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_bearing_pass(pair), -1);
  const std::string shown = testing::internal::GetCapturedStderr();
  std::fclose(answer);
  EXPECT_NE(shown.find(utf8(u8"[Waring] 偏心位置が底面幅より後に位置します。\n"
                            u8"このまま偏心方向を逆にして計算する場合[はい]を、\n"
                            u8"等分布として計算する場合は[いいえ]を選択し、設計条件を変更して再計算して下さい。\n"
                            u8"  X=11.000 , B=10.000")),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find(utf8(u8"地盤反力値がマイナスになりました。")), std::string::npos);
  EXPECT_EQ(pair[0].reaction_case, 4);
  EXPECT_DOUBLE_EQ(pair[0].p1, -1000.0);  // (1500 / -1) x 2/3
  EXPECT_DOUBLE_EQ(pair[0].reaction_width, -3.0);
  EXPECT_EQ(pair[0].valid, 0);
  EXPECT_NE(read_file("GVR070HSJ.PDT")
                .find("$0  GVR_HSJ4.PFM\n00  -1000.000\n01   500.000\n02  ≦\n03  ＯＵＴ\n$E\n"),
            std::string::npos);

  write_file("answer", "n\n");
  answer = std::fopen("answer", "r");
  set_answer_input(answer);
  const RunOutcome outcome = run_catching_end([&] { run_bearing_pass(pair); });
  std::fclose(answer);
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status_word, "-1\n");
  EXPECT_EQ(read_file("GVR070HSJ.PDT"),
            "支持力検討       〈常  時 L.W.L.〉\n"
            "  26  12  16   9  30   0        DATA\n"
            "$1  GVR_HSJ6.PFM\n"
            "00  2-6.支持力の検討\n");
}

// Variant 1 exists with the bearing flag and a segment at the base: two
// lists, their titles and section numbers; a negative variant 0 does not
// stop variant 1, and the pass answers -1.
TEST_F(BaseReactionTest, VariantWithSurcharge) {
  BearingResult pair[2] = {};
  set_base(0, 1608.795, 465.015, 8545.700, 2199.312, 10);
  EXPECT_EQ(run_bearing_pass(pair), 0);
  EXPECT_EQ(read_file("GVR070HSJ.PDT").substr(0, read_file("GVR070HSJ.PDT").find('\n')),
            "支持力検討       〈常  時 L.W.L.〉");
  EXPECT_FALSE(file_exists("GVR080HSJ.PDT"));

  g_wall_surcharge_flags[0] = 1;
  g_wall_surcharge[0].segment_count = 1;
  set_base(0, -1500, 300, -7500, 0, 10);  // uniform -150: negative
  set_base(1, 1703.795, 465.015, 9044.450, 2199.312, 10);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_bearing_pass(pair), -1);
  testing::internal::GetCapturedStderr();
  const std::string without = read_file("GVR070HSJ.PDT");
  const std::string with = read_file("GVR080HSJ.PDT");
  EXPECT_EQ(without.substr(0, without.find('\n')), "支持力  :上載なし〈常  時 L.W.L.〉");
  EXPECT_NE(without.find("00  2-6.支持力の検討《壁体上の上載荷重を考慮しない場合》\n"),
            std::string::npos);
  EXPECT_EQ(without.substr(without.size() - 3), "$E\n");
  EXPECT_EQ(with.substr(0, with.find('\n')), "支持力  :上載あり〈常  時 L.W.L.〉");
  EXPECT_NE(with.find("00  2-7.支持力の検討《壁体上の上載荷重を考慮した場合》\n"),
            std::string::npos);
  EXPECT_EQ(pair[0].p1, -150.0);
  EXPECT_EQ(pair[0].valid, 0);
  // d = 6845.138/1703.795 = 4.018, e = 0.982: p1 = (1 + 0.5892) x 170.3795
  // = 270.7671 -> 270.768.
  EXPECT_DOUBLE_EQ(pair[1].p1, 270.768);
  EXPECT_EQ(pair[1].valid, 1);

  // The recession pass names the design tide.
  set_case_under_way(1, 2, 0, 0);
  std::strcpy(g_recession_conditions.tide_name[0], "H.W.L.");
  set_base(0, 1608.795, 465.015, 8545.700, 2199.312, 10);
  run_bearing_pass(pair);
  EXPECT_EQ(read_file("GVR480HSJ.PDT").substr(0, read_file("GVR480HSJ.PDT").find('\n')),
            "支持力  :上載あり [引波時 H.W.L.]");
  EXPECT_EQ(read_file("GVR470HSJ.PDT").substr(0, read_file("GVR470HSJ.PDT").find('\n')),
            "支持力  :上載なし [引波時 H.W.L.]");
}

TEST_F(BaseReactionTest, NoCheckPoint) {
  use_check_points(0);
  BearingResult pair[2] = {};
  EXPECT_EQ(run_bearing_pass(pair), -1);
  EXPECT_FALSE(file_exists("GVR070HSJ.PDT"));
}

}  // namespace
