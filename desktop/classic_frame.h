#pragma once

#include <QGroupBox>

namespace platform {

// The classic frame: an etched groove round its controls, the caption written over the groove's
// top line on the frame's own colour, and the inside in that colour too. The desktop style's
// group box puts the caption on a line of its own above the border, tints the inside and rounds
// the corners, so a window would not look the way it was designed.
class ClassicFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

  // Where the groove's top line runs: through the middle of the caption, or at the top when
  // there is none.
  int GrooveTop() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
