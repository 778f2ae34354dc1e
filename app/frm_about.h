#pragma once

#include <QDialog>

#include "desktop/form_builder.h"

class QLabel;

namespace controls {
class StyledButton;
}

namespace app {

// The About window: the product's name and version, a picture, the maker's web and mail
// addresses and the rights notice. A click on the web address opens it in the browser; a
// double-click on the notice shows the disclaimer. Each showing is a window of its own, so the
// addresses always start in their design colours:
//
//   app::frmAbout about(this);
//   about.exec();  // modal, centred on its owner; returns when the OK button closes it
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* owner);

 protected:
  // The labels' mouse buttons arrive here.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QLabel& lblAppNameVer() const;
  QLabel& lblmail() const;
  QLabel& lblURL() const;
  QLabel& lblcopy() const;
  controls::StyledButton& cClose() const;

  void Form_Load();
  void lblURL_Click();
  void lblURL_MouseDown();
  void lblmail_MouseDown();
  void lblURL_MouseUp();
  void lblmail_MouseUp();
  void lblcopy_DblClick();
  void cClose_Click();

  platform::FormControls controls_;
  // The label a left button went down on; a release over it completes a click.
  QObject* clickStartedOn_ = nullptr;
};

}  // namespace app
