#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "controls/panel/panel_piece.h"
#include "desktop/colour.h"
#include "desktop/picture.h"
#include "desktop/user_control.h"

namespace controls {

// The program's framed panel: a window frame drawn inside a window from ten pictures and a
// caption, with a blue title bar, a close box and grey bevelled borders, kept in place on every
// resize. Controls placed on the panel stand in front of the frame. Clicking the close box closes
// the window that holds the panel; a press and drag on the rest of the title bar moves it.
//
// The panel paints nothing itself: its pieces are child windows, stacked so that one earlier in
// the list below covers a later one. The panel's background colour shows wherever no piece covers
// it, the client area included while it has no picture.
//
//   Image9  close box          Image8  grip tile      Image2   top-left cap
//   Image5  bottom-right       Image4  bottom-left    lblMe    caption
//   Image3  left border        Image7  bottom border  Image6   right border
//   Image1  title bar fill     Image10 client area, showing Picture
class Linux : public platform::UserControl {
  Q_OBJECT

 public:
  explicit Linux(QWidget* parent = nullptr);
  ~Linux() override;

  // Properties. A write stores the value and then tells the host which saved property changed.
  platform::ColourValue BackColor() const { return HostBackColor(); }
  void SetBackColor(platform::ColourValue New_BackColor);
  QString Caption() const { return lblMe->Caption(); }
  void SetCaption(const QString& New_Caption);
  platform::PictureRef Picture() const { return Image10->Picture(); }
  void SetPicture(platform::PictureRef New_Picture);

  // The saved keys that hold a text a person reads, which a window's design may translate.
  static QStringList TextKeys();

  // A piece by its name ("Image1" to "Image10", "lblMe"), or null, for a look at where it lies.
  const Piece* PieceNamed(QStringView name) const;

 protected:
  void UserControl_Resize() override;
  void UserControl_ReadProperties(const platform::PropertyBag& bag) override;
  void UserControl_WriteProperties(platform::PropertyBag& bag) override;
  void UserControl_AmbientChanged(const QString& name) override;

 private:
  void Image9_Click();
  void TitleBar_Press(QPoint screenPoint);

  // Front to back.
  ImagePiece* Image9;
  ImagePiece* Image8;
  ImagePiece* Image2;
  ImagePiece* Image5;
  ImagePiece* Image4;
  CaptionLabel* lblMe;
  ImagePiece* Image3;
  ImagePiece* Image7;
  ImagePiece* Image6;
  ImagePiece* Image1;
  ImagePiece* Image10;
};

}  // namespace controls
