#include "loads/wall_surcharge_loads.h"

#include <gtest/gtest.h>

#include <vector>

#include "loads/surcharge_segments.h"
#include "tests/loads/loads_step_test.h"

namespace {

struct SegmentInput {
  double x1, y1, x2, y2, q;
};

struct Row {
  double q, width, v, x, mv, h, y, mh;
};

struct LoadsCase {
  const char* name;
  int seismic;
  double back_x;
  std::vector<SegmentInput> segments;
  std::vector<Row> rows;
  double sum_v, sum_mv, sum_h, sum_mh;
};

// The check point: moment reference x 0, level -10.000.
class WallSurchargeLoadsTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_check_point(0, 0.0, -10.0, 9.0, 3.0, {});
    use_check_points(1);
    g_kh_inertia = 0.15;
    g_kh_earth_pressure = 0.20;  // not the coefficient of the inertia forces
  }

  static void set_segments(const std::vector<SegmentInput>& inputs) {
    SurchargeSegments& s = g_surcharge_segments;
    s = SurchargeSegments{static_cast<int>(inputs.size()), {}, {}, {}, {}, {}};
    for (const SegmentInput& in : inputs) {
      s.x1.push_back(in.x1);
      s.y1.push_back(in.y1);
      s.x2.push_back(in.x2);
      s.y2.push_back(in.y2);
      s.q.push_back(in.q);
    }
    // Rows sized as the segments step sizes them, holding a stale value.
    WallSurcharge& w = g_wall_surcharge[0];
    w.q = w.width = w.v = w.x = w.mv = w.h = w.y = w.mh =
        std::vector<double>(inputs.size(), 99.0);
  }
};

TEST_F(WallSurchargeLoadsTest, RowsAndSumsWorkedByHand) {
  const std::vector<LoadsCase> cases = {
      // The base wall's segments, back-face x 9. Row 1: 0..0.5, width 0.5,
      // V 10 x 0.5 = 5.000, x (0.5 + 0) x 0.5 - 0 = 0.250, MV 5 x 0.25 =
      // 1.250. Row 2 cut at 9: end level 3 + 0 = 3, width 8.5, V 85.000,
      // x (9 + 0.5) x 0.5 = 4.750, MV 85 x 4.75 = 403.750. Sums 90, 405.
      {"ordinary", 0, 9.0,
       {{0, 1, 0.5, 1, 10}, {0.5, 3, 999, 3, 10}},
       {{10, 0.5, 5.0, 0.25, 1.25, 0, 0, 0}, {10, 8.5, 85.0, 4.75, 403.75, 0, 0, 0}},
       90.0, 405.0, 0.0, 0.0},
      // Seismic with q 5: V 2.5 and 42.5; H = 0.15 (inertia) x V = 0.375
      // and 6.375; y (1 + 1)/2 + 10 = 11.000 and (3 + 3)/2 + 10 = 13.000;
      // MH 0.375 x 11 = 4.125 and 6.375 x 13 = 82.875. Sums 6.750, 87.000.
      {"seismic", 1, 9.0,
       {{0, 1, 0.5, 1, 5}, {0.5, 3, 999, 3, 5}},
       {{5, 0.5, 2.5, 0.25, 0.625, 0.375, 11.0, 4.125},
        {5, 8.5, 42.5, 4.75, 201.875, 6.375, 13.0, 82.875}},
       45.0, 202.5, 6.75, 87.0},
      // A sloped segment (2,3)-(12,4) cut at 10: end level 1/10 x 8 + 3 =
      // 3.800, width 8, V 12.5 x 8 = 100.000, x (10 + 2) x 0.5 = 6.000,
      // MV 600.000; H 0.15 x 100 = 15.000, y (3.8 + 3)/2 + 10 = 13.400,
      // MH 15 x 13.4 = 201.000.
      {"sloped segment cut", 1, 10.0,
       {{2, 3, 12, 4, 12.5}},
       {{12.5, 8.0, 100.0, 6.0, 600.0, 15.0, 13.4, 201.0}},
       100.0, 600.0, 15.0, 201.0},
      // A segment starting at the back-face x does not load the wall; its
      // row was cleared all the same.
      {"segment from the back face", 0, 9.0,
       {{9, 3, 20, 3, 10}},
       {},
       0.0, 0.0, 0.0, 0.0},
      // |q| below 0.0001 is passed over; q -5 gives negative forces: width 9,
      // V -45.000, x 4.500, MV -45 x 4.5 = -202.500.
      {"tiny and negative intensities", 0, 9.0,
       {{0, 3, 20, 3, -0.00005}, {0, 3, 20, 3, -5}},
       {{-5, 9.0, -45.0, 4.5, -202.5, 0, 0, 0}},
       -45.0, -202.5, 0.0, 0.0},
  };
  for (const LoadsCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_case_under_way(0, 0, c.seismic, 0);
    g_check_points[0].pressure_point_x[0] = c.back_x;
    set_segments(c.segments);
    ASSERT_EQ(compute_wall_surcharge_loads(0), 0);

    const WallSurcharge& s = g_wall_surcharge[0];
    ASSERT_EQ(s.segment_count, static_cast<int>(c.rows.size()));
    for (int k = 0; k < s.segment_count; ++k) {
      SCOPED_TRACE(k);
      const Row& r = c.rows[k];
      EXPECT_DOUBLE_EQ(s.q[k], r.q);
      EXPECT_DOUBLE_EQ(s.width[k], r.width);
      EXPECT_DOUBLE_EQ(s.v[k], r.v);
      EXPECT_DOUBLE_EQ(s.x[k], r.x);
      EXPECT_DOUBLE_EQ(s.mv[k], r.mv);
      EXPECT_DOUBLE_EQ(s.h[k], r.h);
      EXPECT_DOUBLE_EQ(s.y[k], r.y);
      EXPECT_DOUBLE_EQ(s.mh[k], r.mh);
    }
    // A row is cleared before its segment is looked at: a segment passed
    // over after the last row in use leaves the next row cleared.
    if (c.segments.size() > c.rows.size() && c.segments.back().x1 >= c.back_x) {
      EXPECT_EQ(s.q[s.segment_count], 0.0);
      EXPECT_EQ(s.v[s.segment_count], 0.0);
    }
    EXPECT_DOUBLE_EQ(s.sum_v, c.sum_v);
    EXPECT_DOUBLE_EQ(s.sum_mv, c.sum_mv);
    EXPECT_DOUBLE_EQ(s.sum_h, c.sum_h);
    EXPECT_DOUBLE_EQ(s.sum_mh, c.sum_mh);
  }
}

// A moment is rounded from the rounded force and arm: q 1.0011 over 1.0015
// m gives V = rnd(1.00260165) = 1.003 and x = rnd(0.50075) = 0.501 (0.50075
// is not a tie at 0.001: the quotient 500.75 rounds up), MV = rnd(1.003 x
// 0.501 = 0.502503) = 0.503; from the unrounded operands it would be
// rnd(0.50205...) = 0.502.
TEST_F(WallSurchargeLoadsTest, MomentFromRoundedOperands) {
  set_segments({{0, 3, 1.0015, 3, 1.0011}});
  g_check_points[0].pressure_point_x[0] = 9.0;
  compute_wall_surcharge_loads(0);
  const WallSurcharge& s = g_wall_surcharge[0];
  EXPECT_DOUBLE_EQ(s.v[0], 1.003);
  EXPECT_DOUBLE_EQ(s.x[0], 0.501);
  EXPECT_DOUBLE_EQ(s.mv[0], 0.503);
}

}  // namespace
