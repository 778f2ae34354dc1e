#pragma once

#include <vector>

// The pixels of an ellipse, computed once for both the window shape and the painted ellipse, so
// that what is painted and what is shown are the same set of pixels.
namespace platform {

// The pixels left <= x < right of one row; empty when left >= right.
struct RowSpan {
  int left = 0;
  int right = 0;
  bool Empty() const { return left >= right; }
};

// The rows of the ellipse inscribed in (0, 0)-(width, height): the pixels whose centres lie on or
// inside it. The set is mirror-symmetric left-right and top-bottom. One span per row.
std::vector<RowSpan> EllipseRows(int width, int height);

// The pixels of the ellipse inscribed in (0, 0)-(width, height) left inside the outline of a pen
// `penWidth` pixels wide centred on its curve: the pixel centres strictly inside the pen's inner
// edge. The elliptic shape cuts away the pen's outer half, so at the ends of the axes only the
// inner half shows.
std::vector<RowSpan> InsideOutlineRows(int width, int height, int penWidth);

}  // namespace platform
