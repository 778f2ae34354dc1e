#include "split/join_batch.h"

#include <gtest/gtest.h>

#include "platform/folder.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(PieceName, PadsToThreeDigitsAndGrowsPastThem) {
  EXPECT_EQ(split::PieceName(1), "SplitFile.001");
  EXPECT_EQ(split::PieceName(42), "SplitFile.042");
  EXPECT_EQ(split::PieceName(999), "SplitFile.999");
  EXPECT_EQ(split::PieceName(1000), "SplitFile.1000");
  EXPECT_EQ(split::PieceName(2147483647), "SplitFile.2147483647");
}

TEST(BuildJoinCommand, ListsEveryPieceWithItsExactSpacing) {
  EXPECT_EQ(split::BuildJoinCommand(1, "a.zip"), "Copy/b SplitFile.001  \"a.zip\"\r\nExit");
  EXPECT_EQ(split::BuildJoinCommand(3, "a.zip"),
            "Copy/b SplitFile.001 + SplitFile.002 + SplitFile.003  \"a.zip\"\r\nExit");
  EXPECT_EQ(split::BuildJoinCommand(2, ""), "Copy/b SplitFile.001 + SplitFile.002  \"\"\r\nExit");
  EXPECT_EQ(split::BuildJoinCommand(1, "my file.tar.gz"),
            "Copy/b SplitFile.001  \"my file.tar.gz\"\r\nExit");
}

TEST(WriteJoinBatch, WritesTheCommandAndOneClosingLineEnd) {
  test_support::TempFolder folder;
  split::WriteJoinBatch(platform::Folder::Open(folder.path()), split::BuildJoinCommand(2, "a.zip"));
  EXPECT_EQ(test_support::ReadFile(folder / "JoinFile.bat"),
            "Copy/b SplitFile.001 + SplitFile.002  \"a.zip\"\r\nExit\r\n");
}

struct TitleCase {
  const char* title;
  const char* batchTitle;
};

class BatchTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(BatchTitle, CanOnlyEverNameOneFile) {
  EXPECT_EQ(split::BatchTitle(GetParam().title), GetParam().batchTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, BatchTitle,
    testing::Values(TitleCase{"a.zip", "a.zip"}, TitleCase{"my file.zip", "my file.zip"},
                    TitleCase{"中文.txt", "\xD6\xD0\xCE\xC4.txt"}, TitleCase{"€uro", "\x80uro"},
                    TitleCase{"100%.txt", "100%%.txt"}, TitleCase{"%PATH%", "%%PATH%%"},
                    TitleCase{"a\"b", "a_b"}, TitleCase{"a\r\nb", "a__b"},
                    TitleCase{"a\tb\x01\x7F", "a_b__"},
                    TitleCase{"a\\b/c:d*e?f<g>h|i", "a_b_c_d_e_f_g_h_i"},
                    TitleCase{"a\xC2\x85z", "a_z"},                // a C1 control character
                    TitleCase{"smile\xF0\x9F\x98\x80", "smile_"},  // not in code page 936
                    TitleCase{"bad\xFF\xFE", "bad__"},             // not UTF-8
                    TitleCase{"&()^!;,=", "&()^!;,="}));           // quoted, these stay as they are

TEST(ReadJoinBatch, ReadsBackWhatTheProgramWrites) {
  for (const char* title : {"a.zip", "中文 100%.txt", "%%x%", "", "€"}) {
    for (const int pieces : {1, 2, 1000}) {
      const auto plan = split::ReadJoinBatch(split::BuildJoinCommand(pieces, title) + "\r\n");
      EXPECT_EQ(plan.title, title);
      ASSERT_EQ(plan.pieceNames.size(), static_cast<std::size_t>(pieces));
      EXPECT_EQ(plan.pieceNames.back(), split::PieceName(pieces));
    }
  }
}

TEST(ReadJoinBatch, RefusesEveryOtherForm) {
  const char* const batches[] = {
      "",
      "Copy/b SplitFile.001  \"a\"\r\nExit",                      // no closing line end
      "Copy/b SplitFile.001  \"a\"\nExit\n",                      // LF only
      "Copy/b SplitFile.001  \"a\"\r\nExit\r\nExit\r\n",          // a third line
      "Copy/b SplitFile.001  \"a\"\r\ndel *\r\n",                 // another second line
      "copy/b SplitFile.001  \"a\"\r\nExit\r\n",                  // another command
      "Copy/b  \"a\"\r\nExit\r\n",                                // no pieces
      "Copy/b SplitFile.002  \"a\"\r\nExit\r\n",                  // not from the first piece
      "Copy/b SplitFile.001 + SplitFile.003  \"a\"\r\nExit\r\n",  // a gap
      "Copy/b SplitFile.001 + SplitFile.1  \"a\"\r\nExit\r\n",    // not padded
      "Copy/b SplitFile.001 \"a\"\r\nExit\r\n",                   // one space before the title
      "Copy/b SplitFile.001  a\r\nExit\r\n",                      // unquoted
      "Copy/b SplitFile.001  \"a\"b\"\r\nExit\r\n",               // a quote inside
      "Copy/b SplitFile.001  \"a\" & del x\r\nExit\r\n",          // something after the title
      "Copy/b SplitFile.001  \"50%\"\r\nExit\r\n",                // a single percent sign
      "Copy/b SplitFile.001  \"\xFF\xFF\"\r\nExit\r\n",           // not code page 936
  };
  for (const char* batch : batches) {
    EXPECT_THROW(split::ReadJoinBatch(batch), split::NotAJoinBatch) << batch;
  }
}

}  // namespace
