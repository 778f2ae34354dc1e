#pragma once

#include <QLabel>
#include <QPixmap>

namespace platform {

// An image control: its picture stretched over the whole control. A picture may come with a
// drawing at twice its size (its name with "@2x" before the extension), which a screen of more
// than one device pixel to a pixel shows instead, where the picture alone would be enlarged and
// blurred.
class PictureLabel : public QLabel {
 public:
  PictureLabel(const QString& path, QWidget* parent);

  // The picture that a screen of this many device pixels to a pixel shows.
  const QPixmap& PictureFor(qreal devicePixelRatio) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap once_;
  QPixmap twice_;
};

}  // namespace platform
