#pragma once

namespace split {

// The unit the typed piece size counts in. None is no unit chosen, which sizes nothing.
enum class SizeUnit { None = -1, Bytes, KB, MB };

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
