/*
 * Reads an image file or resource into a shared picture whose size is worked out in HIMETRIC.
 * Loading checks that the path exists, lets Qt decode it, and picks the kind from the suffix
 * alone. A cursor file is then opened a second time for its hot spot, before the picture is handed
 * out as const.
 */
#include "desktop/picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <cmath>
#include <utility>

#include "desktop/units.h"
#include "system/error.h"

namespace platform {

namespace {

// A cursor file's header: the directory (reserved, type 2, count) and then the first entry, whose
// planes and bit-count fields hold the hot spot's x and y. Qt reads the image but drops these.
QPoint CursorHotSpot(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Six bytes of directory and eight of the first entry reach to the end of the y word at offset
  // 12.
  const QByteArray header = file.read(14);
  if (header.size() < 14) return {};
  const auto word = [&header](int at) {
    return static_cast<int>(qFromLittleEndian<quint16>(header.constData() + at));
  };
  // Anything but a cursor directory with at least one entry gives the origin, as a short or
  // unreadable file does.
  if (word(0) != 0 || word(2) != 2 || word(4) == 0) return {};
  return {word(10), word(12)};
}

std::string Quoted(const QString& path) { return "'" + path.toStdString() + "'"; }

std::shared_ptr<Picture> MakePicture(PictureKind kind, QImage image) {
  auto picture = std::make_shared<Picture>();
  picture->kind = kind;
  picture->widthHimetric = PixelsToHimetric(image.width());
  picture->heightHimetric = PixelsToHimetric(image.height());
  // Moved last, since the sizes above are read from it.
  picture->image = std::move(image);
  return picture;
}

}  // namespace

std::int32_t PixelsToHimetric(int pixels) {
  // 96 pixels give 2540, and a single pixel, 26.46, gives 26.
  return static_cast<std::int32_t>(std::nearbyint(pixels * kHimetricPerInch / kPixelsPerInch));
}

std::shared_ptr<Picture> Picture::FromImage(PictureKind kind, QImage image) {
  return MakePicture(kind, std::move(image));
}

PictureRef LoadPicture(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    throw ClassicError(errors::kFileNotFound, "loading picture " + Quoted(path));
  }
  QImageReader reader(path);
  QImage image = reader.read();
  if (image.isNull()) {
    throw ClassicError(errors::kInvalidPicture, "loading picture " + Quoted(path) + ": " +
                                                    reader.errorString().toStdString());
  }
  // Lower-cased, so "ARROW.CUR" counts as a cursor too.
  const QString suffix = QFileInfo(path).suffix().toLower();
  const bool isCursor = suffix == QLatin1String("cur");
  const bool isIcon = isCursor || suffix == QLatin1String("ico");
  auto picture = MakePicture(isIcon ? PictureKind::kIcon : PictureKind::kBitmap,
                             image.convertToFormat(QImage::Format_ARGB32));
  if (isCursor) picture->hotSpot = CursorHotSpot(path);
  picture->source = path;
  return picture;
}

}  // namespace platform
