#include "weight/caisson_floating.h"

#include <cstdlib>
#include <vector>

#include "model/design_model.h"
#include "model/wall_blocks.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/result_records.h"
#include "weight/block_walk.h"
#include "weight/box_cells.h"
#include "weight/caisson_members.h"
#include "weight/fill_rows.h"
#include "weight/floating_draft.h"
#include "weight/load_rounding.h"
#include "weight/member_table.h"

namespace {

// First ballast height and its increment (m).
constexpr double BALLAST_STEP = 0.01;
// Two heights closer than this are one.
constexpr double HEIGHT_TOLERANCE = 0.0001;

// One row of a volume table: V = rnd(b·l·h/n·count) at the local level
// y = rnd(y), with its moment V·y.
struct VolumeRow {
  char name[MEMBER_NAME_BYTES + 1];
  double width;
  double length;
  double height;
  int count;
  int divisor;  // negative on deduction rows
  double v;
  double y;
  double vy;
};

struct VolumeTable {
  std::vector<VolumeRow> rows;
  double sum_v = 0.0;
  double sum_vy = 0.0;
  void add(const char* name, double width, double length, double height, int count,
           int divisor, double y) {
    VolumeRow row{};
    cut_member_name(row.name, name);
    row.width = width;
    row.length = length;
    row.height = height;
    row.count = count;
    row.divisor = divisor;
    row.v = round_load(width * length * height / divisor * count);
    row.y = round_load(y);
    row.vy = round_load(row.v * row.y);
    rows.push_back(row);
    sum_v += row.v;
    sum_vy += row.vy;
  }
};

VolumeTable body_volume(const std::vector<BoxMember>& members) {
  VolumeTable table;
  for (const BoxMember& m : members)
    table.add(m.name, m.width, m.length, m.height, m.count, m.divisor, m.y);
  return table;
}

// The ballast: the last fill layer placed on the bottom slab `height` high,
// its cells less the haunches inside it (the slab haunches once the ballast
// covers them).
VolumeTable ballast_volume(const WallBlock& block, const CellGeometry& cells, double height) {
  const BoxLayout& box = block.box;
  const FillCells f = make_fill_cells(block, cells);
  std::vector<WeightTableRow> rows;
  add_fill_part(rows, f, box.part_names[box.part_count - 1], f.slab, height, 0.0,
                height > f.horizontal_haunch - HEIGHT_TOLERANCE);
  VolumeTable table;
  for (const WeightTableRow& r : rows)
    table.add(r.name, r.width, r.length, r.height, r.count, r.divisor, r.y);
  return table;
}

// The volume table of a floating-check page: name, b × l × h with the
// divisor, count, V, y and V·y of every row with a count, then ΣV and ΣV·y.
void add_volume_table(ReportPage* page, const VolumeTable& table) {
  add_table_rule(page, TABLE_TOP, {8, 11, 2, 4, 4, 5});
  add_page_line(page, "   │  名        称  │ 形状寸法     (m$U3$Z/個) │ 数 │ Ｖ (m$U3$Z)│ ｙ (m) │"
                      "Ｖ･ｙ (m$U4$Z)│");
  add_table_rule(page, TABLE_SEPARATOR, {8, 11, 2, 4, 4, 5});
  for (const VolumeRow& r : table.rows) {
    if (r.count <= 0) continue;
    char divisor[16] = "     ";
    if (r.divisor != 1) std::snprintf(divisor, sizeof divisor, "x1/%1d ", std::abs(r.divisor));
    add_page_line(page, "   │%-16s│%5.2fx%5.2fx%5.2f%s│%4d│%8.3f│  %6.3f│%10.3f│", r.name, r.width,
                  r.length, r.height, divisor, r.count, r.v, r.y, r.vy);
  }
  add_table_rule(page, "├┼┴┼┼┼┤", {8, 11, 2, 4, 4, 5});
  add_page_line(page, "   │       計       │                            │%8.3f│        │%10.3f│",
                table.sum_v, table.sum_vy);
  add_table_rule(page, TABLE_BOTTOM, {8, 14, 4, 4, 5});
}

void write_body_page(int slot, const VolumeTable& body, std::FILE* page_list) {
  ReportPage page;
  begin_report_page(&page, "FUYU0_%02d.PFM", slot);
  add_blank_lines(&page, 2);
  add_page_line(&page, "    《%s》", g_blocks[slot].name);
  add_volume_table(&page, body);
  finish_report_page(&page, page_list);
}

// The caisson as it floats: its size, its weight and the footing rows of its
// member table.
struct FloatingCaisson {
  double width;   // B, the body without footings
  double length;  // L
  double water;   // γw
  bool footed;
  BoxMember footing;
  BoxMember haunch;
};

FloatingDraft float_caisson(const FloatingCaisson& c, double weight) {
  return c.footed ? compute_floating_draft_with_footing(weight, c.width, c.length, c.water,
                                                        c.footing, c.haunch)
                  : compute_floating_draft(weight, c.width, c.length, c.water);
}

const char* waterplane_text(const FloatingDraft& d) { return d.width_is_long ? "Ｂ･Ｌ" : "Ｌ･Ｂ"; }

// Fields 05 to 14 of GVR_KFU2 and 07 to 16 of GVR_KFU6 (from `first`): the
// footing and haunch sizes, L, γw, B, d, lf, lh.
void write_footing_fields(std::FILE* list, int first, const FloatingCaisson& c,
                          const FloatingDraft& d) {
  write_field_line(list, first, "%5.2f", c.footing.width);
  write_field_line(list, first + 1, "%5.2f", c.footing.height);
  write_field_line(list, first + 2, "%5.2f", c.haunch.width);
  write_field_line(list, first + 3, "%5.2f", c.haunch.height);
  write_field_line(list, first + 4, "%6.3f", c.length);
  write_field_line(list, first + 5, "%6.3f", c.water);
  write_field_line(list, first + 6, "%6.3f", c.width);
  write_field_line(list, first + 7, "%6.3f", d.depth);
  write_field_line(list, first + 8, "%6.3f", c.footing.length);
  write_field_line(list, first + 9, "%6.3f", c.haunch.length);
}

// The draft of a caisson without footing from field `first` (05 of
// GVR_KFU1, 07 of GVR_KFU5): B, L, γw, d, Cb, the waterplane text "Ｂ･Ｌ" or
// "Ｌ･Ｂ" (GVR_KFU1 only), the long and the short side, I and V.
void write_draft_fields(std::FILE* list, int first, const FloatingCaisson& c,
                        const FloatingDraft& d, bool with_waterplane_text) {
  int field = first;
  write_field_line(list, field++, "%6.3f", c.width);
  write_field_line(list, field++, "%6.3f", c.length);
  write_field_line(list, field++, "%6.3f", c.water);
  write_field_line(list, field++, "%6.3f", d.depth);
  write_field_line(list, field++, "%6.3f", d.buoyancy_centre);
  if (with_waterplane_text) write_field_line(list, field++, "%s", waterplane_text(d));
  write_field_line(list, field++, "%6.3f", d.long_side);
  write_field_line(list, field++, "%6.3f", d.short_side);
  write_field_line(list, field++, "%9.3f", d.inertia);
  write_field_line(list, field, "%8.3f", d.volume);
}

// The three displaced parts from field `first`, then V, the sum of the
// products and Cb.
void write_part_fields(std::FILE* list, int first, const FloatingDraft& d) {
  for (int k = 0; k < 3; ++k) {
    write_field_line(list, first + 3 * k, "%8.3f", d.part_volume[k]);
    write_field_line(list, first + 3 * k + 1, "%8.3f", d.part_level[k]);
    write_field_line(list, first + 3 * k + 2, "%10.3f", d.part_product[k]);
  }
  write_field_line(list, first + 9, "%8.3f", d.volume);
  write_field_line(list, first + 10, "%10.3f", d.sum_products);
  write_field_line(list, first + 11, "%6.3f", d.buoyancy_centre);
}

// GVR_KFU1 (without footing) or GVR_KFU2 (with footing): the body volume,
// its weight and centre of gravity, and how it floats.
void write_immersion_fields(std::FILE* list, const FloatingCaisson& c, const VolumeTable& body,
                            double gamma, double weight, double gravity, const FloatingDraft& d) {
  write_page_entry(list, false, c.footed ? "GVR_KFU2.PFM" : "GVR_KFU1.PFM");
  write_field_line(list, 0, "%8.3f", body.sum_v);
  write_field_line(list, 1, "%6.3f", gamma);
  write_field_line(list, 2, "%9.3f", weight);
  write_field_line(list, 3, "%8.3f", body.sum_vy);
  write_field_line(list, 4, "%6.3f", gravity);
  if (c.footed) {
    write_footing_fields(list, 5, c, d);
    write_part_fields(list, 15, d);
    write_field_line(list, 27, "%s", waterplane_text(d));
    write_field_line(list, 28, "%6.3f", d.long_side);
    write_field_line(list, 29, "%6.3f", d.short_side);
    write_field_line(list, 30, "%9.3f", d.inertia);
    return;
  }
  write_draft_fields(list, 5, c, d, true);
}

// GVR_KFU3: GM against the required 0.05·d. Returns whether it floats
// stable.
bool write_stability_fields(std::FILE* list, const FloatingDraft& d, double gravity) {
  const double gm = metacentric_height(d, gravity);
  const double required = required_metacentric_height(d.depth);
  const bool stable = gm >= required;
  write_page_entry(list, false, "GVR_KFU3.PFM");
  write_field_line(list, 0, "%9.3f", d.inertia);
  write_field_line(list, 1, "%8.3f", d.volume);
  write_field_line(list, 2, "%6.3f", gravity);
  write_field_line(list, 3, "%6.3f", d.buoyancy_centre);
  write_field_line(list, 4, "%6.3f", gm);
  write_field_line(list, 5, "%s", gm < 0.0 ? "＜" : "＞");
  write_field_line(list, 6, "%6.3f", required);
  write_field_line(list, 7, "%s", stable ? "≧" : "＜");
  write_field_line(list, 8, "%s", stable ? "ＯＫ" : "ＯＵＴ");
  return stable;
}

// The caisson with ballast `height` high: W' = W + WN and its centre of
// gravity G'.
struct Ballasted {
  double height;
  VolumeTable ballast;
  double weight;  // WN
  double moment;  // MN
  double total_weight;   // W'
  double gravity;        // G'
  FloatingDraft draft;
  bool stable;
};

Ballasted ballast_caisson(const WallBlock& block, const CellGeometry& cells,
                          const FloatingCaisson& c, double height, double ballast_gamma,
                          const VolumeTable& body, double body_weight) {
  Ballasted b{};
  b.height = height;
  b.ballast = ballast_volume(block, cells, height);
  b.weight = round_load(b.ballast.sum_v * ballast_gamma);
  b.moment = round_load(quotient_or_zero(b.weight * b.ballast.sum_vy, b.ballast.sum_v));
  b.total_weight = body_weight + b.weight;
  const double body_moment = body_weight * quotient_or_zero(body.sum_vy, body.sum_v);
  b.gravity = round_load(quotient_or_zero(body_moment + b.moment, b.total_weight));
  b.draft = float_caisson(c, b.total_weight);
  b.stable = metacentric_height(b.draft, b.gravity) >=
             required_metacentric_height(b.draft.depth);
  return b;
}

// The page of the ballast: how much of which material, its volume table,
// its weight and its moment. Line 2 counts the rows of the table, printed
// or not, and 15 lines more.
void write_ballast_page(int slot, const char* material, double gamma, const Ballasted& b,
                        std::FILE* page_list) {
  ReportPage page;
  begin_report_page(&page, "FUYU1_%02d.PFM", slot);
  page.stated_line_count = static_cast<int>(b.ballast.rows.size()) + 15;
  add_blank_lines(&page, 2);
  add_page_line(&page, "〈%sの体積及びモーメント〉", material);
  add_blank_lines(&page, 1);
  add_page_line(&page, "     不安定であるため %5.2fm %sを投入する", b.height, material);
  add_blank_lines(&page, 1);
  add_volume_table(&page, b.ballast);
  add_blank_lines(&page, 1);
  add_page_line(&page, "     中詰め材重量 Ｗ$SN$Z ＝ %8.3fx%6.3f                     ＝ %9.3f",
                b.ballast.sum_v, gamma, b.weight);
  add_page_line(&page, "     中詰め材ﾓｰﾒﾝﾄ Ｍ$SN$Z ＝ %9.3fx%8.3f/%8.3f         ＝ %9.3f", b.weight,
                b.ballast.sum_vy, b.ballast.sum_v, b.moment);
  finish_report_page(&page, page_list);
}

// GVR_KFU5 (without footing) or GVR_KFU6 (with footing): how the ballasted
// caisson floats.
void write_ballasted_fields(std::FILE* list, const FloatingCaisson& c, const VolumeTable& body,
                            double body_weight, const Ballasted& b) {
  const FloatingDraft& d = b.draft;
  write_page_entry(list, false, c.footed ? "GVR_KFU6.PFM" : "GVR_KFU5.PFM");
  write_field_line(list, 0, "%9.3f", body_weight);
  write_field_line(list, 1, "%9.3f", b.weight);
  write_field_line(list, 2, "%9.3f", b.total_weight);
  write_field_line(list, 3, "%8.3f", body.sum_vy);
  write_field_line(list, 4, "%8.3f", body.sum_v);
  write_field_line(list, 5, "%9.3f", b.moment);
  write_field_line(list, 6, "%6.3f", b.gravity);
  if (c.footed) {
    write_footing_fields(list, 7, c, d);
    write_part_fields(list, 17, d);
    write_field_line(list, 29, "%6.3f", d.long_side);
    write_field_line(list, 30, "%6.3f", d.short_side);
    write_field_line(list, 31, "%9.3f", d.inertia);
    return;
  }
  write_draft_fields(list, 7, c, d, false);
}

}  // namespace

