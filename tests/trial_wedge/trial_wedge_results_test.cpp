#include "trial_wedge/trial_wedge_results.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/trial_wedge/trial_wedge_data.h"
#include "trial_wedge/wedge_search.h"

namespace {

class TrialWedgeResultsTest : public TrialWedgeTest {
 protected:
  std::string trial_table() { return read_file(utf8(u8"試行くさび結果一覧.CSV")); }
};

int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// Level ground (values worked out in the search tests): ω 57, Pa 440.978,
// W 950.112, top point 14 cot 57° = 9.0917063 on y = 0, δ 15 as given.
TEST_F(TrialWedgeResultsTest, ResultFileAndTableOfTheLevelGroundWall) {
  search(level_ground_wall());
  write_trial_wedge_results();
  EXPECT_EQ(read_file("kusabi.ans"),
            "57\n"
            "440.978000\n"
            "950.112000\n"
            "9.091706,0.000000\n"
            "15.000000\n");

  const std::string table = trial_table();
  const std::string head =
      "Ｈ(m),Ｂ(m),Ｈw(m),α(度),φ(度),δ(度),θ(度),Ｋh,γ(kN/m3),γ’(kN/m3)\n"
      "14.000000,10.000000,10.500000,0.000000,30.000000,15.000000,0.000000,"
      "0.000000,18.000000,10.000000\n"
      "\n"
      "ω(度),Pa(kN/m),,Ｗ(kN/m),Ｗ1(m2),Ｗ2(m2),ｑ(kN/m)\n"
      // ω 25, worked out in the search test.
      "25,-290.989000,,3137.380000,91.945000,118.214000,300.230000\n";
  EXPECT_EQ(table.substr(0, head.size()), head);
  EXPECT_NE(table.find("\n56,440.669000,,"), std::string::npos);
  EXPECT_NE(table.find("\n57,440.978000,※ Max,950.112000,27.844000,35.800000,90.920000\n"),
            std::string::npos)
      << table;
  const std::string last = "89,30.381000,,25.496000,0.747000,0.961000,2.440000\n";
  EXPECT_EQ(table.substr(table.size() - last.size()), last);
  EXPECT_EQ(count_of(table, "\n"), 4 + 65);
  EXPECT_EQ(count_of(table, "※ Max"), 1);
}

// δ from the wedge: "kusabi.ans" carries the critical wedge's δ 10.65 and
// its top point (10.765467, 1.294244); the table carries the δ of the last
// trial (ω 89 on the level top: 0) and θ 6.843.
TEST_F(TrialWedgeResultsTest, FrictionFromTheWedgeInBothFiles) {
  search(rising_ground_wall());
  write_trial_wedge_results();
  EXPECT_EQ(read_file("kusabi.ans"),
            "51\n"
            "370.733000\n"
            "944.053000\n"
            "10.765467,1.294244\n"
            "10.650000\n");
  const std::string table = trial_table();
  EXPECT_NE(table.find("\n12.000000,9.000000,9.000000,0.000000,35.000000,0.000000,"
                       "6.843000,0.120000,18.000000,10.000000\n"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("\n51,370.733000,※ Max,944.053000,29.854000,32.796000,78.721000\n"),
            std::string::npos);
}

// No trial with Pa > 0 (φ 89.9): zeros in "kusabi.ans", no row marked.
TEST_F(TrialWedgeResultsTest, NoPositiveTrialWritesZeros) {
  WedgeData data = level_ground_wall();
  data.friction_angle = 89.9;
  search(data);
  write_trial_wedge_results();
  EXPECT_EQ(read_file("kusabi.ans"), "0\n0.000000\n0.000000\n0.000000,0.000000\n0.000000\n");
  EXPECT_EQ(count_of(trial_table(), "※ Max"), 0);
  EXPECT_EQ(count_of(trial_table(), "\n"), 4 + 65);
}

// A file that cannot be created (a directory in its place) ends the run:
// "error" box, exit code 1, "mode.flg" as it was; "kusabi.ans" is written
// before the table.
TEST_F(TrialWedgeResultsTest, FilesThatCannotBeCreated) {
  search(level_ground_wall());
  ASSERT_EQ(mkdir(utf8(u8"試行くさび結果一覧.CSV").c_str(), 0755), 0);
  RunOutcome table = run_catching_end([] { write_trial_wedge_results(); });
  EXPECT_EQ(table.exit_code, 1);
  EXPECT_EQ(table.status_word, "0\n");
  EXPECT_EQ(table.shown, utf8(u8"[error] [試行くさび結果一覧.CSV]がオープンできません。\n"));
  EXPECT_EQ(read_file("kusabi.ans").substr(0, 3), "57\n");

  ASSERT_EQ(std::remove("kusabi.ans"), 0);
  ASSERT_EQ(mkdir("kusabi.ans", 0755), 0);
  RunOutcome answer = run_catching_end([] { write_trial_wedge_results(); });
  EXPECT_EQ(answer.exit_code, 1);
  EXPECT_EQ(answer.status_word, "0\n");
  EXPECT_EQ(answer.shown, utf8(u8"[error] ファイル (kusabi.ans) がオープンできません。\n"));
}

}  // namespace
