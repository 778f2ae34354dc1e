#pragma once

#include <QRegion>
#include <cstdint>

// Window shapes as sets of pixels; right and bottom lie just outside a rectangle.
namespace platform {

inline QRegion CreateRectRgn(int left, int top, int right, int bottom) {
  return QRegion(left, top, right - left, bottom - top);
}

// The ellipse inscribed in the rectangle.
inline QRegion CreateEllipticRgn(int left, int top, int right, int bottom) {
  return QRegion(left, top, right - left, bottom - top, QRegion::Ellipse);
}

// The pixels of the first region that are not in the second (RGN_DIFF).
inline QRegion CombineRgnDiff(const QRegion& first, const QRegion& second) {
  return first.subtracted(second);
}

// How many pixels the region holds.
inline std::int64_t PixelCount(const QRegion& region) {
  std::int64_t count = 0;
  for (const QRect& rect : region) count += std::int64_t{rect.width()} * rect.height();
  return count;
}

}  // namespace platform
