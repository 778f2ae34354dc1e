#pragma once

namespace platform {

// The windows are laid out at 96 dots per inch on every screen, so these never change.
inline constexpr double kPixelsPerInch = 96.0;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kHimetricPerInch = 2540.0;  // hundredths of a millimetre

}  // namespace platform
