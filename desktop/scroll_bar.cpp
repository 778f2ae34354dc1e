/*
 * Records the look of each paint and drops a range change that would leave that look the same.
 */
#include "desktop/scroll_bar.h"

#include <QStyleOptionSlider>

namespace platform {

void ScrollBar::sliderChange(SliderChange change) {
  // Only range changes are dropped, and before the first paint shown_ is empty, so they pass too.
  if (change == SliderRangeChange && shown_ && *shown_ == Current()) return;
  QScrollBar::sliderChange(change);
}

void ScrollBar::paintEvent(QPaintEvent* event) {
  shown_ = Current();
  QScrollBar::paintEvent(event);
}

ScrollBar::Look ScrollBar::Current() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return {.thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                           QStyle::SC_ScrollBarSlider, this),
          .atStart = value() == minimum(),
          .atEnd = value() == maximum()};
}

}  // namespace platform
