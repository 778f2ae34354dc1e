#include "app/progress_log.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

#include "app/frm_progress.h"
#include "app/frm_split.h"
#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"
#include "platform/services.h"

namespace app {

void ProgressLog::ShowError(const std::string& text, const std::string& title) {
  platform::TheServices().messageBox(&main_, QString::fromStdString(text),
                                     QString::fromStdString(title), platform::MessageIcon::kError);
}

void ProgressLog::MoveFocus(split::FocusTarget target) {
  if (target == split::FocusTarget::BrowseButton) {
    main_.cBrowse().setFocus(Qt::OtherFocusReason);
  } else {
    main_.txtSize().setFocus(Qt::OtherFocusReason);
  }
}

void ProgressLog::ShowProgress() {
  if (window_ == nullptr) {
    window_ = new frmProgress(&main_);
    QObject::connect(window_, &frmProgress::Unloaded, window_, [this] { window_ = nullptr; });
    platform::CentreWindow(*window_, &main_);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void ProgressLog::AppendStatus(const std::string& line) {
  if (window_ != nullptr) window_->lstProgress().addItem(QString::fromStdString(line));
}

void ProgressLog::SetProgressCaptions(const std::string& buttonCaption,
                                      const std::string& frameCaption) {
  if (window_ == nullptr) return;
  window_->cClose().SetCaption(QString::fromStdString(buttonCaption));
  window_->LinuxFrame().SetCaption(QString::fromStdString(frameCaption));
}

void ProgressLog::Yield() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace app
