#pragma once

#include <QPointer>

#include "split/split_host.h"

namespace app {

class frmSplit;
class frmProgress;

// The split job's view of the windows: message boxes and focus on the main window, the status
// log and captions in the progress window, and the event loop for its yields.
//
// A progress window closed while a run goes on (possible once a run has completed and its button
// reads "&OK") is gone for good: the run carries on to its end on disk, and its remaining lines
// and captions are dropped rather than shown in a window the user closed. The next run opens a
// fresh window.
class ProgressLog : public split::SplitHost {
 public:
  explicit ProgressLog(frmSplit& main) : main_(main) {}

  frmProgress* Window() const { return window_; }

  void ShowError(const std::string& text, const std::string& title) override;
  void MoveFocus(split::FocusTarget target) override;
  void ShowProgress() override;
  void AppendStatus(const std::string& line) override;
  void SetProgressCaptions(const std::string& buttonCaption,
                           const std::string& frameCaption) override;
  void Yield() override;

 private:
  frmSplit& main_;
  QPointer<frmProgress> window_;
};

}  // namespace app
