#include "split/join_batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "split/join_batch_reader.h"
#include "system/folder.h"
#include "tests/support/same_bytes.h"
#include "tests/support/split_files.h"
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
  EXPECT_EQ(split::BuildJoinCommand(2, ""), "Copy/b SplitFile.001 + SplitFile.002  \"_\"\r\nExit");
  EXPECT_EQ(split::BuildJoinCommand(1, "my file.tar.gz"),
            "Copy/b SplitFile.001  \"my file.tar.gz\"\r\nExit");
}

// The batch file's lines without their CR LF ends.
std::vector<std::string> LinesOf(const std::string& command) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (auto end = command.find("\r\n"); end != std::string::npos;
       end = command.find("\r\n", start)) {
    lines.push_back(command.substr(start, end - start));
    start = end + 2;
  }
  lines.push_back(command.substr(start));
  return lines;
}

std::string PieceList(int first, int last) {
  std::string list;
  for (int piece = first; piece <= last; ++piece) {
    if (piece > 1) list += " + ";
    list += split::PieceName(piece);
  }
  return list;
}

TEST(BuildJoinCommand, KeepsTwoLinesWhileThePieceListFitsOnALine) {
  // "Copy/b " + the list + two spaces and the quoted title: 7 + 13 + 16 * (n - 1) + 5 bytes for
  // "a" and up to 999 pieces, so 498 pieces make 7973 bytes and 499 make 7989.
  for (const int pieces : {498, 499}) {
    const auto lines = LinesOf(split::BuildJoinCommand(pieces, "a"));
    ASSERT_EQ(lines.size(), 2u) << pieces;
    EXPECT_EQ(lines[0], "Copy/b " + PieceList(1, pieces) + "  \"a\"");
    EXPECT_LE(lines[0].size(), split::kLongestBatchLine);
    EXPECT_EQ(lines[1], "Exit");
  }
}

TEST(BuildJoinCommand, PutsALongPieceListOnFullLinesThatAppendOntoTheTitle) {
  // 500 pieces no longer fit: 8005 bytes.
  auto lines = LinesOf(split::BuildJoinCommand(500, "a"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Copy/b " + PieceList(1, 499) + "  \"a\"");
  EXPECT_EQ(lines[1], "Copy/b \"a\" + SplitFile.500  \"a\"");
  EXPECT_EQ(lines[2], "Exit");

  const std::string title = "中文 100%.txt";
  const std::string written = split::BatchTitle(title);
  const std::string quoted = "\"" + written + "\"";
  lines = LinesOf(split::BuildJoinCommand(10000, title));
  int next = 1;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string& line = lines[i];
    EXPECT_LE(line.size(), split::kLongestBatchLine);
    const std::string head = i == 0 ? "Copy/b " : "Copy/b " + quoted;
    ASSERT_TRUE(line.starts_with(head));
    ASSERT_TRUE(line.ends_with("  " + quoted));
    int last = next;
    while (head + PieceList(next, last) + "  " + quoted != line && last <= 10000) ++last;
    ASSERT_LE(last, 10000) << "the line names pieces out of order";
    // A line is followed by another only when the next piece no longer fits on it.
    if (i + 2 < lines.size()) {
      EXPECT_GT(line.size() + 3 + split::PieceName(last + 1).size(), split::kLongestBatchLine);
    }
    next = last + 1;
  }
  EXPECT_EQ(next, 10001);
  EXPECT_EQ(lines.back(), "Exit");
}

TEST(WriteJoinBatch, WritesTheCommandAndOneClosingLineEnd) {
  test_support::TempFolder folder;
  test_support::WriteJoinBatchFile(platform::Folder::Open(folder.path()), 2, "a.zip");
  EXPECT_EQ(test_support::ReadFile(folder / "JoinFile.bat"),
            "Copy/b SplitFile.001 + SplitFile.002  \"a.zip\"\r\nExit\r\n");
}

