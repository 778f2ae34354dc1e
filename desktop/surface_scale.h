#pragma once

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace platform {

// Device pixels along each side of a logical pixel on a control's surface, for a screen's device
// pixel ratio. A whole ratio is taken as it is. A fractional one (1.25, 1.5, 1.75) is drawn at the
// whole ratio below it and shown by Qt mapping each surface pixel to the nearest device pixels,
// without smoothing: a one-pixel line then covers one or two whole device pixels in its own
// colour, hard edged, never a blurred grey, and no pixel of a glyph is lost. (Drawing at the
// ratio above and mapping down would drop every few columns, and with them the thin strokes of
// the captions' glyphs.) A hair off a whole number, as floating point leaves it, is that number.
inline int SurfaceScale(qreal devicePixelRatio) {
  return std::max(1, static_cast<int>(std::floor(devicePixelRatio + 0.01)));
}

}  // namespace platform
