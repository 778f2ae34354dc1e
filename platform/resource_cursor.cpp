#include "platform/resource_cursor.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/error.h"

namespace platform {

namespace {

// The hot spot is the optional fifth and sixth number of an XPM's first string:
// "width height colours chars-per-pixel [x-hot y-hot]". Qt reads the pixels but not those.
QPoint XpmHotSpot(const QByteArray& xpm) {
  static const QRegularExpression header(
      QStringLiteral(R"re("\s*\d+\s+\d+\s+\d+\s+\d+\s+(\d+)\s+(\d+)\s*")re"));
  const QRegularExpressionMatch match = header.match(QString::fromLatin1(xpm));
  if (!match.hasMatch()) return {};
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

}  // namespace

PictureRef LoadResourceCursor(int number) {
  const QString path = QStringLiteral(":/cursors/%1.xpm").arg(number);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ClassicError(errors::kFileNotFound,
                       "the program has no cursor " + std::to_string(number));
  }
  const QByteArray xpm = file.readAll();
  QImage image;
  if (!image.loadFromData(xpm, "XPM")) {
    throw ClassicError(errors::kInvalidPicture,
                       "cursor " + std::to_string(number) + " is not a picture");
  }
  const auto cursor =
      Picture::FromImage(PictureKind::kIcon, image.convertToFormat(QImage::Format_ARGB32));
  cursor->hotSpot = XpmHotSpot(xpm);
  cursor->source = path;
  return cursor;
}

}  // namespace platform
