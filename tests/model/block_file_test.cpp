#include "model/block_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "model/design_model.h"
#include "tests/model/block_file_text.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

class BlockFileTest : public DesignModelTest {
 protected:

  void read(const std::string& text) {
    write_file("gvrblk.cal", text);
    EXPECT_EQ(read_block_file(), 0);
  }
};

// The slot after the one under test is a polygon named "NEXT": it is read
// as such only when the slot before consumed exactly its own lines.
void expect_next_slot_in_step() {
  EXPECT_EQ(g_blocks[1].kind, BLOCK_POLYGON);
  EXPECT_STREQ(g_blocks[1].name, "NEXT");
  EXPECT_EQ(g_blocks[1].origin_x, numbered(5, 0));
  EXPECT_EQ(g_blocks[1].polygon.vertex_y[117], numbered(36, 7));
  for (int slot = 2; slot < MAX_BLOCKS; ++slot) EXPECT_TRUE(is_empty_slot(g_blocks[slot]));
  EXPECT_EQ(g_block_report_order[19], 19);
}

// The head: shape code, name, origin, volume, unit weights, label point and
// centre come from lines 2 and 4 to 10 of every slot.
void expect_numbered_head(const WallBlock& block, const char* name) {
  EXPECT_EQ(block.shape_code, 7);
  EXPECT_STREQ(block.name, name);
  EXPECT_EQ(block.origin_x, numbered(5, 0));
  EXPECT_EQ(block.origin_y, numbered(6, 0));
  EXPECT_EQ(block.solid_volume, numbered(7, 0));
  EXPECT_EQ(block.unit_weight[0], numbered(8, 0));
  EXPECT_EQ(block.unit_weight[5], numbered(8, 5));
  EXPECT_EQ(block.label_x, numbered(9, 0));
  EXPECT_EQ(block.label_y, numbered(9, 1));
  EXPECT_EQ(block.centre_x, numbered(10, 0));
  EXPECT_EQ(block.centre_y, numbered(10, 1));
}

void expect_box_body(const BoxBody& body) {
  EXPECT_EQ(body.dimensions[0], numbered(13, 0));
  EXPECT_EQ(body.dimensions[5], numbered(14, 1));
  EXPECT_EQ(body.dimensions[15], numbered(16, 3));
  EXPECT_EQ(body.cell_width_across[7], numbered(17, 7));
  EXPECT_EQ(body.cell_width_along[0], numbered(18, 0));
  EXPECT_STREQ(body.part_names[0], "PART20");
  EXPECT_STREQ(body.part_names[7], "PART27");
  EXPECT_EQ(body.part_values[0][0], numbered(28, 0));
  EXPECT_EQ(body.part_values[3][7], numbered(31, 7));
}

// One catalogue shape of one row, two points and one edge: line 5 is the
// row count, 7 the point count, 10 the edge count, 11 the edge.
Lines one_shape_catalogue() {
  Lines catalogue = {"1"};
  Lines shape = catalogue_shape(1, 2, 1);
  catalogue.insert(catalogue.end(), shape.begin(), shape.end());
  return catalogue;
}

struct KindCase {
  int kind;
  int slot_lines;
  std::function<void(const WallBlock&)> check;
};

