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
//   closeBox_      close box, "Image9"          grip_          grip tile, "Image8"
//   topLeftCap_    top-left cap, "Image2"       bottomRight_   bottom-right cap, "Image5"
//   bottomLeft_    bottom-left cap, "Image4"    caption_       caption, "lblMe"
//   leftBorder_    left border, "Image3"        bottomBorder_  bottom border, "Image7"
//   rightBorder_   right border, "Image6"       titleFill_     title bar fill, "Image1"
//   client_        client area, showing Picture, "Image10"
// The names in quotes are the pieces' own, which their pictures and the design data use.
class FramedPanel : public platform::UserControl {
  Q_OBJECT

 public:
  explicit FramedPanel(QWidget* parent = nullptr);
  ~FramedPanel() override;

  // Properties. A write stores the value and then tells the host which saved property changed.
  platform::ColourValue BackColor() const { return HostBackColor(); }
  void SetBackColor(platform::ColourValue New_BackColor);
  QString Caption() const { return caption_->Caption(); }
  void SetCaption(const QString& New_Caption);
  platform::PictureRef Picture() const { return client_->Picture(); }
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
  void CloseBox_Click();
  void TitleBar_Press(QPoint screenPoint);

  // Front to back.
  ImagePiece* closeBox_;
  ImagePiece* grip_;
  ImagePiece* topLeftCap_;
  ImagePiece* bottomRight_;
  ImagePiece* bottomLeft_;
  CaptionLabel* caption_;
  ImagePiece* leftBorder_;
  ImagePiece* bottomBorder_;
  ImagePiece* rightBorder_;
  ImagePiece* titleFill_;
  ImagePiece* client_;
};

}  // namespace controls
