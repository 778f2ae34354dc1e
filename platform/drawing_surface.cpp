// The pixel operations of the drawing surface. They write the image's words directly: every rule
// here is about which pixels change, and a painter's rasteriser would blur those rules.
#include "platform/drawing_surface.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

#include "platform/qt_colour.h"

namespace platform {

DrawingSurface::DrawingSurface(QSize size, Rgb fill)
    : image_(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32) {
  Cls(fill);
}

void DrawingSurface::Resize(QSize size, Rgb fill) {
  size = size.expandedTo(QSize(1, 1));
  if (size == image_.size()) return;
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(ToQRgb(fill));
  if (!image_.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
  }
  image_ = std::move(resized);
}

void DrawingSurface::Cls(Rgb colour) { image_.fill(ToQRgb(colour)); }

void DrawingSurface::FillRect(const Rect& rect, Rgb colour) {
  const int left = std::max(rect.left, 0);
  const int top = std::max(rect.top, 0);
  const int right = std::min(rect.right, Width());
  const int bottom = std::min(rect.bottom, Height());
  if (left >= right || top >= bottom) return;
  const QRgb pixel = ToQRgb(colour);
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + left, row + right, pixel);
  }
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
  // Bresenham from the current position, stopping one step short of the end point.
  int px = currentX_;
  int py = currentY_;
  const int dx = std::abs(x - px);
  const int dy = -std::abs(y - py);
  const int sx = px < x ? 1 : -1;
  const int sy = py < y ? 1 : -1;
  int error = dx + dy;
  while (px != x || py != y) {
    SetPixelV(px, py, colour);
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
  MoveToEx(x, y);
}

void DrawingSurface::Ellipse(const Rect& bounds, Rgb pen, int penWidth, Rgb fill) {
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  if (width <= 0 || height <= 0) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(ToQColor(fill));
  painter.setPen(penWidth > 0 ? QPen(ToQColor(pen), penWidth) : Qt::NoPen);
  // The outline runs along the pixel centres of the outermost ring.
  painter.drawEllipse(QRectF(bounds.left + 0.5, bounds.top + 0.5, width - 1, height - 1));
}

void DrawingSurface::SetPixelV(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToQRgb(colour);
}

Rgb DrawingSurface::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void DrawingSurface::DrawFocusRect(const Rect& rect) {
  if (rect.left >= rect.right || rect.top >= rect.bottom) return;
  // The dots sit on the pixels whose x + y is even, so that neighbouring rings line up; each
  // pixel of the ring is visited once, corners included.
  const auto invert = [this](int x, int y) {
    if ((x + y) % 2 != 0 || x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    QRgb& pixel = reinterpret_cast<QRgb*>(image_.scanLine(y))[x];
    pixel ^= 0x00FFFFFF;
  };
  for (int x = rect.left; x < rect.right; ++x) {
    invert(x, rect.top);
    if (rect.bottom - 1 != rect.top) invert(x, rect.bottom - 1);
  }
  for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
    invert(rect.left, y);
    if (rect.right - 1 != rect.left) invert(rect.right - 1, y);
  }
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
  for (int row = 0; row < h; ++row) {
    const auto* from = reinterpret_cast<const QRgb*>(source.image_.constScanLine(sy + row)) + sx;
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y + row)) + x;
    std::copy(from, from + w, to);
  }
}

}  // namespace platform
