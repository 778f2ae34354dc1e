#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "split/join_batch.h"
#include "system/files.h"
#include "tests/cli/cli_fixture.h"

namespace {

using test_support::CliTest;
using test_support::Exists;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::WriteFile;

TEST_F(CliTest, JoinRebuildsTheSourceUnderItsTitle) {
  struct Case {
    std::string name;
    std::size_t length;
    std::string size;
    std::string unit;
  };
  const std::vector<Case> cases = {{"a.zip", 2500, "1", "KB"},
                                   {"empty", 0, "1", "KB"},
                                   {"exact", 4096, "1", "KB"},
                                   {"中文 100%.txt", 777, "100", "Bytes"},
                                   {"big.bin", (5 << 20) + 3, "1.5", "MB"}};
  int folder = 0;
  for (const auto& c : cases) {
    const std::string source = PatternBytes(c.length, static_cast<unsigned>(c.length));
    WriteFile(at(c.name), source);
    ASSERT_EQ(Cli({"split", c.name, c.size, c.unit}).exitCode, 0) << c.name;
    const std::string pieces = "SplitFile" + std::to_string(++folder);

    const auto joined = Cli({"join", pieces});
    EXPECT_EQ(joined.exitCode, 0) << c.name << ": " << joined.err;
    EXPECT_TRUE(ReadFile(at(pieces + "/" + c.name)) == source) << c.name;

    const auto elsewhere = Cli({"join", "--output", "copy-" + std::to_string(folder), pieces});
    EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.err;
    EXPECT_TRUE(ReadFile(at("copy-" + std::to_string(folder))) == source) << c.name;
  }
}

TEST_F(CliTest, JoinNeverOverwritesAFile) {
  WriteFile(at("a.zip"), PatternBytes(3000));
  ASSERT_EQ(Cli({"split", "a.zip", "1"}).exitCode, 0);
  WriteFile(at("SplitFile1/a.zip"), "mine");
  const auto result = Cli({"join", "SplitFile1"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("already exists"), std::string::npos) << result.err;
  EXPECT_EQ(ReadFile(at("SplitFile1/a.zip")), "mine");
  EXPECT_EQ(Cli({"join", "--output", "SplitFile1/SplitFile.002", "SplitFile1"}).exitCode, 2);
  EXPECT_EQ(ReadFile(at("SplitFile1/SplitFile.002")).size(), 1024u);
  // Not even through a link: the joined file takes a name only where nothing stands.
  WriteFile(at("theirs"), "theirs");
  ASSERT_EQ(::symlink("../theirs", at("SplitFile1/link").c_str()), 0);
  ASSERT_EQ(::symlink("../nowhere", at("SplitFile1/dangling").c_str()), 0);
  for (const char* name : {"SplitFile1/link", "SplitFile1/dangling"}) {
    EXPECT_EQ(Cli({"join", "--output", name, "SplitFile1"}).exitCode, 2) << name;
  }
  EXPECT_EQ(ReadFile(at("theirs")), "theirs");
  EXPECT_FALSE(Exists(at("nowhere")));
  EXPECT_EQ(test_support::Entries(at("SplitFile1")),
            (std::vector<std::string>{"JoinFile.bat", "SplitFile.001", "SplitFile.002",
                                      "SplitFile.003", "a.zip", "dangling", "link"}))
      << "no temporary file left";
}

TEST_F(CliTest, JoinRefusesWhatThisProgramDidNotWrite) {
  const auto folderWith = [&](const std::string& name, const std::string& batch, int pieces) {
    const std::string folder = at(name);
    ::mkdir(folder.c_str(), 0755);
    WriteFile(folder + "/JoinFile.bat", batch);
    for (int i = 1; i <= pieces; ++i) WriteFile(folder + "/" + split::PieceName(i), "x");
    return name;
  };
  struct Case {
    std::string folder;
    std::string message;
  };
  const std::vector<Case> cases = {
      // Names of the folder itself, which the writer gives a leading "_".
      {folderWith("dotdot", "Copy/b SplitFile.001  \"..\"\r\nExit\r\n", 1),
       "it would write \"_..\""},
      {folderWith("dot", "Copy/b SplitFile.001  \".\"\r\nExit\r\n", 1), "it would write \"_.\""},
      {folderWith("untitled", "Copy/b SplitFile.001  \"\"\r\nExit\r\n", 1), "it would write \"_\""},
      {folderWith("slash", "Copy/b SplitFile.001  \"../../x\"\r\nExit\r\n", 1),
       "the title is not as this program writes it (it would write \".._.._x\")"},
      {folderWith("backslash", "Copy/b SplitFile.001  \"a\\b\"\r\nExit\r\n", 1),
       "it would write \"a_b\""},
      {folderWith("linefeed", "Copy/b SplitFile.001  \"a\nb\"\r\nExit\r\n", 1),
       "it would write \"a_b\""},
      {folderWith("device", "Copy/b SplitFile.001  \"Nul.txt\"\r\nExit\r\n", 1),
       "it would write \"_Nul.txt\""},
      {folderWith("missing", "Copy/b SplitFile.001 + SplitFile.002  \"m\"\r\nExit\r\n", 1),
       "SplitFile.002 is missing"},
      {folderWith("command", "Copy/b SplitFile.001  \"a\"\r\ndel /q *\r\n", 1),
       "is not a join file of this program"},
      {"nowhere", "File not found"},
  };
  for (const auto& c : cases) {
    const auto result = Cli({"join", c.folder});
    EXPECT_EQ(result.exitCode, 2) << c.folder;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.folder << ": " << result.err;
  }
  EXPECT_FALSE(Exists(at("x")));
  EXPECT_FALSE(Exists(at("m")));
  EXPECT_FALSE(Exists(at("command/a")));
  EXPECT_EQ(Cli({"join"}).exitCode, 2);
}

// The pieces are opened only as they are copied, yet a missing one is named before any other
// reason to stop, whether the join would have stopped before copying, or after some pieces.
TEST_F(CliTest, JoinNamesAMissingPieceBeforeAnyOtherReasonToStop) {
  struct Case {
    const char* what;
    std::vector<std::string> splitOptions;
    std::function<void(const std::string& folder)> spoil;
    test_support::ProgramOptions options;
  };
  const std::vector<Case> cases = {
      {"nothing else", {}, [](const std::string&) {}, {}},
      {"the output exists", {}, [](const std::string& f) { WriteFile(f + "/a.zip", "mine"); }, {}},
      {"the output cannot be written whole",
       {},
       [](const std::string&) {},
       {.fileSizeLimit = 1500}},
      {"a piece does not match SHA256SUMS",
       {"--checksum"},
       [](const std::string& f) { WriteFile(f + "/SplitFile.001", std::string(1024, 'x')); },
       {}},
  };
  WriteFile(at("a.zip"), PatternBytes(3000));
  int number = 0;
  for (const auto& c : cases) {
    std::vector<std::string> split = {"split"};
    split.insert(split.end(), c.splitOptions.begin(), c.splitOptions.end());
    split.insert(split.end(), {"a.zip", "1"});
    ASSERT_EQ(Cli(split).exitCode, 0) << c.what;
    const std::string folder = at("SplitFile" + std::to_string(++number));
    c.spoil(folder);
    ASSERT_EQ(::unlink((folder + "/SplitFile.003").c_str()), 0);
    const auto before = test_support::Entries(folder);
    const auto result = Cli({"join", folder}, c.options);
    EXPECT_EQ(result.exitCode, 2) << c.what;
    EXPECT_EQ(result.err, "filesplit-cli: the piece " + folder + "/SplitFile.003 is missing\n")
        << c.what;
    EXPECT_EQ(test_support::Entries(folder), before) << c.what << ": nothing joined, no temporary";
  }
}

TEST_F(CliTest, JoinRefusesAPieceThatIsNotARegularFileLinksIncluded) {
  const std::string source = PatternBytes(3000);
  WriteFile(at("a.zip"), source);
  ASSERT_EQ(Cli({"split", "a.zip", "1"}).exitCode, 0);
  // Bytes of the right length, so that a join through the link would pass unnoticed.
  WriteFile(at("other"), PatternBytes(1024, 7));
  const std::string piece = at("SplitFile1/SplitFile.002");
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"link to a file", [&] { ::symlink("../other", piece.c_str()); }},
      {"link to nowhere", [&] { ::symlink("../nowhere", piece.c_str()); }},
      {"fifo", [&] { ::mkfifo(piece.c_str(), 0600); }},
      {"folder", [&] { ::mkdir(piece.c_str(), 0755); }},
  };
  for (const auto& [what, putInPlace] : cases) {
    ::unlink(piece.c_str());
    ::rmdir(piece.c_str());
    putInPlace();
    const auto result = Cli({"join", "SplitFile1"});
    EXPECT_EQ(result.exitCode, 2) << what;
    EXPECT_NE(result.err.find("SplitFile1/SplitFile.002 is not a regular file"), std::string::npos)
        << what << ": " << result.err;
    EXPECT_FALSE(Exists(at("SplitFile1/a.zip"))) << what;
  }
  EXPECT_EQ(ReadFile(at("other")), PatternBytes(1024, 7));
}

