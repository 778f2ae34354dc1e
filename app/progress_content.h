#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "desktop/design_data.h"
#include "desktop/form_builder.h"

namespace controls {
class FramedPanel;
}

namespace app {

// The progress window's controls: the framed panel, and on it the log and the button. The first
// window that shows them builds them from the design data; every window after it takes the same
// controls, from the window before it or from here once that one has gone, as they were
// designed: an empty log, the design's captions and tooltip, the focus on the log. However many
// runs open a progress window, its controls are built once.
class ProgressContent : public QObject {
 public:
  ProgressContent();
  ~ProgressContent() override;

  // Gives `window` the design's settings, with `owner` as its owner, and these controls.
  platform::FormControls ShowIn(QWidget& window, QWidget* owner);
  // `window` is going away: the controls, if it holds them, wait here for the next window.
  void TakeBack(QWidget& window);

 private:
  // The controls as their design made them, for a window that shows them again.
  void AsDesigned();

  platform::FormDesign design_;
  platform::FormControls controls_;
  QPointer<controls::FramedPanel> panel_;  // null until a window has built it
  // Holds the panel while no window does, with a window's font and palette, so that the controls
  // never see another; it is never shown.
  std::unique_ptr<QWidget> waiting_;
  QString panelCaption_;
  QString buttonCaption_;
  QString logToolTip_;
};

}  // namespace app
