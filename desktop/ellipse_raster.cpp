// Pixel centres inside the inscribed ellipse, in exact integer arithmetic: a floating rasteriser
// rounds the two halves differently and leaves the shape lopsided.
#include "desktop/ellipse_raster.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

__extension__ typedef __int128 Wide;

// The largest t >= 0 of the given parity with t * t * scale <= limit, or -1 when none is.
long long LargestOffset(Wide limit, Wide scale, int parity) {
  if (limit < 0) return -1;
  auto t = static_cast<long long>(std::sqrt(static_cast<long double>(limit) / scale));
  while (t > 0 && Wide{t} * t * scale > limit) --t;
  while (Wide{t + 1} * (t + 1) * scale <= limit) ++t;
  if ((t & 1) != parity) --t;
  return t;
}

// The pixels whose centres lie inside the ellipse centred in (0, 0)-(width, height) with the
// axes axisWidth and axisHeight; `strict` leaves out those on the curve.
std::vector<RowSpan> RowsInside(int width, int height, int axisWidth, int axisHeight, bool strict) {
  std::vector<RowSpan> rows(static_cast<std::size_t>(std::max(height, 0)));
  if (axisWidth <= 0 || axisHeight <= 0) return rows;
  // With the origin at the centre and the units doubled, the pixel (x, y) has its centre at
  // (2x + 1 - W, 2y + 1 - H); it is inside when (u / A)^2 + (v / B)^2 <= 1 for the axes A, B.
  const Wide w2 = Wide{axisWidth} * axisWidth;
  const Wide h2 = Wide{axisHeight} * axisHeight;
  for (int y = 0; y < height; ++y) {
    const Wide v = 2 * y + 1 - height;
    const long long u = LargestOffset(w2 * (h2 - v * v) - (strict ? 1 : 0), h2, (width - 1) & 1);
    if (u < 0) continue;
    rows[static_cast<std::size_t>(y)] = {static_cast<int>((width - 1 - u) / 2),
                                         static_cast<int>((width - 1 + u) / 2 + 1)};
  }
  return rows;
}

}  // namespace

std::vector<RowSpan> EllipseRows(int width, int height) {
  return RowsInside(width, height, width, height, false);
}

std::vector<RowSpan> InsideOutlineRows(int width, int height, int penWidth) {
  if (penWidth <= 0) return EllipseRows(width, height);
  // The pen's inner edge is the ellipse with both axes one pen width shorter; a pixel centre on
  // that edge is still under the pen.
  return RowsInside(width, height, width - penWidth, height - penWidth, true);
}

}  // namespace platform
