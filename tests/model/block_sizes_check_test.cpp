#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>

#include "model/block_file.h"
#include "model/check_point_file.h"
#include "model/design_model.h"
#include "tests/model/block_file_text.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// The sizes and unit weights of the blocks that stand on a check point in
// use are refused once the check-point file is read: the block file alone
// does not say which blocks form the wall.

namespace {

constexpr const char* NO_FLAGS = "0,0,0,0,0,0,0,0,0,0";
constexpr const char* ON_SLOTS_0_TO_3 = "1,1,1,1,0,0,0,0,0,0";

std::string zeros(int count) {
  std::string line = "0";
  for (int k = 1; k < count; ++k) line += ",0";
  return line;
}

// 15 records of 23 lines, then the saturated unit weights, two lines a
// record: every value 0 but the block flags of slots 0 to 9 of the first two
// check points.
std::string check_point_file(const std::string& flags_a, const std::string& flags_b) {
  std::string text;
  for (int record = 0; record < 15; ++record) {
    for (int line = 1; line <= 23; ++line) {
      if (line == 6)
        text += record == 0 ? flags_a : record == 1 ? flags_b : NO_FLAGS;
      else if (line == 7)
        text += zeros(10);
      else if (line >= 9 && line != 13)
        text += zeros(8);
      else
        text += "0";
      text += "\n";
    }
  }
  for (int line = 0; line < 30; ++line) text += zeros(8) + "\n";
  return text;
}

// One catalogue shape: width, height, length, volume 1, 2, 3, 4; two rows
// of the submerged-volume table (depth, value, volume): 1000,1001,1002 and
// 1100,1101,1102.
Lines one_shape_catalogue() {
  Lines catalogue = {"1"};
  const Lines shape = catalogue_shape(2, 2, 1);
  catalogue.insert(catalogue.end(), shape.begin(), shape.end());
  return catalogue;
}

class BlockSizesCheckTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    g_check_point_count = 1;  // check point a is in use, b is not
  }

  // Reads `block_file_text`, which the block file reader accepts, then a
  // check-point file whose check points a and b carry `flags_a` and
  // `flags_b` for block slots 0 to 9; how reading the second file ended.
  static RunOutcome read_both(const std::string& block_file_text,
                              const std::string& flags_a = ON_SLOTS_0_TO_3,
                              const std::string& flags_b = NO_FLAGS) {
    write_file("gvrblk.cal", block_file_text);
    EXPECT_EQ(run_catching_end([] { read_block_file(); }).exit_code, -100);
    write_file("gvrknt.cal", check_point_file(flags_a, flags_b));
    return run_catching_end([] { read_check_point_file(); });
  }
};

// The whole message of a refusal of the first block.
std::string refusal(int file_line, const char8_t* item_and_fault) {
  return utf8(u8"[error] ブロック設定ファイル (GVRBLK.CAL) の ") + std::to_string(file_line) +
         utf8(u8" 行目、1 番目のブロックの") + utf8(item_and_fault);
}

// Slot 0 of `kind` with numbered values (line n, value k holds n·100 + k):
// every size and unit weight above 0, 3 × 4 cells and 2 fill layers
// (caisson, cellular block), 2 buttresses and 1 fill layer (L-shaped
// block), shape code 7. A caisson's vertical haunches are 0.2 (slot line
// 16, value 0), narrower than half its cells (1700 to 1702 across).
Lines numbered(int kind) {
  const Lines slot = numbered_slot(kind, "X");
  return kind == 2 ? with_value(slot, 16, 0, "0.2") : slot;
}

// `lines` with several values replaced: (line, position, text).
Lines values(Lines lines, std::initializer_list<std::tuple<int, int, const char*>> edits) {
  for (const auto& [line, position, text] : edits) lines = with_value(lines, line, position, text);
  return lines;
}

// An L-shaped block with an inclined front wall: H 4.0, hv 3.5.
Lines inclined_l_block() {
  return with_line(with_line(numbered(5), 2, "3"), 13, "4,0.5,3.5,0.3");
}

