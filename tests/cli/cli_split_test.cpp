/*
 * Runs split as a user would and holds the program to the exact text it prints, the files it
 * leaves and its exit code: 0 when done, 1 when a split breaks off after it has begun, 2 when the
 * input is refused. Status lines belong on standard output, those of an aborted split included,
 * while refusals, progress and the note about a changed name belong on standard error. The tests
 * set up files with WriteFile, run the program through Cli and compare both outputs separately.
 * Some go on to join the pieces, which shows that the batch file and the join agree on the name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "tests/cli/cli_fixture.h"

namespace {

using test_support::CliTest;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::WriteFile;

TEST_F(CliTest, SplitPrintsEveryStatusLineAndMakesTheFolderInTheCurrentOne) {
  const std::string source = PatternBytes(2500);
  WriteFile(at("a.zip"), source);
  const auto result = Cli({"split", "a.zip", "1"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // With no unit the 1 means 1 KB, so 2500 bytes become 1024 + 1024 + 452. The folder is printed
  // with its full path and a closing slash, though the command named the source by a relative one.
  EXPECT_EQ(result.out, "Creating Destination folder for Split files . . .\n" + at("SplitFile1") +
                            "/  created\n"
                            "Determining Split file size . . .\n"
                            "Split file 001  created  1024 Bytes\n"
                            "Split file 002  created  1024 Bytes\n"
                            "Split file 003  created  452 Bytes\n"
                            "Creating Batch to join splitted files\n"
                            "Split process completed successfully\n");
  EXPECT_EQ(result.err, "");
  // The third piece starts after two full ones, at 2 * 1024 = 2048.
  EXPECT_EQ(ReadFile(at("SplitFile1/SplitFile.003")), source.substr(2048));
}

TEST_F(CliTest, SplitIntoAnotherFolderTitledByTheFileNameAlone) {
  ASSERT_EQ(::mkdir(at("out").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(at("in").c_str(), 0755), 0);
  WriteFile(at("in/my file.bin"), PatternBytes(10));
  const auto result = Cli({"split", "--into", "out/", "in/my file.bin", "4", "bytes"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // 10 bytes cut by 4 make three pieces. The batch file names the joined file without the folder
  // "in/", and its lines end in a carriage return and a line feed.
  EXPECT_EQ(ReadFile(at("out/SplitFile1/JoinFile.bat")),
            "Copy/b SplitFile.001 + SplitFile.002 + SplitFile.003  \"my file.bin\"\r\nExit\r\n");
  // "out/" was given with a slash of its own, which must not show up doubled in the path.
  EXPECT_NE(result.out.find(at("out/SplitFile1") + "/  created\n"), std::string::npos);
}

TEST_F(CliTest, UnitNamesInAnyLetterCaseWithKilobytesByDefault) {
  WriteFile(at("a"), PatternBytes(3 << 20));
  const std::vector<std::vector<std::string>> runs = {
      {"3145728", "BYTES"}, {"1024", "kb"}, {"1", "Mb"}, {"1024"}};
  // Matched to runs by index, so the two lists must keep the same order and length. 3145728 bytes
  // is the whole 3 MiB file in one piece; the other three runs all come to 1048576 bytes.
  const std::vector<std::string> firstPieces = {"3145728", "1048576", "1048576", "1048576"};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    std::vector<std::string> arguments = {"split", "a"};
    arguments.insert(arguments.end(), runs[i].begin(), runs[i].end());
    const auto result = Cli(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("Split file 001  created  " + firstPieces[i] + " Bytes\n"),
              std::string::npos)
        << result.out;
  }
}

TEST_F(CliTest, RefusedInputGoesToStandardErrorWithStatusTwo) {
  WriteFile(at("a"), "data");
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  // "." exists but is a folder, and gets the same answer as a missing file. "0.9" is refused
  // although 0.9 KB would be some 921 bytes, because the number itself must be at least 1.
  const std::vector<Case> cases = {
      {{"split", "missing", "1"}, "The file could not be found\n"},
      {{"split", ".", "1"}, "The file could not be found\n"},
      {{"split", "a", "0.9"}, "Incorrect split size\n"},
      {{"split", "a", "abc", "KB"}, "Incorrect split size\n"},
      {{"split", "a", ""}, "Incorrect split size\n"},
      {{"split", "a", "1", "TB"}, "filesplit-cli: unknown unit 'TB' (Bytes, KB, MB or GB)\n"},
      {{"split", "a"},
       "filesplit-cli: usage: split [--into DIR] [--pieces N] [--checksum] FILE [SIZE [UNIT]]\n"},
      {{"split", "--bogus", "a", "1"}, ""},
  };
  for (const auto& c : cases) {
    const auto result = Cli(c.arguments);
    EXPECT_EQ(result.exitCode, 2) << c.arguments[1];
    // An empty err leaves the message unchecked: for the unknown option only the status and the
    // empty standard output count.
    if (!c.err.empty()) {
      EXPECT_EQ(result.err, c.err);
    }
    EXPECT_EQ(result.out, "");
  }
  EXPECT_FALSE(test_support::Exists(at("SplitFile1")));
}

TEST_F(CliTest, AnAbortedRunPrintsTheErrorOnTwoLinesWithStatusOne) {
  WriteFile(at("a"), "data");
  // A plain file holds the name of the folder to be made, so creating it fails. The split is
  // expected to abort there and not to move on to SplitFile2.
  WriteFile(at("SplitFile1"), "not a folder");
  const auto result = Cli({"split", "a", "1"});
  EXPECT_EQ(result.exitCode, 1);
  // The first status line is already out when the folder fails, which is why this is status 1 and
  // not a refusal. Standard output carries the error number and text on two lines; standard error
  // repeats the text on a single line for the command line user.
  EXPECT_EQ(result.out,
            "Creating Destination folder for Split files . . .\n"
            "Error: 75\n"
            "Path/File access error (creating folder '" +
                at("SplitFile1") +
                "': File exists) at Filesplit\n"
                "Split Aborted\n");
  EXPECT_EQ(result.err, "filesplit-cli: split aborted: Path/File access error (creating folder '" +
                            at("SplitFile1") + "': File exists)\n");
}

TEST_F(CliTest, OnATerminalTheProgressLineIsShownAndClearedAgain) {
  WriteFile(at("a"), PatternBytes(3 << 20));
  const auto result = Cli({"split", "a", "1", "MB"}, {.errorOnTerminal = true});
  EXPECT_EQ(result.exitCode, 0);
  // Speed and time left change from run to run, so they are matched by pattern, while the amounts
  // after the first of three pieces are fixed. The carriage return goes back to the start of the
  // line, and ESC [K erases what a longer earlier text left behind.
  EXPECT_TRUE(std::regex_search(
      result.err,
      std::regex("\r1\\.0 MiB of 3\\.0 MiB  [0-9.]+ [KMGT]?i?B/s  [0-9:]+( s)? left\033\\[K")))
      << result.err;
  // The last thing written must erase the progress line, or its remains would stay on the
  // terminal.
  EXPECT_TRUE(result.err.ends_with("\r\033[K")) << result.err;
  EXPECT_EQ(result.out.find('\033'), std::string::npos) << "standard output stays plain";

  const auto plain = Cli({"split", "a", "1", "MB"});
  EXPECT_EQ(plain.err, "") << "no progress when standard error is a file";
}

// The status lines stay as they are; where JoinFile.bat names the joined file otherwise than the
// source, one line on standard error says so, and join writes the file under that name.
TEST_F(CliTest, SplitSaysWhenTheJoinedFileGetsAnotherName) {
  struct Case {
    std::string source;
    std::string joined;
  };
  // "nul" is a device name on Windows, so it gets an underscore in front. The lone byte E9 is not
  // valid UTF-8 and becomes an underscore. The last name is 4 + 251 = 255 bytes long, the most a
  // Linux file name usually may have, so the underscore costs the stem its last letter and the
  // length stays 255.
  const std::vector<Case> cases = {
      {"a.zip", "a.zip"},
      {".hidden.txt", ".hidden.txt"},
      {"nul.txt", "_nul.txt"},
      {"caf\xE9.txt", "caf_.txt"},
      {"nul." + std::string(251, 'b'), "_nu." + std::string(251, 'b')},
  };
  int folder = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string source = PatternBytes(2500, static_cast<unsigned>(folder));
    WriteFile(at(c.source), source);
    const auto split = Cli({"split", c.source, "1"});
    EXPECT_EQ(split.exitCode, 0) << split.err;
    EXPECT_TRUE(
        split.out.ends_with("Creating Batch to join splitted files\n"
                            "Split process completed successfully\n"))
        << split.out;
    // Standard error stays empty when the name is kept, so the note appears only for a real
    // change.
    EXPECT_EQ(split.err,
              c.joined == c.source
                  ? ""
                  : "filesplit-cli: JoinFile.bat names the joined file \"" + c.joined + "\"\n");

    const std::string pieces = "SplitFile" + std::to_string(++folder);
    const auto join = Cli({"join", pieces});
    EXPECT_EQ(join.exitCode, 0) << join.err;
    // 2500 bytes at 1 KB a piece give 3 pieces whatever the source is called.
    EXPECT_EQ(join.out, "Joined 3 pieces into " + pieces + "/" + c.joined + "\n");
    EXPECT_TRUE(ReadFile(at(pieces + "/" + c.joined)) == source);
  }
}

TEST_F(CliTest, HelpAndVersion) {
  const auto version = Cli({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "Varnek Filesplit 1.0.0\n");
  const auto help = Cli({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find(
                "filesplit-cli split [--into DIR] [--pieces N] [--checksum] FILE [SIZE [UNIT]]"),
            std::string::npos);
  EXPECT_NE(help.out.find("filesplit-cli join [--output FILE] FOLDER"), std::string::npos);
  // No command at all and an unknown command both count as refused input.
  EXPECT_EQ(Cli({}).exitCode, 2);
  EXPECT_EQ(Cli({"frobnicate"}).exitCode, 2);
}

}  // namespace
