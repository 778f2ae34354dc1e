#pragma once

#include <QColor>

#include "desktop/colour.h"

namespace platform {

// Between Qt's colours and RGB values with red in the low byte.
inline Rgb ToRgb(const QColor& colour) {
  return static_cast<Rgb>(colour.red()) | static_cast<Rgb>(colour.green()) << 8 |
         static_cast<Rgb>(colour.blue()) << 16;
}
inline QColor ToQColor(Rgb rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Between image pixels (0xFFRRGGBB) and RGB values.
inline QRgb ToQRgb(Rgb rgb) { return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
inline Rgb FromQRgb(QRgb pixel) {
  return static_cast<Rgb>(qRed(pixel)) | static_cast<Rgb>(qGreen(pixel)) << 8 |
         static_cast<Rgb>(qBlue(pixel)) << 16;
}

}  // namespace platform
