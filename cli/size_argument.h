#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "split/piece_size.h"

namespace cli {

// What the command line makes of SIZE and UNIT: the piece size for the split job (bytes, or the
// job's own refusal, which it tells in its turn), or why the command line refuses the arguments.
struct SizeReading {
  std::optional<split::PieceSize> size;
  std::string refusal;  // empty when there is a size
};

// The power of 1024 a unit name stands for, in any letter case: 0 for B and Bytes, 1 for K, KB
// and KiB, 2 for M, MB and MiB, 3 for G, GB and GiB. None for anything else.
std::optional<int> UnitPowerOf(std::string_view name);

// Reads SIZE as split -b users write it, a number with a unit against it or not ("10MB", "1.5G",
// "10 MB"), and the UNIT argument when there is one (KB when there is neither). The number reads
// as the size box reads it; a unit is given once, so a unit in SIZE and a UNIT as well is
// refused, and so is anything after the number that is no unit. A size with no number, or one
// below 1, is the job's to refuse, as the window's is.
SizeReading ReadSizeArgument(std::string_view size, const std::optional<std::string>& unit);

}  // namespace cli
