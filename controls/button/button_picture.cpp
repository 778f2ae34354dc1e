// Which picture is drawn where, and how, in each look: beside, above, below or behind the
// caption, with the effect copies behind it.
#include "controls/button/button_colours.h"
#include "controls/button/button_painting.h"

namespace controls {

namespace {

// The picture at (x, y) in the layout's picture size, with the look's mask colour.
void RenderAt(DrawingSurface& s, const ButtonLook& look, const PictureRef& picture, std::int32_t x,
              std::int32_t y, PictureInk ink) {
  ink.mask = look.colours.MaskRGB;
  ink.useMask = look.useMaskColor;
  RenderPicture(s, picture, QRect(x, y, look.layout.PictureWidth, look.layout.PictureHeight), ink);
}

void DrawUpPicture(DrawingSurface& s, const ButtonLook& look) {
  const PictureRef& normal = look.pictureNormal;
  const std::int32_t x = look.layout.PictureX;
  const std::int32_t y = look.layout.PictureY;
  const bool selection = look.type == StyleSelectionHover;
  if (!look.over) {
    // Grey only while the pointer is away; the selection look fades it into the face.
    DrawPictureEffect(s, look, 0, normal);
    RenderAt(s, look, normal, x, y, {.greyscale = look.useGreyscale, .blend = selection});
  } else if (selection) {
    // Lifted one pixel over its shadow.
    DrawPictureEffect(s, look, -1, normal);
    RenderAt(s, look, normal, x + 1, y + 1, {.fill = look.colours.ShadowColor});
    RenderAt(s, look, normal, x - 1, y - 1, {});
  } else if (look.pictureOver) {
    DrawPictureEffect(s, look, 0, look.pictureOver);
    RenderAt(s, look, look.pictureOver, x, y, {});
  } else {
    DrawPictureEffect(s, look, 0, normal);
    RenderAt(s, look, normal, x, y, {});
  }
}

void DrawDownPicture(DrawingSurface& s, const ButtonLook& look) {
  const PictureRef& normal = look.pictureNormal;
  const std::int32_t x = look.layout.PictureX;
  const std::int32_t y = look.layout.PictureY;
  const std::int32_t type = look.type;
  if (look.pictureOver && type != StyleSelectionHover) {
    // The etched look presses its caption in place, and its picture too.
    const std::int32_t k = type == StyleEtched ? 0 : 1;
    RenderAt(s, look, look.pictureOver, x + k, y + k, {});
  } else if (type == StyleEtched || type == StyleSelectionHover) {
    DrawPictureEffect(s, look, 0, normal);
    RenderAt(s, look, normal, x, y, {});
  } else {
    DrawPictureEffect(s, look, 1, normal);
    RenderAt(s, look, normal, x + 1, y + 1, {});
  }
}

void DrawDisabledPicture(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const PictureRef& normal = look.pictureNormal;
  const std::int32_t x = look.layout.PictureX;
  const std::int32_t y = look.layout.PictureY;
  switch (look.type) {
    case StyleRoundedGradient: RenderAt(s, look, normal, x + 1, y + 1, {.greyscale = true}); break;
    case StyleEtched:
    case StyleThickBevel:
      RenderAt(s, look, normal, x, y, {.fill = c.ShadowColor, .darkOnly = true});
      break;
    case StyleSelectionHover:
      RenderAt(s, look, normal, x, y,
               {.fill = look.Shade(c.ShadowColor, 13, false), .darkOnly = true});
      break;
    default:
      // Cut into the face: a highlight silhouette below and right, a shadow one in place.
      RenderAt(s, look, normal, x + 1, y + 1, {.fill = c.HighlightColor, .darkOnly = true});
      RenderAt(s, look, normal, x, y, {.fill = c.ShadowColor, .darkOnly = true});
  }
}

}  // namespace

void DrawPicture(DrawingSurface& s, const ButtonLook& look, std::uint8_t mode,
                 std::int32_t captionMode) {
  // Without its own picture a button shows none, not even the hover picture.
  if (!look.pictureNormal) return;
  switch (mode) {
    case PictureUp: DrawUpPicture(s, look); break;
    case PictureDown: DrawDownPicture(s, look); break;
    case PictureDisabled: DrawDisabledPicture(s, look); break;
    default: break;  // no picture in any other look
  }
  // The caption was drawn before the picture; behind it, the picture must not cover it. The
  // face-only look draws no caption, so there is none to put back.
  if (look.picturePosition == PositionBehind && look.type != StyleFaceOnly) {
    DrawCaption(s, look, static_cast<std::uint8_t>(captionMode));
  }
}

void DrawPictureEffect(DrawingSurface& s, const ButtonLook& look, std::int32_t offset,
                       const PictureRef& picture) {
  const SchemeColours& c = look.colours;
  const std::int32_t effect = look.effect;
  if (effect <= EffectNone) return;
  // The copies are shaded from the colour that lies under the picture.
  Rgb base = c.FaceColor;
  if (look.type == StyleRoundedGradient) {
    base = c.LightFaceColor;
  } else if (offset == -1 && look.scheme != SchemeCustom) {
    base = c.SelectionFaceColor;
  }
  const bool engraved = effect == EffectEngraved;
  const std::int32_t x = look.layout.PictureX;
  const std::int32_t y = look.layout.PictureY;
  RenderAt(s, look, picture, x + 1 + offset, y + 1 + offset,
           {.fill = look.Shade(base, engraved ? 40 : -40, false)});
  if (effect >= EffectShadowed) return;
  RenderAt(s, look, picture, x - 1 + offset, y - 1 + offset,
           {.fill = look.Shade(base, engraved ? -40 : 40, false)});
}

}  // namespace controls
