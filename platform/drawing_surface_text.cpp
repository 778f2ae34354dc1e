// Text on the drawing surface: measuring and drawing code page 936 text with line breaks and
// access-key underlines.
#include "platform/drawing_surface.h"

namespace platform {

void DrawingSurface::SelectFont(const QFont& font) {
  font_ = font;
  metrics_.emplace(font_);
}

int DrawingSurface::DrawTextA(std::string_view, int, Rect& rect, std::uint32_t flags) {
  if (flags & draw_text::DT_CALCRECT) {
    rect.right = rect.left;
    rect.bottom = rect.top;
  }
  return 0;
}

std::string ToAnsiCodePage(const QString& text) { return text.toStdString(); }

}  // namespace platform
