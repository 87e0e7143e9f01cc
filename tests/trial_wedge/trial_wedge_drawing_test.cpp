#include "trial_wedge/trial_wedge_drawing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/trial_wedge/trial_wedge_data.h"
#include "trial_wedge/wedge_search.h"

namespace {

class TrialWedgeDrawingTest : public TrialWedgeTest {
 protected:
  // Searches the data set and draws its critical wedge.
  std::string drawing_of(const WedgeData& data) {
    search(data);
    write_trial_wedge_drawing();
    return read_file("kusabi1.pzk");
  }
};

std::string load_arrow(int x, int surface_y, int shaft) {
  char text[160];
  std::snprintf(text, sizeof text,
                "L %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\n", x,
                surface_y, x, surface_y - shaft, x, surface_y, x - 20, surface_y - 40, x,
                surface_y, x + 20, surface_y - 40);
  return text;
}

bool has(const std::string& page, const std::string& part) {
  return page.find(part) != std::string::npos;
}

// Level ground (the adopted wedge of the search test: ω 57, top point
// (9.0917063, 0)). The top lies at y 0, so D = H + 5 = 19 and
// s = 2000/19 = 105.263158; x_off = 500 + |s · 0| = 500.
//   X(9.0917063) = trunc(957.02 + 500) = 1457; X(14.0917063) = trunc(1483.34
//   + 500) = 1983 (x_hit + 5); X(11.0917063) = 1667 (x_hit + 2)
//   Y(0) = 2000 - trunc(14 s) = 2000 - trunc(1473.68) = 527
//   Y(1) = 2000 - trunc(15 s) = 2000 - 1578 = 422 (band q/10 = 1 m up)
//   Y(-3.5) = 2000 - trunc(10.5 s) = 2000 - 1105 = 895 (water)
// Ground (0,0)-(30,0) cut at 14.0917063. Band label x trunc((500 + 1983)/2
// - 112) = 1129; arrows at 500, 550 ... 1950 and 1983, shafts trunc(0.1·10·s)
// = 105. b from X(x1) = 500 (δ given) to 1457, label trunc(978.5 - 80) = 898,
// |9.0917063 - 0| = 9.092. H at X(0) - 200 = 300 from 527 to 2000, label at
// (527 + 2000)/2 + 87 = 1263 + 87 = 1350; Hw at 500 - 100 = 400 from 895 to
// 2000, label at 1447 + 100 = 1547. ω label at (500 + 75, 2000 - 25).
// Water line from X(0 + 0·10.5/14) = 500 to 1983, mark at (1667, 895).
TEST_F(TrialWedgeDrawingTest, LevelGroundWallPage) {
  const std::string page = drawing_of(level_ground_wall());
  std::string arrows;
  for (int x = 500; x < 1983; x += 50) arrows += load_arrow(x, 527, 105);
  arrows += load_arrow(1983, 527, 105);
  const std::string expected =
      "JS_DTS1.PZK\n"
      "45 30\n"
      "# レイアウト枠\n"
      "# 形状\n"
      "L  250 2000 1983 2000 0 4\n"
      "L  500 2000  500  527 0 4\n"
      "L  500  527 1983  527 0 4\n"
      "L  500  422 1983  422 0 2\n"
      "K 1129  422   50   50    0 2\n"
      "q=10.000kN/㎡\n" +
      arrows +
      "L  500 2000 1457  527 0 2\n"
      "L  500  200 1457  200 0 1\n"
      "L  500  200  520  190 0 1\n"
      "L  500  200  520  210 0 1\n"
      "L 1457  200 1437  190 0 1\n"
      "L 1457  200 1437  210 0 1\n"
      "L  500  150  500  250 0 1\n"
      "L 1457  150 1457  250 0 1\n"
      "K  898  200   50   50    0 2\n"
      "b=9.092\n"
      "L  300  527  300 2000 0 1\n"
      "L  300  527  290  547 0 1\n"
      "L  300  527  310  547 0 1\n"
      "L  300 2000  290 1980 0 1\n"
      "L  300 2000  310 1980 0 1\n"
      "L  250  527  350  527 0 1\n"
      "L  250 2000  350 2000 0 1\n"
      "K  300 1350   50   50   90 2\n"
      "H=14.000\n"
      "L  400  895  400 2000 0 1\n"
      "L  400  895  390  915 0 1\n"
      "L  400  895  410  915 0 1\n"
      "L  400 2000  390 1980 0 1\n"
      "L  400 2000  410 1980 0 1\n"
      "L  350  895  450  895 0 1\n"
      "L  350 2000  450 2000 0 1\n"
      "K  400 1547   50   50   90 2\n"
      "Hw=10.500\n"
      "K  575 1975   80   80    0 2\n"
      "ω=57°\n"
      "K 1000 2200   80   80    0 2\n"
      "         ω      Pa\n"
      "K 1000 2280   80   80    0 2\n"
      "         55° 439.604kN/m\n"
      "K 1000 2360   80   80    0 2\n"
      "         56° 440.669kN/m\n"
      "K 1000 2440   80   80    0 2\n"
      "※採用値 57° 440.978kN/m\n"
      "K 1000 2520   80   80    0 2\n"
      "         58° 440.465kN/m\n"
      "K 1000 2600   80   80    0 2\n"
      "         59° 439.222kN/m\n"
      "L  500  895 1983  895 0 2\n"
      "L 1637  865 1697  865 0 1\n"
      "L 1637  865 1667  895 0 1\n"
      "L 1697  865 1667  895 0 1\n"
      "L 1627  915 1707  915 0 1\n"
      "L 1647  930 1687  930 0 1\n"
      "L 1662  945 1672  945 0 1\n"
      "K 1767  895   60   60    0 2\n"
      "W.L.\n";
  EXPECT_EQ(page, expected);
}

// Rising ground, δ from the wedge (ω 51, top point (10.765467, 1.294244)
// above y 0): D = 1.294244 + 12 + 5 = 18.294244, s = 109.324001, x_off 500.
//   base line to X(15.765467) = trunc(1723.56 + 500) = 2223
//   failure line to X(10.765467) = trunc(1176.93 + 500) = 1676,
//   Y(1.294244) = 2000 - trunc(13.294244 s) = 2000 - 1453 = 547
//   b from X(x2 = 3) = trunc(327.97 + 500) = 827 to 1676, label
//   trunc(1251.5 - 80) = 1171, |10.765467 - 3| = 7.765
//   b/2 from 827 (x2 <= x_hit) to trunc((1676.93 + 827.97)/2) = 1252, label
//   trunc((827 + 1252)/2) - 37 = 1039 - 37 = 1002
//   broken line from (500, Y(0) = 2000 - trunc(12 s) = 2000 - 1311 = 689)
//   to (1252, 547); β' label at (600, 689); reference line to 1000
//   water at Y(-3) = 2000 - trunc(9 s) = 2000 - 983 = 1017
TEST_F(TrialWedgeDrawingTest, RisingGroundWithFrictionFromTheWedge) {
  const std::string page = drawing_of(rising_ground_wall());
  const char* const records[] = {
      "L  250 2000 2223 2000 0 4\n",
      "L  500 2000 1676  547 0 2\n",
      "L  827  200 1676  200 0 1\n",
      "K 1171  200   50   50    0 2\nb=7.765\n",
      "L  827  300 1252  300 0 1\n",
      "L  827  250  827  350 0 1\n",
      "L 1252  250 1252  350 0 1\n",
      "K 1002  300   50   50    0 2\nb/2\n",
      "L  500  689 1252  547 1 3\n",
      "K  600  689   60   60    0 2\nβ'=10.650°\n",
      "L  500  689 1000  689 0 1\n",
      "L  500 1017 2223 1017 0 2\n",
      "         49° 369.553kN/m\n",
      "         50° 370.476kN/m\n",
      "※採用値 51° 370.733kN/m\n",
      "         52° 370.424kN/m\n",
      "         53° 369.591kN/m\n",
  };
  for (const char* record : records) EXPECT_TRUE(has(page, record)) << record << page;
}

// Small cases, each on the level ground with one change.
TEST_F(TrialWedgeDrawingTest, TableAngleWaterAndBandCases) {
  // φ 0: Pa ∝ cos ω / cos(ω - 15°) falls with ω, the adopted angle is 25;
  // 23 and 24 have no trial.
  {
    WedgeData data = level_ground_wall();
    data.friction_angle = 0.0;
    const std::string page = drawing_of(data);
    EXPECT_EQ(g_critical_wedge.omega_max, 25);
    EXPECT_TRUE(has(page, "         23°   0.000kN/m\n"));
    EXPECT_TRUE(has(page, "         24°   0.000kN/m\n"));
    EXPECT_TRUE(has(page, "ω=25°\n"));
  }
  // No trial with Pa > 0 (φ 89.9, just below the 90 that is refused:
  // sin(ω - 89.9°) < 0 for every ω tried, 25 to 89): angles -2 .. 2, all
  // 0.000.
  {
    reset_wedge_search();
    WedgeData data = level_ground_wall();
    data.friction_angle = 89.9;
    const std::string page = drawing_of(data);
    EXPECT_TRUE(has(page, "         -2°   0.000kN/m\n"));
    EXPECT_TRUE(has(page, "         -1°   0.000kN/m\n"));
    EXPECT_TRUE(has(page, "※採用値  0°   0.000kN/m\n"));
    EXPECT_TRUE(has(page, "          1°   0.000kN/m\n"));
    EXPECT_TRUE(has(page, "          2°   0.000kN/m\n"));
  }
  // Hw 0: no Hw dimension and no water line.
  {
    reset_wedge_search();
    WedgeData data = level_ground_wall();
    data.water_height = 0.0;
    const std::string page = drawing_of(data);
    EXPECT_FALSE(has(page, "Hw="));
    EXPECT_FALSE(has(page, "W.L."));
  }
  // A band from x 2 to 3.71 (q 10, none elsewhere): X(2) = trunc(210.53 +
  // 500) = 710, X(3.71) = trunc(390.53 + 500) = 890, 180 units: arrows at
  // 710, 760, 810, 860 and 890; label at trunc(800 - 112) = 688.
  {
    reset_wedge_search();
    WedgeData data = level_ground_wall();
    data.surface = {{0, -14, 0}, {0, 0, 0}, {2, 0, 0}, {3.71, 0, 10}, {30, 0, 0}};
    const std::string page = drawing_of(data);
    EXPECT_TRUE(has(page, "L  710  422  890  422 0 2\nK  688  422   50   50    0 2\n"));
    std::string arrows;
    for (int x : {710, 760, 810, 860, 890}) arrows += load_arrow(x, 527, 105);
    EXPECT_TRUE(has(page, "q=10.000kN/㎡\n" + arrows + "L  890  527")) << page;
  }
  // A ground that ends at (12,0), short of x_hit + 5 = 14.09: drawn to
  // X(12) = trunc(1263.16 + 500) = 1763 and no further, no line back to
  // the origin; the base line still reaches 1983.
  {
    reset_wedge_search();
    WedgeData data = level_ground_wall();
    data.surface = {{0, -14, 0}, {0, 0, 0}, {12, 0, 10}};
    const std::string page = drawing_of(data);
    EXPECT_TRUE(has(page, "L  250 2000 1983 2000 0 4\n"));
    EXPECT_TRUE(has(page, "L  500  527 1763  527 0 4\n"));
    int heavy = 0;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);)
      if (line.size() > 2 && line[0] == 'L' && line.compare(line.size() - 3, 3, "0 4") == 0) ++heavy;
    EXPECT_EQ(heavy, 3);  // base line, back face, ground
  }
}

