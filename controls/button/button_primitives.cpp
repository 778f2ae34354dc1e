// The six primitives every look is drawn with, on the host surface.
#include <cstdlib>

#include "controls/button/styled_button.h"

namespace controls {

using platform::IsSet;

void StyledButton::PaintRect(std::int32_t x, std::int32_t y, std::int32_t width,
                             std::int32_t height, Rgb colour, Flag outline) {
  const Rect rect{x, y, x + width, y + height};
  if (IsSet(outline)) {
    SurfaceForDrawing().FrameRect(rect, colour);
  } else {
    SurfaceForDrawing().FillRect(rect, colour);
  }
}

void StyledButton::PaintEllipse(std::int32_t x, std::int32_t y, std::int32_t width,
                                std::int32_t height, Rgb outline, Rgb fill) {
  SurfaceForDrawing().Ellipse(Rect{x, y, x + width, y + height}, outline, 2, fill);
}

void StyledButton::PaintLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                             Rgb colour) {
  platform::DrawingSurface& surface = SurfaceForDrawing();
  surface.MoveToEx(x1, y1);
  surface.LineTo(x2, y2, colour);
}

void StyledButton::PaintBevel(Rgb c1, Rgb c2, Rgb c3, Rgb c4, std::int16_t inset, Flag outerOnly) {
  platform::DrawingSurface& surface = SurfaceForDrawing();
  const std::int32_t t = std::abs(inset);
  const std::int32_t x = fields_.ClientWidth - 1 + inset;
  const std::int32_t y = fields_.ClientHeight - 1 + inset;
  // Outer ring: left and top, then right and bottom, which takes both far corners.
  surface.MoveToEx(t, y);
  surface.LineTo(t, t, c1);
  surface.LineTo(x, t, c1);
  surface.LineTo(x, y, c2);
  surface.LineTo(t - 1, y, c2);
  surface.MoveToEx(t + 1, y - 1);
  if (IsSet(outerOnly)) return;
  // Inner ring, the same way one pixel further in.
  surface.LineTo(t + 1, t + 1, c3);
  surface.LineTo(x - 1, t + 1, c3);
  surface.LineTo(x - 1, y - 1, c4);
  surface.LineTo(t, y - 1, c4);
}

void StyledButton::PaintPixel(std::int32_t x, std::int32_t y, Rgb colour) {
  SurfaceForDrawing().SetPixelV(x, y, colour);
}

void StyledButton::PaintFocusRect() {
  if (!IsSet(fields_.ShowFocusRect) || !IsSet(fields_.HasFocus)) return;
  platform::DrawingSurface& surface = SurfaceForDrawing();
  surface.SetTextColor(fields_.TextColor);
  surface.DrawFocusRect(fields_.FocusRect);
}

}  // namespace controls
