#pragma once

#include <QList>
#include <QRegion>
#include <cstdint>

#include "desktop/ellipse_raster.h"

// Window shapes as sets of pixels; right and bottom lie just outside a rectangle.
namespace platform {

inline QRegion CreateRectRgn(int left, int top, int right, int bottom) {
  return QRegion(left, top, right - left, bottom - top);
}

// The ellipse inscribed in the rectangle: the same pixels that DrawingSurface::Ellipse paints.
inline QRegion CreateEllipticRgn(int left, int top, int right, int bottom) {
  QList<QRect> rects;
  int y = top;
  for (const RowSpan& row : EllipseRows(right - left, bottom - top)) {
    if (!row.Empty()) rects.append(QRect(left + row.left, y, row.right - row.left, 1));
    ++y;
  }
  QRegion region;
  region.setRects(rects.constData(), static_cast<int>(rects.size()));
  return region;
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
