#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <ostream>

#include "desktop/qt_colour.h"

// Lists of text, pixel maps among them, print one entry per line.
inline void PrintTo(const QStringList& rows, std::ostream* out) {
  *out << "\n" << rows.join(QLatin1Char('\n')).toStdString();
}

// Painted pixels as text, so that a test can spell out the picture it expects.
namespace test_support {

// An image's colour as 0x00BBGGRR.
inline std::uint32_t RgbAt(const QImage& image, int x, int y) {
  return platform::FromQRgb(image.pixel(x, y));
}

// One string per row, one character per pixel: the legend's character for its colour, "?" for
// any other colour.
inline QStringList PixelMap(const QImage& image, const std::map<std::uint32_t, char>& legend) {
  QStringList rows;
  for (int y = 0; y < image.height(); ++y) {
    QString row;
    for (int x = 0; x < image.width(); ++x) {
      const auto found = legend.find(RgbAt(image, x, y));
      row.append(QLatin1Char(found == legend.end() ? '?' : found->second));
    }
    rows.append(row);
  }
  return rows;
}

// The smallest rectangle holding every pixel of the colour; empty when there is none.
inline QRect InkBox(const QImage& image, std::uint32_t colour, QRect within = {}) {
  if (within.isNull()) within = image.rect();
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      if (RgbAt(image, x, y) == colour) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// How many pixels have the colour.
inline int CountOf(const QImage& image, std::uint32_t colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += RgbAt(image, x, y) == colour;
  }
  return count;
}

}  // namespace test_support
