#include "app/progress_log.h"

#include <QCoreApplication>

#include "app/frm_progress.h"
#include "controls/panel/framed_panel.h"
#include "desktop/list_box.h"
#include "desktop/task_bar.h"
#include "desktop/window_place.h"
#include "split/time_left.h"

namespace app {

void ProgressLog::Refused(split::Refusal reason) { refused_(reason); }

void ProgressLog::RunStarting(const QString& caption) {
  OpenWindow();
  window_->ShowRunning(caption);
  RunStarting();
}

void ProgressLog::OpenWindow() {
  if (window_ != nullptr) return;
  // A join started from the file manager has no main window on the screen: its log stands
  // alone, in the middle of the screen.
  QWidget* owner = main_.isVisible() ? &main_ : nullptr;
  window_ = new frmProgress(owner, content_);
  if (owner == nullptr) platform::ShowOnTaskBar(*window_);
  // Tied to the content, which this log holds: the connection goes with the log.
  QObject::connect(window_, &frmProgress::Unloaded, &content_, [this] { window_ = nullptr; });
  platform::CentreWindow(*window_, owner);
}

void ProgressLog::RunStarting() {
  OpenWindow();
  window_->show();
  platform::BringToFront(*window_);
  runCaption_ = window_->LinuxFrame().Caption();
  running_ = true;
  started_ = Clock::now();
  shown_ = {};
}

// Twice a second is as often as a person reads it, and costs a long run of small pieces nothing.
constexpr auto kProgressInterval = std::chrono::milliseconds(500);

void ProgressLog::ReportProgress(std::uint64_t done, std::uint64_t total) {
  const Clock::time_point now = Clock::now();
  if (now - shown_ < kProgressInterval && done < total) return;
  shown_ = now;
  const double elapsed = std::chrono::duration<double>(now - started_).count();
  if (window_ != nullptr) {
    window_->LinuxFrame().SetCaption(
        runCaption_ + QLatin1Char(' ') +
        QString::fromStdString(split::ShareAndTimeLeft(done, total, elapsed)));
  }
  launcher_.Show(total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total));
}

void ProgressLog::EndProgress() {
  if (window_ != nullptr && !runCaption_.isNull()) window_->LinuxFrame().SetCaption(runCaption_);
  runCaption_ = QString();
  running_ = false;
  launcher_.Hide();
}

void ProgressLog::AppendStatus(const std::string& line) {
  if (window_ != nullptr) window_->lstProgress().AddEntry(line);
}

void ProgressLog::Yield() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The windows repaint and the buttons answer while the disk catches up: Cancel and Exit end the
// program there as anywhere else.
void ProgressLog::WaitingForTheDisk() { Yield(); }

void ProgressLog::Completed() {
  EndProgress();
  if (window_ == nullptr) return;
  window_->lstProgress().ShowAddedEntries();
  window_->ShowCompleted();
}

void ProgressLog::Aborted(const platform::Error&) { Aborted(); }

void ProgressLog::Aborted() {
  EndProgress();
  if (window_ != nullptr) window_->lstProgress().ShowAddedEntries();
}

}  // namespace app
