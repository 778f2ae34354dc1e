#pragma once

#include <cstdint>

namespace platform {

// The controls' booleans: 16 bits, true stored with every bit set, and any non-zero value
// counting as true when tested.
using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;
constexpr Flag ToFlag(bool value) { return value ? kTrue : kFalse; }
constexpr bool IsSet(Flag flag) { return flag != 0; }

// A rectangle of client-area pixels; right and bottom lie just outside it.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
