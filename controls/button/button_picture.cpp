// Which picture is drawn where, and how, in each look: beside, above, below or behind the
// caption, with the effect copies behind it.
#include "controls/button/styled_button.h"

namespace controls {

using platform::IsSet;

void StyledButton::RenderAt(const PictureRef& picture, std::int32_t x, std::int32_t y,
                            PictureInk ink) {
  RenderPicture(SurfaceForDrawing(), x, y, fields_.PictureWidth, fields_.PictureHeight, picture,
                fields_.MaskRGB, ink.fill, ink.darkOnly, ink.greyscale, ink.blend);
}

void StyledButton::DrawPicture(std::uint8_t mode) {
  // Without its own picture a button shows none, not even the hover picture.
  if (!fields_.PictureNormal) return;
  switch (mode) {
    case PictureUp: DrawUpPicture(); break;
    case PictureDown: DrawDownPicture(); break;
    case PictureDisabled: DrawDisabledPicture(); break;
    default: break;  // no picture in any other look
  }
  // The caption was drawn before the picture; behind it, the picture must not cover it. The
  // face-only look draws no caption, so there is none to put back.
  if (fields_.PicturePosition == PositionBehind && fields_.ButtonType != StyleFaceOnly) {
    DrawCaption(static_cast<std::uint8_t>(fields_.CaptionState));
  }
}

void StyledButton::DrawUpPicture() {
  const ButtonFields& f = fields_;
  const PictureRef& normal = f.PictureNormal;
  const std::int32_t x = f.PictureX;
  const std::int32_t y = f.PictureY;
  const bool selection = f.ButtonType == StyleSelectionHover;
  if (!IsSet(f.IsOver)) {
    // Grey only while the pointer is away; the selection look fades it into the face.
    DrawPictureEffect(0, normal);
    RenderAt(normal, x, y, {.greyscale = IsSet(f.UseGreyscale), .blend = selection});
  } else if (selection) {
    // Lifted one pixel over its shadow.
    DrawPictureEffect(-1, normal);
    RenderAt(normal, x + 1, y + 1, {.fill = f.ShadowColor});
    RenderAt(normal, x - 1, y - 1, {});
  } else if (f.PictureOver) {
    DrawPictureEffect(0, f.PictureOver);
    RenderAt(f.PictureOver, x, y, {});
  } else {
    DrawPictureEffect(0, normal);
    RenderAt(normal, x, y, {});
  }
}

void StyledButton::DrawDownPicture() {
  const ButtonFields& f = fields_;
  const PictureRef& normal = f.PictureNormal;
  const std::int32_t x = f.PictureX;
  const std::int32_t y = f.PictureY;
  const std::int32_t type = f.ButtonType;
  if (f.PictureOver && type != StyleSelectionHover) {
    // The etched look presses its caption in place, and its picture too.
    const std::int32_t k = type == StyleEtched ? 0 : 1;
    RenderAt(f.PictureOver, x + k, y + k, {});
  } else if (type == StyleEtched || type == StyleSelectionHover) {
    DrawPictureEffect(0, normal);
    RenderAt(normal, x, y, {});
  } else {
    DrawPictureEffect(1, normal);
    RenderAt(normal, x + 1, y + 1, {});
  }
}

void StyledButton::DrawDisabledPicture() {
  const ButtonFields& f = fields_;
  const PictureRef& normal = f.PictureNormal;
  const std::int32_t x = f.PictureX;
  const std::int32_t y = f.PictureY;
  switch (f.ButtonType) {
    case StyleRoundedGradient: RenderAt(normal, x + 1, y + 1, {.greyscale = true}); break;
    case StyleEtched:
    case StyleThickBevel: RenderAt(normal, x, y, {.fill = f.ShadowColor, .darkOnly = true}); break;
    case StyleSelectionHover:
      RenderAt(normal, x, y, {.fill = ShadeColor(f.ShadowColor, 13, false), .darkOnly = true});
      break;
    default:
      // Cut into the face: a highlight silhouette below and right, a shadow one in place.
      RenderAt(normal, x + 1, y + 1, {.fill = f.HighlightColor, .darkOnly = true});
      RenderAt(normal, x, y, {.fill = f.ShadowColor, .darkOnly = true});
  }
}

void StyledButton::DrawPictureEffect(std::int32_t offset, const PictureRef& picture) {
  const ButtonFields& f = fields_;
  const std::int32_t effect = f.SpecialEffect;
  if (effect <= EffectNone) return;
  // The copies are shaded from the colour that lies under the picture.
  Rgb base = f.FaceColor;
  if (f.ButtonType == StyleRoundedGradient) {
    base = f.LightFaceColor;
  } else if (offset == -1 && f.ColorScheme != SchemeCustom) {
    base = f.SelectionFaceColor;
  }
  const bool engraved = effect == EffectEngraved;
  RenderAt(picture, f.PictureX + 1 + offset, f.PictureY + 1 + offset,
           {.fill = ShadeColor(base, engraved ? 40 : -40, false)});
  if (effect >= EffectShadowed) return;
  RenderAt(picture, f.PictureX - 1 + offset, f.PictureY - 1 + offset,
           {.fill = ShadeColor(base, engraved ? -40 : 40, false)});
}

}  // namespace controls
