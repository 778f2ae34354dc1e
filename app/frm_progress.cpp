#include "app/frm_progress.h"

#include <QCloseEvent>

#include "app/button_events.h"
#include "app/control_kinds.h"
#include "app/program_life.h"
#include "app/progress_content.h"
#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"
#include "desktop/form_texts.h"
#include "desktop/list_box.h"
#include "desktop/services.h"

namespace app {

namespace {

// The button's captions for the two states: "&Cancel" (in the user's language, as the design
// data gave it) while closing ends the program, "&OK" once it closes the window only.
const QString kCancelCaption = QStringLiteral("&Cancel");
const QString kCompletedButtonCaption = QStringLiteral("&OK");
const QString kCompletedFrameCaption = QStringLiteral("Log _ status");

QString Shown(const QString& text) {
  return platform::FormText(QStringLiteral("frmProgress"), text);
}

}  // namespace

frmProgress::frmProgress(QWidget* owner, ProgressContent& content) : content_(&content) {
  setAttribute(Qt::WA_DeleteOnClose);
  controls_ = content.ShowIn(*this, owner);
  ConnectHandlers();
}

frmProgress::~frmProgress() {
  if (content_ != nullptr) content_->TakeBack(*this);
}

void frmProgress::ConnectHandlers() {
  panel_ = &controls_.Get<controls::FramedPanel>(QStringLiteral("LinuxFrame"));
  log_ = &controls_.Get<platform::ListBox>(QStringLiteral("lstProgress"));
  button_ = &controls_.Get<controls::StyledButton>(QStringLiteral("cClose"));
  OnControlEvent(cClose(), "Click", this, [this] {
    if (ShowsTheControls()) cClose_Click();
  });
  lstProgress().viewport()->installEventFilter(this);
  lstProgress().viewport()->setMouseTracking(true);
}

bool frmProgress::ShowsTheControls() const { return LinuxFrame().window() == this; }

void frmProgress::ShowCompleted() {
  completed_ = true;
  cClose().SetCaption(Shown(kCompletedButtonCaption));
  LinuxFrame().SetCaption(Shown(kCompletedFrameCaption));
}

void frmProgress::ShowRunning(const QString& caption) {
  completed_ = false;
  cClose().SetCaption(Shown(kCancelCaption));
  LinuxFrame().SetCaption(caption);
}

void frmProgress::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
  emit Unloaded();
  EndWhenNoWindowIsOpen();
}

// However the window is closed (its button, the frame's close box, the window system), a run
// that has not completed is cancelled by ending the program.
void frmProgress::Form_Unload() {
  if (!completed_) platform::TheServices().endProgram();
}

void frmProgress::cClose_Click() { close(); }

bool frmProgress::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lstProgress().viewport() && event->type() == QEvent::MouseMove &&
      ShowsTheControls()) {
    lstProgress_MouseMove();
  }
  return QWidget::eventFilter(watched, event);
}

// A line too long for the list is read in full by selecting it and resting the pointer on it.
void frmProgress::lstProgress_MouseMove() {
  lstProgress().setToolTip(lstProgress().SelectedEntry());
}

}  // namespace app
