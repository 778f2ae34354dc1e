#include "desktop/classic_frame.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>

namespace platform {

namespace {

// The caption starts a little way in from the frame's left edge, with a gap in the groove on
// either side of it.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;

}  // namespace

int ClassicFrame::GrooveTop() const { return title().isEmpty() ? 0 : fontMetrics().height() / 2; }

void ClassicFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect groove = rect().adjusted(0, GrooveTop(), 0, 0);
  qDrawShadeRect(&painter, groove, palette(), /*sunken=*/true, /*lineWidth=*/1);
  if (title().isEmpty()) return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
  const QRect text = fontMetrics()
                         .boundingRect(QRect(kCaptionLeft, 0, width(), height()), flags, title())
                         .intersected(rect());
  painter.fillRect(text.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().window());
  style()->drawItemText(&painter, text, flags, palette(), isEnabled(), title(),
                        QPalette::WindowText);
}

}  // namespace platform
