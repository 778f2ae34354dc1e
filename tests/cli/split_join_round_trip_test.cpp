/*
 * Cuts randomly drawn sources into pieces with the split job, joins them again through the
 * command-line program, and checks that the joined file and the source both hold the original
 * bytes. The test body draws a case and its bytes from one generator made from the seed and the
 * case's index, hands them to RoundTrip, and then removes the case's folder. RoundTrip depends on
 * its order: the pieces folder is listed before the join, because the join writes its result into
 * that same folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "split/join_batch.h"
#include "split/size_text.h"
#include "split/split_job.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/random_split_case.h"
#include "tests/split/recording_host.h"
#include "tests/support/same_bytes.h"

namespace {

using test_support::Entries;
using test_support::RandomSplitCase;
using test_support::ReadFile;
using test_support::SameBytes;

// FILESPLIT_ROUND_TRIP_SEED tries other cases; a failure names the seed and the case to run again.
std::uint64_t Seed() {
  const char* seed = std::getenv("FILESPLIT_ROUND_TRIP_SEED");
  // Base 0 accepts decimal, hexadecimal with 0x and octal with a leading 0; an unset or empty
  // variable gives the fixed seed.
  return seed && *seed ? std::strtoull(seed, nullptr, 0) : 20261218;
}

// The pieces a source of `length` bytes must be cut into; an empty source gives one empty piece.
std::vector<std::uint64_t> ExpectedPieces(std::uint64_t length, std::uint64_t pieceSize) {
  // pieceSize must not be 0, since it divides. A length of 10 with pieces of 4 gives 4, 4 and then
  // the remainder 2; a length of 8 gives just 4, 4.
  std::vector<std::uint64_t> pieces(length / pieceSize, pieceSize);
  if (length % pieceSize != 0 || length == 0) pieces.push_back(length % pieceSize);
  return pieces;
}

// Half open: end is the first index not run, so neighbouring ranges can share a bound without
// running a case twice.
struct CaseRange {
  int first;
  int end;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter; {0, 50} reads
// "cases 0 to 49".
void PrintTo(const CaseRange& range, std::ostream* out) {
  *out << "cases " << range.first << " to " << range.end - 1;
}

class SplitJoinRoundTrip : public test_support::CliTest,
                           public testing::WithParamInterface<CaseRange> {
 protected:
  // The folder must not exist yet, or the first mkdir fails. A failed ASSERT leaves only this
  // function, so the caller still removes the folder and then asks HasFailure.
  void RoundTrip(const RandomSplitCase& c, const std::string& source, const std::string& folder) {
    const std::string programFolder = folder + "/program";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(programFolder.c_str(), 0755), 0);
    const std::string sourcePath = folder + "/" + c.title;
    test_support::WriteFile(sourcePath, source);

    EXPECT_EQ(split::ReadSizeText(c.sizeText), c.typedNumber) << "the size text's number";
    test_support::RecordingHost host;
    split::SplitJob job(host);
    ASSERT_EQ(
        job.Run({sourcePath, c.title, split::ReadPieceSize(c.sizeText, c.Unit()), programFolder}),
        split::SplitOutcome::Completed)
        << (host.status.empty() ? "" : host.status.back());

    const std::string pieces = programFolder + "/SplitFile1";
    std::vector<std::string> log = {"Creating Destination folder for Split files . . .",
                                    pieces + "/  created", "Determining Split file size . . ."};
    // The join batch lies beside the pieces, so it belongs in the listing; the names are sorted
    // before the comparison.
    std::vector<std::string> names = {split::kJoinBatchName};
    std::uint64_t offset = 0;
    int number = 0;
    for (const std::uint64_t length : ExpectedPieces(c.sourceLength, c.pieceSize)) {
      const std::string name = split::PieceName(++number);
      names.push_back(name);
      log.push_back("Split file " + split::PieceNumberText(number) + "  created  " +
                    std::to_string(length) + " Bytes");
      ASSERT_TRUE(SameBytes(ReadFile(pieces + "/" + name), source.substr(offset, length))) << name;
      offset += length;
    }
    log.push_back("Creating Batch to join splitted files");
    log.push_back("Split process completed successfully");
    std::sort(names.begin(), names.end());
    ASSERT_EQ(Entries(pieces), names);
    // The lengths must agree before the loop indexes host.status by the expected log's lines.
    ASSERT_EQ(host.status.size(), log.size());
    for (std::size_t line = 0; line < log.size(); ++line) {
      ASSERT_EQ(host.status[line], log[line]) << "line " << line;
    }

    const auto joined =
        test_support::RunProgram(FILESPLIT_CLI, {"join", "SplitFile1"}, programFolder);
    ASSERT_EQ(joined.exitCode, 0) << joined.err;
    EXPECT_EQ(joined.out,
              "Joined " + std::to_string(number) + " pieces into SplitFile1/" + c.title + "\n");
    EXPECT_TRUE(SameBytes(ReadFile(pieces + "/" + c.title), source)) << "the joined file";
    EXPECT_TRUE(SameBytes(ReadFile(sourcePath), source)) << "the source";
  }
};

TEST_P(SplitJoinRoundTrip, PiecesHaveTheTypedSizeAndJoinBackIntoTheSource) {
  const std::uint64_t seed = Seed();
  for (int index = GetParam().first; index < GetParam().end; ++index) {
    auto random = test_support::CaseRandom(seed, index);
    // The case is drawn before the bytes from the same generator; swapping the two draws would
    // change what a seed stands for.
    const RandomSplitCase c = test_support::DrawSplitCase(random);
    const std::string source = test_support::RandomBytes(random, c.sourceLength);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(index) + ": " +
                 c.Describe() + " (FILESPLIT_ROUND_TRIP_SEED=" + std::to_string(seed) +
                 " makes the same cases)");
    const std::string folder = at("case" + std::to_string(index));
    RoundTrip(c, source, folder);
    // Each case's files go before the next case, so the folder never holds more than one.
    std::filesystem::remove_all(folder);
    if (HasFailure()) break;  // one failing case tells enough; the rest would bury it
  }
}

// Six parts of fifty cases each, so that the test runner can spread them over its cores.
INSTANTIATE_TEST_SUITE_P(Cases, SplitJoinRoundTrip,
                         testing::Values(CaseRange{0, 50}, CaseRange{50, 100}, CaseRange{100, 150},
                                         CaseRange{150, 200}, CaseRange{200, 250},
                                         CaseRange{250, 300}),
                         [](const testing::TestParamInfo<CaseRange>& info) {
                           // GoogleTest allows no spaces or dashes in these names; {0, 50} becomes
                           // "From0To49".
                           return "From" + std::to_string(info.param.first) + "To" +
                                  std::to_string(info.param.end - 1);
                         });

}  // namespace