TEST_F(BlockFileTest, EachKindReadsItsOwnLayout) {
  const KindCase cases[] = {
      {-1, 37, [](const WallBlock& b) { EXPECT_TRUE(is_empty_slot(b)); }},
      {0, 37,
       [](const WallBlock& b) {
         EXPECT_EQ(b.polygon.vertex_count, 5);
         EXPECT_EQ(b.polygon.vertex_x[0], numbered(13, 0));
         EXPECT_EQ(b.polygon.vertex_x[109], numbered(23, 9));
         EXPECT_EQ(b.polygon.vertex_x[117], numbered(24, 7));
         EXPECT_EQ(b.polygon.vertex_y[0], numbered(25, 0));
         EXPECT_EQ(b.polygon.vertex_y[117], numbered(36, 7));
       }},
      // Width and height in the first vertex entry, corners in entries 10
      // to 13: the first four values of the second line of each list.
      {1, 37,
       [](const WallBlock& b) {
         EXPECT_EQ(b.rectangle.width, numbered(13, 0));
         EXPECT_EQ(b.rectangle.height, numbered(25, 0));
         for (int k = 0; k < 4; ++k) {
           EXPECT_EQ(b.rectangle.corner_x[k], numbered(14, k));
           EXPECT_EQ(b.rectangle.corner_y[k], numbered(26, k));
         }
       }},
      {2, 63,
       [](const WallBlock& b) {
         EXPECT_EQ(b.box.cells_across, 3);
         EXPECT_EQ(b.box.cells_along, 4);
         EXPECT_EQ(b.box.part_count, 2);
         expect_box_body(b.box);
         EXPECT_EQ(b.box.outline_count, 10);
         EXPECT_EQ(b.box.outline_x[0], static_cast<float>(numbered(33, 0)));
         EXPECT_EQ(b.box.outline_x[147], static_cast<float>(numbered(47, 7)));
         EXPECT_EQ(b.box.outline_y[0], static_cast<float>(numbered(48, 0)));
         EXPECT_EQ(b.box.outline_y[147], static_cast<float>(numbered(62, 7)));
         EXPECT_EQ(b.box.line_end, 34);
       }},
      {3, 63,
       [](const WallBlock& b) {
         expect_box_body(b.box);
         EXPECT_EQ(b.box.outline_y[139], static_cast<float>(numbered(61, 9)));
         EXPECT_EQ(b.box.line_end, 34);
       }},
      {4, 41,
       [](const WallBlock& b) {
         EXPECT_EQ(b.weight_given.given_weight, numbered(11, 0));
         EXPECT_EQ(b.weight_given.block_width, numbered(12, 0));
         EXPECT_EQ(b.weight_given.block_height, numbered(13, 0));
         EXPECT_EQ(b.weight_given.block_length, numbered(14, 0));
         EXPECT_EQ(b.weight_given.corner_x[3], numbered(15, 3));
         EXPECT_EQ(b.weight_given.corner_y[0], numbered(16, 0));
         EXPECT_EQ(b.weight_given.extra_value, numbered(17, 0));
       }},
      {5, 49,
       [](const WallBlock& b) {
         EXPECT_EQ(b.l_block.cells_across, 2);
         EXPECT_EQ(b.l_block.part_count, 1);
         expect_box_body(b.l_block);
         EXPECT_EQ(b.l_block.outline_count, 12);
         EXPECT_EQ(b.l_block.outline_x[0], numbered(33, 0));
         EXPECT_EQ(b.l_block.outline_x[73], numbered(40, 3));
         EXPECT_EQ(b.l_block.outline_y[0], numbered(41, 0));
         EXPECT_EQ(b.l_block.outline_y[73], numbered(48, 3));
       }},
      // Line 11 and line 17 are not used; the sizes are lines 12 to 14.
      {8, 43,
       [](const WallBlock& b) {
         EXPECT_EQ(b.catalogue.block_width, numbered(12, 0));
         EXPECT_EQ(b.catalogue.block_height, numbered(13, 0));
         EXPECT_EQ(b.catalogue.block_length, numbered(14, 0));
         EXPECT_EQ(b.catalogue.corner_x[0], numbered(15, 0));
         EXPECT_EQ(b.catalogue.corner_y[3], numbered(16, 3));
         EXPECT_EQ(b.catalogue.shape_index, 0);
         EXPECT_EQ(b.catalogue.facing, 1);
       }},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    reset_design_model();
    Lines slot = numbered_slot(c.kind, "BLOCK");
    EXPECT_EQ(static_cast<int>(slot.size()), c.slot_lines);
    read(block_file({slot, numbered_slot(0, "NEXT")}, "", one_shape_catalogue()));
    EXPECT_EQ(g_blocks[0].kind, c.kind);
    if (c.kind >= 0) expect_numbered_head(g_blocks[0], "BLOCK");
    c.check(g_blocks[0]);
    // Only the layout of the kind is filled.
    if (c.kind != 0) {
      EXPECT_EQ(g_blocks[0].polygon.vertex_x[0], 0.0);
    }
    if (c.kind != 2 && c.kind != 3) {
      EXPECT_EQ(g_blocks[0].box.outline_x[0], 0.0f);
    }
    expect_next_slot_in_step();
  }
}

