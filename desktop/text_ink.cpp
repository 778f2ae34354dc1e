/*
 * Draws a line of text once, without smoothing, and keeps just the horizontal runs of pixels it
 * covers, so that drawing it again is a clipped fill per run. Of paints the line on a transparent
 * canvas and scans that into runs measured from the pen; Stamp moves the runs into place and
 * overwrites the pixels there. Runs are already multiplied by the scale, so Stamp takes device
 * pixels.
 */
#include "desktop/text_ink.h"

#include <QPainter>
#include <algorithm>

namespace platform {

std::shared_ptr<const TextInk> TextInk::Of(const QFont& font, const QFontMetrics& metrics,
                                           const QString& line,
                                           const std::vector<qsizetype>& underlined, int scale) {
  // Room for glyphs that reach past their advance or above and below the line.
  const int advance = metrics.horizontalAdvance(line);
  const int margin = metrics.height();
  const QRect area(-margin, -metrics.ascent() - margin, advance + 2 * margin,
                   metrics.height() + 2 * margin);
  // The painter lays the line out in logical pixels, as it was measured, and rasterises the
  // glyphs at the canvas's own density.
  QImage canvas(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(scale);
  canvas.fill(Qt::transparent);
  {
    // The inner block ends the painter before the canvas is read.
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.translate(-area.left(), -area.top());
    painter.drawText(QPoint(0, 0), line);
    for (const qsizetype index : underlined) {
      const int left = metrics.horizontalAdvance(line.left(index));
      const int width = metrics.horizontalAdvance(line.mid(index, 1));
      painter.fillRect(QRect(left, metrics.underlinePos(), width, std::max(1, metrics.lineWidth())),
                       Qt::white);
    }
  }

  auto ink = std::make_shared<TextInk>();
  for (int row = 0; row < canvas.height(); ++row) {
    const auto* pixels = reinterpret_cast<const QRgb*>(canvas.constScanLine(row));
    for (int column = 0; column < canvas.width();) {
      if (qAlpha(pixels[column]) == 0) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < canvas.width() && qAlpha(pixels[column]) != 0) ++column;
      // At scale 2 with an ascent of 10 and a height of 13, the area's top is -23, so canvas row
      // 46 becomes y = 0, the baseline.
      ink->runs_.push_back(
          {row + area.top() * scale, start + area.left() * scale, column + area.left() * scale});
    }
  }
  return ink;
}

void TextInk::Stamp(QImage& image, int x, int baseline, const QRect& clip, QRgb colour) const {
  const QRect bounds = clip.intersected(image.rect());
  if (bounds.isEmpty()) return;
  for (const Run& run : runs_) {
    const int y = baseline + run.y;
    if (y < bounds.top() || y > bounds.bottom()) continue;
    const int left = std::max(x + run.left, bounds.left());
    // QRect's right edge is inclusive and a run's is not: bounds 0 to 9 cut a run 7 to 12 to 7 to
    // 10, three pixels.
    const int right = std::min(x + run.right, bounds.right() + 1);
    if (left >= right) continue;
    // The image needs 32-bit pixels; the colour replaces them unblended.
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row + left, row + right, colour);
  }
}

}  // namespace platform
