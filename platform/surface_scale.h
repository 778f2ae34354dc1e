#pragma once

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace platform {

// Device pixels along each side of a logical pixel on a control's surface, for a screen's device
// pixel ratio. A whole ratio is taken as it is. A fractional one (1.25, 1.5, 1.75) is drawn at the
// next whole ratio and shown by Qt mapping each surface pixel to the nearest device pixel, without
// smoothing: a one-pixel line then covers one or two whole device pixels in its own colour, hard
// edged, never a blurred grey, and the text keeps the finer of the two densities. A hair above a
// whole number, as floating point leaves it, is that whole number.
inline int SurfaceScale(qreal devicePixelRatio) {
  return std::max(1, static_cast<int>(std::ceil(devicePixelRatio - 0.01)));
}

}  // namespace platform
