/*
 * Converts Font to QFont and back; the round trip resets the charset and rounds the size to whole
 * pixels.
 */
#include "desktop/font.h"

#include <algorithm>
#include <cmath>

#include "desktop/units.h"

namespace platform {

namespace {
constexpr double kPixelsPerPoint = kPixelsPerInch / kPointsPerInch;
}

QFont Font::ToQFont() const {
  QFont font(name);
  // 8.25 points give 11 pixels; Qt rejects a pixel size below 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * kPixelsPerPoint))));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

std::shared_ptr<Font> Font::FromQFont(const QFont& font) {
  auto result = std::make_shared<Font>();
  result->name = font.family();
  // Qt reports -1 points for a font sized in pixels, so 11 pixels become 8.25 points here.
  result->size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() / kPixelsPerPoint;
  result->bold = font.bold();
  result->italic = font.italic();
  result->underline = font.underline();
  result->charset = kDefaultCharset;
  return result;
}

}  // namespace platform
