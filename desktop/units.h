#pragma once

#include <cmath>

namespace platform {

// The windows are laid out at 96 dots per inch on every screen, so these never change.
inline constexpr double kPixelsPerInch = 96.0;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kHimetricPerInch = 2540.0;  // hundredths of a millimetre
inline constexpr double kTwipsPerPixel = kTwipsPerInch / kPixelsPerInch;

// Units a length can be given in.
enum class ScaleUnit { kTwips, kPixels, kHimetric };

constexpr double UnitsPerInch(ScaleUnit unit) {
  switch (unit) {
    case ScaleUnit::kTwips: return kTwipsPerInch;
    case ScaleUnit::kHimetric: return kHimetricPerInch;
    case ScaleUnit::kPixels: break;
  }
  return kPixelsPerInch;
}

// A length in another unit, unrounded.
constexpr double Scale(double value, ScaleUnit from, ScaleUnit to) {
  return value * UnitsPerInch(to) / UnitsPerInch(from);
}

// The whole pixel a length in twips lands on. An exact half goes to the even neighbour, as every
// rounding of the program does; whole twips never fall on a half (15 is odd), only fractions do.
inline int TwipsToPixels(double twips) {
  return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

constexpr double PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace platform
