// Where the caption and the picture go. The painting reads what these routines write.
#include <algorithm>
#include <cmath>

#include "controls/button/styled_button.h"

namespace controls {

using platform::draw_text::DT_CALCRECT;
using platform::draw_text::DT_WORDBREAK;

QSize StyledButton::PicturePixels(const platform::Picture& picture) {
  const auto pixels = [](double himetric) {
    return static_cast<int>(std::nearbyint(
        ScaleX(himetric, platform::ScaleUnit::kHimetric, platform::ScaleUnit::kPixels)));
  };
  return {pixels(picture.widthHimetric), pixels(picture.heightHimetric)};
}

void StyledButton::MeasureCaption(Rect& rect, std::uint32_t flags) {
  // The bytes in the window system's code page, counted in characters, as the caption is drawn.
  SurfaceForDrawing().DrawTextA(platform::ToAnsiCodePage(fields_.Caption),
                                static_cast<int>(fields_.Caption.size()), rect, flags);
}

void StyledButton::CalcPictureSize() {
  // The picture's size in pixels, from its HIMETRIC size, halves to even.
  const QSize size = fields_.PictureNormal ? PicturePixels(*fields_.PictureNormal) : QSize(0, 0);
  fields_.PictureWidth = size.width();
  fields_.PictureHeight = size.height();
}

void StyledButton::CalcCaptionRect() {
  const std::int32_t w = fields_.ClientWidth;
  const std::int32_t h = fields_.ClientHeight;
  const std::int32_t pw = fields_.PictureWidth;
  const std::int32_t ph = fields_.PictureHeight;
  const std::int32_t position = fields_.PicturePosition;
  Rect& measured = fields_.CaptionCalcRect;
  // The area offered to the caption leaves the picture's side free. An unknown position
  // measures from wherever the last layout left off.
  switch (position) {
    case PositionLeft: measured = Rect{pw + 1, 1, w - 2, h - 2}; break;
    case PositionRight: measured = Rect{1, 1, w - pw - 2, h - 2}; break;
    case PositionTop: measured = Rect{1, ph + 1, w - 2, h - 2}; break;
    case PositionBottom: measured = Rect{1, 1, w - 2, h - ph - 2}; break;
    case PositionBehind: measured = Rect{1, 1, w - 2, h - 2}; break;
    default: break;
  }
  MeasureCaption(measured, DT_CALCRECT | DT_WORDBREAK);
  fields_.CaptionRect = measured;
  fields_.CaptionWidth = measured.right - measured.left;
  fields_.CaptionHeight = measured.bottom - measured.top;
  // The measured right and bottom are edges, so halving the rest centres the caption between
  // its starting corner and the far side, less the picture and a gap where that lies far.
  const std::int32_t r = measured.right;
  const std::int32_t b = measured.bottom;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  switch (position) {
    case PositionLeft:
    case PositionTop:
    case PositionBehind:
      dx = (w - r) / 2;
      dy = (h - b) / 2;
      break;
    case PositionRight:
      dx = (w - r - pw - 4) / 2;
      dy = (h - b) / 2;
      break;
    case PositionBottom:
      dx = (w - r) / 2;
      dy = (h - b - ph - 4) / 2;
      break;
    default: break;
  }
  Rect& caption = fields_.CaptionRect;
  caption = Rect{caption.left + dx, caption.top + dy, caption.right + dx, caption.bottom + dy};
  measured = Rect{caption.left + 1, caption.top + 1, caption.right + 1, caption.bottom + 1};
  CalcPicturePosition();
}

void StyledButton::CalcPicturePosition() {
  if (!fields_.PictureNormal && !fields_.PictureOver) return;
  const std::int32_t w = fields_.ClientWidth;
  const std::int32_t h = fields_.ClientHeight;
  const std::int32_t pw = fields_.PictureWidth;
  const std::int32_t ph = fields_.PictureHeight;
  const Rect& caption = fields_.CaptionRect;
  // Only space characters count as blank, not tabs or other white space.
  const bool blank = std::all_of(fields_.Caption.begin(), fields_.Caption.end(),
                                 [](QChar c) { return c == QLatin1Char(' '); });
  if (blank || fields_.PicturePosition == PositionBehind) {
    fields_.PictureX = (w - pw) / 2;
    fields_.PictureY = (h - ph) / 2;
    return;
  }
  // Four pixels between the picture and the caption beside it, two above or below.
  switch (fields_.PicturePosition) {
    case PositionLeft:
      fields_.PictureX = caption.left - pw - 4;
      fields_.PictureY = (h - ph) / 2;
      break;
    case PositionRight:
      fields_.PictureX = caption.right + 4;
      fields_.PictureY = (h - ph) / 2;
      break;
    case PositionTop:
      fields_.PictureX = (w - pw) / 2;
      fields_.PictureY = caption.top - ph - 2;
      break;
    case PositionBottom:
      fields_.PictureX = (w - pw) / 2;
      fields_.PictureY = caption.bottom + 2;
      break;
    default: break;
  }
}

}  // namespace controls
