#include "controls/panel/panel_piece.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "desktop/font.h"
#include "desktop/units.h"
#include "system/error.h"

namespace controls {

namespace {

float ToTwips(int pixels) { return static_cast<float>(platform::PixelsToTwips(pixels)); }

void RefuseNegative(float twips, const char* what) {
  if (twips < 0) {
    throw platform::ClassicError(platform::errors::kInvalidPropertyValue,
                                 std::string("a piece's ") + what + " cannot be negative");
  }
}

// The title font: Tahoma 8.25 points bold, drawn without smoothing as classic title bars are.
QFont TitleFont() {
  platform::Font font;
  font.name = QStringLiteral("Tahoma");
  font.size = 8.25;
  font.bold = true;
  font.charset = platform::Font::kAnsiCharset;
  QFont qfont = font.ToQFont();
  qfont.setStyleStrategy(QFont::NoAntialias);
  return qfont;
}

// One line of the title font, whatever face stands in for Tahoma.
constexpr int kCaptionLinePixels = 13;

}  // namespace

Piece::Piece(const QString& name, QWidget* panel) : QWidget(panel) { setObjectName(name); }

void Piece::SetLeft(float twips) {
  left_ = twips;
  Place();
}

void Piece::SetTop(float twips) {
  top_ = twips;
  Place();
}

void Piece::SetWidth(float twips) {
  RefuseNegative(twips, "width");
  width_ = twips;
  Place();
}

void Piece::SetHeight(float twips) {
  RefuseNegative(twips, "height");
  height_ = twips;
  Place();
}

void Piece::SetTwips(float left, float top, float width, float height) {
  RefuseNegative(width, "width");
  RefuseNegative(height, "height");
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Place();
}

void Piece::Place() {
  setGeometry(platform::TwipsToPixels(left_), platform::TwipsToPixels(top_),
              platform::TwipsToPixels(width_), platform::TwipsToPixels(height_));
}

void Piece::mousePressEvent(QMouseEvent* event) {
  // The piece takes the press, so a click on it is the piece's and not the panel's.
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  emit Pressed(event->globalPosition().toPoint());
}

void Piece::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit Clicked();
}

ImagePiece::ImagePiece(const QString& name, QWidget* panel, bool stretched)
    : Piece(name, panel), stretched_(stretched) {}

void ImagePiece::SetPicture(platform::PictureRef picture) {
  picture_ = std::move(picture);
  if (!stretched_ && picture_) {
    SetWidth(ToTwips(picture_->image.width()));
    SetHeight(ToTwips(picture_->image.height()));
  }
  update();
}

void ImagePiece::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  QPainter painter(this);
  // Stretching repeats or drops whole pixels, so the frame's colours stay exactly as drawn; on a
  // screen at 200 % each pixel of the drawings is a two by two block, as sharp as at 100 %.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (stretched_) {
    painter.drawImage(rect(), picture_->image);
  } else {
    painter.drawImage(0, 0, picture_->image);
  }
}

CaptionLabel::CaptionLabel(const QString& name, QWidget* panel) : Piece(name, panel) {
  setFont(TitleFont());
}

void CaptionLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  SetWidth(ToTwips(QFontMetrics(font()).horizontalAdvance(caption_)));
  SetHeight(ToTwips(kCaptionLinePixels));
  update();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

}  // namespace controls
