// The pixel operations of the drawing surface. They write the image's words directly: every rule
// here is about which pixels change, and a painter's rasteriser would blur those rules.
#include "desktop/drawing_surface.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "desktop/ellipse_raster.h"
#include "desktop/qt_colour.h"
#include "desktop/surface_scale.h"

namespace platform {

namespace {

QImage DeviceImage(QSize size, int scale) {
  QImage image(size * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  return image;
}

// A picture of a window taken on a high-density screen says how many device pixels it has per
// logical one; a surface works in whole blocks, by the same rule as the controls' surfaces.
int ScaleOf(const QImage& image) { return SurfaceScale(image.devicePixelRatio()); }

// Calls invert for the dots of the rectangle's ring. The dots sit on the pixels whose x + y is
// even, so that neighbouring rings line up; each pixel of the ring is visited once, corners
// included.
template <class Invert>
void InvertRing(const Rect& rect, Invert invert) {
  const auto dot = [&invert](int x, int y) {
    if ((x + y) % 2 == 0) invert(x, y);
  };
  for (int x = rect.left; x < rect.right; ++x) {
    dot(x, rect.top);
    if (rect.bottom - 1 != rect.top) dot(x, rect.bottom - 1);
  }
  for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
    dot(rect.left, y);
    if (rect.right - 1 != rect.left) dot(rect.right - 1, y);
  }
}

}  // namespace

DrawingSurface::DrawingSurface(QSize size, Rgb fill, int scale)
    : image_(DeviceImage(size.expandedTo(QSize(1, 1)), std::max(scale, 1))),
      size_(size.expandedTo(QSize(1, 1))),
      scale_(std::max(scale, 1)) {
  Cls(fill);
}

DrawingSurface::DrawingSurface(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_RGB32)), scale_(ScaleOf(image)) {
  size_ = image.deviceIndependentSize().toSize();
  // At a fractional ratio the picture is brought to whole blocks, pixel for pixel, not blended.
  if (image_.size() != size_ * scale_) {
    image_ = image_.scaled(size_ * scale_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  image_.setDevicePixelRatio(scale_);
}

void DrawingSurface::Reshape(QSize size, Rgb fill, int scale) {
  QImage resized = DeviceImage(size, scale);
  resized.fill(ToQRgb(fill));
  if (!image_.isNull() && scale == scale_) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
  }
  image_ = std::move(resized);
  size_ = size;
  scale_ = scale;
}

void DrawingSurface::Cls(Rgb colour) { image_.fill(ToQRgb(colour)); }

DrawingSurface::Words DrawingSurface::PixelWords() {
  return Words{reinterpret_cast<QRgb*>(image_.bits()),
               image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), image_.width(),
               image_.height()};
}

inline void DrawingSurface::FillDevice(const Words& words, int left, int top, int right, int bottom,
                                       QRgb pixel) {
  for (int y = top; y < bottom; ++y) std::fill(&words.At(left, y), &words.At(right, y), pixel);
}

void DrawingSurface::PlotBlock(const Words& words, int x, int y, QRgb pixel) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  if (scale_ == 1) {
    words.At(x, y) = pixel;
    return;
  }
  FillDevice(words, x * scale_, y * scale_, (x + 1) * scale_, (y + 1) * scale_, pixel);
}

void DrawingSurface::FillRect(const Rect& rect, Rgb colour) {
  const int left = std::max(rect.left, 0);
  const int top = std::max(rect.top, 0);
  const int right = std::min(rect.right, Width());
  const int bottom = std::min(rect.bottom, Height());
  if (left >= right || top >= bottom) return;
  FillDevice(PixelWords(), left * scale_, top * scale_, right * scale_, bottom * scale_,
             ToQRgb(colour));
}

void DrawingSurface::FrameRect(const Rect& rect, Rgb colour) {
  if (rect.left >= rect.right || rect.top >= rect.bottom) return;
  FillRect({rect.left, rect.top, rect.right, rect.top + 1}, colour);
  FillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
  FillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
  FillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

void DrawingSurface::MoveToEx(int x, int y) {
  currentX_ = x;
  currentY_ = y;
}

void DrawingSurface::LineTo(int x, int y, Rgb colour) {
  const int fromX = currentX_;
  const int fromY = currentY_;
  MoveToEx(x, y);
  // Level and upright lines, most of what the looks draw, are one-pixel rectangles.
  if (fromY == y) {
    FillRect(fromX < x ? Rect{fromX, y, x, y + 1} : Rect{x + 1, y, fromX + 1, y + 1}, colour);
    return;
  }
  if (fromX == x) {
    FillRect(fromY < y ? Rect{x, fromY, x + 1, y} : Rect{x, y + 1, x + 1, fromY + 1}, colour);
    return;
  }
  // Any other slope: Bresenham from the start, stopping one step short of the end point.
  const Words words = PixelWords();
  const QRgb pixel = ToQRgb(colour);
  int px = fromX;
  int py = fromY;
  const int dx = std::abs(x - px);
  const int dy = -std::abs(y - py);
  const int sx = px < x ? 1 : -1;
  const int sy = py < y ? 1 : -1;
  int error = dx + dy;
  while (px != x || py != y) {
    PlotBlock(words, px, py, pixel);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      px += sx;
    }
    if (twice <= dx) {
      error += dx;
      py += sy;
    }
  }
}

