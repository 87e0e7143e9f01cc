#include "weight/member_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names cut to 16 bytes of Shift-JIS (a kanji two bytes, a half-width
// katakana one) without splitting a character.
TEST(MemberNameTest, CutsToSixteenBytesAtAWholeCharacter) {
  struct NameCase {
    const char* text;
    const char* expected;
  };
  const NameCase cases[] = {
      {"中詰め砂", "中詰め砂"},                        // 8 bytes, as it stands
      {"abcdefghijklmnopq", "abcdefghijklmnop"},       // 17 bytes, first 16
      {"蓋コンクリート天端", "蓋コンクリート天"},      // 18 bytes, cut between kanji
      {"a中詰め砂利石材料", "a中詰め砂利石材 "},       // 料 would be bytes 16-17
      {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"},  // 17 single bytes
      {"", ""},
  };
  for (const NameCase& c : cases) {
    char out[MEMBER_NAME_BYTES + 1];
    cut_member_name(out, c.text);
    EXPECT_EQ(std::string(out), c.expected) << c.expected;
  }
}

}  // namespace