TEST_F(BlockFileTest, SixteenBitFieldsKeepTheLowSixteenBits) {
  // 70000 = 65536 + 4464; 65536 + 1 keeps 1.
  Lines slot = with_line(numbered_slot(8, "BLOCK"), 2, "70000");
  slot = with_line(slot, 19, "65537");
  read(block_file({slot}, "", one_shape_catalogue()));
  EXPECT_EQ(g_blocks[0].shape_code, 4464);
  EXPECT_EQ(g_blocks[0].catalogue.facing, 1);
}

TEST_F(BlockFileTest, BoxOutlinesAreConvertedAsSinglePrecision) {
  // 1 + 2^-24 + 10^-28 lies just above the midpoint between the floats 1
  // and 1 + 2^-23: as a float it is the upper one. Taken as a double first
  // it is the midpoint exactly, which a cut to float would round to even, 1.
  const std::string just_above_half = "1.0000000596046447753906250001";
  Lines slot = numbered_slot(2, "CAISSON");
  slot = with_line(slot, 33, just_above_half + ",2.3");
  read(block_file({slot}));
  EXPECT_EQ(g_blocks[0].box.outline_x[0], std::nextafter(1.0f, 2.0f));
  EXPECT_EQ(g_blocks[0].box.outline_x[1], 2.3f);
}

TEST_F(BlockFileTest, NamesAreTrimmedAndCutToTheirFields) {
  Lines slot = numbered_slot(2, std::string(30, 'N') + "\r");
  slot = with_line(slot, 20, std::string(30, 'P'));
  read(block_file({slot}));
  EXPECT_EQ(std::string(g_blocks[0].name), std::string(25, 'N'));
  EXPECT_EQ(std::string(g_blocks[0].box.part_names[0]), std::string(23, 'P'));
}

TEST_F(BlockFileTest, ReportOrderLettersTheSlots) {
  read(block_file({}, "2,0,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"));
  EXPECT_EQ('A' + g_block_report_order[1], 'A');
  EXPECT_EQ('A' + g_block_report_order[2], 'B');
  EXPECT_EQ('A' + g_block_report_order[0], 'C');
}

TEST_F(BlockFileTest, TwentyEmptySlotsAndNoCatalogue) {
  read(block_file({}));
  for (const WallBlock& block : g_blocks) EXPECT_EQ(block.kind, BLOCK_EMPTY);
  EXPECT_EQ(g_catalogue_shape_count, 0);
}

