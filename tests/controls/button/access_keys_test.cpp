/*
 * Runs tables of captions through the functions that find a caption's access key and its shown
 * text, comparing the results as Unicode strings so that Chinese captions are covered too.
 */
#include "controls/button/access_keys.h"

#include <gtest/gtest.h>

namespace controls {
namespace {

// In "&&&x" the first pair is passed over and the third ampersand marks x. In "a&&b&&c&d" the
// second pair ends the search, so d is no key.
TEST(AccessKeyOf, FindsTheMarkedCharacterPassingOverOnlyTheFirstDoubledAmpersand) {
  const struct {
    const char* caption;
    const char* key;
  } cases[] = {
      {"&Split", "s"},   {"E&xit", "x"},  {"Save && Exit", ""}, {"&&&x", "x"}, {"&&x", ""},
      {"x&&y", ""},      {"A&&B&c", "c"}, {"a&&b&&c&d", ""},    {"a&", ""},    {"&", ""},
      {"", ""},          {"No key", ""},  {"&&&", ""},          {"&x&y", "x"}, {"&X", "x"},
      {"&退出  ", "退"}, {"a&&b&", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AccessKeyOf(QString::fromUtf8(c.caption)), QString::fromUtf8(c.key)) << c.caption;
  }
}

// What a screen reader says is what the face shows, not the marked-up caption nor its padding.
TEST(ShownCaption, DropsTheMarkersKeepsOneOfEachDoubledAmpersandAndTheWordsOnly) {
  // Here each doubled pair leaves one ampersand, so "a&&b&&c&d" shows as "a&b&cd".
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {
      {"&Split", "Split"},
      {"Save && Exit", "Save & Exit"},
      {"&&&x", "&x"},
      {"a&&b&&c&d", "a&b&cd"},
      {"a&", "a"},
      {"&", ""},
      {"&&", "&"},
      {"&打开文件    ", "打开文件"},
      {"  two\r\nlines  ", "two lines"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.shown)) << c.caption;
  }
}

}  // namespace
}  // namespace controls
