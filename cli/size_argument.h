#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "split/size_unit.h"

namespace cli {

// The piece size as the split job takes it: a size text in one of its units.
struct EngineSize {
  std::string sizeText;
  split::SizeUnit unit = split::SizeUnit::KB;
};

// What the command line makes of SIZE and UNIT: the size for the split job, or why it refuses.
struct SizeReading {
  std::optional<EngineSize> size;
  std::string refusal;  // empty when there is a size
};

// The power of 1024 a unit name stands for, in any letter case: 0 for B and Bytes, 1 for K, KB
// and KiB, 2 for M, MB and MiB, 3 for G, GB and GiB. None for anything else.
std::optional<int> UnitPowerOf(std::string_view name);

// Reads SIZE as split -b users write it, a number with a unit against it or not ("10MB", "1.5G",
// "10 MB"), and the UNIT argument when there is one (KB when there is neither). The number reads
// as the size box reads it; a unit is given once, so a unit in SIZE and a UNIT as well is
// refused, and so is anything after the number that is no unit. A size text with no number is
// handed on as it stands, for the split job to refuse as the window does.
SizeReading ReadSizeArgument(std::string_view size, const std::optional<std::string>& unit);

}  // namespace cli