// Every piece but the last is as long as the others, the last 1 byte to that length: any other
// set of lengths, or a piece after the last one JoinFile.bat names, means the pieces changed
// after the split. The join names the piece that is wrong, with SHA256SUMS and without.
TEST_F(CliTest, JoinRefusesPiecesOfLengthsSplitDoesNotWrite) {
  // Four pieces of 1024 bytes and one of 404.
  const std::string source = PatternBytes(4500);
  WriteFile(at("a.zip"), source);
  const auto resize = [](std::size_t length) {
    return [length](const std::string& piece) { ASSERT_EQ(::truncate(piece.c_str(), length), 0); };
  };
  struct Case {
    std::string what;
    std::string piece;  // the piece spoiled, or the one put beside the others
    std::function<void(const std::string& piece)> spoil;
    std::string err;  // after "filesplit-cli: the piece <folder>/"
  };
  const auto beside = [&](const std::string& piece) { WriteFile(piece, source.substr(0, 404)); };
  const std::vector<Case> cases = {
      {"the first cut short", "SplitFile.001", resize(1000),
       "SplitFile.001 holds 1000 bytes where 1024 were expected"},
      {"the first emptied", "SplitFile.001", resize(0),
       "SplitFile.001 holds 0 bytes where 1024 were expected"},
      {"one in the middle grown", "SplitFile.003", resize(1034),
       "SplitFile.003 holds 1034 bytes where 1024 were expected"},
      {"the last emptied", "SplitFile.005", resize(0),
       "SplitFile.005 holds 0 bytes where 1 to 1024 were expected"},
      {"the last grown past the others", "SplitFile.005", resize(1025),
       "SplitFile.005 holds 1025 bytes where 1 to 1024 were expected"},
      {"a piece after the last", "SplitFile.006", beside,
       "SplitFile.006 follows the last one JoinFile.bat names"},
      {"a piece further on", "SplitFile.1000", beside,
       "SplitFile.1000 follows the last one JoinFile.bat names"},
  };
  int number = 0;
  for (const bool withChecksums : {false, true}) {
    for (const auto& c : cases) {
      const std::string what = c.what + (withChecksums ? " with SHA256SUMS" : "");
      std::vector<std::string> split = {"split", "a.zip", "1"};
      if (withChecksums) split.insert(split.begin() + 1, "--checksum");
      ASSERT_EQ(Cli(split).exitCode, 0) << what;
      const std::string folder = "SplitFile" + std::to_string(++number);
      c.spoil(at(folder + "/" + c.piece));
      const auto before = test_support::Entries(at(folder));
      for (const bool intoFolder : {true, false}) {
        const auto result =
            intoFolder ? Cli({"join", folder}) : Cli({"join", "--output", "out", folder});
        EXPECT_EQ(result.exitCode, 1) << what;
        EXPECT_EQ(result.err,
                  "filesplit-cli: the piece " + folder + "/" + c.err + "; nothing was joined\n")
            << what;
        EXPECT_EQ(result.out, "") << what;
      }
      EXPECT_EQ(test_support::Entries(at(folder)), before) << what << ": nothing joined";
      EXPECT_FALSE(Exists(at("out"))) << what;
    }
  }
  // A missing piece is still what is named first.
  ASSERT_EQ(::unlink(at("SplitFile1/SplitFile.004").c_str()), 0);
  const auto missing = Cli({"join", "SplitFile1"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err, "filesplit-cli: the piece SplitFile1/SplitFile.004 is missing\n");
}

// Lengths split does write, and names beside the pieces that are not a piece's, join as ever.
TEST_F(CliTest, JoinTakesEveryLengthSplitWritesAndNoOtherNameForAPiece) {
  struct Case {
    std::size_t length;
    std::string size;
  };
  // One empty piece, one piece, a last piece as long as the others, a last piece of one byte.
  const std::vector<Case> cases = {{0, "1"}, {700, "1"}, {3072, "1"}, {2049, "1"}};
  int number = 0;
  for (const auto& c : cases) {
    const std::string source = PatternBytes(c.length, static_cast<unsigned>(c.length));
    WriteFile(at("a.zip"), source);
    ASSERT_EQ(Cli({"split", "a.zip", c.size}).exitCode, 0) << c.length;
    const std::string folder = "SplitFile" + std::to_string(++number);
    for (const char* name : {"SplitFile.4", "SplitFile.0004", "SplitFile.004.bak", "SplitFile.x"}) {
      WriteFile(at(folder + "/" + name), "other");
    }
    const auto result = Cli({"join", folder});
    EXPECT_EQ(result.exitCode, 0) << c.length << ": " << result.err;
    EXPECT_TRUE(ReadFile(at(folder + "/a.zip")) == source) << c.length;
  }
}

// JoinFile.bat and SHA256SUMS are read only as regular files of the folder: a link to one
// outside, which would join if followed, is refused, as a FIFO or a folder is.
TEST_F(CliTest, JoinReadsItsListsOnlyFromRegularFilesOfTheFolder) {
  WriteFile(at("a.zip"), PatternBytes(3000));
  ASSERT_EQ(Cli({"split", "--checksum", "a.zip", "1"}).exitCode, 0);
  ::mkdir(at("outside").c_str(), 0755);
  for (const char* name : {"JoinFile.bat", "SHA256SUMS"}) {
    WriteFile(at(std::string("outside/") + name), ReadFile(at(std::string("SplitFile1/") + name)));
  }
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> kinds = {
      {"a link to a file outside",
       [](const std::string& path) {
         const std::string target = "../outside/" + platform::FileNameOf(path);
         ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
       }},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a folder", [](const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0755), 0); }},
  };
  for (const char* name : {"JoinFile.bat", "SHA256SUMS"}) {
    const std::string path = at(std::string("SplitFile1/") + name);
    const std::string kept = ReadFile(path);
    for (const auto& [kind, putInPlace] : kinds) {
      ::unlink(path.c_str());
      ::rmdir(path.c_str());
      putInPlace(path);
      const auto result = Cli({"join", "SplitFile1"});
      EXPECT_EQ(result.exitCode, 2) << name << " as " << kind;
      EXPECT_NE(result.err.find("opening 'SplitFile1/" + std::string(name) + "': "),
                std::string::npos)
          << name << " as " << kind << ": " << result.err;
      EXPECT_FALSE(Exists(at("SplitFile1/a.zip"))) << name << " as " << kind;
    }
    ::rmdir(path.c_str());
    WriteFile(path, kept);
  }
  const auto join = Cli({"join", "SplitFile1"});
  EXPECT_EQ(join.exitCode, 0) << join.err;
}

TEST_F(CliTest, JoinRefusesATitleHoldingANul) {
  // The system would end the name at the NUL and make "a" in place of the file the title names.
  const std::string folder = at("nul");
  ::mkdir(folder.c_str(), 0755);
  using namespace std::string_literals;
  WriteFile(folder + "/JoinFile.bat", "Copy/b SplitFile.001  \"a\0b\"\r\nExit\r\n"s);
  WriteFile(folder + "/SplitFile.001", "x");
  const auto result = Cli({"join", "nul"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("it would write \"a_b\""), std::string::npos) << result.err;
  EXPECT_FALSE(Exists(folder + "/a"));
}

TEST_F(CliTest, JoinReadsABatchOfMillionsOfPieces) {
  // 3.5 million pieces make a batch file of 69 MB, more than any fixed cap would allow.
  constexpr int kPieces = 3'500'000;
  const std::string folder = at("many");
  ::mkdir(folder.c_str(), 0755);
  WriteFile(folder + "/JoinFile.bat", split::BuildJoinCommand(kPieces, "big.bin") + "\r\n");
  ASSERT_GT(ReadFile(folder + "/JoinFile.bat").size(), 64u << 20);
  WriteFile(folder + "/SplitFile.001", "x");
  // The batch file is read to its end: only then are the pieces looked for.
  const auto result = Cli({"join", "many"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("SplitFile.002 is missing"), std::string::npos) << result.err;
}

TEST_F(CliTest, JoinReadsEveryFormThatSplitWrites) {
  // One, several and a great many copy lines, as written for 3, 1200 and 10000 pieces.
  for (const int pieces : {3, 1200, 10000}) {
    const std::string source = PatternBytes(pieces * 3 - 1, static_cast<unsigned>(pieces));
    const std::string name = "s" + std::to_string(pieces);
    WriteFile(at(name), source);
    ASSERT_EQ(Cli({"split", "--into", ".", name, "3", "Bytes"}).exitCode, 0);
  }
  for (const int folder : {1, 2, 3}) {
    const auto result = Cli({"join", "SplitFile" + std::to_string(folder)});
    EXPECT_EQ(result.exitCode, 0) << result.err;
  }
  EXPECT_TRUE(ReadFile(at("SplitFile3/s10000")) == ReadFile(at("s10000")));
  EXPECT_TRUE(ReadFile(at("SplitFile2/s1200")) == ReadFile(at("s1200")));
}

// Every title split writes names a file in the folder, so a chosen output lifts no rule on it: a
// batch file with an empty title is none of this program's, wherever the output goes.
TEST_F(CliTest, JoinWithAnOutputStillReadsOnlyTitlesThatSplitWrites) {
  const std::string folder = at("pieces");
  ::mkdir(folder.c_str(), 0755);
  WriteFile(folder + "/JoinFile.bat", "Copy/b SplitFile.001 + SplitFile.002  \"\"\r\nExit\r\n");
  WriteFile(folder + "/SplitFile.001", "ab");
  WriteFile(folder + "/SplitFile.002", "cd");
  const auto refused = Cli({"join", "--output", "out", "pieces"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("it would write \"_\""), std::string::npos) << refused.err;
  EXPECT_FALSE(Exists(at("out")));

  WriteFile(folder + "/JoinFile.bat", "Copy/b SplitFile.001 + SplitFile.002  \"_\"\r\nExit\r\n");
  EXPECT_EQ(Cli({"join", "--output", "out", "pieces"}).exitCode, 0);
  EXPECT_EQ(ReadFile(at("out")), "abcd");
}

TEST_F(CliTest, AFailedJoinLeavesNoHalfFile) {
  WriteFile(at("a.zip"), PatternBytes(3000));
  ASSERT_EQ(Cli({"split", "a.zip", "1"}).exitCode, 0);
  const auto result = Cli({"join", "SplitFile1"}, {.fileSizeLimit = 2000});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("File too large"), std::string::npos) << result.err;
  EXPECT_FALSE(Exists(at("SplitFile1/a.zip")));
}

}  // namespace
