#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The lengths split gives the pieces of a file: every piece but the last the same length, the
// last one 1 byte to that length, and a single piece any length (an empty file splits into one
// empty piece). Any other set of lengths means a piece changed after the split.
namespace join {

inline constexpr std::uint64_t kNoUpperLength = std::numeric_limits<std::uint64_t>::max();

// A piece whose length split cannot have written, with the lengths it could have.
struct WrongPieceLength {
  std::int64_t number = 0;
  std::uint64_t length = 0;
  std::uint64_t least = 0;
  std::uint64_t most = 0;  // kNoUpperLength: no more than `least` was to be expected
};

// Checks the pieces' lengths one by one, in order from the first, as they are opened.
class PieceLengthCheck {
 public:
  explicit PieceLengthCheck(std::int64_t pieceCount) : pieceCount_(pieceCount) {}
  // The fault, when piece `number` cannot have `length` after the pieces seen before it.
  std::optional<WrongPieceLength> Take(std::int64_t number, std::uint64_t length);

 private:
  std::int64_t pieceCount_;
  std::uint64_t fullLength_ = 0;
};

// Which piece is really wrong among pieces of these lengths, in order, or none: the length
// that most of the pieces before the last share is the one split wrote (a tie goes to the
// longer, as a piece is more often cut short than added to), so a shortened first piece is
// named rather than the second that differs from it.
std::optional<WrongPieceLength> FindWrongPieceLength(const std::vector<std::uint64_t>& lengths);

// "the piece <path> holds 1000 bytes where 1024 were expected; nothing was joined".
std::string WrongPieceLengthMessage(const std::string& piecePath, const WrongPieceLength& wrong);

}  // namespace join
