/*
 * Checks the conversion between UTF-8 and code page 936 in both directions, its empty result for
 * text it cannot convert, and the splitting of UTF-8 into characters. The splitter's cases sit in
 * one string, so they also show that it finds its place again after bad bytes.
 */
#include "system/code_page_936.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage936, ConvertsBothWays) {
  // The space also ends the hex escape: an "a" directly after \xC4 would be read as one more
  // digit.
  EXPECT_EQ(platform::Utf8ToCp936("中文 a"), "\xD6\xD0\xCE\xC4 a");
  EXPECT_EQ(platform::Cp936ToUtf8("\xD6\xD0\xCE\xC4 a"), "中文 a");
  EXPECT_EQ(platform::Utf8ToCp936(""), "");
  // Long enough to need several rounds of iconv's output buffer.
  std::string many;
  // 1000 characters: 3000 bytes as UTF-8 and 2000 in the code page.
  for (int i = 0; i < 500; ++i) many += "退出";
  EXPECT_EQ(platform::Cp936ToUtf8(*platform::Utf8ToCp936(many)), many);
}

TEST(CodePage936, SaysWhenTextCannotBeConverted) {
  EXPECT_FALSE(platform::Utf8ToCp936("\xF0\x9F\x98\x80"));  // an emoji
  EXPECT_FALSE(platform::Utf8ToCp936("\xFF"));              // not UTF-8
  EXPECT_FALSE(platform::Cp936ToUtf8("\xD6"));              // half a character
}

TEST(NextUtf8Character, SplitsValidCharactersAndLeavesBadBytesAlone) {
  std::string_view text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xFF\xC3(\xE0\x80\x80\xED\xA0\x80";
  std::vector<std::pair<std::string, bool>> pieces;
  // The loop ends only because each call takes what it returns off the front of text.
  while (const auto character = platform::NextUtf8Character(text)) {
    pieces.emplace_back(std::string(character->bytes), character->valid);
  }
  // A bad sequence costs one byte at a time: \xE0\x80\x80 gives three invalid pieces, while the
  // "(" after \xC3 survives as a valid character.
  const std::vector<std::pair<std::string, bool>> expected = {{"a", true},
                                                              {"\xC3\xA9", true},
                                                              {"\xE4\xB8\xAD", true},
                                                              {"\xF0\x9F\x98\x80", true},
                                                              {"\xFF", false},
                                                              {"\xC3", false},
                                                              {"(", true},  // a lead byte cut short
                                                              {"\xE0", false},
                                                              {"\x80", false},
                                                              {"\x80", false},  // an overlong form
                                                              {"\xED", false},
                                                              {"\xA0", false},
                                                              {"\x80", false}};  // a surrogate
  EXPECT_EQ(pieces, expected);
}

}  // namespace
