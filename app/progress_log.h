#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>

#include "app/launcher_entry.h"
#include "app/progress_content.h"
#include "split/split_host.h"

namespace app {

class frmProgress;

// The split job's view of the windows: a refusal goes back to the main window, a run lives in
// the progress window (its status log, and its captions once it completes), and a yield runs the
// event loop, as the wait for the disk does. While a run goes on, the panel's caption and the
// program's launcher show the share of it done and the time left.
//
// A progress window closed while a run goes on (possible once a run has completed and its button
// reads "&OK") is gone for good: the run carries on to its end on disk, and its remaining lines
// and captions are dropped rather than shown in a window the user closed. The next run opens a
// new window, which shows the same controls as they were designed: an empty log.
class ProgressLog : public split::SplitHost {
 public:
  // `main` is the window the progress window belongs to while it is shown; `refused` tells a
  // refusal where it is mended.
  ProgressLog(QWidget& main, std::function<void(split::Refusal)> refused)
      : main_(main), refused_(std::move(refused)) {}

  // Whether a run goes on in the window (split or join): one at a time.
  bool running() const { return running_; }

  frmProgress* Window() const { return window_; }

  void Refused(split::Refusal reason) override;
  void RunStarting() override;
  // A run other than the split's begins (a join): its panel says `caption`, and its button
  // cancels whatever the window showed before.
  void RunStarting(const QString& caption);
  void AppendStatus(const std::string& line) override;
  void Yield() override;
  void WaitingForTheDisk() override;
  void ReportProgress(std::uint64_t done, std::uint64_t total) override;
  void Completed() override;
  void Aborted(const platform::Error& cause) override;
  // The run ended without completing, however it stopped.
  void Aborted();

 private:
  using Clock = std::chrono::steady_clock;
  // Opens the progress window unless it is open.
  void OpenWindow();
  // The run is over: the panel's caption and the launcher lose the share done.
  void EndProgress();

  QWidget& main_;
  std::function<void(split::Refusal)> refused_;
  // Built with the first window, for every window after it.
  ProgressContent content_;
  QPointer<frmProgress> window_;
  // The panel's caption when the run started, which the share done follows while it runs.
  QString runCaption_;
  Clock::time_point started_{};
  Clock::time_point shown_{};
  LauncherEntry launcher_;
  bool running_ = false;
};

}  // namespace app
