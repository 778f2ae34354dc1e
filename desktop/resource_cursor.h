#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include "desktop/picture.h"

namespace platform {

// A cursor of the program's resources by its number: the picture ":/cursors/<number>.xpm", an
// icon whose hot spot comes from the XPM header. Fails with "File not found" when the program
// has no cursor of that number.
PictureRef LoadResourceCursor(int number);

// A cursor from the text of an XPM file: an icon whose hot spot comes from the XPM header, and
// `source` for where it came from. Fails with "Invalid picture" when Qt reads no image from it.
PictureRef CursorFromXpm(const QByteArray& xpm, const QString& source);

// The hot spot an XPM header names: the optional fifth and sixth number of its first string,
// "width height colours chars-per-pixel [x-hot y-hot]". The origin when there is none.
QPoint XpmHotSpot(const QByteArray& xpm);

}  // namespace platform
