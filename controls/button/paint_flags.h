#pragma once

#include "desktop/colour.h"
#include "desktop/values.h"

namespace controls {

// What the last argument of PaintRect and of PaintBevel asks for.
inline constexpr platform::Flag kFill = platform::kFalse;
inline constexpr platform::Flag kOutline = platform::kTrue;
inline constexpr platform::Flag kBothRings = platform::kFalse;
inline constexpr platform::Flag kOuterOnly = platform::kTrue;
// The inner-ring colours of a bevel drawn with its outer ring only.
inline constexpr platform::Rgb kNoRing = 0;

}  // namespace controls
