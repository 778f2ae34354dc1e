#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// A colour in the window system's form: red in the low byte, then green, then blue
// (0x00BBGGRR). With the high bit set, the low byte names a system colour by its index instead.
using ColourValue = std::uint32_t;
// A colour value already translated: high byte 0, red in the low byte.
using Rgb = std::uint32_t;

inline constexpr ColourValue kSystemColourBit = 0x80000000u;

// The system colour indexes the controls ask for by number.
namespace system_colour {
inline constexpr int kHighlight = 13;  // selection background
inline constexpr int kButtonFace = 15;
inline constexpr int kButtonShadow = 16;
inline constexpr int kButtonText = 18;
inline constexpr int kButtonHighlight = 20;
inline constexpr int kDarkShadow3D = 21;
inline constexpr int kLight3D = 22;
}  // namespace system_colour

constexpr ColourValue SystemColourValue(int index) {
  return kSystemColourBit | static_cast<ColourValue>(index);
}

// The current colour of a system colour index, answered from the desktop's palette so that the
// controls follow the user's theme; nothing for an index that names no colour.
std::optional<Rgb> GetSysColor(int index);

// Turns a colour value into RGB: a plain colour stays as it is, a system colour becomes its
// current colour. A value that names no colour fails, and nothing is returned.
std::optional<Rgb> OleTranslateColor(ColourValue value);

}  // namespace platform
