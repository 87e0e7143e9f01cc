#include "weight/polygon_pieces.h"

#include "model/design_model.h"
#include "report/page_list.h"
#include "weight/block_pages.h"
#include "weight/block_walk.h"
#include "weight/load_rounding.h"

namespace {

constexpr const char* NO_BUOYANCY_PAGE = "FKNI_";

// Page-list lines before the rows and per row: "$R" reserves two lines a
// piece and nine others.
constexpr int FIXED_RESERVE_LINES = 9;

const char* shape_label(int shape) { return shape == PIECE_TRIANGLE ? "1/2x" : "    "; }

// γe of a piece: the weight takes γ above R.W.L. (or for an uncut block) and
// γsat below; the buoyancy γsat − γ' for every piece.
double piece_unit_weight(const WallBlock& block, int part, LoadHalf flag) {
  if (flag == BUOYANCY_HALF) return block.unit_weight[2] - block.unit_weight[1];
  return part == PART_ABOVE ? block.unit_weight[0] : block.unit_weight[2];
}

void write_table_head(std::FILE* page_list, int slot, const char* label, int piece_count) {
  write_reserve(page_list, 2 * piece_count + FIXED_RESERVE_LINES);
  write_table_begin(page_list);
  write_page_entry(page_list, false, "GVR_BK00.PFM");
  write_field_line(page_list, 0, "《%c:%s》 ", block_letter(slot), g_blocks[slot].name);
  write_field_line(page_list, 1, "%s", label);
  write_table_header(page_list, "GVR_BK03.PFM");
  write_field_line(page_list, 1, "%s", label);
  write_table_footer(page_list, "GVR_BK04.PFM");
}

// Weighs piece i (its base and height rounded in place first), adds it to
// the half and writes its row.
void weigh_piece(std::FILE* page_list, int i, PolygonPiece& entry, double unit_weight,
                 LoadSum* half) {
  DivisionPiece& piece = entry.piece;
  piece.base = round_load(piece.base);
  piece.height = round_load(piece.height);
  const double w = piece.shape == PIECE_TRIANGLE
                       ? round_load(piece.base * piece.height * 0.5 * unit_weight)
                       : round_load(piece.base * piece.height * unit_weight);
  const double x = round_load(piece.centroid_x);
  const double wx = round_load(w * x);
  const double y = round_load(piece.centroid_y);
  const double wy = round_load(w * y);
  half->w += w;
  half->sum_wx += wx;
  half->sum_wy += wy;

  write_page_entry(page_list, false, "GVR_BK01.PFM");
  write_field_line(page_list, 0, "%2d│", i + 1);
  write_field_line(page_list, 1, "%s", shape_label(piece.shape));
  write_field_line(page_list, 2, "%6.3f", piece.base);
  write_field_line(page_list, 3, "%6.3f", piece.height);
  write_field_line(page_list, 4, "%6.3f", unit_weight);
  write_field_line(page_list, 5, "%9.3f", w);
  write_field_line(page_list, 6, "%8.3f", x);
  write_field_line(page_list, 7, "%8.3f", y);
  write_field_line(page_list, 8, "%10.3f", wx);
  write_field_line(page_list, 9, "%10.3f", wy);
}

void write_table_total(std::FILE* page_list, const LoadSum& half) {
  write_page_entry(page_list, false, "GVR_BK02.PFM");
  write_field_line(page_list, 0, "%9.3f", half.w);
  write_field_line(page_list, 1, "%7.3f", half.x_g);
  write_field_line(page_list, 2, "%7.3f", half.y_g);
  write_field_line(page_list, 3, "%10.3f", half.sum_wx);
  write_field_line(page_list, 4, "%10.3f", half.sum_wy);
  write_table_header(page_list, nullptr);
  write_table_footer(page_list, nullptr);
  write_table_end(page_list);
}

}  // namespace

int write_polygon_pieces(int slot, std::vector<PolygonPiece>& pieces, LoadHalf flag,
                         std::FILE* page_list) {
  if (flag == BUOYANCY_HALF && pieces.empty())
    return write_no_buoyancy_page(NO_BUOYANCY_PAGE, slot, page_list);

  const WallBlock& block = g_blocks[slot];
  LoadSum& half = g_block_loads[slot].half[flag];
  half.w = 0.0;
  half.sum_wx = 0.0;
  half.sum_wy = 0.0;
  const int count = static_cast<int>(pieces.size());
  write_table_head(page_list, slot, flag == WEIGHT_HALF ? WEIGHT_LABEL : BUOYANCY_LABEL, count);
  for (int i = 0; i < count; ++i)
    weigh_piece(page_list, i, pieces[i], piece_unit_weight(block, pieces[i].part, flag), &half);

  // The total W is the plain sum of the rows; the point of action only when
  // it rounds to something.
  half.x_g = 0.0;
  half.y_g = 0.0;
  if (round_load(half.w) != 0.0) {
    half.x_g = round_load(half.sum_wx / half.w);
    half.y_g = round_load(half.sum_wy / half.w);
  }
  write_table_total(page_list, half);
  return 0;
}
