// The caption's looks: its colours, its place and the effect copies behind it.
#include "controls/button/styled_button.h"

namespace controls {

using platform::draw_text::DT_CENTER;
using platform::draw_text::DT_VCENTER;
using platform::draw_text::DT_WORDBREAK;

namespace {

constexpr std::uint32_t kCaptionFlags = DT_CENTER | DT_VCENTER | DT_WORDBREAK;

Rect Moved(const Rect& rect, std::int32_t dx, std::int32_t dy) {
  return Rect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

int StyledButton::CaptionText(Rect& rect, std::uint32_t flags) {
  // The bytes in the window system's code page, counted in characters: for a double-byte
  // caption that leaves out its last bytes, trailing spaces first.
  return SurfaceForDrawing().DrawTextA(platform::ToAnsiCodePage(fields_.Caption),
                                       static_cast<int>(fields_.Caption.size()), rect, flags);
}

void StyledButton::DrawCaptionText(Rgb colour, Rect rect) {
  SurfaceForDrawing().SetTextColor(colour);
  CaptionText(rect, kCaptionFlags);
}

void StyledButton::DrawCaption(std::uint8_t mode) {
  fields_.CaptionState = mode;
  const Rect normal = fields_.CaptionRect;
  const Rect pressed = fields_.CaptionCalcRect;
  switch (mode) {
    case CaptionNormal:
      DrawCaptionEffect(normal);
      DrawCaptionText(fields_.TextColor, normal);
      break;
    case CaptionHover:
      DrawCaptionEffect(normal);
      DrawCaptionText(fields_.TextOverColor, normal);
      break;
    case CaptionPressed:
      DrawCaptionEffect(pressed);
      DrawCaptionText(
          fields_.ButtonType == StyleRoundedSoft ? fields_.LightColor : fields_.TextOverColor,
          pressed);
      break;
    case CaptionEtched:
      DrawCaptionText(fields_.HighlightColor, pressed);
      DrawCaptionText(fields_.ShadowColor, normal);
      break;
    case CaptionShadowText: DrawCaptionText(fields_.ShadowColor, normal); break;
    case CaptionFaded:
      DrawCaptionText(ShadeColor(fields_.LightFaceColor, -104, true), normal);
      break;
    case CaptionEtchedFace:
      DrawCaptionText(fields_.HighlightColor, pressed);
      DrawCaptionText(fields_.FaceColor, normal);
      break;
    case CaptionDropShadow:
      DrawCaptionText(ShadeColor(fields_.ShadowColor, -50, false), pressed);
      DrawCaptionText(fields_.HighlightColor, normal);
      break;
    default: {
      // An unknown mode keeps whatever colour the surface last drew with.
      Rect rect = normal;
      CaptionText(rect, kCaptionFlags);
    }
  }
}

void StyledButton::DrawCaptionEffect(const Rect& rect) {
  const std::int32_t effect = fields_.SpecialEffect;
  if (effect <= EffectNone) return;
  // The copies are shaded from the colour that lies under the text.
  const std::int32_t type = fields_.ButtonType;
  Rgb base = fields_.FaceColor;
  if (type == StyleRoundedGradient || type == StyleRoundedSoft || type == StyleGradientFramed) {
    base = fields_.LightFaceColor;
  } else if (type == StyleSelectionHover && fields_.LastState == StateUp &&
             platform::IsSet(fields_.IsOver) && fields_.ColorScheme != SchemeCustom) {
    base = fields_.SelectionFaceColor;
  }
  const bool engraved = effect == EffectEngraved;
  platform::DrawingSurface& surface = SurfaceForDrawing();
  Rect below = Moved(rect, 1, 1);
  surface.SetTextColor(ShadeColor(base, engraved ? 40 : -40, false));
  CaptionText(below, kCaptionFlags);
  if (effect >= EffectShadowed) return;
  Rect above = Moved(rect, -1, -1);
  surface.SetTextColor(ShadeColor(base, engraved ? -40 : 40, false));
  CaptionText(above, kCaptionFlags);
}

}  // namespace controls
