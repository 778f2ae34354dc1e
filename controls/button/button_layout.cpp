// Where the caption and the picture go. The painting reads what these work out.
#include "controls/button/button_layout.h"

#include <algorithm>

#include "controls/button/button_values.h"

namespace controls {

namespace {

// Only space characters count as blank, not tabs or other white space.
bool IsBlank(const QString& caption) {
  return std::all_of(caption.begin(), caption.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

void PlacePicture(ButtonLayout& layout, const SavedProperties& saved) {
  if (!saved.PictureNormal && !saved.PictureOver) return;
  const std::int32_t w = layout.ClientWidth;
  const std::int32_t h = layout.ClientHeight;
  const std::int32_t pw = layout.PictureWidth;
  const std::int32_t ph = layout.PictureHeight;
  const Rect& caption = layout.CaptionRect;
  if (IsBlank(saved.Caption) || saved.PicturePosition == PositionBehind) {
    layout.PictureX = (w - pw) / 2;
    layout.PictureY = (h - ph) / 2;
    return;
  }
  // Four pixels between the picture and the caption beside it, two above or below.
  switch (saved.PicturePosition) {
    case PositionLeft:
      layout.PictureX = caption.left - pw - 4;
      layout.PictureY = (h - ph) / 2;
      break;
    case PositionRight:
      layout.PictureX = caption.right + 4;
      layout.PictureY = (h - ph) / 2;
      break;
    case PositionTop:
      layout.PictureX = (w - pw) / 2;
      layout.PictureY = caption.top - ph - 2;
      break;
    case PositionBottom:
      layout.PictureX = (w - pw) / 2;
      layout.PictureY = caption.bottom + 2;
      break;
    default: break;
  }
}

}  // namespace

ButtonLayout WithPictureSize(ButtonLayout layout, QSize picture) {
  layout.PictureWidth = picture.width();
  layout.PictureHeight = picture.height();
  return layout;
}

ButtonLayout WithWindowSize(ButtonLayout layout, std::int32_t buttonType, QSize window) {
  layout.ClientWidth = window.width();
  layout.ClientHeight = window.height();
  const std::int32_t inset = buttonType >= StyleThinBevel && buttonType <= StyleOval ? 3
                             : buttonType == StyleGradientFramed                     ? 5
                                                                                     : 4;
  Rect focus{inset, inset, window.width() - inset, window.height() - inset};
  // The framed gradient's focus rectangle sits one pixel lower and further right.
  if (buttonType == StyleGradientFramed) {
    focus = Rect{focus.left + 1, focus.top + 1, focus.right + 1, focus.bottom + 1};
  }
  layout.FocusRect = focus;
  return layout;
}

ButtonLayout CaptionLayoutOf(ButtonLayout layout, const SavedProperties& saved,
                             const CaptionMeasure& measure) {
  const std::int32_t w = layout.ClientWidth;
  const std::int32_t h = layout.ClientHeight;
  const std::int32_t pw = layout.PictureWidth;
  const std::int32_t ph = layout.PictureHeight;
  const std::int32_t position = saved.PicturePosition;
  Rect measured = layout.PressedCaptionRect;
  // The area offered to the caption leaves the picture's side free.
  switch (position) {
    case PositionLeft: measured = Rect{pw + 1, 1, w - 2, h - 2}; break;
    case PositionRight: measured = Rect{1, 1, w - pw - 2, h - 2}; break;
    case PositionTop: measured = Rect{1, ph + 1, w - 2, h - 2}; break;
    case PositionBottom: measured = Rect{1, 1, w - 2, h - ph - 2}; break;
    case PositionBehind: measured = Rect{1, 1, w - 2, h - 2}; break;
    default: break;
  }
  measured = measure(saved.Caption, measured);
  layout.CaptionWidth = measured.right - measured.left;
  layout.CaptionHeight = measured.bottom - measured.top;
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
  const Rect caption{measured.left + dx, measured.top + dy, measured.right + dx,
                     measured.bottom + dy};
  layout.CaptionRect = caption;
  layout.PressedCaptionRect =
      Rect{caption.left + 1, caption.top + 1, caption.right + 1, caption.bottom + 1};
  PlacePicture(layout, saved);
  return layout;
}

}  // namespace controls
