// The see-through look's copy of the container's pixels under the button.
#include <QApplication>

#include "controls/button/styled_button.h"

namespace controls {

void StyledButton::CreateBackgroundSurface() {
  // Made once, at the size of the first show; a later resize keeps it.
  fields_.BackgroundDC =
      std::make_unique<platform::DrawingSurface>(QSize(fields_.ClientWidth, fields_.ClientHeight));
}

void StyledButton::CaptureBackground() {
  // The button steps out of the way, the container repaints what lay under it, and that is
  // copied. Whatever fails is skipped: the surface keeps what it held.
  QWidget* container = parentWidget();
  fields_.CapturingBackground = platform::kTrue;
  const std::int32_t w = fields_.ClientWidth;
  const std::int32_t h = fields_.ClientHeight;
  // The window gets back the height it had, which a hidden button has not yet told the layout.
  const int windowHeight = height();
  resize(width(), 0);
  QCoreApplication::processEvents();
  if (container != nullptr && fields_.BackgroundDC && w > 0 && h > 0) {
    // The container's own rendering, so only what it and the other controls paint is seen.
    const platform::DrawingSurface under(container->grab(QRect(pos(), QSize(w, h))).toImage());
    fields_.BackgroundDC->BitBlt(0, 0, w, h, under, 0, 0);
  }
  resize(width(), windowHeight);
  fields_.CapturingBackground = platform::kFalse;
}

}  // namespace controls
