#include "split/piece_size.h"

#include <cmath>
#include <limits>

#include "split/size_text.h"

namespace split {

std::uint64_t PieceSizeInBytes(double typedNumber, SizeUnit unit) {
  const double multiplier = UnitMultiplier(unit);
  // No unit is no bytes, even for a number too large for a double: infinity times 0 is NaN.
  if (multiplier == 0) return 0;
  // nearbyint rounds in the default mode, halves to the even neighbour. The multipliers are
  // powers of two, so the product is exact but where it passes the largest double.
  const double bytes = std::nearbyint(typedNumber * multiplier);
  constexpr double kLargest = static_cast<double>(std::numeric_limits<std::uint64_t>::max());
  if (!(bytes < kLargest)) return std::numeric_limits<std::uint64_t>::max();
  return bytes > 0 ? static_cast<std::uint64_t>(bytes) : 0;
}

PieceSize ReadPieceSize(std::string_view text, SizeUnit unit) {
  const double typedNumber = ReadSizeText(text);
  // Without a unit the piece size would be 0 bytes, which can cut nothing.
  if (!(typedNumber >= 1) || UnitMultiplier(unit) == 0) return Refusal::IncorrectSize;
  return PieceSizeInBytes(typedNumber, unit);
}

}  // namespace split
