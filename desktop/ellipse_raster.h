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

// The pixels of the rows that lie at least `depth` pixels inside them in every direction (no
// pixel outside within `depth` steps across, along or diagonally): what is left of the ellipse
// inside an outline `depth` pixels wide.
std::vector<RowSpan> InnerRows(const std::vector<RowSpan>& rows, int depth);

}  // namespace platform
