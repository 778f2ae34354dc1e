/*
 * Builds the About dialog from its design data, fills its labels with the product's texts and
 * turns raw mouse events on three labels into clicks. QLabel has no clicked signal, so the
 * constructor installs the dialog as their event filter; eventFilter() pairs a press with its
 * release and calls the handlers that recolour a label, open the address or show the disclaimer.
 * The accessors look controls up by name in controls_, which therefore has to be built before any
 * of them runs.
 */
#include "app/frm_about.h"

#include <QLabel>
#include <QMouseEvent>

#include "app/button_events.h"
#include "app/control_kinds.h"
#include "app/product.h"
#include "controls/button/styled_button.h"
#include "desktop/form_texts.h"
#include "desktop/qt_colour.h"
#include "desktop/services.h"

namespace app {

namespace {

// Red sits in the low byte and blue in the high one, the reverse of the usual RRGGBB order:
// 0x0000FF is red 255, blue 0.
constexpr platform::Rgb kPressedColour = 0x0000FF;   // red
constexpr platform::Rgb kReleasedColour = 0xFF0000;  // blue

// Shown on a double-click on the rights notice.
const QString kDisclaimer = QStringLiteral(
    "This software is AS IS without warranty of any kind. While every possible care is taken, to "
    "ensure that the software is efficient and bug free. The developer does not hold himself "
    "responsible for any damage or data loss as a result of using or distributing this software. "
    "In no event will Morvath be liable for any damages, however caused and regardless of the "
    "theory of liability, arising out of the use of or inability to use the software.");

// Changes a copy of the label's palette and sets it back, so the other colour roles keep their
// values.
void SetTextColour(QLabel& label, platform::Rgb colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, platform::ToQColor(colour));
  label.setPalette(palette);
}

}  // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner),
      controls_(platform::BuildForm(
          *this, platform::LoadFormDesign(QStringLiteral(":/forms/frmAbout.json")),
          ProgramControlKinds(), owner)) {
  for (QLabel* label : {&lblURL(), &lblmail(), &lblcopy()}) label->installEventFilter(this);
  OnControlEvent(cClose(), "Click", this, [this] { cClose_Click(); });
  Form_Load();
}

void frmAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Qt places a dialog by a guess at the frames: as if its owner had one of at least 10 x 40
  // pixels, and before the window manager has framed the dialog itself. It is centred here on
  // what is really there, and again once the manager has put its frame round it.
  if (const QWidget* owner = parentWidget()) platform::CentreWindow(*this, owner);
}

QLabel& frmAbout::lblAppNameVer() const {
  return controls_.Get<QLabel>(QStringLiteral("lblAppNameVer"));
}
QLabel& frmAbout::lblmail() const { return controls_.Get<QLabel>(QStringLiteral("lblmail")); }
QLabel& frmAbout::lblURL() const { return controls_.Get<QLabel>(QStringLiteral("lblURL")); }
QLabel& frmAbout::lblcopy() const { return controls_.Get<QLabel>(QStringLiteral("lblcopy")); }
controls::StyledButton& frmAbout::cClose() const {
  return controls_.Get<controls::StyledButton>(QStringLiteral("cClose"));
}

// A double-click on the web address arrives as press, release, double-click, release: the first
// release opens the address, and the second finds no click started.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress) {
    const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // A press with another button also drops a pending left press, so left down, right down, left
    // up is no click.
    clickStartedOn_ = left ? watched : nullptr;
    if (watched == &lblURL()) lblURL_MouseDown();
    if (watched == &lblmail()) lblmail_MouseDown();
  } else if (type == QEvent::MouseButtonRelease) {
    auto* release = static_cast<QMouseEvent*>(event);
    // The cast holds because the constructor installs this filter on labels alone.
    auto* label = static_cast<QWidget*>(watched);
    // A pressed widget keeps the mouse, so its release arrives even from outside it: on a label 80
    // pixels wide, a release at x = 90 fails the rect test and opens nothing.
    const bool clicked = clickStartedOn_ == watched && release->button() == Qt::LeftButton &&
                         label->rect().contains(release->position().toPoint());
    clickStartedOn_ = nullptr;
    if (watched == &lblURL()) {
      lblURL_MouseUp();
      if (clicked) lblURL_Click();
    }
    if (watched == &lblmail()) lblmail_MouseUp();
  } else if (type == QEvent::MouseButtonDblClick) {
    // The second press of a double-click is no new click.
    clickStartedOn_ = nullptr;
    if (watched == &lblcopy() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      lblcopy_DblClick();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmAbout::Form_Load() {
  const QString title = QString::fromUtf8(product::kTitle);
  lblURL().setText(QString::fromUtf8(product::kWebAddress));
  lblmail().setText(QString::fromUtf8(product::kMailAddress));
  lblcopy().setText(QString::fromUtf8(product::kRightsNotice));
  const QString form = objectName();
  // This arg() fills all four places in one pass, so a "%2" inside the title would stay as text.
  // Versions 2 and 1 with revision 7 give "version :  2.1  Build :  7".
  lblAppNameVer().setText(
      platform::FormText(form, QStringLiteral("%1 version :  %2.%3  Build :  %4"))
          .arg(title, QString::number(product::kVersionMajor),
               QString::number(product::kVersionMinor),
               QString::number(product::kVersionRevision)));
  setWindowTitle(platform::FormText(form, QStringLiteral("About %1")).arg(title));
}

void frmAbout::lblURL_Click() { platform::TheServices().openAddress(lblURL().text()); }

void frmAbout::lblURL_MouseDown() { SetTextColour(lblURL(), kPressedColour); }
void frmAbout::lblmail_MouseDown() { SetTextColour(lblmail(), kPressedColour); }
void frmAbout::lblURL_MouseUp() { SetTextColour(lblURL(), kReleasedColour); }
void frmAbout::lblmail_MouseUp() { SetTextColour(lblmail(), kReleasedColour); }

void frmAbout::lblcopy_DblClick() {
  platform::TheServices().messageBox(this, kDisclaimer, QString::fromUtf8(product::kTitle),
                                     platform::MessageIcon::kInformation);
}

// Closing the dialog also ends the exec() that shows it.
void frmAbout::cClose_Click() { close(); }

}  // namespace app
