#pragma once

#include <QRect>
#include <QScrollBar>
#include <optional>

namespace platform {

// A scroll bar that repaints only when what it shows changes. A list that grows by the hundred
// every frame changes its scroll bar's range every frame, while the thumb, long past its
// shortest, stays on the same pixels: repainting it then draws the same picture again, and sends
// it to the screen again.
class ScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What a paint shows: where the thumb is, and which ends it can still move to.
  struct Look {
    QRect thumb;
    bool atStart = false;
    bool atEnd = false;
    bool operator==(const Look&) const = default;
  };
  Look Current() const;

  std::optional<Look> shown_;  // as the last paint drew it
};

}  // namespace platform
