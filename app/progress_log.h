#pragma once

#include <QPointer>

#include "split/split_host.h"

namespace app {

class frmSplit;
class frmProgress;

// The split job's view of the windows: a refusal is the main window's message box, a run lives in
// the progress window (its status log, and its captions once it completes), and a yield runs the
// event loop, as the wait for the disk does.
//
// A progress window closed while a run goes on (possible once a run has completed and its button
// reads "&OK") is gone for good: the run carries on to its end on disk, and its remaining lines
// and captions are dropped rather than shown in a window the user closed. The next run opens a
// fresh window.
class ProgressLog : public split::SplitHost {
 public:
  explicit ProgressLog(frmSplit& main) : main_(main) {}

  frmProgress* Window() const { return window_; }

  void Refused(split::Refusal reason) override;
  void RunStarting() override;
  void AppendStatus(const std::string& line) override;
  void Yield() override;
  void WaitingForTheDisk() override;
  void Completed() override;
  void Aborted(const platform::Error& cause) override;

 private:
  frmSplit& main_;
  QPointer<frmProgress> window_;
};

}  // namespace app
