// The looks whose face is a vertical gradient drawn line by line: style 3, the rounded button
// with orange hover and blue focus accents, and style 14, the framed button that runs from the
// highlight colour downwards.
#include "controls/button/button_style_bodies.h"
#include "controls/button/paint_flags.h"

namespace controls::bodies {

namespace {

// What an accent set draws inside style 3's frame.
struct AccentColours {
  Rgb innerFrame;
  Rgb bottomLine;
  Rgb topLine;
  Rgb secondLine;  // the second line from the top
  Rgb sideLines;
};

// How much each gradient darkens by its last row.
constexpr float kRoundedDepth = 25.0F;
constexpr float kFramedDepth = 58.0F;

// Style 3's frame, as RGB with red in the low byte.
constexpr Rgb kRoundedFrame = 0x733C00;
constexpr Rgb kRoundedFrameCorners = 0x7B4D10;

constexpr AccentColours kHoverAccents{0x31B2FF, 0x0096E7, 0xCEF3FF, 0x8CDBFF, 0x6BCBFF};
constexpr AccentColours kFocusAccents{0xE7AE8C, 0xEF826B, 0xFFE7CE, 0xF7D7BD, 0xF0D1B5};

// Style 3's light face shaded by the amount, blue in proportion, as its edges are.
Rgb LightFaceShade(const ButtonLook& look, std::int32_t amount) {
  return look.Shade(look.colours.LightFaceColor, amount, true);
}

void PaintRoundedFrame(DrawingSurface& s, const ButtonLook& look, Rgb frame, Rgb corners) {
  PaintRect(s, 0, 0, look.layout.ClientWidth, look.layout.ClientHeight, frame, kOutline);
  PaintInnerCorners(s, look, corners);
}

void PaintRoundedAccents(DrawingSurface& s, const ButtonLook& look, const AccentColours& colours) {
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  PaintRect(s, 1, 2, w - 2, h - 4, colours.innerFrame, kOutline);
  PaintLine(s, 2, h - 2, w - 2, h - 2, colours.bottomLine);
  PaintLine(s, 2, 1, w - 2, 1, colours.topLine);
  PaintLine(s, 1, 2, w - 1, 2, colours.secondLine);
  PaintLine(s, 2, 3, 2, h - 3, colours.sideLines);          // Left line
  PaintLine(s, w - 3, 3, w - 3, h - 3, colours.sideLines);  // Right line
}

void PaintRoundedEdge(DrawingSurface& s, const ButtonLook& look) {
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  PaintLine(s, 2, h - 2, w - 2, h - 2, LightFaceShade(look, -48));  // Bottom shadow
  PaintLine(s, 1, h - 3, w - 2, h - 3, LightFaceShade(look, -32));  // Inner bottom shadow
  PaintLine(s, w - 2, 2, w - 2, h - 2, LightFaceShade(look, -36));  // Right shadow
  PaintLine(s, w - 3, 3, w - 3, h - 3, LightFaceShade(look, -24));  // Inner right shadow
  PaintLine(s, 2, 1, w - 2, 1, LightFaceShade(look, 16));           // Top highlight
  PaintLine(s, 1, 2, w - 2, 2, LightFaceShade(look, 10));           // Inner top highlight
  PaintLine(s, 1, 2, 1, h - 2, LightFaceShade(look, -5));           // Left edge
  PaintLine(s, 2, 3, 2, h - 3, LightFaceShade(look, -10));          // Inner left edge
}

void PaintGradientFrames(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  PaintRect(s, 0, 0, w, h, look.Shade(c.ShadowColor, -50, false), kOutline);       // Outer frame
  PaintRect(s, 1, 1, w - 2, h - 2, look.Shade(c.FaceColor, -9, false), kOutline);  // Inner
  PaintRect(s, 2, 2, w - 4, 2, c.HighlightColor, kFill);  // Top bar, two rows high
  PaintRect(s, 2, 4, 2, h - 6, c.HighlightColor, kFill);  // Left bar, two columns wide
}

}  // namespace

// Style 3. Its focus mark is the blue accent set; it never draws the focus rectangle.

CaptionDrawn RoundedGradientUp(DrawingSurface& s, const ButtonLook& look) {
  PaintGradient(s, look, look.colours.LightFaceColor, kRoundedDepth, true, false);
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  PaintRoundedFrame(s, look, kRoundedFrame, kRoundedFrameCorners);
  // Hover outranks the focus and the default look.
  if (look.over) {
    PaintRoundedAccents(s, look, kHoverAccents);
  } else if ((look.focus || look.isDefault) && look.showFocusRect) {
    PaintRoundedAccents(s, look, kFocusAccents);
  } else {
    PaintRoundedEdge(s, look);
  }
  return caption;
}

CaptionDrawn RoundedGradientDown(DrawingSurface& s, const ButtonLook& look) {
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  const Rgb pressed = look.Shade(look.colours.LightFaceColor, -32, true);
  const auto shade = [&look, pressed](std::int32_t amount) {
    return look.Shade(pressed, amount, true);
  };
  // Lightest at the bottom, darkest on row 0.
  PaintGradient(s, look, pressed, kRoundedDepth, true, true);
  const CaptionDrawn caption = DrawCaption(s, look, CaptionPressed);
  PaintRoundedFrame(s, look, kRoundedFrame, kRoundedFrameCorners);
  PaintLine(s, 2, h - 2, w - 2, h - 2, shade(16));                    // Bottom light
  PaintLine(s, 1, h - 3, w - 2, h - 3, shade(10));                    // Inner bottom light
  PaintLine(s, w - 2, 2, w - 2, h - 2, shade(5));                     // Right light
  PaintLine(s, w - 3, 3, w - 3, h - 3, look.colours.LightFaceColor);  // Inner right light
  PaintLine(s, 2, 1, w - 2, 1, shade(-32));                           // Top shadow
  PaintLine(s, 1, 2, w - 2, 2, shade(-24));                           // Inner top shadow
  PaintLine(s, 1, 2, 1, h - 2, shade(-32));                           // Left shadow
  PaintLine(s, 2, 2, 2, h - 2, shade(-22));                           // Inner left shadow
  return caption;
}

CaptionDrawn RoundedGradientDisabled(DrawingSurface& s, const ButtonLook& look) {
  PaintRect(s, 0, 0, look.layout.ClientWidth, look.layout.ClientHeight, LightFaceShade(look, -24),
            kFill);
  const CaptionDrawn caption = DrawCaption(s, look, CaptionFaded);
  PaintRoundedFrame(s, look, LightFaceShade(look, -84), LightFaceShade(look, -72));
  return caption;
}

// Style 14. The window's default button shows its caption bold: the paint lays the caption out
// in the bold font and selects it before this body runs (StyledButton::PaintLook).

CaptionDrawn GradientFramedUp(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  if (look.over) {
    PaintRect(s, 0, 0, look.layout.ClientWidth, look.layout.ClientHeight, c.LightColor,
              kFill);  // Flat hover face
  } else {
    PaintGradient(s, look, c.HighlightColor, kFramedDepth, false, false);
  }
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  PaintGradientFrames(s, look);
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn GradientFramedDown(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const std::int32_t w = look.layout.ClientWidth;
  const std::int32_t h = look.layout.ClientHeight;
  PaintRect(s, 1, 1, w, h, look.Shade(c.FaceColor, -9, false), kFill);
  PaintRect(s, 0, 0, w, h, look.Shade(c.ShadowColor, -48, false), kOutline);  // Frame
  PaintLine(s, 2, h - 2, w - 2, h - 2, c.HighlightColor);                     // Bottom light
  PaintLine(s, w - 2, 2, w - 2, h - 1, c.HighlightColor);                     // Right light
  const CaptionDrawn caption = DrawCaption(s, look, CaptionDropShadow);
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn GradientFramedDisabled(DrawingSurface& s, const ButtonLook& look) {
  PaintGradient(s, look, look.colours.HighlightColor, kFramedDepth, false, false);
  PaintGradientFrames(s, look);
  return DrawCaption(s, look, CaptionEtchedFace);
}

}  // namespace controls::bodies
