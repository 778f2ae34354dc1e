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

Linux::Linux(QWidget* parent) : platform::UserControl(parent) {
  // A frame around other controls takes no focus of its own; the controls on it do.
  setFocusPolicy(Qt::NoFocus);
  // A child made later stands in front of the ones before it, so the pieces are made back to
  // front, and controls placed on the panel afterwards stand in front of them all.
  Image10 = AddImage(this, QStringLiteral("Image10"), 0, 240, 4575, 2175, true, false);
  Image1 = AddImage(this, QStringLiteral("Image1"), 0, 0, 4740, 300, true);
  Image6 = AddImage(this, QStringLiteral("Image6"), 4560, 0, 60, 2490, true);
  Image7 = AddImage(this, QStringLiteral("Image7"), 120, 2400, 4215, 120, true);
  Image3 = AddImage(this, QStringLiteral("Image3"), 0, 240, 60, 2250, true);
  lblMe = new CaptionLabel(QStringLiteral("lblMe"), this);
  lblMe->SetTwips(840, 0, 75, 195);
  Image4 = AddImage(this, QStringLiteral("Image4"), 0, 2400, 345, 120, false);
  Image5 = AddImage(this, QStringLiteral("Image5"), 4320, 2400, 330, 120, false);
  Image2 = AddImage(this, QStringLiteral("Image2"), 0, 240, 60, 645, false);
  Image8 = AddImage(this, QStringLiteral("Image8"), 0, 0, 180, 300, false);
  Image9 = AddImage(this, QStringLiteral("Image9"), 4440, 0, 315, 300, false);
  connect(Image9, &Piece::Clicked, this, [this] { Image9_Click(); });
  // The title bar is the fill, the caption and the grip tile; the close box is not.
  for (Piece* title : std::initializer_list<Piece*>{Image1, lblMe, Image8}) {
    connect(title, &Piece::Pressed, this, [this](QPoint at) { TitleBar_Press(at); });
  }
  resize(312, 168);  // the design size, until the window sizes the panel
  ExposeToAssistiveTools(*this);
}

Linux::~Linux() { Terminate(); }

void Linux::SetBackColor(platform::ColourValue New_BackColor) {
  SetHostBackColor(New_BackColor);
  PropertyChanged(QStringLiteral("BackColor"));
}

void Linux::SetCaption(const QString& New_Caption) {
  lblMe->SetCaption(New_Caption);
  PropertyChanged(QStringLiteral("Caption"));
}

void Linux::SetPicture(platform::PictureRef New_Picture) {
  Image10->SetPicture(std::move(New_Picture));
  PropertyChanged(QStringLiteral("Picture"));
}

const Piece* Linux::PieceNamed(QStringView name) const {
  return findChild<Piece*>(name.toString(), Qt::FindDirectChildrenOnly);
}

void Linux::UserControl_AmbientChanged(const QString& name) {
  // A system colour as background takes the new theme's shade.
  if (name == u"Palette") Cls();
}

void Linux::Image9_Click() { window()->close(); }

// The window that holds the panel has no frame of its own: its drawn title bar moves it.
void Linux::TitleBar_Press(QPoint screenPoint) {
  platform::MoveWithPointer(*window(), screenPoint);
}

}  // namespace controls
