/*
 * Loads an XPM from the program's resources, has Qt decode its pixels, and searches the same bytes
 * again for the hot spot of the resulting icon.
 */
#include "desktop/resource_cursor.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include "system/error.h"

namespace platform {

QPoint XpmHotSpot(const QByteArray& xpm) {
  // Qt reads the pixels but not the hot spot.
  static const QRegularExpression header(
      QStringLiteral(R"re("\s*\d+\s+\d+\s+\d+\s+\d+\s+(\d+)\s+(\d+)\s*")re"));
  // Only a quoted string of exactly six numbers matches: "32 32 2 1 5 7" gives (5, 7), while a
  // header of four numbers does not match.
  const QRegularExpressionMatch match = header.match(QString::fromLatin1(xpm));
  if (!match.hasMatch()) return {};
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

PictureRef CursorFromXpm(const QByteArray& xpm, const QString& source) {
  QImage image;
  if (!image.loadFromData(xpm, "XPM")) {
    throw ClassicError(errors::kInvalidPicture,
                       "cursor '" + source.toStdString() + "' is not a picture");
  }
  // Not yet const here, so the hot spot and source can be filled in before the return makes it a
  // PictureRef.
  const auto cursor =
      Picture::FromImage(PictureKind::kIcon, image.convertToFormat(QImage::Format_ARGB32));
  cursor->hotSpot = XpmHotSpot(xpm);
  cursor->source = source;
  return cursor;
}

PictureRef LoadResourceCursor(int number) {
  const QString path = QStringLiteral(":/cursors/%1.xpm").arg(number);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ClassicError(errors::kFileNotFound,
                       "the program has no cursor " + std::to_string(number));
  }
  return CursorFromXpm(file.readAll(), path);
}

}  // namespace platform