struct SizeCase {
  const char* label;
  Lines slot;             // slot 0, standing on check point a
  int file_line;          // the line named; 0: accepted
  const char8_t* message;  // what follows "1 番目のブロックの"
  Lines catalogue = one_shape_catalogue();
};

// Slot 0 begins at file line 3 (after two leading lines): its line n is
// file line n + 2. With a catalogue block in slot 0 (43 lines) and 19 empty
// slots (37 lines each) the last slot ends at line 2 + 43 + 703 = 748; the
// order line is 749, the shape count 750, so the shape begins at 751: its
// size line is 753, its table rows 755 and 756.
TEST_F(BlockSizesCheckTest, EachKindRefusesTheValuesNoBlockCanHave) {
  const SizeCase cases[] = {
      // Unit weights, slot line 8: γ, γ', γsat.
      {"polygon γ 0", with_value(numbered(0), 8, 0, "0"), 10, u8"単位体積重量 γ (0) が 0 以下です。"},
      {"polygon γ' -1", with_value(numbered(0), 8, 1, "-1"), 10,
       u8"水中単位体積重量 γ' (-1) が 0 未満です。"},
      {"polygon γsat 0", with_value(numbered(0), 8, 2, "0"), 10,
       u8"飽和単位体積重量 γsat (0) が 0 以下です。"},
      {"rectangle γsat -20.5", with_value(numbered(1), 8, 2, "-20.5"), 10,
       u8"飽和単位体積重量 γsat (-20.5) が 0 以下です。"},
      {"caisson γ -24", with_value(numbered(2), 8, 0, "-24"), 10,
       u8"単位体積重量 γ (-24) が 0 以下です。"},
      {"cellular γ' -13.9", with_value(numbered(3), 8, 1, "-13.9"), 10,
       u8"水中単位体積重量 γ' (-13.9) が 0 未満です。"},
      {"L-shaped γ 0", with_value(numbered(5), 8, 0, "0"), 10, u8"単位体積重量 γ (0) が 0 以下です。"},
      {"catalogue γ -22.6", with_value(numbered(8), 8, 0, "-22.6"), 10,
       u8"単位体積重量 γ (-22.6) が 0 以下です。"},
      // Rectangle: width and height are the first vertex's x (slot line 13)
      // and y (slot line 25).
      {"rectangle width -2.5", with_value(numbered(1), 13, 0, "-2.5"), 15,
       u8"幅 B (-2.5) が 0 以下です。"},
      {"rectangle height -1.850", with_value(numbered(1), 25, 0, "-1.850"), 27,
       u8"高さ H (-1.85) が 0 以下です。"},
      {"rectangle height 0", with_value(numbered(1), 25, 0, "0"), 27, u8"高さ H (0) が 0 以下です。"},
      // Caisson: cell counts on slot lines 11 and 12; dimensions four a
      // line from slot line 13; cell widths on 17 and 18; fill values 28-31.
      {"caisson without cells across", with_line(numbered(2), 11, "0"), 13,
       u8"横断方向の室数 (0) が 1 未満です。"},
      {"caisson without cells along", with_line(numbered(2), 12, "0"), 14,
       u8"縦断方向の室数 (0) が 1 未満です。"},
      {"caisson height 0", with_value(numbered(2), 13, 0, "0"), 15, u8"高さ H (0) が 0 以下です。"},
      {"caisson bottom slab -0.5", with_value(numbered(2), 13, 1, "-0.5"), 15,
       u8"底版厚 (-0.5) が 0 未満です。"},
      {"caisson body width 0", with_value(numbered(2), 14, 0, "0"), 16, u8"幅 B (0) が 0 以下です。"},
      {"caisson footing projection -1", with_value(numbered(2), 14, 1, "-1"), 16,
       u8"フーチング張出し幅 (-1) が 0 未満です。"},
      {"caisson length 0", with_value(numbered(2), 15, 0, "0"), 17, u8"長さ L (0) が 0 以下です。"},
      {"caisson vertical haunch -0.2", with_value(numbered(2), 16, 0, "-0.2"), 18,
       u8"垂直ハンチ (-0.2) が 0 未満です。"},
      {"caisson footing haunch -0.3", with_value(numbered(2), 16, 2, "-0.3"), 18,
       u8"フーチングハンチ高さ (-0.3) が 0 未満です。"},
      {"caisson third cell across 0", with_value(numbered(2), 17, 2, "0"), 19,
       u8"横断方向 3 室目の幅 (0) が 0 以下です。"},
      {"caisson fourth cell along -2.9", with_value(numbered(2), 18, 3, "-2.9"), 20,
       u8"縦断方向 4 室目の幅 (-2.9) が 0 以下です。"},
      // The horizontal haunches across lie at Σ (w - 2·kv)·x / Σ (w - 2·kv):
      // cells of 0.4 between haunches of 0.2 leave 0.4 - 2 × 0.2 = 0.
      {"caisson cells across no wider than their vertical haunches",
       values(numbered(2), {{17, 0, "0.4"}, {17, 1, "0.4"}, {17, 2, "0.4"}}), 19,
       u8"横断方向 1 室目の幅 (0.4) が 垂直ハンチの 2 倍 (0.4) 以下です。"},
      {"caisson second cell across 0.3 between haunches of 0.2", with_value(numbered(2), 17, 1, "0.3"),
       19, u8"横断方向 2 室目の幅 (0.3) が 垂直ハンチの 2 倍 (0.4) 以下です。"},
      {"caisson fill layer 2 thickness -0.3", with_value(numbered(2), 28, 1, "-0.3"), 30,
       u8"中詰め 2 層目の厚さ (-0.3) が 0 未満です。"},
      {"caisson fill layer 1 unit weight -20", with_value(numbered(2), 29, 0, "-20"), 31,
       u8"中詰め 1 層目の単位体積重量 (-20) が 0 未満です。"},
      // Cellular block.
      {"cellular without cells across", with_line(numbered(3), 11, "0"), 13,
       u8"横断方向の室数 (0) が 1 未満です。"},
      {"cellular length -2", with_value(numbered(3), 15, 0, "-2"), 17, u8"長さ L (-2) が 0 以下です。"},
      {"cellular fill layer 2 above R.W.L. -18", with_value(numbered(3), 30, 1, "-18"), 32,
       u8"中詰め 2 層目の R.W.L. より上の単位体積重量 (-18) が 0 未満です。"},
      {"cellular fill layer 1 submerged -9.9", with_value(numbered(3), 31, 0, "-9.9"), 33,
       u8"中詰め 1 層目の水中単位体積重量 (-9.9) が 0 未満です。"},
      // L-shaped block.
      {"L-shaped height -2", with_value(numbered(5), 13, 0, "-2"), 15, u8"高さ H (-2) が 0 以下です。"},
      {"L-shaped slab width 0", with_value(numbered(5), 14, 0, "0"), 16,
       u8"底版幅 B (0) が 0 以下です。"},
      {"L-shaped length 0", with_value(numbered(5), 15, 0, "0"), 17, u8"長さ L (0) が 0 以下です。"},
      {"L-shaped buttress thickness -0.15", with_value(numbered(5), 15, 1, "-0.15"), 17,
       u8"扶壁厚 (-0.15) が 0 未満です。"},
      {"L-shaped footing haunch -1", with_value(numbered(5), 16, 1, "-1"), 18,
       u8"フーチングハンチ (-1) が 0 未満です。"},
      // The buttress spacings along the block, slot line 18, one for each
      // of its 2 buttresses; without buttresses the first is still drawn as
      // the distance between the ends.
      {"L-shaped second buttress spacing -1", with_value(numbered(5), 18, 1, "-1"), 20,
       u8"扶壁 2 番目の間隔 (-1) が 0 未満です。"},
      {"L-shaped without buttresses, first spacing -0.5",
       with_value(with_line(numbered(5), 11, "0"), 18, 0, "-0.5"), 20,
       u8"扶壁 1 番目の間隔 (-0.5) が 0 未満です。"},
      {"L-shaped fill unit weight -20", with_value(numbered(5), 29, 0, "-20"), 31,
       u8"中詰め 1 層目の単位体積重量 (-20) が 0 未満です。"},
      // Inclined front wall: its lean is atan2(e, H − hv).
      {"inclined hv -0.5", with_value(inclined_l_block(), 13, 2, "-0.5"), 15,
       u8"前面鉛直部の高さ hv (-0.5) が 0 未満です。"},
      {"inclined set-back e -0.1", with_value(inclined_l_block(), 14, 2, "-0.1"), 16,
       u8"前面の傾斜幅 e (-0.1) が 0 未満です。"},
      {"inclined hv = H", with_value(inclined_l_block(), 13, 2, "4.0"), 15,
       u8"前壁傾斜部の高さ H－hv (0) が 0.0001 未満です。"},
      {"inclined H − hv 0.00005", with_value(inclined_l_block(), 13, 2, "3.99995"), 15,
       u8"前壁傾斜部の高さ H－hv (5e-05) が 0.0001 未満です。"},
      {"inclined hv above H", with_value(inclined_l_block(), 13, 2, "4.5"), 15,
       u8"前壁傾斜部の高さ H－hv (-0.5) が 0.0001 未満です。"},
      {"inclined second buttress spacing -1", with_value(inclined_l_block(), 18, 1, "-1"), 20,
       u8"扶壁 2 番目の間隔 (-1) が 0 未満です。"},
      // Block given by weight: V on slot line 7, W, B, H, L on 11 to 14.
      {"given volume 0", with_line(numbered(4), 7, "0"), 9, u8"実体積 V (0) が 0 以下です。"},
      {"given weight -8", with_line(numbered(4), 11, "-8"), 13, u8"重量 W (-8) が 0 以下です。"},
      {"given box width 0", with_line(numbered(4), 12, "0"), 14, u8"幅 B (0) が 0 以下です。"},
      {"given box height -1", with_line(numbered(4), 13, "-1"), 15, u8"高さ H (-1) が 0 以下です。"},
      {"given box length 0", with_line(numbered(4), 14, "0"), 16, u8"長さ L (0) が 0 以下です。"},
      // Catalogue block: its own sizes on slot lines 12 to 14, after a
      // line not used.
      {"catalogue block width -0.3", with_line(numbered(8), 12, "-0.3"), 14,
       u8"幅 B (-0.3) が 0 未満です。"},
      {"catalogue block length -2", with_line(numbered(8), 14, "-2"), 16,
       u8"長さ L (-2) が 0 未満です。"},
      // Catalogue shape: line 4 of the catalogue lines is the shape's size
      // line (width, height, length, volume), line 6 its first table row.
      {"shape width -1", numbered(8), 753, u8"既製形状の幅 (-1) が 0 未満です。",
       with_value(one_shape_catalogue(), 4, 0, "-1")},
      {"shape height -2", numbered(8), 753, u8"既製形状の高さ (-2) が 0 未満です。",
       with_value(one_shape_catalogue(), 4, 1, "-2")},
      {"shape length 0", numbered(8), 753, u8"既製形状の長さ L (0) が 0 以下です。",
       with_value(one_shape_catalogue(), 4, 2, "0")},
      {"shape volume 0", numbered(8), 753, u8"既製形状の体積 V (0) が 0 以下です。",
       with_value(one_shape_catalogue(), 4, 3, "0")},
      {"shape row 2 depth -0.1", numbered(8), 756, u8"既製形状の水深表 2 番目の水深 (-0.1) が 0 未満です。",
       with_value(one_shape_catalogue(), 7, 0, "-0.1")},
      {"shape row 1 submerged volume -0.029", numbered(8), 755,
       u8"既製形状の水深表 1 番目の水中体積 (-0.029) が 0 未満です。",
       with_value(one_shape_catalogue(), 6, 2, "-0.029")},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    g_check_point_count = 1;
    expect_refused(read_both(block_file({c.slot}, "", c.catalogue)),
                   {refusal(c.file_line, c.message)});
  }
}

