/*
 * Runs the command line program and checks how the size of the pieces is chosen, by a size with a
 * unit or by a number of pieces, and which arguments are refused. The tests walk through tables of
 * cases: a source is written to the test's folder, Cli runs the program on it, and the exit code,
 * the two outputs and the pieces on disk are compared. Successful splits within one test make
 * SplitFile1, SplitFile2 and so on, so the loops count along and depend on the order of the runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/cli/cli_fixture.h"

namespace {

using test_support::CliTest;
using test_support::Entries;
using test_support::Exists;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::WriteFile;

// Puts "split" first, then the options, then the rest: {"f0"} and {"1", "GB"} give split f0 1 GB.
// The options are taken by value because the list is built in that copy.
std::vector<std::string> SplitArguments(std::vector<std::string> options,
                                        const std::vector<std::string>& rest) {
  options.insert(options.begin(), "split");
  options.insert(options.end(), rest.begin(), rest.end());
  return options;
}

// The sizes of the pieces in a folder, in order.
std::vector<std::size_t> PieceSizes(const std::string& folder) {
  std::vector<std::size_t> sizes;
  for (const auto& name : Entries(folder)) {
    // The dot in the prefix matters: it lets in SplitFile.001 but not JoinFile.bat or a joined
    // file. Nothing is sorted here, so the order is the one Entries gives.
    if (name.starts_with("SplitFile.")) sizes.push_back(ReadFile(folder + "/" + name).size());
  }
  return sizes;
}

TEST_F(CliTest, SizeWithAUnitWrittenAgainstItCutsPiecesOfThatSize) {
  struct Case {
    std::size_t length;
    std::vector<std::string> size;
    std::size_t firstPiece;
  };
  constexpr std::size_t kMiB = 1 << 20;
  // A size without a unit counts in KB, so "300" gives 300 * 1024 = 307200. "&H10 KB" is
  // hexadecimal, 16 * 1024 = 16384. Parts of a byte are rounded: "1.01kb" is 1034.24 and gives
  // 1034, and 2.5 bytes give 2. The GB sizes are larger than the source, so their first piece is
  // the whole file of kMiB + 1 bytes.
  const std::vector<Case> cases = {
      {kMiB + 1, {"1MB"}, kMiB},      {kMiB + 1, {"1m"}, kMiB},
      {kMiB + 1, {"1 MiB"}, kMiB},    {kMiB + 1, {"1", "GB"}, kMiB + 1},
      {kMiB + 1, {"1GiB"}, kMiB + 1}, {kMiB + 1, {"1.5g"}, kMiB + 1},
      {800000, {"700k"}, 716800},     {400000, {"300"}, 307200},
      {20000, {"&H10 KB"}, 16384},    {4000, {"1.5K"}, 1536},
      {4000, {"2e3B"}, 2000},         {4000, {"2000 bytes"}, 2000},
      {4000, {"1.01kb"}, 1034},       {5, {"2.5", "Bytes"}, 2},
  };
  int folder = 0;
  for (const auto& c : cases) {
    const std::string name = "f" + std::to_string(folder);
    WriteFile(at(name), PatternBytes(c.length));
    const auto result = Cli(SplitArguments({name}, c.size));
    // Stops the test at the first failure, since a split that made no folder would put the folder
    // numbers out of step for the cases after it.
    ASSERT_EQ(result.exitCode, 0) << c.size[0] << ": " << result.err;
    EXPECT_NE(
        result.out.find("Split file 001  created  " + std::to_string(c.firstPiece) + " Bytes\n"),
        std::string::npos)
        << c.size[0] << ":\n"
        << result.out;
    // Sources count from 0 and folders from 1, so f0 is cut into SplitFile1. The increment here
    // also names the next source.
    const std::string pieces = at("SplitFile" + std::to_string(++folder));
    EXPECT_EQ(ReadFile(pieces + "/SplitFile.001").size(), c.firstPiece) << c.size[0];
  }
}

TEST_F(CliTest, SizeAndPiecesArgumentsThatMakeNoSenseAreRefusedWithStatusTwo) {
  WriteFile(at("a"), PatternBytes(10));
  WriteFile(at("empty"), "");
  const std::string units = "(B, Bytes, K, KB, KiB, M, MB, MiB, G, GB or GiB)";
  // Ends in a line break as printed. The table holds its messages without one, so the usage cases
  // cut it off and the loop adds it again.
  const std::string usage =
      "filesplit-cli: usage: split [--into DIR] [--pieces N] [--checksum] FILE [SIZE [UNIT]]\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  // Among the --pieces cases, 10 bytes cannot make 11 pieces, and 99999999999999999999, which is
  // too large for 64 bits, must still come back in the message just as it was typed. The last two
  // cases give neither a size nor a number of pieces, and then no file, and both get the usage
  // line.
  const std::vector<Case> cases = {
      {{"a", "10MX"}, "filesplit-cli: the size '10MX' ends in 'MX', which is no unit " + units},
      {{"a", "10 MBytes"},
       "filesplit-cli: the size '10 MBytes' ends in 'MBytes', which is no unit " + units},
      {{"a", "10MB", "KB"},
       "filesplit-cli: the size '10MB' names its unit already; leave out 'KB' or write the "
       "size without 'MB'"},
      {{"a", "1", "TB"}, "filesplit-cli: unknown unit 'TB' (Bytes, KB, MB or GB)"},
      // The number counts before the unit, as in the window.
      {{"a", "0.5G"}, "Incorrect split size"},
      {{"a", "0.5MB"}, "Incorrect split size"},
      {{"a", "MB"}, "Incorrect split size"},
      {{"missing", "1MB"}, "The file could not be found"},
      // The file is looked for first, as in the window.
      {{"missing", "0.5MB"}, "The file could not be found"},
      {{"--pieces", "0", "a"}, "filesplit-cli: --pieces must be 1 or more"},
      {{"--pieces", "11", "a"}, "filesplit-cli: a has 10 bytes, too few to cut into 11 pieces"},
      {{"--pieces", "99999999999999999999", "a"},
       "filesplit-cli: a has 10 bytes, too few to cut into 99999999999999999999 pieces"},
      {{"--pieces", "1", "empty"},
       "filesplit-cli: empty has 0 bytes, too few to cut into 1 pieces"},
      {{"--pieces", "-1", "a"}, "filesplit-cli: --pieces takes a whole number of pieces, not '-1'"},
      {{"--pieces", "3x", "a"}, "filesplit-cli: --pieces takes a whole number of pieces, not '3x'"},
      {{"--pieces", "2", "missing"}, "The file could not be found"},
      {{"--pieces", "3", "a", "1"},
       "filesplit-cli: --pieces and SIZE each set the size of the pieces; give one"},
      {{"--pieces", "3", "a", "1", "KB"},
       "filesplit-cli: --pieces and SIZE each set the size of the pieces; give one"},
      {{"a"}, usage.substr(0, usage.size() - 1)},
      {{"--pieces", "3"}, usage.substr(0, usage.size() - 1)},
  };
  for (const auto& c : cases) {
    const auto result = Cli(SplitArguments({}, c.arguments));
    EXPECT_EQ(result.exitCode, 2) << c.err;
    EXPECT_EQ(result.err, c.err + "\n");
    // A refusal comes before the first status line, so a script reading standard output gets
    // nothing.
    EXPECT_EQ(result.out, "");
  }
  // One check after the loop is enough: the first split to get through would have made this
  // folder.
  EXPECT_FALSE(Exists(at("SplitFile1")));
}

TEST_F(CliTest, PiecesCutsTheFileIntoThatManyPiecesOfEqualSize) {
  struct Case {
    std::size_t length;
    std::string pieces;
    std::vector<std::size_t> sizes;
  };
  // The piece size is the length divided by the number of pieces, rounded up, and the last piece
  // takes what is left. 10 bytes in 4 give 3, 3, 3 and 1; 3145730 bytes in 3 give two pieces of
  // 1048577 and one of 1048576.
  const std::vector<Case> cases = {
      {10, "4", {3, 3, 3, 1}},
      {9, "3", {3, 3, 3}},
      {10, "1", {10}},
      {3, "3", {1, 1, 1}},
      // Pieces of 2 bytes fill 10 bytes in 5; no size gives exactly 6.
      {10, "6", {2, 2, 2, 2, 2}},
      {(3 << 20) + 2, "3", {(1 << 20) + 1, (1 << 20) + 1, (1 << 20)}},
  };
  int folder = 0;
  for (const auto& c : cases) {
    const std::string name = "f" + std::to_string(folder);
    const std::string source = PatternBytes(c.length, static_cast<unsigned>(folder));
    WriteFile(at(name), source);
    const auto result = Cli({"split", "--pieces", c.pieces, name});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string pieces = "SplitFile" + std::to_string(++folder);
    EXPECT_EQ(PieceSizes(at(pieces)), c.sizes) << c.length << " in " << c.pieces;
    EXPECT_NE(
        result.out.find("Split file 001  created  " + std::to_string(c.sizes[0]) + " Bytes\n"),
        std::string::npos)
        << result.out;
    // Without --output, join writes the file into the folder of the pieces under the source's
    // name, which is where the next line reads it.
    ASSERT_EQ(Cli({"join", pieces}).exitCode, 0);
    // Compared inside EXPECT_TRUE so that a failure does not print both files, which can be 3 MiB
    // long.
    EXPECT_TRUE(ReadFile(at(pieces + "/" + name)) == source) << c.length << " in " << c.pieces;
  }
}

TEST_F(CliTest, EachCommandPrintsItsOwnHelp) {
  for (const std::string flag : {"--help", "-h"}) {
    const auto split = Cli({"split", flag});
    EXPECT_EQ(split.exitCode, 0);
    EXPECT_TRUE(split.out.starts_with(
        "Usage: filesplit-cli split [--into DIR] [--pieces N] [--checksum] FILE [SIZE [UNIT]]\n"))
        << split.out;
    for (const char* option : {"--into DIR", "--pieces N", "--checksum", "GiB"}) {
      EXPECT_NE(split.out.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(split.err, "");

    const auto join = Cli({"join", flag});
    EXPECT_EQ(join.exitCode, 0);
    EXPECT_TRUE(join.out.starts_with("Usage: filesplit-cli join [--output FILE] FOLDER\n"))
        << join.out;
    EXPECT_NE(join.out.find("SHA256SUMS"), std::string::npos);
    EXPECT_EQ(join.err, "");
  }
  // Asking for help does nothing else, whatever follows it.
  WriteFile(at("a"), "data");
  // The file exists and the size is valid, so without --help these arguments would make
  // SplitFile1.
  EXPECT_EQ(Cli({"split", "--help", "a", "1"}).exitCode, 0);
  EXPECT_FALSE(Exists(at("SplitFile1")));
}

}  // namespace
