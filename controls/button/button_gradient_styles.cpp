// The looks whose face is a vertical gradient drawn line by line: style 3, the rounded button
// with orange hover and blue focus accents, and style 14, the framed button that runs from the
// highlight colour downwards.
#include <cmath>

#include "controls/button/paint_flags.h"
#include "controls/button/styled_button.h"

namespace controls {

using platform::IsSet;

// What an accent set draws inside style 3's frame.
struct AccentColours {
  Rgb innerFrame;
  Rgb bottomLine;
  Rgb topLine;
  Rgb secondLine;  // the second line from the top
  Rgb sideLines;
};

namespace {

// How much each gradient darkens by its last row.
constexpr float kRoundedDepth = 25.0F;
constexpr float kFramedDepth = 58.0F;

// Style 3's frame, as RGB with red in the low byte.
constexpr Rgb kRoundedFrame = 0x733C00;
constexpr Rgb kRoundedFrameCorners = 0x7B4D10;

constexpr AccentColours kHoverAccents{0x31B2FF, 0x0096E7, 0xCEF3FF, 0x8CDBFF, 0x6BCBFF};
constexpr AccentColours kFocusAccents{0xE7AE8C, 0xEF826B, 0xFFE7CE, 0xF7D7BD, 0xF0D1B5};

// Style 3's light face shaded by the amount, blue in proportion, as its edges are.
Rgb LightFaceShade(const StyledButton& button, std::int32_t amount) {
  return button.ShadeColor(button.Fields().LightFaceColor, amount, true);
}

}  // namespace

void StyledButton::PaintGradient(Rgb base, float depth, bool proportionalBlue, bool fromBottom) {
  const std::int32_t w = fields_.ClientWidth;
  const std::int32_t h = fields_.ClientHeight;
  // The step is held in single precision; its exact multiple, the amount, rounds halves to
  // even. A height of 50 thus darkens by 0, 1, 2, 2, 2, 3, ..., and a height of 30 by 7 on row 9,
  // where a product rounded to single precision first would give 7.5 and so 8. Row 0 of a
  // downward gradient keeps its colour.
  const float step = depth / static_cast<float>(h);
  for (std::int32_t i = 1; i <= h; ++i) {
    const auto amount = static_cast<std::int32_t>(std::lrint(-static_cast<double>(step) * i));
    const std::int32_t row = fromBottom ? h - i : i;
    PaintLine(0, row, w, row, ShadeColor(base, amount, proportionalBlue));
  }
}

void StyledButton::PaintRoundedFrame(Rgb frame, Rgb corners) {
  PaintRect(0, 0, fields_.ClientWidth, fields_.ClientHeight, frame, kOutline);
  PaintInnerCorners(corners);
}

void StyledButton::PaintRoundedAccents(const AccentColours& colours) {
  const std::int32_t w = fields_.ClientWidth;
  const std::int32_t h = fields_.ClientHeight;
  PaintRect(1, 2, w - 2, h - 4, colours.innerFrame, kOutline);
  PaintLine(2, h - 2, w - 2, h - 2, colours.bottomLine);
  PaintLine(2, 1, w - 2, 1, colours.topLine);
  PaintLine(1, 2, w - 1, 2, colours.secondLine);
  PaintLine(2, 3, 2, h - 3, colours.sideLines);          // Left line
  PaintLine(w - 3, 3, w - 3, h - 3, colours.sideLines);  // Right line
}

void StyledButton::PaintRoundedEdge() {
  const std::int32_t w = fields_.ClientWidth;
  const std::int32_t h = fields_.ClientHeight;
  PaintLine(2, h - 2, w - 2, h - 2, LightFaceShade(*this, -48));  // Bottom shadow
  PaintLine(1, h - 3, w - 2, h - 3, LightFaceShade(*this, -32));  // Inner bottom shadow
  PaintLine(w - 2, 2, w - 2, h - 2, LightFaceShade(*this, -36));  // Right shadow
  PaintLine(w - 3, 3, w - 3, h - 3, LightFaceShade(*this, -24));  // Inner right shadow
  PaintLine(2, 1, w - 2, 1, LightFaceShade(*this, 16));           // Top highlight
  PaintLine(1, 2, w - 2, 2, LightFaceShade(*this, 10));           // Inner top highlight
  PaintLine(1, 2, 1, h - 2, LightFaceShade(*this, -5));           // Left edge
  PaintLine(2, 3, 2, h - 3, LightFaceShade(*this, -10));          // Inner left edge
}

// Style 3. Its focus mark is the blue accent set; it never draws the focus rectangle.

void StyledButton::RoundedGradientUp() {
  const ButtonFields& f = fields_;
  PaintGradient(f.LightFaceColor, kRoundedDepth, true, false);
  DrawCaption(HoverCaptionMode());
  PaintRoundedFrame(kRoundedFrame, kRoundedFrameCorners);
  // Hover outranks the focus and the default look.
  if (IsSet(f.IsOver)) {
    PaintRoundedAccents(kHoverAccents);
  } else if ((IsSet(f.HasFocus) || AmbientDisplayAsDefault()) && IsSet(f.ShowFocusRect)) {
    PaintRoundedAccents(kFocusAccents);
  } else {
    PaintRoundedEdge();
  }
}

void StyledButton::RoundedGradientDown() {
  const std::int32_t w = fields_.ClientWidth;
  const std::int32_t h = fields_.ClientHeight;
  const Rgb pressed = ShadeColor(fields_.LightFaceColor, -32, true);
  const auto shade = [this, pressed](std::int32_t amount) {
    return ShadeColor(pressed, amount, true);
  };
  // Lightest at the bottom, darkest on row 0.
  PaintGradient(pressed, kRoundedDepth, true, true);
  DrawCaption(CaptionPressed);
  PaintRoundedFrame(kRoundedFrame, kRoundedFrameCorners);
  PaintLine(2, h - 2, w - 2, h - 2, shade(16));               // Bottom light
  PaintLine(1, h - 3, w - 2, h - 3, shade(10));               // Inner bottom light
  PaintLine(w - 2, 2, w - 2, h - 2, shade(5));                // Right light
  PaintLine(w - 3, 3, w - 3, h - 3, fields_.LightFaceColor);  // Inner right light
  PaintLine(2, 1, w - 2, 1, shade(-32));                      // Top shadow
  PaintLine(1, 2, w - 2, 2, shade(-24));                      // Inner top shadow
  PaintLine(1, 2, 1, h - 2, shade(-32));                      // Left shadow
  PaintLine(2, 2, 2, h - 2, shade(-22));                      // Inner left shadow
}

void StyledButton::RoundedGradientDisabled() {
  const ButtonFields& f = fields_;
  PaintRect(0, 0, f.ClientWidth, f.ClientHeight, LightFaceShade(*this, -24), kFill);
  DrawCaption(CaptionFaded);
  PaintRoundedFrame(LightFaceShade(*this, -84), LightFaceShade(*this, -72));
}

// Style 14. The window's default button shows its caption bold.

void StyledButton::PaintGradientFrames() {
  const std::int32_t w = fields_.ClientWidth;
  const std::int32_t h = fields_.ClientHeight;
  PaintRect(0, 0, w, h, ShadeColor(fields_.ShadowColor, -50, false), kOutline);       // Outer frame
  PaintRect(1, 1, w - 2, h - 2, ShadeColor(fields_.FaceColor, -9, false), kOutline);  // Inner
  PaintRect(2, 2, w - 4, 2, fields_.HighlightColor, kFill);  // Top bar, two rows high
  PaintRect(2, 4, 2, h - 6, fields_.HighlightColor, kFill);  // Left bar, two columns wide
}

void StyledButton::DrawCaptionBoldWhenDefault() {
  // The bold font is laid out for this one caption and then taken back. Painting is off
  // meanwhile, so the font writes' own repaints do nothing.
  const bool wasBold = FontBold();
  if (AmbientDisplayAsDefault()) {
    fields_.PaintEnabled = platform::kFalse;
    SetFontBold(true);
  }
  DrawCaption(HoverCaptionMode());
  if (AmbientDisplayAsDefault()) {
    SetFontBold(wasBold);
    fields_.PaintEnabled = platform::kTrue;
  }
}

void StyledButton::GradientFramedUp() {
  const ButtonFields& f = fields_;
  if (IsSet(f.IsOver)) {
    PaintRect(0, 0, f.ClientWidth, f.ClientHeight, f.LightColor, kFill);  // Flat hover face
  } else {
    PaintGradient(f.HighlightColor, kFramedDepth, false, false);
  }
  DrawCaptionBoldWhenDefault();
  PaintGradientFrames();
  PaintFocusRect();
}

void StyledButton::GradientFramedDown() {
  const std::int32_t w = fields_.ClientWidth;
  const std::int32_t h = fields_.ClientHeight;
  PaintRect(1, 1, w, h, ShadeColor(fields_.FaceColor, -9, false), kFill);
  PaintRect(0, 0, w, h, ShadeColor(fields_.ShadowColor, -48, false), kOutline);  // Frame
  PaintLine(2, h - 2, w - 2, h - 2, fields_.HighlightColor);                     // Bottom light
  PaintLine(w - 2, 2, w - 2, h - 1, fields_.HighlightColor);                     // Right light
  DrawCaption(CaptionDropShadow);
  PaintFocusRect();
}

void StyledButton::GradientFramedDisabled() {
  PaintGradient(fields_.HighlightColor, kFramedDepth, false, false);
  PaintGradientFrames();
  DrawCaption(CaptionEtchedFace);
}

}  // namespace controls
