#pragma once

#include <QString>
#include <QWidget>

#include "desktop/picture.h"

namespace controls {

// One element of the panel's frame: a light child window placed in twips. Positions keep the
// value they were given, fractions of a pixel included; on screen each edge lands on the nearest
// whole pixel (twips / 15), a half going to the even neighbour. A piece refuses a negative width
// or height with "Invalid property value" and keeps its size then; any position is allowed.
class Piece : public QWidget {
  Q_OBJECT

 public:
  Piece(const QString& name, QWidget* panel);

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetLeft(float twips);
  void SetTop(float twips);
  void SetWidth(float twips);
  void SetHeight(float twips);
  // All four at once, as a piece is first laid out.
  void SetTwips(float left, float top, float width, float height);

 signals:
  // The left button went down on the piece, at this point of the screen.
  void Pressed(QPoint screenPoint);
  // A left-button press and release both on the piece.
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Place();

  float left_ = 0;
  float top_ = 0;
  float width_ = 0;
  float height_ = 0;
  bool pressed_ = false;
};

// A piece showing a picture: at its natural size, which then is the piece's size, or stretched
// over the whole piece. Without a picture it shows nothing, and what lies behind shows through.
class ImagePiece : public Piece {
  Q_OBJECT

 public:
  ImagePiece(const QString& name, QWidget* panel, bool stretched);

  bool Stretched() const { return stretched_; }
  const platform::PictureRef& Picture() const { return picture_; }
  void SetPicture(platform::PictureRef picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool stretched_;
  platform::PictureRef picture_;
};

// The title text: white, in the title font, on no background, one line as wide as its text. A new
// caption keeps the left edge; only the next layout centres it again.
class CaptionLabel : public Piece {
  Q_OBJECT

 public:
  CaptionLabel(const QString& name, QWidget* panel);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace controls
