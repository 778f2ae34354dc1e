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

}  // namespace

std::vector<RowSpan> EllipseRows(int width, int height) {
  std::vector<RowSpan> rows(static_cast<std::size_t>(std::max(height, 0)));
  if (width <= 0 || height <= 0) return rows;
  // With the origin at the centre and the units doubled, the pixel (x, y) has its centre at
  // (2x + 1 - W, 2y + 1 - H); it is inside when (u / W)^2 + (v / H)^2 <= 1.
  const Wide w2 = Wide{width} * width;
  const Wide h2 = Wide{height} * height;
  for (int y = 0; y < height; ++y) {
    const Wide v = 2 * y + 1 - height;
    const long long u = LargestOffset(w2 * (h2 - v * v), h2, (width - 1) & 1);
    if (u < 0) continue;
    rows[static_cast<std::size_t>(y)] = {static_cast<int>((width - 1 - u) / 2),
                                         static_cast<int>((width - 1 + u) / 2 + 1)};
  }
  return rows;
}

std::vector<RowSpan> InnerRows(const std::vector<RowSpan>& rows, int depth) {
  if (depth <= 0) return rows;
  const int count = static_cast<int>(rows.size());
  std::vector<RowSpan> inner(rows.size());
  for (int y = depth; y < count - depth; ++y) {
    // Each row is one run, so a pixel is deep inside when it is inside every row near it,
    // `depth` pixels in from that row's ends.
    RowSpan span{rows[static_cast<std::size_t>(y)].left, rows[static_cast<std::size_t>(y)].right};
    for (int near = y - depth; near <= y + depth; ++near) {
      span.left = std::max(span.left, rows[static_cast<std::size_t>(near)].left);
      span.right = std::min(span.right, rows[static_cast<std::size_t>(near)].right);
    }
    span.left += depth;
    span.right -= depth;
    if (!span.Empty()) inner[static_cast<std::size_t>(y)] = span;
  }
  return inner;
}

}  // namespace platform
