/*
 * Finds a piece whose length does not fit the others, and words the fault. The check made piece by
 * piece takes the first piece's length as the full one; the search over a whole list takes the
 * commonest length instead. Both then apply the same rule, and neither judges a lone piece.
 */
#include "join/piece_lengths.h"

#include <algorithm>

namespace join {

namespace {

// The pieces before the last share a length of at least one byte; the last holds 1 byte to it.
std::optional<WrongPieceLength> AgainstFullLength(std::int64_t number, std::int64_t pieceCount,
                                                  std::uint64_t length, std::uint64_t fullLength) {
  if (number < pieceCount) {
    // Here the full length itself is impossible and the true one unknown, so the empty piece is
    // told of with no upper bound.
    if (fullLength == 0 && length == 0) return WrongPieceLength{number, 0, 1, kNoUpperLength};
    if (fullLength != 0 && length != fullLength) {
      return WrongPieceLength{number, length, fullLength, fullLength};
    }
    return std::nullopt;
  }
  if (length < 1 || length > fullLength) {
    // With a full length of 0 the range would read 1 to 0, so its top is raised to 1.
    return WrongPieceLength{number, length, 1, std::max<std::uint64_t>(fullLength, 1)};
  }
  return std::nullopt;
}

// The length most of `lengths` share, the longest of those tied.
std::uint64_t MostSharedLength(std::vector<std::uint64_t> lengths) {
  std::sort(lengths.begin(), lengths.end());
  std::uint64_t best = 0;
  std::size_t bestCount = 0;
  for (std::size_t start = 0; start < lengths.size();) {
    std::size_t end = start;
    while (end < lengths.size() && lengths[end] == lengths[start]) ++end;
    // Lengths come in ascending order, so >= lets the greater one win a tie: 1000 and 1024, twice
    // each, give 1024.
    if (end - start >= bestCount) {
      best = lengths[start];
      bestCount = end - start;
    }
    start = end;
  }
  return best;
}

}  // namespace

std::optional<WrongPieceLength> PieceLengthCheck::Take(std::int64_t number, std::uint64_t length) {
  if (pieceCount_ <= 1) return std::nullopt;
  // Later pieces are measured against this, so piece 1 must be taken first.
  if (number == 1) fullLength_ = length;
  return AgainstFullLength(number, pieceCount_, length, fullLength_);
}

std::optional<WrongPieceLength> FindWrongPieceLength(const std::vector<std::uint64_t>& lengths) {
  const auto pieceCount = static_cast<std::int64_t>(lengths.size());
  if (pieceCount <= 1) return std::nullopt;
  // The last piece has no vote, as it may rightly be shorter.
  const std::uint64_t fullLength =
      MostSharedLength(std::vector<std::uint64_t>(lengths.begin(), lengths.end() - 1));
  for (std::int64_t number = 1; number <= pieceCount; ++number) {
    const std::uint64_t length = lengths[static_cast<std::size_t>(number - 1)];
    if (auto wrong = AgainstFullLength(number, pieceCount, length, fullLength)) return wrong;
  }
  return std::nullopt;
}

std::string WrongPieceLengthMessage(const std::string& piecePath, const WrongPieceLength& wrong) {
  std::string expected = std::to_string(wrong.least);
  if (wrong.most == kNoUpperLength) {
    expected = "at least " + expected;
  } else if (wrong.most != wrong.least) {
    expected += " to " + std::to_string(wrong.most);
  }
  return "the piece " + piecePath + " holds " + std::to_string(wrong.length) + " bytes where " +
         expected + " were expected; nothing was joined";
}

}  // namespace join