// Every record of the page parses as a drawing record: L with six
// integers, K with six integers and a text line after it, # comments.
TEST_F(TrialWedgeDrawingTest, EveryRecordParses) {
  const std::string page = drawing_of(rising_ground_wall());
  std::istringstream lines(page);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "JS_DTS1.PZK");
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "45 30");
  int records = 0;
  while (std::getline(lines, line)) {
    ++records;
    int v[6];
    char rest = 0;
    if (line[0] == 'L') {
      EXPECT_EQ(std::sscanf(line.c_str(), "L %d %d %d %d %d %d %c", &v[0], &v[1], &v[2], &v[3],
                            &v[4], &v[5], &rest),
                6)
          << line;
    } else if (line[0] == 'K') {
      EXPECT_EQ(std::sscanf(line.c_str(), "K %d %d %d %d %d %d %c", &v[0], &v[1], &v[2], &v[3],
                            &v[4], &v[5], &rest),
                6)
          << line;
      EXPECT_TRUE(std::getline(lines, line));
    } else {
      EXPECT_EQ(line[0], '#') << line;
    }
  }
  EXPECT_GT(records, 40);
}

// A page that cannot be created (a directory in its place): "error" box
// naming it, exit code 1, "mode.flg" as it was.
TEST_F(TrialWedgeDrawingTest, PageThatCannotBeCreatedEndsTheRun) {
  search(level_ground_wall());
  ASSERT_EQ(mkdir("kusabi1.pzk", 0755), 0);
  RunOutcome outcome = run_catching_end([] { write_trial_wedge_drawing(); });
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status_word, "0\n");
  EXPECT_EQ(outcome.shown, utf8(u8"[error] ファイル (kusabi1.pzk) がオープンできません。\n"));
}

}  // namespace
