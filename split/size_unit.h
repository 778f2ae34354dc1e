#pragma once

namespace split {

// The unit the typed piece size counts in. None is no unit chosen, which sizes nothing.
enum class SizeUnit { None = -1, Bytes, KB, MB };

// The unit of 1024 to the power bytes, for a power of 0, 1 or 2; None for any other.
constexpr SizeUnit SizeUnitOfPower(int power) {
  switch (power) {
    case 0: return SizeUnit::Bytes;
    case 1: return SizeUnit::KB;
    case 2: return SizeUnit::MB;
    default: return SizeUnit::None;
  }
}

// 1, 1024 or 1048576 bytes for the unit; 0 when no unit is chosen.
constexpr double UnitMultiplier(SizeUnit unit) {
  switch (unit) {
    case SizeUnit::Bytes: return 1;
    case SizeUnit::KB: return 1024;
    case SizeUnit::MB: return 1048576;
    default: return 0;
  }
}

}  // namespace split