struct AcceptedCase {
  const char* label;
  Lines slot;
  Lines catalogue = one_shape_catalogue();
};

// Zeros that leave out a member, a layer or a fill, values a kind does not
// use, and coordinates.
TEST_F(BlockSizesCheckTest, ZerosThatLeaveAPartOutAndValuesNotUsedAreAccepted) {
  const AcceptedCase cases[] = {
      {"polygon", numbered(0)},
      {"rectangle", numbered(1)},
      {"caisson", numbered(2)},
      {"cellular", numbered(3)},
      {"given", numbered(4)},
      {"L-shaped", numbered(5)},
      {"inclined front wall", inclined_l_block()},
      {"catalogue", numbered(8)},
      {"polygon γ' 0 and negative vertices", values(numbered(0), {{8, 1, "0"}, {13, 0, "-5"}, {25, 0, "-3"}})},
      // The caisson and the catalogue block take their buoyancy from the
      // water they displace; the block given by weight derives γ and γ'.
      {"caisson γ' and γsat", values(numbered(2), {{8, 1, "-1"}, {8, 2, "0"}})},
      {"catalogue γ' and γsat", values(numbered(8), {{8, 1, "-1"}, {8, 2, "0"}})},
      {"given γ and γ'", values(numbered(4), {{8, 0, "0"}, {8, 1, "-1"}})},
      // Shape code 5: a caisson without footing, its footing sizes 0.
      {"caisson without footing",
       values(with_line(numbered(2), 2, "5"), {{13, 2, "0"}, {14, 1, "0"}, {16, 2, "0"}})},
      {"caisson without bottom slab and haunches", values(numbered(2), {{13, 1, "0"}, {16, 0, "0"}, {16, 1, "0"}})},
      {"caisson dimensions 3, 11, 15 not used", values(numbered(2), {{13, 3, "-1"}, {15, 3, "-1"}, {16, 3, "-1"}})},
      {"caisson widths beyond its 3 x 4 cells", values(numbered(2), {{17, 3, "-1"}, {18, 4, "0"}})},
      // Only the cells across are weighted by their widths between the
      // haunches; without vertical haunches a narrow cell has its whole width.
      {"caisson cells across just wider than their haunches, narrow along",
       values(numbered(2), {{17, 0, "0.40001"}, {18, 0, "0.3"}})},
      {"caisson cells of 0.05 without vertical haunches",
       values(numbered(2), {{16, 0, "0"}, {17, 0, "0.05"}, {17, 1, "0.05"}, {17, 2, "0.05"}})},
      {"caisson fill layer of 0, unit weight 0", values(numbered(2), {{28, 0, "0"}, {29, 1, "0"}})},
      {"caisson fill unit weights above and below R.W.L. not used", values(numbered(2), {{30, 0, "-1"}, {31, 0, "-1"}})},
      {"caisson fill layer 3 of 2", values(numbered(2), {{28, 2, "-1"}, {29, 2, "-1"}})},
      {"caisson without fill", values(with_line(numbered(2), 19, "0"), {{28, 0, "-1"}, {29, 0, "-1"}})},
      {"cellular has no bottom slab, no horizontal haunch", values(numbered(3), {{13, 1, "-1"}, {16, 1, "-1"}})},
      {"L-shaped without footing (shape code 4)",
       values(with_line(numbered(5), 2, "4"), {{13, 3, "0"}, {14, 3, "0"}, {16, 1, "0"}})},
      {"L-shaped without buttresses", with_line(with_line(numbered(5), 11, "0"), 12, "0")},
      {"L-shaped cell widths across, spacings beyond its 2 buttresses, dimensions 10, 14, 15 not used",
       values(numbered(5), {{17, 0, "-1"}, {18, 2, "-1"}, {15, 2, "-1"}, {16, 2, "-1"}, {16, 3, "-1"}})},
      {"L-shaped buttress spacing 0", with_value(numbered(5), 18, 0, "0")},
      {"inclined H − hv 0.0002 without chamfer", values(inclined_l_block(), {{13, 2, "3.9998"}, {13, 3, "0"}, {14, 3, "0"}})},
      {"inclined dimensions 11, 13 only traced", values(inclined_l_block(), {{15, 3, "-1"}, {16, 1, "-1"}})},
      // Its first buttress stands in the middle, (L - tb)·0.5 from the end.
      {"inclined first buttress spacing not used", with_value(inclined_l_block(), 18, 0, "-1")},
      {"shape code 7 whose dimension 2 is H: not an inclined wall", values(numbered(5), {{13, 0, "4.0"}, {13, 2, "4.0"}})},
      {"shape width and height 0", numbered(8), with_value(with_value(one_shape_catalogue(), 4, 0, "0"), 4, 1, "0")},
      // The catalogue block's own sizes are only printed: 0 is a size not given.
      {"catalogue block's own sizes 0", with_line(with_line(with_line(numbered(8), 12, "0"), 13, "0"), 14, "0")},
  };
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    g_check_point_count = 1;
    const RunOutcome outcome = read_both(block_file({c.slot}, "", c.catalogue));
    EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;
  }
}