const DrawingSurface::EllipseShape& DrawingSurface::EllipseRowsOf(QSize size, int penWidth) {
  const int n = scale_;
  if (ellipse_.size == size && ellipse_.penWidth == penWidth && ellipse_.scale == n) {
    return ellipse_;
  }
  std::vector<RowSpan> outer = EllipseRows(size.width(), size.height());
  std::vector<RowSpan> inner;
  if (n == 1) {
    inner = InsideOutlineRows(size.width(), size.height(), penWidth);
  } else {
    // The whole ellipse keeps the blocks of the elliptic window shape, so that what is painted
    // is still what is shown; the outline's inner edge follows the ellipse inscribed in the
    // device pixels, a pen as many device pixels wide as its logical width covers.
    inner = InsideOutlineRows(size.width() * n, size.height() * n, penWidth * n);
    std::vector<RowSpan> blocks;
    blocks.reserve(outer.size() * static_cast<std::size_t>(n));
    for (const RowSpan& row : outer) {
      for (int i = 0; i < n; ++i) blocks.push_back({row.left * n, row.right * n});
    }
    outer = std::move(blocks);
  }
  ellipse_ = EllipseShape{size, penWidth, n, std::move(outer), std::move(inner)};
  return ellipse_;
}

void DrawingSurface::Ellipse(const Rect& bounds, Rgb pen, int penWidth, Rgb fill) {
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  if (width <= 0 || height <= 0) return;
  // The same pixels as the elliptic window shape; the pen is centred on the curve, so the shape
  // cuts away its outer half.
  const EllipseShape& shape = EllipseRowsOf(QSize(width, height), std::max(penWidth, 0));
  const int n = scale_;
  const QRgb penPixel = ToQRgb(pen);
  const QRgb fillPixel = ToQRgb(fill);
  const Words words = PixelWords();
  const int originX = bounds.left * n;
  for (int y = 0; y < height * n; ++y) {
    const int py = bounds.top * n + y;
    if (py < 0 || py >= words.height) continue;
    const RowSpan outer = shape.outer[static_cast<std::size_t>(y)];
    const RowSpan inner = shape.inner[static_cast<std::size_t>(y)];
    for (int x = outer.left; x < outer.right; ++x) {
      const int px = originX + x;
      if (px < 0 || px >= words.width) continue;
      const bool filled = !inner.Empty() && x >= inner.left && x < inner.right;
      words.At(px, py) = filled ? fillPixel : penPixel;
    }
  }
}

void DrawingSurface::SetPixelV(int x, int y, Rgb colour) {
  PlotBlock(PixelWords(), x, y, ToQRgb(colour));
}

Rgb DrawingSurface::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y * scale_))[x * scale_]);
}

void DrawingSurface::DrawFocusRect(const Rect& rect) {
  if (rect.left >= rect.right || rect.top >= rect.bottom) return;
  const Words words = PixelWords();
  const int n = scale_;
  if (n == 1) {
    InvertRing(rect, [&words](int x, int y) {
      if (words.Holds(x, y)) words.At(x, y) ^= 0x00FFFFFF;
    });
    return;
  }
  InvertRing(rect, [&words, n](int x, int y) {
    if (!words.Holds(x * n, y * n)) return;
    for (int row = y * n; row < (y + 1) * n; ++row) {
      for (int column = x * n; column < (x + 1) * n; ++column) words.At(column, row) ^= 0x00FFFFFF;
    }
  });
}

void DrawingSurface::BitBlt(int x, int y, int w, int h, const DrawingSurface& source, int sx,
                            int sy) {
  // Clip the block to both images, moving source and destination together.
  if (x < 0) {
    w += x;
    sx -= x;
    x = 0;
  }
  if (y < 0) {
    h += y;
    sy -= y;
    y = 0;
  }
  if (sx < 0) {
    w += sx;
    x -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    y -= sy;
    sy = 0;
  }
  w = std::min({w, Width() - x, source.Width() - sx});
  h = std::min({h, Height() - y, source.Height() - sy});
  if (w <= 0 || h <= 0) return;
  const int n = scale_;
  const int m = source.scale_;
  if (n == m) {
    for (int row = 0; row < h * n; ++row) {
      const auto* from =
          reinterpret_cast<const QRgb*>(source.image_.constScanLine(sy * n + row)) + sx * n;
      auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y * n + row)) + x * n;
      std::copy(from, from + w * n, to);
    }
    return;
  }
  // Between scales each device pixel takes the source pixel at the same logical place.
  for (int row = 0; row < h * n; ++row) {
    const int fromRow = sy * m + row * m / n;
    const auto* from = reinterpret_cast<const QRgb*>(source.image_.constScanLine(fromRow));
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y * n + row)) + x * n;
    for (int column = 0; column < w * n; ++column) to[column] = from[sx * m + column * m / n];
  }
}

}  // namespace platform
