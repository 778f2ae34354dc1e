#pragma once

#include <QString>
#include <optional>

#include "app/frm_split.h"

namespace bench {

// The main window as a person readies it for a split: shown, the file chosen with the browse
// button and the piece size typed in, with the program's folder and the open dialog's answer
// stood in for. The unit stays as the window starts it unless one is given (0 Bytes, 1 KB, 2 MB).
class ReadyMainWindow {
 public:
  ReadyMainWindow(const QString& programFolder, const QString& source, const QString& size,
                  std::optional<int> unitIndex = std::nullopt);

  // Whether the window reached the screen.
  bool Shown() const { return shown_; }
  app::frmSplit& Window() { return window_; }
  // Clicks the split button, which returns once the run has ended.
  void ClickSplit();

 private:
  // Stands the services in before the window is made, as it reads them from the start.
  struct StoodInServices {
    StoodInServices(const QString& programFolder, const QString& source);
  };

  StoodInServices services_;
  app::frmSplit window_;
  bool shown_ = false;
};

}  // namespace bench