// `slot` with the unit weights below R.W.L. (slot line 29) and the
// submerged ones (slot line 31) of fill layers 1 and 2.
Lines with_fill_weights(const Lines& slot, const char* below_1, const char* submerged_1,
                        const char* below_2 = "20.0", const char* submerged_2 = "10.0") {
  return values(slot, {{29, 0, below_1}, {31, 0, submerged_1}, {29, 1, below_2}, {31, 1, submerged_2}});
}

// Below R.W.L. a fill of a cellular or L-shaped block weighs its unit weight
// there, and its buoyancy that weight less the submerged one (the water in
// its pores): a unit weight below the submerged one is a fill that pulls
// the block down under water. Refused when the run computes a case (here
// L.W.L. ordinary); equal weights stay. The caisson weighs its fill with
// one unit weight and takes its buoyancy from the water it displaces.
TEST_F(BlockSizesCheckTest, FillLighterBelowWaterThanSubmergedIsRefusedWhenACaseIsComputed) {
  const struct {
    const char* label;
    Lines slot;
    int file_line;           // 0: accepted
    const char8_t* message;  // what follows "1 番目のブロックの"
  } cases[] = {
      // Slot line 29 is file line 31.
      {"cellular layer 1: 9.000 below 9.900", with_fill_weights(numbered(3), "9.000", "9.900"), 31,
       u8"中詰め 1 層目の単位体積重量 (9) が 中詰め 1 層目の水中単位体積重量 (9.9) 未満です。"},
      {"cellular layer 2: 9.89 below 9.9",
       with_fill_weights(numbered(3), "20.0", "10.0", "9.89", "9.9"), 31,
       u8"中詰め 2 層目の単位体積重量 (9.89) が 中詰め 2 層目の水中単位体積重量 (9.9) 未満です。"},
      {"cellular layer 1: 0 below 9.9", with_fill_weights(numbered(3), "0", "9.9"), 31,
       u8"中詰め 1 層目の単位体積重量 (0) が 中詰め 1 層目の水中単位体積重量 (9.9) 未満です。"},
      {"L-shaped: 9 below 10", with_fill_weights(numbered(5), "9", "10"), 31,
       u8"中詰め 1 層目の単位体積重量 (9) が 中詰め 1 層目の水中単位体積重量 (10) 未満です。"},
      {"inclined front wall: 9 below 10", with_fill_weights(inclined_l_block(), "9", "10"), 31,
       u8"中詰め 1 層目の単位体積重量 (9) が 中詰め 1 層目の水中単位体積重量 (10) 未満です。"},
      {"cellular, equal weights", with_fill_weights(numbered(3), "9.9", "9.9", "0", "0"), 0, nullptr},
      {"cellular 20.0 and 9.9", with_fill_weights(numbered(3), "20.0", "9.9"), 0, nullptr},
      {"L-shaped, equal weights", with_fill_weights(numbered(5), "10", "10"), 0, nullptr},
      // A layer beyond the L-shaped block's one fill layer is not read.
      {"L-shaped layer 2 of 1", with_fill_weights(numbered(5), "20", "10", "1", "10"), 0, nullptr},
      // Caisson: 2900 on line 29, 3100 on line 31, which it does not use.
      {"caisson", numbered(2), 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    g_check_point_count = 1;
    g_case_flags[0][0] = 1;
    const RunOutcome outcome = read_both(block_file({c.slot}));
    if (c.file_line != 0)
      expect_refused(outcome, {refusal(c.file_line, c.message)});
    else
      EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;
  }
}

// A run that computes no case, and a block on no check point in use, keep
// any fill weights. Slot 0 is a sound cellular block (63 lines from line 3),
// slot 1 one whose fill is lighter below water: its slot line 29 is file
// line 66 + 28 = 94.
TEST_F(BlockSizesCheckTest, FillWeightsAreKeptWhereNoCaseWeighsTheWall) {
  const std::string file = block_file({with_fill_weights(numbered(3), "20.0", "9.9"),
                                       with_fill_weights(numbered(3), "9.000", "9.900")});
  constexpr const char* ON_SLOTS_0_AND_1 = "1,1,0,0,0,0,0,0,0,0";
  EXPECT_EQ(read_both(file, ON_SLOTS_0_AND_1).exit_code, -100);
  g_case_flags[1][1] = 1;
  EXPECT_EQ(read_both(file, "1,0,0,0,0,0,0,0,0,0", "0,1,0,0,0,0,0,0,0,0").exit_code, -100);
  expect_refused(read_both(file, ON_SLOTS_0_AND_1),
                 {utf8(u8"の 94 行目、2 番目のブロックの中詰め 1 層目の単位体積重量 (9) が "
                       u8"中詰め 1 層目の水中単位体積重量 (9.9) 未満です。")});
}

// A rectangle of height -1.85 in slot 3, after a caisson (63 lines), a
// polygon and a rectangle (37 lines each): slot 3 begins at line
// 2 + 63 + 37 + 37 + 1 = 140, its height (slot line 25) is line 164.
TEST_F(BlockSizesCheckTest, OnlyBlocksThatStandOnACheckPointInUseAreChecked) {
  const std::string file = block_file({numbered(2), numbered(0), numbered(1),
                                       with_value(numbered(1), 25, 0, "-1.85")});
  // Check point a stands on slots 0 to 3.
  expect_refused(read_both(file),
                 {utf8(u8"[error] ブロック設定ファイル (GVRBLK.CAL) の 164 行目、4 番目のブロックの"
                       u8"高さ H (-1.85) が 0 以下です。")});
  // On no check point, or only on check point b, which is not in use.
  EXPECT_EQ(read_both(file, "1,1,1,0,0,0,0,0,0,0").exit_code, -100);
  EXPECT_EQ(read_both(file, "1,1,1,0,0,0,0,0,0,0", ON_SLOTS_0_TO_3).exit_code, -100);
  // A flag other than 1 does not set a block on a check point.
  EXPECT_EQ(read_both(file, "1,1,1,2,0,0,0,0,0,0").exit_code, -100);
  // With check point b in use the block stands on the wall again.
  g_check_point_count = 2;
  expect_refused(read_both(file, "1,1,1,0,0,0,0,0,0,0", ON_SLOTS_0_TO_3),
                 {utf8(u8"の 164 行目、4 番目のブロックの高さ H (-1.85)")});
}

}  // namespace
