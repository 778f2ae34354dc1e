/*
 * Holds a picture and, when its "@2x" file exists, a double-size one, and checks at each paint
 * which of them the screen needs.
 */
#include "desktop/picture_label.h"

#include <QFileInfo>

#include "desktop/picture.h"

namespace platform {

namespace {

QString TwiceThePath(const QString& path) {
  const QFileInfo file(path);
  const QString suffix = file.suffix();
  if (suffix.isEmpty()) return path + QStringLiteral("@2x");
  return path.left(path.size() - suffix.size() - 1) + QStringLiteral("@2x.") + suffix;
}

}  // namespace

PictureLabel::PictureLabel(const QString& path, QWidget* parent) : QLabel(parent) {
  if (const PictureRef picture = LoadPicture(path)) once_ = QPixmap::fromImage(picture->image);
  if (!once_.isNull() && QFileInfo::exists(TwiceThePath(path))) {
    if (const PictureRef picture = LoadPicture(TwiceThePath(path))) {
      twice_ = QPixmap::fromImage(picture->image);
      // A drawing 200 pixels wide then counts as 100, the width of the plain one.
      twice_.setDevicePixelRatio(2);
    }
  }
  setScaledContents(true);
  if (!once_.isNull()) setPixmap(once_);
}

const QPixmap& PictureLabel::PictureFor(qreal devicePixelRatio) const {
  return devicePixelRatio > 1 && !twice_.isNull() ? twice_ : once_;
}

void PictureLabel::paintEvent(QPaintEvent* event) {
  // The ratio is the screen's of the moment: the window may have moved to another screen.
  const QPixmap& wanted = PictureFor(devicePixelRatioF());
  // Set only on a change, as setPixmap itself asks for another paint.
  if (!wanted.isNull() && pixmap().cacheKey() != wanted.cacheKey()) setPixmap(wanted);
  QLabel::paintEvent(event);
}

}  // namespace platform
