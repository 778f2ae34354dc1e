// The caption's looks: its colours, its place and the effect copies behind it.
#include "controls/button/button_painting.h"

namespace controls {

using platform::draw_text::DT_CENTER;
using platform::draw_text::DT_VCENTER;
using platform::draw_text::DT_WORDBREAK;

namespace {

constexpr std::uint32_t kCaptionFlags = DT_CENTER | DT_VCENTER | DT_WORDBREAK;

Rect Moved(const Rect& rect, std::int32_t dx, std::int32_t dy) {
  return Rect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// The caption as DrawTextA takes it: its code page bytes and its number of characters. For a
// double-byte caption that leaves out its last bytes, trailing spaces first.
void CaptionText(DrawingSurface& surface, const ButtonLook& look, Rect rect) {
  surface.DrawTextA(look.captionBytes, static_cast<int>(look.caption.size()), rect, kCaptionFlags);
}

}  // namespace

void DrawCaptionText(DrawingSurface& surface, const ButtonLook& look, Rgb colour, Rect rect) {
  surface.SetTextColor(colour);
  CaptionText(surface, look, rect);
}

CaptionDrawn DrawCaption(DrawingSurface& surface, const ButtonLook& look, std::uint8_t mode) {
  const SchemeColours& c = look.colours;
  const Rect normal = look.layout.CaptionRect;
  const Rect pressed = look.layout.PressedCaptionRect;
  switch (mode) {
    case CaptionNormal:
      DrawCaptionEffect(surface, look, normal);
      DrawCaptionText(surface, look, c.TextColor, normal);
      break;
    case CaptionHover:
      DrawCaptionEffect(surface, look, normal);
      DrawCaptionText(surface, look, c.TextOverColor, normal);
      break;
    case CaptionPressed:
      DrawCaptionEffect(surface, look, pressed);
      DrawCaptionText(surface, look, look.type == StyleRoundedSoft ? c.LightColor : c.TextOverColor,
                      pressed);
      break;
    case CaptionEtched:
      DrawCaptionText(surface, look, c.HighlightColor, pressed);
      DrawCaptionText(surface, look, c.ShadowColor, normal);
      break;
    case CaptionShadowText: DrawCaptionText(surface, look, c.ShadowColor, normal); break;
    case CaptionFaded:
      DrawCaptionText(surface, look, look.Shade(c.LightFaceColor, -104, true), normal);
      break;
    case CaptionEtchedFace:
      DrawCaptionText(surface, look, c.HighlightColor, pressed);
      DrawCaptionText(surface, look, c.FaceColor, normal);
      break;
    case CaptionDropShadow:
      DrawCaptionText(surface, look, look.Shade(c.ShadowColor, -50, false), pressed);
      DrawCaptionText(surface, look, c.HighlightColor, normal);
      break;
    default:
      // An unknown mode keeps whatever colour the surface last drew with.
      CaptionText(surface, look, normal);
  }
  return mode;
}

void DrawCaptionEffect(DrawingSurface& surface, const ButtonLook& look, const Rect& rect) {
  const std::int32_t effect = look.effect;
  if (effect <= EffectNone) return;
  // The copies are shaded from the colour that lies under the text.
  const std::int32_t type = look.type;
  Rgb base = look.colours.FaceColor;
  if (type == StyleRoundedGradient || type == StyleRoundedSoft || type == StyleGradientFramed) {
    base = look.colours.LightFaceColor;
  } else if (type == StyleSelectionHover && look.state == StateUp && look.over &&
             look.scheme != SchemeCustom) {
    base = look.colours.SelectionFaceColor;
  }
  const bool engraved = effect == EffectEngraved;
  surface.SetTextColor(look.Shade(base, engraved ? 40 : -40, false));
  CaptionText(surface, look, Moved(rect, 1, 1));
  if (effect >= EffectShadowed) return;
  surface.SetTextColor(look.Shade(base, engraved ? -40 : 40, false));
  CaptionText(surface, look, Moved(rect, -1, -1));
}

}  // namespace controls