TEST_F(BlockFileTest, CatalogueShapesKeepRecordOrderAndCountFromOne) {
  Lines catalogue = {"2"};
  Lines first = catalogue_shape(2, 3, 3);
  Lines second = catalogue_shape(0, 1, 0);
  second[0] = std::string(70, 'S');
  catalogue.insert(catalogue.end(), first.begin(), first.end());
  catalogue.insert(catalogue.end(), second.begin(), second.end());
  read(block_file({numbered_slot(8, "CAT")}, "", catalogue));

  ASSERT_EQ(g_catalogue_shape_count, 2);
  const CatalogueShape& shape = g_catalogue_shapes[0];
  EXPECT_STREQ(shape.name, "SHAPE");
  EXPECT_STREQ(shape.name2, "SHAPE-2");
  // The line "1,2,3,4,5,6" gives width, height, length, volume, centroid
  // dx, centroid dy.
  EXPECT_EQ(shape.width, 1.0);
  EXPECT_EQ(shape.height, 2.0);
  EXPECT_EQ(shape.length, 3.0);
  EXPECT_EQ(shape.volume, 4.0);
  EXPECT_EQ(shape.centroid_dx, 5.0);
  EXPECT_EQ(shape.centroid_dy, 6.0);
  ASSERT_EQ(shape.row_count, 2);
  EXPECT_EQ(shape.row_height[1], numbered(11, 0));
  EXPECT_EQ(shape.row_value[1], numbered(11, 1));
  EXPECT_EQ(shape.row_submerged_volume[1], numbered(11, 2));
  ASSERT_EQ(shape.point_count, 3);
  EXPECT_EQ(shape.point_x[0], 0.0);
  EXPECT_EQ(shape.point_x[1], numbered(101, 0));
  EXPECT_EQ(shape.point_y[3], numbered(103, 1));
  ASSERT_EQ(shape.edge_count, 3);
  EXPECT_EQ(shape.edge_from[0], 0);
  EXPECT_EQ(shape.edge_from[1], 1);
  EXPECT_EQ(shape.edge_to[1], 2);
  EXPECT_EQ(shape.edge_to[3], 1);
  EXPECT_EQ(std::string(g_catalogue_shapes[1].name), std::string(63, 'S'));
  EXPECT_EQ(g_catalogue_shapes[1].point_count, 1);
}

TEST_F(BlockFileTest, ResetClearsBlocksOrderAndCatalogue) {
  read(block_file({numbered_slot(8, "CAT")}, "", one_shape_catalogue()));
  reset_design_model();
  EXPECT_EQ(g_blocks[0].kind, 0);
  EXPECT_EQ(g_blocks[0].catalogue.facing, 0);
  EXPECT_EQ(g_block_report_order[19], 0);
  EXPECT_EQ(g_catalogue_shape_count, 0);
  EXPECT_EQ(g_catalogue_shapes[0].width, 0.0);
}

TEST_F(BlockFileTest, LargestCountsOfEveryTableAreAccepted) {
  Lines polygon = with_line(numbered_slot(0, "P"), 11, "118");
  Lines caisson = with_line(numbered_slot(2, "C"), 11, "8");
  caisson = with_line(caisson, 12, "8");
  caisson = with_line(caisson, 19, "8");
  // 100 outline points and 8 cells of six cell-line points: 100 + 48 = 148.
  caisson = with_line(caisson, 32, "100");
  caisson = with_line(caisson, 63, "148");
  // 116 outline points and 8 cells of four: 116 + 32 = 148.
  Lines cellular = with_line(numbered_slot(3, "Z"), 11, "8");
  cellular = with_line(cellular, 32, "116");
  // An L-shaped block with the inclined front wall (shape code 3) may fill
  // the outline table; with another code six member points follow the
  // outline, so 68 + 6 = 74 is the most (checked below).
  Lines l_block = with_line(with_line(numbered_slot(5, "L"), 2, "3"), 32, "74");
  Lines catalogue = {"20"};
  for (int k = 0; k < 20; ++k) {
    Lines shape = catalogue_shape(k == 0 ? 50 : 0, k == 0 ? 99 : 1, k == 0 ? 99 : 1);
    catalogue.insert(catalogue.end(), shape.begin(), shape.end());
  }
  Lines catalogue_block = with_line(numbered_slot(8, "G"), 18, "19");
  read(block_file({polygon, caisson, l_block, catalogue_block, cellular}, "", catalogue));
  EXPECT_EQ(g_blocks[0].polygon.vertex_count, 118);
  EXPECT_EQ(g_blocks[1].box.outline_count, 100);
  EXPECT_EQ(g_blocks[1].box.line_end, 148);
  EXPECT_EQ(g_blocks[2].l_block.outline_count, 74);
  EXPECT_EQ(g_blocks[3].catalogue.shape_index, 19);
  EXPECT_EQ(g_blocks[4].box.cells_across, 8);
  EXPECT_EQ(g_blocks[4].box.outline_count, 116);
  EXPECT_EQ(g_catalogue_shapes[0].row_count, 50);
  EXPECT_EQ(g_catalogue_shapes[0].edge_to[99], 1);
  EXPECT_EQ(g_catalogue_shapes[19].point_count, 1);
  reset_design_model();
  read(block_file({with_line(numbered_slot(5, "L"), 32, "68")}));
  EXPECT_EQ(g_blocks[0].shape_code, 7);
  EXPECT_EQ(g_blocks[0].l_block.outline_count, 68);
}

