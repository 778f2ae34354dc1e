// The see-through look's copy of the container's pixels under the button.
#include <QApplication>

#include "controls/button/styled_button.h"

namespace controls {

namespace {

// The container's own rendering of the area, so only what it and the other controls paint is
// seen.
void CopyContainerArea(QWidget& container, const QRect& area, platform::DrawingSurface& into) {
  const platform::DrawingSurface under(container.grab(area).toImage());
  into.BitBlt(0, 0, area.width(), area.height(), under, 0, 0);
}

}  // namespace

void StyledButton::CreateBackgroundSurface() {
  // Made once, at the size of the first show; a later resize keeps it.
  fields_.BackgroundDC = std::make_unique<platform::DrawingSurface>(
      QSize(Layout().ClientWidth, Layout().ClientHeight));
}

void StyledButton::CaptureBackground() {
  // The button steps out of the way, the container repaints what lay under it, and that is
  // copied. Whatever fails is skipped: the surface keeps what it held.
  QWidget* container = parentWidget();
  Memory().CapturingBackground = platform::kTrue;
  const std::int32_t w = Layout().ClientWidth;
  const std::int32_t h = Layout().ClientHeight;
  // The window gets back the height it had, which a hidden button has not yet told the layout.
  const int windowHeight = height();
  resize(width(), 0);
  QCoreApplication::processEvents();
  if (container != nullptr && fields_.BackgroundDC && w > 0 && h > 0) {
    CopyContainerArea(*container, QRect(pos(), QSize(w, h)), *fields_.BackgroundDC);
  }
  resize(width(), windowHeight);
  Memory().CapturingBackground = platform::kFalse;
}

}  // namespace controls
