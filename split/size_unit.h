#pragma once

namespace split {

// The unit a piece size counts in. None is no unit chosen, which sizes nothing. The window's
// list offers Bytes, KB and MB; the command line takes GB too.
enum class SizeUnit { None = -1, Bytes, KB, MB, GB };

// The unit of 1024 to the power bytes, for a power of 0 to 3; None for any other.
constexpr SizeUnit SizeUnitOfPower(int power) {
  switch (power) {
    case 0: return SizeUnit::Bytes;
    case 1: return SizeUnit::KB;
    case 2: return SizeUnit::MB;
    case 3: return SizeUnit::GB;
    default: return SizeUnit::None;
  }
}

// The unit of the size list's entry: " Bytes", " KB" and " MB" in this order. No selection (-1),
// or any other index, is no unit.
constexpr SizeUnit UnitOfListIndex(int index) {
  return index >= 0 && index <= 2 ? SizeUnitOfPower(index) : SizeUnit::None;
}

// 1, 1024, 1048576 or 1073741824 bytes for the unit; 0 when no unit is chosen.
constexpr double UnitMultiplier(SizeUnit unit) {
  switch (unit) {
    case SizeUnit::Bytes: return 1;
    case SizeUnit::KB: return 1024;
    case SizeUnit::MB: return 1048576;
    case SizeUnit::GB: return 1073741824;
    default: return 0;
  }
}

}  // namespace split
