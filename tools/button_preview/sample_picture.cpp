#include "tools/button_preview/sample_picture.h"

#include <QPainter>

namespace button_preview {

platform::PictureRef SamplePicture() {
  // Drawn without smoothing, so every pixel is either the ball's or see-through.
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(QColor(0x5A, 0x0A, 0x0A));
  painter.setBrush(QColor(0xDC, 0x28, 0x28));
  painter.drawEllipse(1, 1, 13, 13);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xFF, 0xC8, 0xC8));
  painter.drawEllipse(4, 4, 3, 3);
  painter.end();
  return platform::Picture::FromImage(platform::PictureKind::kIcon, image);
}

}  // namespace button_preview
