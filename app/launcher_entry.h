#pragma once

// The run's progress on the program's launcher in the task bar or dock, as KDE Plasma's task
// manager and the common docks show it: the launcher-entry signal on the session bus, tied to
// the desktop entry's id. Without a session bus it says nothing.
namespace app {

class LauncherEntry {
 public:
  // Shows `share` (0 to 1) of the run done.
  void Show(double share);
  // Takes the progress off the launcher; only once after it was shown.
  void Hide();

 private:
  bool shown_ = false;
};

}  // namespace app