// From one piece, through the first line break, to a batch file many times the writer's buffer,
// where a part that straddles a full buffer shows.
TEST(WriteJoinBatch, WritesTheCommandAsItIsMadeByteForByte) {
  const std::string title = "中文 报告 100% final.bin";
  const std::int64_t firstLine = split::PiecesOnLine(1, 1000000, split::BatchTitle(title));
  for (const std::int64_t pieces : {std::int64_t{1}, std::int64_t{2}, firstLine, firstLine + 1,
                                    std::int64_t{5000}, std::int64_t{100000}}) {
    test_support::TempFolder folder;
    test_support::WriteJoinBatchFile(platform::Folder::Open(folder.path()), pieces, title);
    EXPECT_TRUE(test_support::SameBytes(test_support::ReadFile(folder / "JoinFile.bat"),
                                        split::BuildJoinCommand(pieces, title) + "\r\n"))
        << pieces << " pieces";
  }
}

struct TitleCase {
  std::string title;
  std::string batchTitle;
};

// A tag character, U+E0041: iconv drops it without a word instead of refusing it.
const std::string kTag = "\xF3\xA0\x81\x81";
// "中" in UTF-8 and in code page 936.
const std::string kZhong = "中";
const std::string kZhongWritten = "\xD6\xD0";

