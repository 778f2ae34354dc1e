#include "join/piece_lengths.h"

#include <gtest/gtest.h>

#include "join/piece_number.h"

namespace join {
namespace {

std::string Told(const std::optional<WrongPieceLength>& wrong) {
  if (!wrong) return "none";
  return WrongPieceLengthMessage("SplitFile." + std::to_string(wrong->number), *wrong);
}

std::string Expected(int number, const std::string& holds, const std::string& expected) {
  return "the piece SplitFile." + std::to_string(number) + " holds " + holds + " bytes where " +
         expected + " were expected; nothing was joined";
}

// Which piece is named when the lengths are wrong: the one that differs from what most pieces
// before the last share, not the first that differs from its neighbour.
TEST(PieceLengths, NameThePieceThatIsReallyWrong) {
  struct Case {
    std::vector<std::uint64_t> lengths;
    std::string told;
  };
  const std::vector<Case> cases = {
      {{}, "none"},
      {{0}, "none"},
      {{5000}, "none"},
      {{1024, 1}, "none"},
      {{1024, 1024}, "none"},
      {{1024, 1024, 1024, 452}, "none"},
      {{1000, 1024, 1024, 452}, Expected(1, "1000", "1024")},
      {{1024, 1024, 1000, 452}, Expected(3, "1000", "1024")},
      {{1024, 2048, 1024, 1024, 452}, Expected(2, "2048", "1024")},
      {{1024, 1024, 0}, Expected(3, "0", "1 to 1024")},
      {{1024, 1024, 1025}, Expected(3, "1025", "1 to 1024")},
      {{1024, 3000}, Expected(2, "3000", "1 to 1024")},
      // Two lengths as common as each other: the longer is taken, as a piece is more often cut.
      {{1000, 1024, 452}, Expected(1, "1000", "1024")},
      {{1024, 1000, 452}, Expected(2, "1000", "1024")},
      // Pieces before the last are never empty.
      {{0, 0, 452}, Expected(1, "0", "at least 1")},
      {{0, 1}, Expected(1, "0", "at least 1")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Told(FindWrongPieceLength(c.lengths)), c.told) << testing::PrintToString(c.lengths);
  }
}

// Taken one by one, the lengths are checked against the first piece's, which is all a join that
// opens each piece once can know; whatever it finds wrong, the whole set is wrong too.
TEST(PieceLengths, OneByOneFindTheSetsThatAreWrong) {
  const std::vector<std::vector<std::uint64_t>> sets = {
      {0},
      {7},
      {1024, 1},
      {1024, 1024},
      {1024, 1024, 1024},
      {1000, 1024},
      {1024, 0},
      {1024, 1000, 452},
      {1024, 1024, 1025},
      {0, 0},
      {1024, 1025},
      {1000, 1024, 1024, 452},
  };
  for (const auto& lengths : sets) {
    PieceLengthCheck check(static_cast<std::int64_t>(lengths.size()));
    bool foundWrong = false;
    for (std::size_t i = 0; i < lengths.size() && !foundWrong; ++i) {
      foundWrong = check.Take(static_cast<std::int64_t>(i + 1), lengths[i]).has_value();
    }
    EXPECT_EQ(foundWrong, FindWrongPieceLength(lengths).has_value())
        << testing::PrintToString(lengths);
  }
}

TEST(PieceNumber, ReadsOnlyTheNamesSplitWrites) {
  const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases = {
      {"SplitFile.001", 1},
      {"SplitFile.999", 999},
      {"SplitFile.1000", 1000},
      {"SplitFile.4", std::nullopt},
      {"SplitFile.0004", std::nullopt},
      {"SplitFile.000", std::nullopt},
      {"SplitFile.-01", std::nullopt},
      {"SplitFile.+01", std::nullopt},
      {"SplitFile.001 ", std::nullopt},
      {"splitfile.001", std::nullopt},
      {"x.001", std::nullopt},
      {"SplitFile.99999999999999999999", std::nullopt},
      {"SplitFile.", std::nullopt},
      {"SplitFile001", std::nullopt},
  };
  for (const auto& [name, number] : cases) EXPECT_EQ(PieceNumberOf(name), number) << name;
}

}  // namespace
}  // namespace join