struct RefusalCase {
  const char* label;
  std::string file;
  const char8_t* item;
};

TEST_F(BlockFileTest, UnknownKindsAndCountsBeyondTheirTablesAreRefused) {
  auto slot = [](int kind, int line, const std::string& text) {
    return with_line(numbered_slot(kind, "X"), line, text);
  };
  auto catalogue = [](int line, const std::string& text) {
    return block_file({}, "", with_line(one_shape_catalogue(), line, text));
  };
  const RefusalCase cases[] = {
      // The rest of the file would be read out of step.
      {"kind 6", block_file({numbered_slot(0, "A"), numbered_slot(0, "B"), slot(0, 1, "6")}),
       u8"の 3 番目のブロックの種類 (6) は扱えません。"},
      {"kind 7", block_file({slot(0, 1, "7")}), u8"の 1 番目のブロックの種類 (7) は"},
      {"kind -2", block_file({slot(0, 1, "-2")}), u8"1 番目のブロックの種類 (-2)"},
      {"kind 65536", block_file({slot(0, 1, "65536")}), u8"1 番目のブロックの種類 (65536)"},
      {"vertices", block_file({slot(0, 11, "119")}), u8"1 番目のブロックの頂点数 (119)"},
      {"negative vertices", block_file({slot(0, 11, "-1")}), u8"1 番目のブロックの頂点数 (-1)"},
      {"cells across", block_file({slot(2, 11, "9")}), u8"1 番目のブロックの横断方向の室数 (9)"},
      {"cells along", block_file({slot(3, 12, "-1")}), u8"1 番目のブロックの縦断方向の室数 (-1)"},
      {"parts", block_file({slot(2, 19, "9")}), u8"1 番目のブロックの中詰め層数 (9)"},
      {"box outline", block_file({slot(3, 32, "149")}), u8"1 番目のブロックの外形点数 (149)"},
      {"line end", block_file({slot(2, 63, "149")}), u8"1 番目のブロックの内部線の終点番号 (149)"},
      // The cell lines after the outline: 131 + 3 caisson cells of six
      // points = 149; 137 + 3 cellular cells of four = 149.
      {"caisson cell lines", block_file({slot(2, 32, "131")}),
       u8"1 番目のブロックの外形点数と室の線の点数の合計 (149)"},
      {"cellular cell lines", block_file({slot(3, 32, "137")}),
       u8"1 番目のブロックの外形点数と室の線の点数の合計 (149)"},
      {"buttresses", block_file({slot(5, 11, "9")}), u8"1 番目のブロックの扶壁数 (9)"},
      {"L-shaped parts", block_file({slot(5, 19, "-1")}), u8"1 番目のブロックの中詰め層数 (-1)"},
      {"L-shaped outline", block_file({slot(5, 32, "75")}), u8"1 番目のブロックの外形点数 (75)"},
      // Without the inclined front wall (shape code 3) six member points
      // follow the outline: 69 + 6 = 75.
      {"L-shaped member points", block_file({slot(5, 32, "69")}),
       u8"1 番目のブロックの外形点数と部材線の点数の合計 (75)"},
      {"shapes", block_file({}, "", {"21"}), u8"既製形状数 (21)"},
      {"rows", catalogue(5, "51"), u8"1 番目の既製形状の水深表の行数 (51)"},
      {"points", catalogue(7, "100"), u8"1 番目の既製形状の点数 (100)"},
      {"edges", catalogue(10, "100"), u8"1 番目の既製形状の辺数 (100)"},
      {"edge end", catalogue(11, "1,100"), u8"1 番目の既製形状の辺の終点番号 (100)"},
      {"edge start", catalogue(11, "-1,2"), u8"1 番目の既製形状の辺の始点番号 (-1)"},
      // A shape index must name a shape of the file.
      {"shape index", block_file({slot(8, 18, "1")}, "", one_shape_catalogue()),
       u8"の 1 番目のブロックの既製形状 (1) がありません。"},
      {"negative shape index", block_file({slot(8, 18, "-1")}, "", one_shape_catalogue()),
       u8"の 1 番目のブロックの既製形状 (-1) がありません。"},
      {"no shapes", block_file({slot(8, 18, "0")}), u8"1 番目のブロックの既製形状 (0) がありません。"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    write_file("gvrblk.cal", c.file);
    expect_refused(run_catching_end([] { read_block_file(); }),
                   {utf8(u8"ブロック設定ファイル (GVRBLK.CAL)"), utf8(c.item)});
  }
}

TEST_F(BlockFileTest, FileEndingEarlyIsRefused) {
  std::string text = block_file({numbered_slot(2, "CAISSON")});
  text.resize(text.find("PART27"));
  write_file("gvrblk.cal", text);
  expect_refused(run_catching_end([] { read_block_file(); }),
                 {utf8(u8"ブロック設定ファイル (GVRBLK.CAL) が途中で終わっています。")});
}

// A file read out of step would give its values to the wrong fields and
// still look like a success: a line that holds anything but blanks after
// the catalogue, a line longer than 254 characters (read in pieces, each a
// line), and an integer beyond 32 bits (never cut to its low bits before the
// 16-bit rule) are refused, naming the line.
TEST_F(BlockFileTest, FilesReadOutOfStepAreRefused) {
  // Lines: 2 leading lines, slot 0 from line 3 (its line 2, the shape code,
  // is file line 4), 20 slots of 37 lines, the order line 743, the shape
  // count 744.
  const std::string origin_line(300, '9');  // a numeric line of 300 bytes
  const struct {
    const char* label;
    std::string file;
    const char8_t* message;
  } cases[] = {
      {"surplus line", block_file({}) + "0\n", u8" の 745 行目は余分な行です。"},
      {"surplus line after blank lines", block_file({}) + "\n \nx\n",
       u8" の 747 行目は余分な行です。"},
      {"line of 300 bytes", block_file({with_line(numbered_slot(0, "POLY"), 5, origin_line)}),
       u8" の 7 行目が長すぎます。\n1 行は 254 バイトまでです。"},
      {"shape code of 2^32 + 1", block_file({with_line(numbered_slot(0, "POLY"), 2, "4294967297")}),
       u8" の 4 行目の値 4294967297 が範囲外です。"},
      {"origin of 1e308", block_file({with_line(numbered_slot(0, "POLY"), 5, "1e308")}),
       u8" の 7 行目の値 1e308 が範囲外です。\n実数の絶対値は 1000000 までです。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    write_file("gvrblk.cal", c.file);
    expect_refused(run_catching_end([] { read_block_file(); }),
                   {utf8(u8"[error] ブロック設定ファイル (GVRBLK.CAL)") + utf8(c.message)});
  }
}

// A value that is no number of its kind is refused on every numeric line of
// every layout, also in an empty slot and among the values read and not
// used of a line that is read. Slot line k of slot 0 is file line k + 2;
// with a caisson in slot 0 the order line is 2 + 63 + 19 x 37 + 1 = 769;
// with empty slots only it is 743, the shape count 744 and line k of the
// first shape 744 + k (its row, shape line 5, is 749).
TEST_F(BlockFileTest, ValueReadAsAnotherValueIsRefused) {
  const struct {
    const char* label;
    std::string file;
    const char8_t* message;
  } cases[] = {
      {"kind with a point", block_file({with_line(numbered_slot(2, "C"), 1, "2.0")}),
       u8" の 3 行目の 1 番目の値 2.0 が整数ではありません。"},
      {"origin with a doubled point", block_file({with_line(numbered_slot(0, "P"), 5, "3..550")}),
       u8" の 7 行目の 1 番目の値 3..550 が数値ではありません。"},
      {"unused unit weight", block_file({with_value(numbered_slot(0, "P"), 8, 4, "l")}),
       u8" の 10 行目の 5 番目の値 l が数値ではありません。"},
      {"box dimension", block_file({with_value(numbered_slot(2, "C"), 13, 1, "18.O")}),
       u8" の 15 行目の 2 番目の値 18.O が数値ではありません。"},
      {"single-precision outline", block_file({with_value(numbered_slot(2, "C"), 33, 9, "1.5x")}),
       u8" の 35 行目の 10 番目の値 1.5x が数値ではありません。"},
      {"given weight", block_file({with_line(numbered_slot(4, "W"), 11, "30.000x")}),
       u8" の 13 行目の 1 番目の値 30.000x が数値ではありません。"},
      {"shape index", block_file({with_line(numbered_slot(8, "K"), 18, "0.5")}, "", one_shape_catalogue()),
       u8" の 20 行目の 1 番目の値 0.5 が整数ではありません。"},
      {"empty slot", block_file({with_value(empty_slot(), 13, 2, "O")}),
       u8" の 15 行目の 3 番目の値 O が数値ではありません。"},
      {"report order", block_file({numbered_slot(2, "C")}, "0,1,,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"),
       u8" の 769 行目の 3 番目の値が空欄です。\n後に値 3 が続いています。"},
      {"catalogue row", block_file({}, "", with_value(one_shape_catalogue(), 6, 1, "x")),
       u8" の 749 行目の 2 番目の値 x が数値ではありません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    write_file("gvrblk.cal", c.file);
    expect_refused(run_catching_end([] { read_block_file(); }),
                   {utf8(u8"[error] ブロック設定ファイル (GVRBLK.CAL)") + utf8(c.message)});
  }
}

// The lines the file carries for nobody (the two leading lines, the spare
// of the head, the second value and the last line of a polygon, the 220
// values of a block given by weight, the unused lines of a catalogue-shape
// block) are taken whatever they hold; a line ending early leaves the
// targets it does not reach.
TEST_F(BlockFileTest, UnusedLinesAndLinesEndingEarlyReadAsBefore) {
  Lines polygon = numbered_slot(0, "P");
  for (int line : {3, 12, 37}) polygon = with_line(polygon, line, "x,,1.5");
  polygon = with_line(polygon, 9, "901,");
  Lines weight = numbered_slot(4, "W");
  for (int line : {18, 40, 41}) weight = with_line(weight, line, "abc");
  Lines catalogue = numbered_slot(8, "K");
  for (int line : {11, 17, 42, 43}) catalogue = with_line(catalogue, line, "2..0");
  std::string file = block_file({polygon, weight, catalogue}, "", one_shape_catalogue());
  file.replace(0, file.find('\n'), "any text");
  read(file);
  EXPECT_EQ(g_blocks[0].polygon.vertex_count, 5);
  EXPECT_EQ(g_blocks[0].label_x, 901.0);
  EXPECT_EQ(g_blocks[0].label_y, 0.0);
  EXPECT_EQ(g_blocks[1].weight_given.extra_value, numbered(17, 0));
  EXPECT_EQ(g_blocks[2].catalogue.shape_index, 0);
  EXPECT_EQ(g_blocks[2].catalogue.corner_y[3], numbered(16, 3));
  EXPECT_EQ(g_catalogue_shape_count, 1);
}

TEST_F(BlockFileTest, BlankLinesAtTheEndAreAllowed) {
  read(block_file({numbered_slot(0, "POLY")}) + "\n  \r\n\n");
  EXPECT_STREQ(g_blocks[0].name, "POLY");
  EXPECT_EQ(g_catalogue_shape_count, 0);
}

TEST_F(BlockFileTest, MissingFileNamesTheInstalledFile) {
  expect_refused(run_catching_end([] { read_block_file(); }),
                 {utf8(u8"[error] 初期条件設定ファイル (GVRBLK.INR) が見つかりません。\n"
                       u8"インストールが正常に行われていない可能性があります。\n")});
}

}  // namespace
