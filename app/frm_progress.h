#pragma once

#include <QPointer>
#include <QWidget>

#include "desktop/form_builder.h"

namespace platform {
class ListBox;
}  // namespace platform
namespace controls {
class FramedPanel;
class StyledButton;
}  // namespace controls

namespace app {

class ProgressContent;

// The progress window of a split: the status log inside a framed panel, and one button that
// cancels (ends the program) until a run completes and renames it "&OK".
class frmProgress : public QWidget {
  Q_OBJECT

 public:
  // A new window with its design values, owned by the main window; closing it destroys it. It
  // shows `content`'s controls: built by the first window that shows them, and given back to
  // `content` when this one goes.
  frmProgress(QWidget* owner, ProgressContent& content);
  ~frmProgress() override;

  controls::FramedPanel& LinuxFrame() const { return *panel_; }
  platform::ListBox& lstProgress() const { return *log_; }
  controls::StyledButton& cClose() const { return *button_; }

  // A run completed: the button now only closes the window, and the panel titles the log.
  void ShowCompleted();
  // A run begins that the panel calls `caption`: the button cancels it again.
  void ShowRunning(const QString& caption);

 signals:
  // The window is closing and will be gone once the event loop next runs.
  void Unloaded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Finds the controls and hears their events.
  void ConnectHandlers();
  // Whether the controls are this window's: a window that has closed may wait to be deleted
  // while the next one shows them.
  bool ShowsTheControls() const;
  void Form_Unload();
  void cClose_Click();
  void lstProgress_MouseMove();

  platform::FormControls controls_;
  // Found by name once: the log is asked for at every line of a run.
  controls::FramedPanel* panel_ = nullptr;
  platform::ListBox* log_ = nullptr;
  controls::StyledButton* button_ = nullptr;
  QPointer<ProgressContent> content_;
  // A run that has not completed is cancelled, by ending the program, when the window closes.
  bool completed_ = false;
};

}  // namespace app
