/*
 * Runs the command-line program's split with --checksum and holds the SHA256SUMS it writes against
 * two readers: the system's sha256sum and the program's own join. The tests split a generated file
 * into a numbered SplitFile folder, then read, damage or rewrite the list there, and join. Exit
 * status, exact messages and the folder's entries are compared, so a change of wording in the
 * program shows up here too. Joins that fail must leave no output behind, and a split that cannot
 * finish its list must leave neither the list nor JoinFile.bat.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>

#include "split/join_batch.h"
#include "tests/cli/cli_fixture.h"

namespace {

using test_support::CliTest;
using test_support::Entries;
using test_support::Exists;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::WriteFile;

constexpr const char* kSha256sum = "/usr/bin/sha256sum";

class ChecksumTest : public CliTest {
 protected:
  // A skip in SetUp keeps the test's body from running, so without an executable sha256sum the
  // tests that never call Check are skipped as well.
  void SetUp() override {
    if (::access(kSha256sum, X_OK) != 0) GTEST_SKIP() << kSha256sum << " is not installed";
  }
  // sha256sum -c run in the folder, as a user checks the pieces.
  test_support::ProgramResult Check(const std::string& folder,
                                    const std::vector<std::string>& options = {}) {
    // The list names its files without a folder, so sha256sum finds them only when it runs inside
    // the folder that holds them.
    std::vector<std::string> arguments = {"-c"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back("SHA256SUMS");
    return test_support::RunProgram(kSha256sum, arguments, at(folder));
  }
};

TEST_F(ChecksumTest, SplitWritesWhatSha256sumChecksAndJoinGivesTheFileItNames) {
  struct Case {
    std::string source;
    std::size_t length;
    std::string joined;  // the name join gives the joined file
  };
  // The lengths cover a short last piece (2500 and 3000 bytes give three pieces), a file that
  // fills one piece exactly (1024), and an empty file.
  const std::vector<Case> cases = {
      {"a.zip", 2500, "a.zip"},
      {"中文 报告 100% final.bin", 3000, "中文 报告 100% final.bin"},
      // Names the command interpreter would take otherwise get a "_", here as in JoinFile.bat.
      {"con.txt", 1024, "_con.txt"},
      {"empty", 0, "empty"},
  };
  // The folders of earlier cases stay, so each split takes the next number; this counter has to
  // keep step with the cases.
  int folder = 0;
  for (const auto& c : cases) {
    WriteFile(at(c.source), PatternBytes(c.length, static_cast<unsigned>(c.length)));
    const auto split = Cli({"split", "--checksum", c.source, "1KB"});
    ASSERT_EQ(split.exitCode, 0) << split.err;
    const std::string pieces = "SplitFile" + std::to_string(++folder);
    // Rounds up: 2500 bytes give 3523 / 1024 = 3 pieces and 1024 bytes give 2047 / 1024 = 1. For
    // an empty file the formula would give 0, but split still writes one empty piece, hence the
    // case of its own.
    const std::size_t pieceCount = c.length == 0 ? 1 : (c.length + 1023) / 1024;

    // Written in the order of their bytes, since the comparison with the folder's entries depends
    // on order. The fixed "00" below holds for up to nine pieces; no case here has more than
    // three.
    std::vector<std::string> expected = {"JoinFile.bat", "SHA256SUMS"};
    std::string checked;
    for (std::size_t i = 1; i <= pieceCount; ++i) {
      expected.push_back("SplitFile.00" + std::to_string(i));
      checked += "SplitFile.00" + std::to_string(i) + ": OK\n";
    }
    EXPECT_EQ(Entries(at(pieces)), expected) << "SHA256SUMS comes in addition, nothing else";
    const std::string sums = ReadFile(at(pieces + "/SHA256SUMS"));
    // The joined file's line comes last, with the two spaces sha256sum puts before a name in its
    // text form.
    EXPECT_TRUE(sums.ends_with("  " + c.joined + "\n")) << sums;
    // One line for each piece and one for the joined file: three pieces make four lines.
    EXPECT_EQ(std::count(sums.begin(), sums.end(), '\n'), static_cast<long>(pieceCount + 1));

    // The joined file does not exist yet. --ignore-missing passes over its line, where a plain
    // check would fail, so only the pieces are reported.
    const auto beforeJoin = Check(pieces, {"--ignore-missing"});
    EXPECT_EQ(beforeJoin.exitCode, 0) << beforeJoin.out << beforeJoin.err;
    EXPECT_EQ(beforeJoin.out, checked);

    const auto join = Cli({"join", pieces});
    ASSERT_EQ(join.exitCode, 0) << join.err;
    EXPECT_EQ(join.out, "Joined " + std::to_string(pieceCount) + " pieces into " + pieces + "/" +
                            c.joined + ", checked against SHA256SUMS\n");
    // Now the joined file is there under the name the list gives it, so the check has to pass
    // without --ignore-missing and report one line more.
    const auto afterJoin = Check(pieces);
    EXPECT_EQ(afterJoin.exitCode, 0) << afterJoin.out << afterJoin.err;
    EXPECT_EQ(afterJoin.out, checked + c.joined + ": OK\n");
  }
}

// Thousands of lines, many times the buffer they are written through, all as sha256sum reads them.
TEST_F(ChecksumTest, ThousandsOfPiecesAreListedWholeAndInOrder) {
  // One byte to a piece, so the source's length is also the number of pieces, and the list has
  // 5001 lines.
  constexpr std::size_t kPieces = 5000;
  const std::string source = PatternBytes(kPieces);
  WriteFile(at("many.bin"), source);
  ASSERT_EQ(Cli({"split", "--checksum", "many.bin", "1", "Bytes"}).exitCode, 0);
  const std::string sums = ReadFile(at("SplitFile1/SHA256SUMS"));
  EXPECT_EQ(std::count(sums.begin(), sums.end(), '\n'), static_cast<long>(kPieces + 1));
  std::size_t next = 0;
  for (std::size_t number = 1; number <= kPieces; ++number) {
    // The two spaces and the line break make the whole name match, so that a shorter name is not
    // found at the start of a longer one.
    const std::string line = "  " + split::PieceName(static_cast<std::int64_t>(number)) + "\n";
    // The search goes on from the last hit and never back, so a piece listed before its
    // predecessor is reported as missing.
    next = sums.find(line, next);
    ASSERT_NE(next, std::string::npos) << "piece " << number << " missing or out of order";
  }
  // --quiet leaves out the OK lines, so a failure message shows the few names that matter and not
  // thousands.
  const auto check = Check("SplitFile1", {"--quiet", "--ignore-missing"});
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  const auto join = Cli({"join", "SplitFile1"});
  ASSERT_EQ(join.exitCode, 0) << join.err;
  EXPECT_TRUE(ReadFile(at("SplitFile1/many.bin")) == source);
  const auto whole = Check("SplitFile1", {"--quiet"});
  EXPECT_EQ(whole.exitCode, 0) << whole.out << whole.err;
}

TEST_F(ChecksumTest, WithoutTheOptionTheFolderHoldsNoChecksums) {
  WriteFile(at("a"), PatternBytes(2000));
  // A size without a unit counts in units of 1024 bytes, so 2000 bytes make two pieces.
  ASSERT_EQ(Cli({"split", "a", "1"}).exitCode, 0);
  EXPECT_EQ(Entries(at("SplitFile1")),
            (std::vector<std::string>{"JoinFile.bat", "SplitFile.001", "SplitFile.002"}));
  // With no list in the folder the join still succeeds, and its message says nothing of a check.
  const auto join = Cli({"join", "SplitFile1"});
  EXPECT_EQ(join.out, "Joined 2 pieces into SplitFile1/a\n");
}

// A join that does not match is refused with status 1 and leaves nothing at the output's name,
// nor a temporary file.
TEST_F(ChecksumTest, JoinRefusesPiecesThatDoNotMatchAndPublishesNothing) {
  const std::string source = PatternBytes(3000);
  // The folder passed in must be the one this split will create, the next free number. Looking for
  // SHA256SUMS in it confirms that before a case spoils anything.
  const auto splitWithSums = [&](const std::string& folder) {
    WriteFile(at("a.zip"), source);
    ASSERT_EQ(Cli({"split", "--into", ".", "--checksum", "a.zip", "1KB"}).exitCode, 0);
    ASSERT_TRUE(Exists(at(folder + "/SHA256SUMS")));
  };
  struct Case {
    std::string what;
    std::function<void(const std::string& folder)> spoil;
    std::string err;  // after "filesplit-cli: ", with the folder's path before the piece's name
  };
  // Gives one name a well-formed digest that does not fit its bytes, so the list still reads
  // correctly and only the comparison can fail. The name must be one that the list holds.
  const auto replaceDigest = [&](const std::string& folder, const std::string& name) {
    std::string sums = ReadFile(at(folder + "/SHA256SUMS"));
    // Goes back from the two spaces before the name over the 64 hex digits to the start of the
    // digest.
    const auto line = sums.find("  " + name + "\n") - 64;
    sums.replace(line, 64, std::string(64, 'f'));
    ::unlink(at(folder + "/SHA256SUMS").c_str());
    WriteFile(at(folder + "/SHA256SUMS"), sums);
  };
  const std::vector<Case> cases = {
      {"a piece's byte changed",
       [&](const std::string& folder) {
         // The second piece is bytes 1024 to 2047 of the source. Turning over one bit keeps its
         // length, so only the digest can give the change away.
         std::string piece = source.substr(1024, 1024);
         piece[500] = static_cast<char>(piece[500] ^ 1);
         ::unlink(at(folder + "/SplitFile.002").c_str());
         WriteFile(at(folder + "/SplitFile.002"), piece);
       },
       "the piece %/SplitFile.002 does not match its checksum in SHA256SUMS; nothing was joined"},
      {"the last piece's checksum",
       [&](const std::string& folder) { replaceDigest(folder, "SplitFile.003"); },
       "the piece %/SplitFile.003 does not match its checksum in SHA256SUMS; nothing was joined"},
      {"the joined file's checksum",
       [&](const std::string& folder) { replaceDigest(folder, "a.zip"); },
       "the joined pieces do not match the checksum of a.zip in SHA256SUMS; nothing was joined"},
  };
  int number = 0;
  for (const auto& c : cases) {
    const std::string folder = "SplitFile" + std::to_string(++number);
    splitWithSums(folder);
    c.spoil(folder);
    // Joins the same spoilt folder twice, to the default place inside it and to a file outside.
    // That works because a refused join leaves the folder as it was.
    for (const bool intoFolder : {true, false}) {
      const auto join =
          intoFolder ? Cli({"join", folder}) : Cli({"join", "--output", "out" + folder, folder});
      EXPECT_EQ(join.exitCode, 1) << c.what;
      std::string err = "filesplit-cli: " + c.err + "\n";
      // The message about the joined file has no "%" and stays as it is.
      if (const auto mark = err.find('%'); mark != std::string::npos) err.replace(mark, 1, folder);
      EXPECT_EQ(join.err, err) << c.what;
      EXPECT_EQ(join.out, "");
    }
    EXPECT_EQ(Entries(at(folder)),
              (std::vector<std::string>{"JoinFile.bat", "SHA256SUMS", "SplitFile.001",
                                        "SplitFile.002", "SplitFile.003"}))
        << c.what << ": nothing joined, no temporary file left";
    EXPECT_FALSE(Exists(at("out" + folder))) << c.what;
  }
}

// A list that is unreadable or incomplete ends with status 2, unlike the status 1 for bytes that
// do not match their checksum.
TEST_F(ChecksumTest, JoinRefusesChecksumsThatCannotCheckIt) {
  WriteFile(at("a.zip"), PatternBytes(2000));
  ASSERT_EQ(Cli({"split", "--checksum", "a.zip", "1KB"}).exitCode, 0);
  const std::string sums = ReadFile(at("SplitFile1/SHA256SUMS"));
  // 2000 bytes make two pieces, so the list has three lines. They are cut out with their line
  // breaks, so that the cases can leave out, repeat or reorder them freely.
  const std::string firstLine = sums.substr(0, sums.find('\n') + 1);
  const std::string pieceTwo =
      sums.substr(firstLine.size(), sums.find('\n', firstLine.size()) - firstLine.size() + 1);
  const std::string title = sums.substr(firstLine.size() + pieceTwo.size());
  struct Case {
    std::string sums;
    std::string err;
  };
  // The line numbers in the messages count from 1. The overlong lines go past the limit of 64
  // digits, two separators and 255 bytes of name, 321 in all: the first by a single byte, the
  // second by far and without a line break to end it.
  const std::vector<Case> cases = {
      {firstLine + title, "SHA256SUMS holds no checksum of the piece SplitFile.002"},
      {firstLine + pieceTwo, "SHA256SUMS holds no checksum of the joined file a.zip"},
      {firstLine + "not a checksum\n" + pieceTwo + title,
       "line 2 of SHA256SUMS is not a SHA-256 checksum and a file name"},
      {firstLine + firstLine + pieceTwo + title,
       "line 2 of SHA256SUMS names SplitFile.001 a second time"},
      {firstLine + pieceTwo + title + title, "line 4 of SHA256SUMS names a.zip a second time"},
      // The longest line split writes names a title of 255 bytes, a leading "_" included.
      {firstLine + std::string(64, 'a') + "  " + std::string(256, 'n') + "\n" + pieceTwo + title,
       "line 2 of SHA256SUMS is longer than any that split writes"},
      {firstLine + pieceTwo + std::string(64, 'a') + " *" + std::string(100000, 'n'),
       "line 3 of SHA256SUMS is longer than any that split writes"},
  };
  for (const auto& c : cases) {
    ::unlink(at("SplitFile1/SHA256SUMS").c_str());
    WriteFile(at("SplitFile1/SHA256SUMS"), c.sums);
    const auto join = Cli({"join", "SplitFile1"});
    EXPECT_EQ(join.exitCode, 2);
    EXPECT_EQ(join.err, "filesplit-cli: " + c.err + "\n");
    EXPECT_FALSE(Exists(at("SplitFile1/a.zip")));
  }
  // Lines for other files, as long as any split writes, are passed over.
  const std::string others = std::string(64, 'b') + "  " + std::string(255, 'n') + "\n" +
                             std::string(64, 'c') + "  SplitFile.003\n" + std::string(64, 'd') +
                             "  SplitFile.0001\n" + std::string(64, 'e') + "  SplitFile.001 \n";
  ::unlink(at("SplitFile1/SHA256SUMS").c_str());
  // The other names come close to real ones: a third piece of two, one zero too many, a space at
  // the end. Names must therefore match whole. As these lines stand both before and after the real
  // ones, it also shows that a repeated name is refused only if the join needs it.
  WriteFile(at("SplitFile1/SHA256SUMS"), others + sums + others);
  // Joins to another place, which keeps the title inside the folder free for the last join below.
  const auto withOthers = Cli({"join", "--output", "with-others", "SplitFile1"});
  EXPECT_EQ(withOthers.exitCode, 0) << withOthers.err;
  EXPECT_EQ(withOthers.out, "Joined 2 pieces into with-others, checked against SHA256SUMS\n");
  // The form sha256sum writes for binary files, upper-case digits, and no last line break are read.
  std::string binaryForm;
  std::istringstream lines(sums);
  // The digest takes up characters 0 to 63, character 64 stays a space, and character 65 becomes
  // the "*" that marks binary mode.
  for (std::string line; std::getline(lines, line);) {
    for (std::size_t i = 0; i < 64; ++i) line[i] = static_cast<char>(std::toupper(line[i]));
    line[65] = '*';
    binaryForm += line + "\n";
  }
  binaryForm.pop_back();
  ::unlink(at("SplitFile1/SHA256SUMS").c_str());
  WriteFile(at("SplitFile1/SHA256SUMS"), binaryForm);
  const auto join = Cli({"join", "SplitFile1"});
  EXPECT_EQ(join.exitCode, 0) << join.err;
}

// SHA256SUMS that cannot be written whole aborts the run like any other failure and leaves no file
// of its name; JoinFile.bat, which comes after it, is not written either.
TEST_F(ChecksumTest, AChecksumFileThatCannotBeWrittenAbortsTheRun) {
  // 3000 bytes in pieces of 100 make 30 pieces. A piece's line is 64 + 2 + 13 + 1 = 80 bytes, so
  // the list needs over 2400 bytes and hits the limit of 1500. The source is written by the test
  // itself, outside that limit.
  WriteFile(at("a"), PatternBytes(3000));
  // Pieces of 100 bytes, the join file and the status lines fit; 31 lines of checksums do not.
  const auto result = Cli({"split", "--checksum", "a", "100", "B"}, {.fileSizeLimit = 1500});
  EXPECT_EQ(result.exitCode, 1);
  const std::string error =
      "Path/File access error (writing '" + at("SplitFile1") + "/SHA256SUMS': File too large)";
  // The failure is told twice: in the run's status lines on standard output, and as one line on
  // standard error.
  EXPECT_TRUE(result.out.ends_with("Creating Batch to join splitted files\nError: 75\n" + error +
                                   " at Filesplit\nSplit Aborted\n"))
      << result.out;
  EXPECT_EQ(result.err, "filesplit-cli: split aborted: " + error + "\n");
  const auto entries = Entries(at("SplitFile1"));
  EXPECT_EQ(entries.size(), 30u) << "the 30 pieces, no SHA256SUMS and no JoinFile.bat";
  EXPECT_EQ(entries.front(), "SplitFile.001");
}

}  // namespace
