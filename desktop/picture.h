#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>

namespace platform {

// The kinds a picture object reports, by their classic numbers.
enum class PictureKind : std::int16_t { kNone = 0, kBitmap = 1, kMetafile = 2, kIcon = 3 };

// A picture object: what it is, its pixels and its size in HIMETRIC (hundredths of a millimetre).
// Pictures are shared and never changed once made; holders keep references to the same object.
struct Picture {
  PictureKind kind = PictureKind::kBitmap;
  QImage image;
  std::int32_t widthHimetric = 0;
  std::int32_t heightHimetric = 0;
  QPoint hotSpot;  // where a cursor points, for pictures used as a mouse icon
  QString source;  // the file or resource it came from, empty for one made in memory

  // A picture of the given kind around an image, sized from the image's pixels at 96 dots per inch.
  // It may still be finished off (a hot spot, a source) before it is shared.
  static std::shared_ptr<Picture> FromImage(PictureKind kind, QImage image);
};

using PictureRef = std::shared_ptr<const Picture>;

// HIMETRIC for a length in pixels at 96 dots per inch, to the nearest whole number.
std::int32_t PixelsToHimetric(int pixels);

// Loads a picture from an image file or a Qt resource (":/..."): .ico and .cur files are icons,
// everything else Qt can read is a bitmap. A cursor file's hot spot is kept. Fails with "File not
// found" when nothing is there and "Invalid picture" when it holds no image Qt can read.
PictureRef LoadPicture(const QString& path);

}  // namespace platform