int write_floating_stability_report(std::FILE* page_list) {
  auto floats = [](int slot) {
    return g_blocks[slot].kind == BLOCK_CAISSON && block_counts_for_weight_pass(slot);
  };
  bool any = false;
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) any = any || floats(slot);
  if (!any) return -1;
  write_page_entry(page_list, true, "GVR_KFU0.PFM");
  for (int slot = 0; slot < MAX_BLOCKS; ++slot)
    if (floats(slot)) check_caisson_floating(slot, page_list);
  return 0;
}

int check_caisson_floating(int slot, std::FILE* page_list) {
  const WallBlock& block = g_blocks[slot];
  const BoxLayout& box = block.box;
  const double* dims = box.dimensions;
  const CaissonMembers members = build_caisson_members(slot);

  const VolumeTable body = body_volume(members.rows);
  const double gamma = block.unit_weight[0];
  const double weight = round_load(body.sum_v * gamma);
  const double gravity = round_load(quotient_or_zero(body.sum_vy, body.sum_v));
  write_body_page(slot, body, page_list);

  // Codes 1 to 4 have their footings; 6 and 7, with one footing on the far
  // side, float as footed caissons too.
  FloatingCaisson c{dims[BOX_BODY_WIDTH], dims[BOX_LENGTH], g_water_unit_weight,
                    footing_count(block.shape_code) > 0, {}, {}};
  if (c.footed) {
    c.footing = members.rows[members.rows.size() - 2];
    c.haunch = members.rows.back();
  }
  const FloatingDraft draft = float_caisson(c, weight);
  write_immersion_fields(page_list, c, body, gamma, weight, gravity, draft);
  const bool stable = write_stability_fields(page_list, draft, gravity);

  // The ballast is the material of the last fill layer; without one, or
  // with a unit weight that adds nothing, no ballast can help.
  const int last = box.part_count - 1;
  const double ballast_gamma = last >= 0 ? box.part_values[FILL_UNIT_WEIGHT_DRY][last] : 0.0;
  if (stable || ballast_gamma <= 0.0) {
    g_floating_result = {draft.depth, 0.0, ballast_gamma};
    return 0;
  }

  // Raise the ballast by steps until the caisson floats stable, at most up
  // to the inner height of the cells.
  const double inner_height = dims[BOX_HEIGHT] - dims[BOX_BOTTOM_SLAB];
  double height = BALLAST_STEP;
  Ballasted b = ballast_caisson(block, members.cells, c, height, ballast_gamma, body, weight);
  while (!b.stable && height < inner_height - HEIGHT_TOLERANCE) {
    height += BALLAST_STEP;
    if (height > inner_height - HEIGHT_TOLERANCE) height = inner_height;
    b = ballast_caisson(block, members.cells, c, height, ballast_gamma, body, weight);
  }
  write_ballast_page(slot, box.part_names[last], ballast_gamma, b, page_list);
  write_ballasted_fields(page_list, c, body, weight, b);
  write_stability_fields(page_list, b.draft, b.gravity);
  g_floating_result = {b.draft.depth, b.height, ballast_gamma};
  return 0;
}