std::string Repeated(const std::string& text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

class BatchTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(BatchTitle, CanOnlyEverNameOneFile) {
  EXPECT_EQ(split::BatchTitle(GetParam().title), GetParam().batchTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, BatchTitle,
    testing::Values(
        TitleCase{"a.zip", "a.zip"}, TitleCase{"my file.zip", "my file.zip"},
        TitleCase{"中文.txt", "\xD6\xD0\xCE\xC4.txt"}, TitleCase{"€uro", "\x80uro"},
        TitleCase{"100%.txt", "100%%.txt"}, TitleCase{"%PATH%", "%%PATH%%"},
        TitleCase{"a\"b", "a_b"}, TitleCase{"a\r\nb", "a__b"}, TitleCase{"a\tb\x01\x7F", "a_b__"},
        TitleCase{"a\\b/c:d*e?f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        TitleCase{"a\xC2\x85z", "a_z"},                // a C1 control character
        TitleCase{"smile\xF0\x9F\x98\x80", "smile_"},  // not in code page 936
        TitleCase{"bad\xFF\xFE", "bad__"},             // not UTF-8
        TitleCase{"&()^!;,=", "&()^!;,="},             // quoted, these stay as they are
        // Names the interpreter takes for its devices, in any case and with any
        // extension, and names that only look like them.
        TitleCase{"CON", "_CON"}, TitleCase{"nul.txt", "_nul.txt"},
        TitleCase{"Aux.tar.gz", "_Aux.tar.gz"}, TitleCase{"prn.", "_prn."},
        TitleCase{"com1.log", "_com1.log"}, TitleCase{"LPT9", "_LPT9"}, TitleCase{"lpt0", "lpt0"},
        TitleCase{"COM10", "COM10"}, TitleCase{"console.txt", "console.txt"},
        TitleCase{"a.con", "a.con"}, TitleCase{"_nul", "_nul"},
        // Spaces after a device's name change nothing; before it they make another name.
        TitleCase{"nul .txt", "_nul .txt"}, TitleCase{"con ", "_con "},
        TitleCase{"lpt1  .log", "_lpt1  .log"}, TitleCase{" nul.txt", " nul.txt"},
        TitleCase{"nul. txt", "_nul. txt"}, TitleCase{"CONIN$", "_CONIN$"},
        TitleCase{"conout$.txt", "_conout$.txt"}, TitleCase{"conin", "conin"},
        // Names of the folder's own files: the batch file would overwrite itself
        // while the interpreter reads it, a piece would be copied onto.
        TitleCase{"JoinFile.bat", "_JoinFile.bat"}, TitleCase{"joinfile.BAT. ", "_joinfile.BAT. "},
        TitleCase{"SplitFile.002", "_SplitFile.002"},
        TitleCase{"splitfile.1000", "_splitfile.1000"}, TitleCase{"SplitFile.zip", "SplitFile.zip"},
        TitleCase{"SplitFile.", "SplitFile."}, TitleCase{"JoinFile.bat.txt", "JoinFile.bat.txt"},
        // Empty or only dots and spaces, the title would name the folder itself.
        TitleCase{"", "_"}, TitleCase{".", "_."}, TitleCase{"..", "_.."}, TitleCase{" .", "_ ."},
        TitleCase{" ..", "_ .."}, TitleCase{" . ", "_ . "}, TitleCase{"  ", "_  "},
        TitleCase{". a", ". a"},
        // What iconv drops silently is replaced like any other character code page 936 lacks,
        // and the rules judge what is left.
        TitleCase{kTag + ".", "_."}, TitleCase{kTag + "..", "_.."}, TitleCase{kTag, "_"},
        TitleCase{kTag + ".txt", "_.txt"}, TitleCase{"\xF3\xA0\x80\x80", "_"},
        TitleCase{"a\xF3\xA0\x81\xBF"
                  "b",
                  "a_b"},
        TitleCase{"nul" + kTag, "nul_"},
        // Dot files keep their dot.
        TitleCase{".hidden.txt", ".hidden.txt"}, TitleCase{".profile", ".profile"},
        // A name Linux takes at its longest stays as it is; one that the leading "_" would make
        // longer loses whole characters off its name part, the extension kept. "%" counts once,
        // as the joined file's name holds it.
        TitleCase{Repeated(kZhong, 85), Repeated(kZhongWritten, 85)},
        TitleCase{"nul." + std::string(251, 'b'), "_nu." + std::string(251, 'b')},
        TitleCase{"nul.%" + std::string(250, 'b'), "_nu.%%" + std::string(250, 'b')},
        TitleCase{"nul." + Repeated(kZhong, 82) + ".bbbb",
                  "_nul." + Repeated(kZhongWritten, 81) + ".bbbb"},
        TitleCase{"JoinFile.bat" + std::string(243, ' '), "_JoinFil.bat" + std::string(243, ' ')},
        TitleCase{std::string(255, '.'), "_" + std::string(254, '.')},
        TitleCase{"." + std::string(254, ' '), "_. " + std::string(252, ' ')}));

// Every title is read back as the name join gives the joined file, one that Linux takes and
// that names a file in the folder, and written again as the same bytes.
TEST_P(BatchTitle, ReadsBackAsAFileNameInTheFolder) {
  const std::string written = split::BatchTitle(GetParam().title);
  const auto plan = split::ReadJoinBatch(split::BuildJoinCommand(1, GetParam().title) + "\r\n");
  EXPECT_LE(plan.title.size(), 255u);
  EXPECT_NE(plan.title.find_first_not_of(". "), std::string::npos) << plan.title;
  EXPECT_EQ(split::BatchTitle(plan.title), written);
}

// Titles at and around the longest file name, built from the parts that the rules look at: a
// device, a file of the folder, dots and spaces, characters of several lengths, what iconv drops.
TEST(BatchTitles, EveryOneReadsBackAsAFileNameInTheFolder) {
  const std::vector<std::string> heads = {"", "nul", "Con .", "JoinFile", "SplitFile", ".", kTag};
  const std::vector<std::string> bodies = {"b",    kZhong, "%", "\xF0\x9F\x98\x80",
                                           "\xFF", ".",    " ", kTag};
  const std::vector<std::string> tails = {"", ".", ".txt", ". ", ".bat", ".001", "." + kZhong};
  for (const auto& head : heads) {
    for (const auto& body : bodies) {
      for (const auto& tail : tails) {
        for (const std::size_t length : {0, 254, 255, 256, 300}) {
          std::string title = head;
          while (title.size() + body.size() + tail.size() <= length) title += body;
          title += tail;
          SCOPED_TRACE(testing::PrintToString(title));
          const std::string written = split::BatchTitle(title);
          const auto plan = split::ReadJoinBatch(split::BuildJoinCommand(1, title) + "\r\n");
          ASSERT_LE(plan.title.size(), 255u);
          ASSERT_NE(plan.title.find_first_not_of(". "), std::string::npos);
          ASSERT_EQ(split::BatchTitle(plan.title), written);
        }
      }
    }
  }
}

TEST(ReadJoinBatch, ReadsBackWhatTheProgramWrites) {
  for (const char* title : {"a.zip", "中文 100%.txt", "%%x%", "_", "€", "_nul.txt", ".hidden"}) {
    for (const int pieces : {1, 2, 499, 500, 1000, 12345}) {
      const auto plan = split::ReadJoinBatch(split::BuildJoinCommand(pieces, title) + "\r\n");
      EXPECT_EQ(plan.title, title);
      EXPECT_EQ(plan.pieceCount, pieces);
    }
  }
}

TEST(ReadJoinBatch, ReadsTheOneLongLineThatEarlierVersionsWrote) {
  const std::string batch = "Copy/b " + PieceList(1, 2000) + "  \"a.zip\"\r\nExit\r\n";
  const auto plan = split::ReadJoinBatch(batch);
  EXPECT_EQ(plan.pieceCount, 2000);
  EXPECT_EQ(plan.title, "a.zip");
}

TEST(ReadJoinBatch, RefusesLinesThatAreNotTheWritersOwn) {
  const std::string written = split::BuildJoinCommand(1200, "a") + "\r\n";
  auto lines = LinesOf(written);
  lines.pop_back();  // after the last CR LF
  ASSERT_EQ(lines.size(), 4u);
  const auto joined = [](const std::vector<std::string>& parts) {
    std::string bytes;
    for (const auto& part : parts) bytes += part + "\r\n";
    return bytes;
  };
  const auto withLine = [&](std::size_t index, const std::string& line) {
    auto changed = lines;
    changed[index] = line;
    return joined(changed);
  };
  ASSERT_EQ(joined(lines), written);
  const std::string last = lines[2].substr(0, lines[2].size() - 5);  // without  "a"
  const std::vector<std::string> batches = {
      // The pieces of the second line moved onto the first, past the line length.
      joined({"Copy/b " + PieceList(1, 998) + "  \"a\"", lines[2], lines[3]}),
      // A line that is not full followed by another.
      joined({"Copy/b " + PieceList(1, 10) + "  \"a\"",
              "Copy/b \"a\"" + PieceList(11, 400) + "  \"a\"", "Exit"}),
      withLine(1, "Copy/b \"b\"" + lines[1].substr(10)),  // appends onto another file
      withLine(1, lines[1].substr(0, lines[1].size() - 5) + "  \"b\""),  // copies elsewhere
      withLine(1, lines[1].substr(0, lines[1].size() - 5)),              // no destination
      withLine(2, last + " + SplitFile.1202  \"a\""),                    // a gap
      withLine(2, "del /q *"), joined({lines[0], lines[1], lines[2]}),   // no "Exit"
      joined(lines) + "Exit\r\n",                                        // after "Exit"
  };
  for (std::size_t i = 0; i < batches.size(); ++i) {
    EXPECT_THROW(split::ReadJoinBatch(batches[i]), split::NotAJoinBatch) << i;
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
      // Titles the program never writes: it would have replaced or guarded them.
      "Copy/b SplitFile.001  \"a\nb\"\r\nExit\r\n",
      "Copy/b SplitFile.001  \"a\\b\"\r\nExit\r\n",
      "Copy/b SplitFile.001  \"CON\"\r\nExit\r\n",
      "Copy/b SplitFile.001  \"nul.txt\"\r\nExit\r\n",
      "Copy/b SplitFile.001  \"\"\r\nExit\r\n",
      "Copy/b SplitFile.001  \" .\"\r\nExit\r\n",
      "Copy/b SplitFile.001  \"..\"\r\nExit\r\n",
  };
  for (const char* batch : batches) {
    EXPECT_THROW(split::ReadJoinBatch(batch), split::NotAJoinBatch) << batch;
  }
  // A name longer than Linux takes.
  EXPECT_THROW(
      split::ReadJoinBatch("Copy/b SplitFile.001  \"" + std::string(256, 'a') + "\"\r\nExit\r\n"),
      split::NotAJoinBatch);
}

}  // namespace
