// The shaped and flat looks: style 4, rounded and soft; 5, etched, with a focus frame round the
// caption; 9, a selection box while hovered or pressed; 11, see-through; 13, an oval.
#include "controls/button/button_colours.h"
#include "controls/button/button_style_bodies.h"
#include "controls/button/paint_flags.h"

namespace controls::bodies {

namespace {

// Style 5's focus frame, as RGB with red in the low byte.
constexpr Rgb kEtchedFocusFrame = 0xCC9999;

CaptionDrawn PaintRoundedSoft(DrawingSurface& s, const ButtonLook& look, std::uint8_t captionMode) {
  const SchemeColours& c = look.colours;
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  PaintRect(s, 1, 1, w - 2, h - 2, c.LightColor, kFill);  // Light face
  const CaptionDrawn caption = DrawCaption(s, look, captionMode);
  PaintRect(s, 0, 0, w, h, c.DarkShadowColor, kOutline);  // Dark frame
  PaintInnerCorners(s, look, c.DarkShadowColor);          // Rounded corners
  PaintLine(s, 1, 2, 2, 0, c.FaceColor);                  // Top-left notch
  PaintLine(s, 3, 2, w - 3, 2, c.HighlightColor);         // Top highlight
  PaintLine(s, 2, 2, 2, h - 3, c.HighlightColor);         // Left highlight
  PaintPixel(s, 3, 3, c.HighlightColor);
  PaintLine(s, w - 3, 1, w - 3, h - 3, c.FaceColor);  // Right inner shade
  PaintLine(s, 1, h - 3, w - 3, h - 3, c.FaceColor);  // Bottom inner shade
  PaintPixel(s, w - 4, h - 4, c.FaceColor);
  PaintLine(s, w - 2, 2, w - 2, h - 2, c.ShadowColor);  // Right shadow
  PaintLine(s, 2, h - 2, w - 2, h - 2, c.ShadowColor);  // Bottom shadow
  PaintPixel(s, w - 3, h - 3, c.ShadowColor);
  return caption;
}

void PaintCaptionFocusFrame(DrawingSurface& s, const ButtonLook& look) {
  if (!look.focus || !look.showFocusRect) return;
  const ButtonPlaces& l = look.layout;
  PaintRect(s, l.CaptionRect.left - 2, l.CaptionRect.top - 1, l.CaptionWidth + 4,
            l.CaptionHeight + 2, kEtchedFocusFrame, kOutline);
}

void CopyBackground(DrawingSurface& s, const ButtonLook& look) {
  // A button that was not see-through when first shown has no copy and keeps its face.
  if (look.background == nullptr) return;
  s.BitBlt(0, 0, look.layout.ClientWidth, look.layout.ClientHeight, *look.background, 0, 0);
}

}  // namespace

// Style 4. It draws no focus rectangle.

CaptionDrawn RoundedSoftUp(DrawingSurface& s, const ButtonLook& look) {
  return PaintRoundedSoft(s, look, HoverCaptionMode(look));
}

CaptionDrawn RoundedSoftDisabled(DrawingSurface& s, const ButtonLook& look) {
  return PaintRoundedSoft(s, look, CaptionEtched);
}

CaptionDrawn RoundedSoftDown(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  const auto shadow = [&look](std::int32_t amount) {
    return look.Shade(look.colours.ShadowColor, amount, false);
  };
  PaintRect(s, 1, 1, w - 2, h - 2, shadow(-16), kFill);  // Sunken face
  // The caption's effect copies are shaded from the sunken face, and only the caption's.
  ButtonLook sunken = look;
  sunken.colours.LightFaceColor = shadow(-16);
  const CaptionDrawn caption = DrawCaption(s, sunken, CaptionPressed);
  PaintRect(s, 0, 0, w, h, c.DarkShadowColor, kOutline);    // Dark frame
  PaintRect(s, 1, 1, w - 2, h - 2, shadow(-64), kOutline);  // Deep inner frame
  PaintRect(s, 2, 2, w - 4, h - 4, shadow(-32), kOutline);  // Inner frame
  PaintPixel(s, 2, 2, shadow(-64));
  PaintPixel(s, 3, 3, shadow(-32));
  PaintInnerCorners(s, look, c.DarkShadowColor);        // Rounded corners
  PaintLine(s, w - 3, 1, w - 3, h - 3, c.ShadowColor);  // Right inner shade
  PaintLine(s, 1, h - 3, w - 2, h - 3, c.ShadowColor);  // Bottom inner shade
  PaintPixel(s, w - 4, h - 4, c.ShadowColor);
  PaintLine(s, w - 2, 3, w - 2, h - 2, shadow(-16));      // Right edge
  PaintLine(s, 3, h - 2, w - 2, h - 2, shadow(-16));      // Bottom edge
  PaintLine(s, w - 2, h - 3, w - 4, h - 1, shadow(-32));  // Bottom-right notch
  PaintPixel(s, 2, h - 2, shadow(-32));
  PaintPixel(s, w - 2, 2, shadow(-32));
  return caption;
}

// Style 5. Its focus mark is a frame round the measured caption; it never draws the focus
// rectangle.

CaptionDrawn EtchedUp(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  PaintRect(s, 1, 1, w - 1, h - 1, look.Shade(c.FaceColor, 12, false), kFill);  // Etched face
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  PaintRect(s, 1, 1, w - 1, h - 1, c.HighlightColor, kOutline);                       // Bright line
  PaintRect(s, 0, 0, w - 1, h - 1, look.Shade(c.ShadowColor, -26, false), kOutline);  // Dark line
  PaintPixel(s, 1, h - 2, look.Shade(c.ShadowColor, 26, false));
  PaintPixel(s, w - 2, 1, look.Shade(c.ShadowColor, 26, false));
  PaintCaptionFocusFrame(s, look);
  return caption;
}

CaptionDrawn EtchedDown(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  PaintRect(s, 1, 1, w - 2, h - 2, look.Shade(c.ShadowColor, 16, false), kFill);      // Sunken face
  PaintRect(s, 0, 0, w - 1, h - 1, look.Shade(c.ShadowColor, -26, false), kOutline);  // Dark line
  PaintLine(s, w - 1, 1, w - 1, h, c.HighlightColor);      // Right bright line
  PaintLine(s, 1, h - 1, w - 1, h - 1, c.HighlightColor);  // Bottom bright line
  // The text alone, in place: no effect copies, no shift, and the caption state stays.
  DrawCaptionText(s, look, c.TextOverColor, look.layout.CaptionRect);
  PaintCaptionFocusFrame(s, look);
  return std::nullopt;
}

CaptionDrawn EtchedDisabled(DrawingSurface& s, const ButtonLook& look) {
  const CaptionDrawn caption = DrawCaption(s, look, CaptionShadowText);
  PaintRect(s, 0, 0, look.layout.ClientWidth, look.layout.ClientHeight, look.colours.ShadowColor,
            kOutline);
  return caption;
}

// Style 9: flat, with a pale box and a selection-coloured frame while hovered.

CaptionDrawn SelectionHoverUp(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  if (look.over) PaintRect(s, 1, 1, w, h, c.SelectionFaceColor, kFill);  // Pale box
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  if (look.over) PaintRect(s, 0, 0, w, h, c.SelectionColor, kOutline);  // Selection frame
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn SelectionHoverDown(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  // Pressed with the keyboard while the pointer is elsewhere, the face stays inside the frame.
  if (look.over) {
    const Rgb pressed = look.scheme == SchemeCustom ? look.Shade(c.SelectionFaceColor, -32, false)
                                                    : BlendWithWhite(c.SelectionColor, 128);
    PaintRect(s, 0, 0, w, h, pressed, kFill);
  }
  const CaptionDrawn caption = DrawCaption(s, look, CaptionPressed);
  PaintRect(s, 0, 0, w, h, c.SelectionColor, kOutline);  // Selection frame
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn SelectionHoverDisabled(DrawingSurface& s, const ButtonLook& look) {
  return DrawCaption(s, look, CaptionShadowText);
}

// Style 11: the container's pixels as they were when the button was shown.

CaptionDrawn TransparentUp(DrawingSurface& s, const ButtonLook& look) {
  CopyBackground(s, look);
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn TransparentDown(DrawingSurface& s, const ButtonLook& look) {
  CopyBackground(s, look);
  const CaptionDrawn caption = DrawCaption(s, look, CaptionPressed);
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn TransparentDisabled(DrawingSurface& s, const ButtonLook& look) {
  CopyBackground(s, look);
  return DrawCaption(s, look, CaptionEtched);
}

// Style 13: an ellipse, its outline showing only while hovered or pressed. Disabled, the
// elliptic window shows the plain face. It draws no focus rectangle.

CaptionDrawn OvalUp(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const Rgb outline = look.over ? c.ShadowColor : c.FaceColor;
  PaintEllipse(s, 0, 0, look.layout.ClientWidth, look.layout.ClientHeight, outline, c.FaceColor);
  return DrawCaption(s, look, HoverCaptionMode(look));
}

CaptionDrawn OvalDown(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  PaintEllipse(s, 0, 0, look.layout.ClientWidth, look.layout.ClientHeight, c.DarkShadowColor,
               look.Shade(c.FaceColor, -32, false));
  return DrawCaption(s, look, CaptionPressed);
}

}  // namespace controls::bodies
