// The panel's pieces, its three properties, the close box and the title bar's drag.
#include "controls/panel/framed_panel.h"

#include <initializer_list>

#include "controls/panel/panel_accessible.h"
#include "desktop/window_drag.h"

namespace controls {

namespace {

// A frame picture compiled into the program.
platform::PictureRef FramePicture(const QString& piece) {
  return platform::LoadPicture(QStringLiteral(":/panel/%1.xpm").arg(piece));
}

// An image piece where the designer put it, with its frame picture unless it is the client area.
ImagePiece* AddImage(QWidget* panel, const QString& name, float left, float top, float width,
                     float height, bool stretched, bool framePicture = true) {
  auto* piece = new ImagePiece(name, panel, stretched);
  piece->SetTwips(left, top, width, height);
  if (framePicture) piece->SetPicture(FramePicture(name));
  return piece;
}

}  // namespace

FramedPanel::FramedPanel(QWidget* parent) : platform::UserControl(parent) {
  // A frame around other controls takes no focus of its own; the controls on it do.
  setFocusPolicy(Qt::NoFocus);
  // A child made later stands in front of the ones before it, so the pieces are made back to
  // front, and controls placed on the panel afterwards stand in front of them all.
  client_ = AddImage(this, QStringLiteral("Image10"), 0, 240, 4575, 2175, true, false);
  titleFill_ = AddImage(this, QStringLiteral("Image1"), 0, 0, 4740, 300, true);
  rightBorder_ = AddImage(this, QStringLiteral("Image6"), 4560, 0, 60, 2490, true);
  bottomBorder_ = AddImage(this, QStringLiteral("Image7"), 120, 2400, 4215, 120, true);
  leftBorder_ = AddImage(this, QStringLiteral("Image3"), 0, 240, 60, 2250, true);
  caption_ = new CaptionLabel(QStringLiteral("lblMe"), this);
  caption_->SetTwips(840, 0, 75, 195);
  bottomLeft_ = AddImage(this, QStringLiteral("Image4"), 0, 2400, 345, 120, false);
  bottomRight_ = AddImage(this, QStringLiteral("Image5"), 4320, 2400, 330, 120, false);
  topLeftCap_ = AddImage(this, QStringLiteral("Image2"), 0, 240, 60, 645, false);
  grip_ = AddImage(this, QStringLiteral("Image8"), 0, 0, 180, 300, false);
  closeBox_ = AddImage(this, QStringLiteral("Image9"), 4440, 0, 315, 300, false);
  connect(closeBox_, &Piece::Clicked, this, [this] { CloseBox_Click(); });
  // The title bar is the fill, the caption and the grip tile; the close box is not.
  for (Piece* title : std::initializer_list<Piece*>{titleFill_, caption_, grip_}) {
    connect(title, &Piece::Pressed, this, [this](QPoint at) { TitleBar_Press(at); });
  }
  resize(312, 168);  // the design size, until the window sizes the panel
  ExposeToAssistiveTools(*this);
}

FramedPanel::~FramedPanel() { Terminate(); }

void FramedPanel::SetBackColor(platform::ColourValue New_BackColor) {
  SetHostBackColor(New_BackColor);
  PropertyChanged(QStringLiteral("BackColor"));
}

void FramedPanel::SetCaption(const QString& New_Caption) {
  caption_->SetCaption(New_Caption);
  PropertyChanged(QStringLiteral("Caption"));
}

void FramedPanel::SetPicture(platform::PictureRef New_Picture) {
  client_->SetPicture(std::move(New_Picture));
  PropertyChanged(QStringLiteral("Picture"));
}

const Piece* FramedPanel::PieceNamed(QStringView name) const {
  return findChild<Piece*>(name.toString(), Qt::FindDirectChildrenOnly);
}

void FramedPanel::UserControl_AmbientChanged(const QString& name) {
  // A system colour as background takes the new theme's shade.
  if (name == u"Palette") Cls();
}

void FramedPanel::CloseBox_Click() { window()->close(); }

// The window that holds the panel has no frame of its own: its drawn title bar moves it.
void FramedPanel::TitleBar_Press(QPoint screenPoint) {
  platform::MoveWithPointer(*window(), screenPoint);
}

}  // namespace controls
