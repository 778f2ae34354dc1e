#include "app/progress_log.h"

#include <QCoreApplication>

#include "app/frm_progress.h"
#include "app/frm_split.h"
#include "platform/list_box.h"
#include "platform/window_place.h"

namespace app {

void ProgressLog::Refused(split::Refusal reason) { main_.ShowRefusal(reason); }

void ProgressLog::RunStarting() {
  if (window_ == nullptr) {
    window_ = new frmProgress(&main_);
    QObject::connect(window_, &frmProgress::Unloaded, window_, [this] { window_ = nullptr; });
    platform::CentreWindow(*window_, &main_);
  }
  window_->show();
  platform::BringToFront(*window_);
}

void ProgressLog::AppendStatus(const std::string& line) {
  if (window_ != nullptr) window_->lstProgress().AddEntry(line);
}

void ProgressLog::Yield() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The windows repaint and the buttons answer while the disk catches up: Cancel and Exit end the
// program there as anywhere else.
void ProgressLog::WaitingForTheDisk() { Yield(); }

void ProgressLog::Completed() {
  if (window_ == nullptr) return;
  window_->lstProgress().ShowAddedEntries();
  window_->ShowCompleted();
}

void ProgressLog::Aborted(const platform::Error&) {
  if (window_ != nullptr) window_->lstProgress().ShowAddedEntries();
}

}  // namespace app
