// The primitives every look is drawn with.
#include <cmath>
#include <cstdlib>

#include "controls/button/button_painting.h"

namespace controls {

using platform::IsSet;

void PaintRect(DrawingSurface& surface, std::int32_t x, std::int32_t y, std::int32_t width,
               std::int32_t height, Rgb colour, Flag outline) {
  const Rect rect{x, y, x + width, y + height};
  if (IsSet(outline)) {
    surface.FrameRect(rect, colour);
  } else {
    surface.FillRect(rect, colour);
  }
}

void PaintEllipse(DrawingSurface& surface, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height, Rgb outline, Rgb fill) {
  surface.Ellipse(Rect{x, y, x + width, y + height}, outline, 2, fill);
}

void PaintLine(DrawingSurface& surface, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2, Rgb colour) {
  surface.MoveToEx(x1, y1);
  surface.LineTo(x2, y2, colour);
}

void PaintPixel(DrawingSurface& surface, std::int32_t x, std::int32_t y, Rgb colour) {
  surface.SetPixelV(x, y, colour);
}

void PaintBevel(DrawingSurface& surface, const ButtonLook& look, Rgb c1, Rgb c2, Rgb c3, Rgb c4,
                std::int16_t inset, Flag outerOnly) {
  const std::int32_t t = std::abs(inset);
  const std::int32_t x = look.layout.ClientWidth - 1 + inset;
  const std::int32_t y = look.layout.ClientHeight - 1 + inset;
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

void PaintFocusRect(DrawingSurface& surface, const ButtonLook& look) {
  if (!look.showFocusRect || !look.focus) return;
  surface.SetTextColor(look.colours.TextColor);
  surface.DrawFocusRect(look.layout.FocusRect);
}

void PaintGradient(DrawingSurface& surface, const ButtonLook& look, Rgb base, float depth,
                   bool proportionalBlue, bool fromBottom) {
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  // The step is held in single precision; its exact multiple, the amount, rounds halves to
  // even. A height of 50 thus darkens by 0, 1, 2, 2, 2, 3, ..., and a height of 30 by 7 on row 9,
  // where a product rounded to single precision first would give 7.5 and so 8. Row 0 of a
  // downward gradient keeps its colour.
  const float step = depth / static_cast<float>(h);
  for (std::int32_t i = 1; i <= h; ++i) {
    const auto amount = static_cast<std::int32_t>(std::lrint(-static_cast<double>(step) * i));
    const std::int32_t row = fromBottom ? h - i : i;
    PaintLine(surface, 0, row, w, row, look.Shade(base, amount, proportionalBlue));
  }
}

}  // namespace controls
