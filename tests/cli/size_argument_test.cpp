#include "cli/size_argument.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "cli/pieces_argument.h"
#include "split/piece_size.h"

namespace {

constexpr std::uint64_t kRefusedBySplitJob = 0;

struct SizeCase {
  const char* size;
  std::optional<std::string> unit;
  std::uint64_t bytes;  // the piece size the split job cuts, 0 where it refuses the number
};

// The bytes the command line hands the split job, 0 for the job's refusal of the size.
std::uint64_t PieceBytes(const split::PieceSize& size) {
  if (const auto* refusal = std::get_if<split::Refusal>(&size)) {
    EXPECT_EQ(*refusal, split::Refusal::IncorrectSize);
    return kRefusedBySplitJob;
  }
  return std::get<std::uint64_t>(size);
}

class ReadSizeArgumentTest : public testing::TestWithParam<SizeCase> {};

TEST_P(ReadSizeArgumentTest, GivesTheSplitJobTheBytesTheUserMeant) {
  const SizeCase& c = GetParam();
  const cli::SizeReading reading = cli::ReadSizeArgument(c.size, c.unit);
  ASSERT_TRUE(reading.size) << c.size << ": " << reading.refusal;
  EXPECT_EQ(PieceBytes(*reading.size), c.bytes) << c.size << " " << c.unit.value_or("");
}

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = kKiB * 1024;
constexpr std::uint64_t kGiB = kMiB * 1024;

INSTANTIATE_TEST_SUITE_P(
    Sizes, ReadSizeArgumentTest,
    testing::Values(
        // A unit written against the number, in any letter case, all binary.
        SizeCase{"10MB", {}, 10 * kMiB}, SizeCase{"10M", {}, 10 * kMiB},
        SizeCase{"10mib", {}, 10 * kMiB}, SizeCase{"10 MB", {}, 10 * kMiB},
        SizeCase{" 1 0 mB ", {}, 10 * kMiB}, SizeCase{"700k", {}, 700 * kKiB},
        SizeCase{"700KiB", {}, 700 * kKiB}, SizeCase{"3kb", {}, 3 * kKiB},
        SizeCase{"1.5G", {}, 3 * kGiB / 2}, SizeCase{"2GiB", {}, 2 * kGiB},
        SizeCase{"2gb", {}, 2 * kGiB}, SizeCase{"5B", {}, 5}, SizeCase{"5 bytes", {}, 5},
        // The number reads as the size box reads it, rounded as the split job rounds it.
        SizeCase{"2e3B", {}, 2000}, SizeCase{"&H10 KB", {}, 16 * kKiB},
        // Hexadecimal digits run on into a "B": this is 27 KB.
        SizeCase{"&H1B", {}, 27 * kKiB}, SizeCase{"2.5B", {}, 2}, SizeCase{"3.5B", {}, 4},
        SizeCase{"1.01K", {}, 1034}, SizeCase{"1.1G", {}, 1181116006},
        // The byte count is the one the number means, held at the largest length a file has.
        SizeCase{"1.0000000001G", {}, 1073741824}, SizeCase{"1e400G", {}, UINT64_MAX},
        SizeCase{"1e308G", {}, UINT64_MAX},
        // The number below 1 is refused whatever the unit, as the window refuses "0.5" KB.
        SizeCase{"0.5G", {}, kRefusedBySplitJob}, SizeCase{"0.5MB", {}, kRefusedBySplitJob},
        SizeCase{"-2G", {}, kRefusedBySplitJob}, SizeCase{"MB", {}, kRefusedBySplitJob},
        SizeCase{"", {}, kRefusedBySplitJob}, SizeCase{"abc", "KB", kRefusedBySplitJob},
        // The UNIT argument, KB without one.
        SizeCase{"10", {}, 10 * kKiB}, SizeCase{"10", "MB", 10 * kMiB}, SizeCase{"2.5", "Bytes", 2},
        SizeCase{"1.5", "GB", 3 * kGiB / 2}, SizeCase{"1", "g", kGiB}, SizeCase{"1", "GiB", kGiB}));

TEST(ReadSizeArgument, RefusesWhatIsNoUnitAndAUnitGivenTwice) {
  struct Case {
    const char* size;
    std::optional<std::string> unit;
    std::string refusal;
  };
  const std::string units = "(B, Bytes, K, KB, KiB, M, MB, MiB, G, GB or GiB)";
  const std::vector<Case> cases = {
      {"10MX", {}, "the size '10MX' ends in 'MX', which is no unit " + units},
      {"10 MBytes", {}, "the size '10 MBytes' ends in 'MBytes', which is no unit " + units},
      {"10M B", {}, "the size '10M B' ends in 'M B', which is no unit " + units},
      {"2E", {}, "the size '2E' ends in 'E', which is no unit " + units},
      {"1.5.3K", {}, "the size '1.5.3K' ends in '.3K', which is no unit " + units},
      {"10MB", "KB",
       "the size '10MB' names its unit already; leave out 'KB' or write the size without 'MB'"},
      {"1", "TB", "unknown unit 'TB' (Bytes, KB, MB or GB)"},
      {"10MB", "TB", "unknown unit 'TB' (Bytes, KB, MB or GB)"},
  };
  for (const auto& c : cases) {
    const cli::SizeReading reading = cli::ReadSizeArgument(c.size, c.unit);
    EXPECT_FALSE(reading.size) << c.size;
    EXPECT_EQ(reading.refusal, c.refusal);
  }
}

TEST(PieceSizeFor, MakesExactlyTheCountWherePossible) {
  struct Case {
    std::uint64_t length, pieces, size;
  };
  for (const auto& c : std::vector<Case>{{10, 4, 3},
                                         {10, 6, 2},
                                         {10, 10, 1},
                                         {10, 1, 10},
                                         {9, 3, 3},
                                         {UINT64_MAX, 2, UINT64_MAX / 2 + 1}}) {
    EXPECT_EQ(cli::PieceSizeFor(c.length, c.pieces), c.size) << c.length << " / " << c.pieces;
  }
}

}  // namespace
