#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "controls/button/button_values.h"

namespace controls {

// The looks by name, for the people choosing one: the names of ButtonStyle without "Style".
inline constexpr std::array<std::string_view, 14> kButtonStyleNames = {
    "FramedBevel", "Classic3D",      "RoundedGradient", "RoundedSoft", "Etched",      "ThickBevel",
    "ThinBevel",   "HoverThinBevel", "SelectionHover",  "FaceOnly",    "Transparent", "Hover3D",
    "Oval",        "GradientFramed",
};

// The name of a look, or an empty name for a number that names none.
constexpr std::string_view ButtonStyleName(std::int32_t type) {
  if (type < StyleFramedBevel || type > StyleGradientFramed) return {};
  return kButtonStyleNames[static_cast<std::size_t>(type - StyleFramedBevel)];
}

}  // namespace controls
