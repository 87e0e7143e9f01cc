#include "earth_pressure/residual_water_page.h"

#include "model/design_model.h"
#include "model/rounding.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/check_point_forces.h"
#include "run/residual_water_detail.h"
#include "run/work_areas.h"

namespace {

constexpr int CHECK_POINT_BOTTOM = 0;  // g_residual_water_bottom_mode: pressure down to the check point
constexpr int RECESSION_TIDE_LEVEL_RULES = 2;  // rules 0 and 1 take the design tide as the front level

constexpr int TRIANGLE = 0;
constexpr int RECTANGLE = 1;
constexpr int TRAPEZOID = 2;

const std::initializer_list<int> TABLE_CELLS = {2, 10, 5, 3, 6};

double round_length(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

// The levels that shape the pressure at one check point.
struct WaterLevels {
  double rwl;     // R: residual water level behind the wall
  double front;   // F: water level in front of the wall
  double crest;   // T: wall crest
  double bottom;  // B: where the pressure ends below
  double origin;  // Y: the check-point level, from which the arms are measured
};

bool in_recession_pass() { return g_recession_pass != 0; }

// The front level: the design tide in the wave-recession pass when its R.W.L.
// follows from that tide, otherwise the L.W.L. (the current level of a tide
// sweep).
double front_water_level() {
  if (in_recession_pass() && g_recession_rwl_rule < RECESSION_TIDE_LEVEL_RULES)
    return g_recession_conditions.tide_level[g_recession_case];
  return g_lwl;
}

// The bottom: the check-point level, or its lowest earth-pressure point.
// A check point without earth-pressure points keeps its own level.
double pressure_bottom_level(const CheckPoint& point) {
  if (g_residual_water_bottom_mode == CHECK_POINT_BOTTOM || point.pressure_point_count < 1)
    return point.level;
  return point.pressure_point_level[point.pressure_point_count - 1];
}

WaterLevels water_levels(const CheckPoint& point) {
  return {g_rwl, front_water_level(), g_wall_crest_level, pressure_bottom_level(point),
          point.level};
}

bool residual_water_considered() {
  if (in_recession_pass()) return g_recession_conditions.residual_water_off[g_recession_case] == 0;
  return g_tide_index != TIDE_HWL;
}

// ---- Shape of the pressure ------------------------------------------------------

void add_segment(ResidualWaterDetail* detail, int shape, double top, double bottom,
                 double pressure_top, double pressure_bottom) {
  const int s = detail->segment_count++;
  detail->segment_shape[s] = shape;
  detail->segment_top[s] = top;
  detail->segment_bottom[s] = bottom;
  detail->segment_height[s] = top - bottom;
  detail->segment_pressure_top[s] = round_length(pressure_top);
  detail->segment_pressure_bottom[s] = round_length(pressure_bottom);
}

// A piece of the force table: its largest pressure, height and the arm of
// its centroid above the check-point level, before rounding.
void add_piece(ResidualWaterDetail* detail, int type, double pressure, double height, double arm) {
  const int k = detail->piece_count++;
  detail->piece_type[k] = type;
  detail->piece_pressure[k] = pressure;
  detail->piece_height[k] = height;
  detail->piece_arm[k] = arm;
}

// Splits the pressure into segments and pieces by the first matching
// position of crest and bottom against R.W.L. and the front level. Answers
// false when the pressure does not act at the check point.
bool shape_pressure(const WaterLevels& w, ResidualWaterDetail* detail) {
  const double R = w.rwl, F = w.front, T = w.crest, B = w.bottom, Y = w.origin;
  const double gw = g_water_unit_weight;
  detail->segment_count = 0;
  detail->piece_count = 0;
  if (T >= R) {
    if (B >= R) return false;
    if (B < F) {
      add_piece(detail, TRIANGLE, gw * (R - F), R - F, (B - Y) + (R - F) / 3.0 + (F - B));
      add_piece(detail, RECTANGLE, gw * (R - F), F - B, (B - Y) + (F - B) / 2.0);
      add_segment(detail, TRIANGLE, R, F, 0.0, gw * (R - F));
      add_segment(detail, RECTANGLE, F, B, gw * (R - F), gw * (R - F));
    } else {
      add_piece(detail, TRIANGLE, gw * (R - B), R - B, (B - Y) + (R - B) / 3.0);
      add_segment(detail, TRIANGLE, R, B, 0.0, gw * (R - B));
    }
  } else if (T < F) {
    if (B >= T) return false;
    add_piece(detail, RECTANGLE, gw * (R - F), T - B, (B - Y) + (T - B) / 2.0);
    add_segment(detail, RECTANGLE, T, B, gw * (R - F), gw * (R - F));
  } else {
    if (B >= T) return false;
    // The trapezoid from the crest is carried as two triangles: the larger
    // pressure at the top (centroid at two thirds), then at the bottom.
    if (B < F) {
      add_piece(detail, TRIANGLE, gw * (R - T), T - F, (B - Y) + 2.0 * (T - F) / 3.0 + (F - B));
      add_piece(detail, TRIANGLE, gw * (R - F), T - F, (B - Y) + (T - F) / 3.0 + (F - B));
      add_piece(detail, RECTANGLE, gw * (R - F), F - B, (B - Y) + (F - B) / 2.0);
      add_segment(detail, TRAPEZOID, T, F, gw * (R - T), gw * (R - F));
      add_segment(detail, RECTANGLE, F, B, gw * (R - F), gw * (R - F));
    } else {
      add_piece(detail, TRIANGLE, gw * (R - T), T - B, (B - Y) + 2.0 * (T - B) / 3.0);
      add_piece(detail, TRIANGLE, gw * (R - B), T - B, (B - Y) + (T - B) / 3.0);
      add_segment(detail, TRAPEZOID, T, B, gw * (R - T), gw * (R - B));
    }
  }
  return true;
}

// Rounds each piece as the table prints it (p, then Pw from the rounded p
// and the height as it is, then y, then MPw) and sets the sums.
void compute_piece_forces(ResidualWaterDetail* detail, CheckPointForces* forces) {
  forces->sum_pw = 0.0;
  forces->sum_mpw = 0.0;
  for (int k = 0; k < detail->piece_count; ++k) {
    const double p = round_length(detail->piece_pressure[k]);
    const double h = detail->piece_height[k];
    const double force = round_length(detail->piece_type[k] == TRIANGLE ? 0.5 * p * h : p * h);
    const double arm = round_length(detail->piece_arm[k]);
    detail->piece_pressure[k] = p;
    detail->piece_force[k] = force;
    detail->piece_arm[k] = arm;
    detail->piece_moment[k] = round_length(force * arm);
    forces->sum_pw += force;
    forces->sum_mpw += detail->piece_moment[k];
  }
}

// ---- The page ---------------------------------------------------------------------

void add_force_table(ReportPage* page, const ResidualWaterDetail& detail,
                     const CheckPointForces& forces) {
  add_table_rule(page, TABLE_TOP, TABLE_CELLS);
  add_page_line(page, "   │番号│       p$Sw$Z       ｈ  │Ｐ$Sw$Z (kN/m)│  ｙ  │Ｍ$SPW$Z(kN･m/m)│");
  add_table_rule(page, TABLE_SEPARATOR, TABLE_CELLS);
  for (int k = 0; k < detail.piece_count; ++k) {
    add_page_line(page, "   │ %2d │%s%7.3fx%7.3f│  %8.3f│%6.3f│   %8.3f │", k + 1,
                  detail.piece_type[k] == TRIANGLE ? "1/2 x" : "     ", detail.piece_pressure[k],
                  detail.piece_height[k], detail.piece_force[k], detail.piece_arm[k],
                  detail.piece_moment[k]);
  }
  add_table_rule(page, TABLE_SEPARATOR, TABLE_CELLS);
  add_page_line(page, "   │合計│                    │  %8.3f│      │   %8.3f │", forces.sum_pw,
                forces.sum_mpw);
  add_table_rule(page, TABLE_BOTTOM, TABLE_CELLS);
}

void set_no_pressure(CheckPointForces* forces) {
  forces->sum_pw = 0.0;
  forces->sum_mpw = 0.0;
}

}  // namespace

int write_residual_water_page(int p, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[p];
  ResidualWaterDetail& detail = g_residual_water_detail[p];
  CheckPointForces& forces = g_check_point_forces[p];
  ReportPage page;
  begin_report_page(&page, "M_ZAN%1d%c.PFM", case_number(), 'A' + p);
  add_blank_lines(&page, 2);

  if (!residual_water_considered()) {
    add_check_point_heading(&page, p, point.level, "    残留水圧は考慮しない");
    set_no_pressure(&forces);
    detail.kind = RESIDUAL_WATER_NOT_CONSIDERED;
    return finish_report_page(&page, page_list);
  }
  add_check_point_heading(&page, p, point.level, "");
  const WaterLevels levels = water_levels(point);
  if (round_length(levels.rwl - levels.front) <= 0.0) {
    add_page_line(&page, "   水位差が0.0のため、この検討面で残留水圧は作用しない");
    add_page_line(&page, "     R.W.L = %+7.3f    前面水位 = %+7.3f", levels.rwl, levels.front);
    set_no_pressure(&forces);
    detail.kind = RESIDUAL_WATER_NO_DIFFERENCE;
    return finish_report_page(&page, page_list);
  }
  if (!shape_pressure(levels, &detail)) {
    add_page_line(&page, "   この検討面で残留水圧は作用しない");
    set_no_pressure(&forces);
    detail.kind = RESIDUAL_WATER_NOT_ACTING;
    return finish_report_page(&page, page_list);
  }
  detail.kind = RESIDUAL_WATER_ACTING;
  compute_piece_forces(&detail, &forces);
  add_force_table(&page, detail, forces);
  return finish_report_page(&page, page_list);
}
