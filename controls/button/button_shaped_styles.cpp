// The shaped and flat looks: style 4, rounded and soft; 5, etched, with a focus frame round the
// caption; 9, a selection box while hovered or pressed; 11, see-through; 13, an oval.
#include "controls/button/paint_flags.h"
#include "controls/button/styled_button.h"

namespace controls {

using platform::IsSet;

namespace {

// Style 5's focus frame, as RGB with red in the low byte.
constexpr Rgb kEtchedFocusFrame = 0xCC9999;

}  // namespace

// Style 4. It draws no focus rectangle.

void StyledButton::PaintRoundedSoft(std::uint8_t captionMode) {
  const ButtonFields& f = fields_;
  const std::int32_t w = f.ClientWidth;
  const std::int32_t h = f.ClientHeight;
  PaintRect(1, 1, w - 2, h - 2, f.LightColor, kFill);  // Light face
  DrawCaption(captionMode);
  PaintRect(0, 0, w, h, f.DarkShadowColor, kOutline);  // Dark frame
  PaintInnerCorners(f.DarkShadowColor);                // Rounded corners
  PaintLine(1, 2, 2, 0, f.FaceColor);                  // Top-left notch
  PaintLine(3, 2, w - 3, 2, f.HighlightColor);         // Top highlight
  PaintLine(2, 2, 2, h - 3, f.HighlightColor);         // Left highlight
  PaintPixel(3, 3, f.HighlightColor);
  PaintLine(w - 3, 1, w - 3, h - 3, f.FaceColor);  // Right inner shade
  PaintLine(1, h - 3, w - 3, h - 3, f.FaceColor);  // Bottom inner shade
  PaintPixel(w - 4, h - 4, f.FaceColor);
  PaintLine(w - 2, 2, w - 2, h - 2, f.ShadowColor);  // Right shadow
  PaintLine(2, h - 2, w - 2, h - 2, f.ShadowColor);  // Bottom shadow
  PaintPixel(w - 3, h - 3, f.ShadowColor);
}

void StyledButton::RoundedSoftUp() { PaintRoundedSoft(HoverCaptionMode()); }

void StyledButton::RoundedSoftDisabled() { PaintRoundedSoft(CaptionEtched); }

void StyledButton::RoundedSoftDown() {
  ButtonFields& f = fields_;
  const std::int32_t w = f.ClientWidth;
  const std::int32_t h = f.ClientHeight;
  const auto shadow = [this](std::int32_t amount) {
    return ShadeColor(fields_.ShadowColor, amount, false);
  };
  PaintRect(1, 1, w - 2, h - 2, shadow(-16), kFill);  // Sunken face
  // The caption's effect copies are shaded from the sunken face, and only the caption's.
  f.LightFaceColor = shadow(-16);
  DrawCaption(CaptionPressed);
  f.LightFaceColor = ShadeColor(f.FaceColor, 48, false);
  PaintRect(0, 0, w, h, f.DarkShadowColor, kOutline);    // Dark frame
  PaintRect(1, 1, w - 2, h - 2, shadow(-64), kOutline);  // Deep inner frame
  PaintRect(2, 2, w - 4, h - 4, shadow(-32), kOutline);  // Inner frame
  PaintPixel(2, 2, shadow(-64));
  PaintPixel(3, 3, shadow(-32));
  PaintInnerCorners(f.DarkShadowColor);              // Rounded corners
  PaintLine(w - 3, 1, w - 3, h - 3, f.ShadowColor);  // Right inner shade
  PaintLine(1, h - 3, w - 2, h - 3, f.ShadowColor);  // Bottom inner shade
  PaintPixel(w - 4, h - 4, f.ShadowColor);
  PaintLine(w - 2, 3, w - 2, h - 2, shadow(-16));      // Right edge
  PaintLine(3, h - 2, w - 2, h - 2, shadow(-16));      // Bottom edge
  PaintLine(w - 2, h - 3, w - 4, h - 1, shadow(-32));  // Bottom-right notch
  PaintPixel(2, h - 2, shadow(-32));
  PaintPixel(w - 2, 2, shadow(-32));
}

// Style 5. Its focus mark is a frame round the measured caption; it never draws the focus
// rectangle.

void StyledButton::PaintCaptionFocusFrame() {
  const ButtonFields& f = fields_;
  if (!IsSet(f.HasFocus) || !IsSet(f.ShowFocusRect)) return;
  PaintRect(f.CaptionRect.left - 2, f.CaptionRect.top - 1, f.CaptionWidth + 4, f.CaptionHeight + 2,
            kEtchedFocusFrame, kOutline);
}

void StyledButton::EtchedUp() {
  const ButtonFields& f = fields_;
  const std::int32_t w = f.ClientWidth;
  const std::int32_t h = f.ClientHeight;
  PaintRect(1, 1, w - 1, h - 1, ShadeColor(f.FaceColor, 12, false), kFill);  // Etched face
  DrawCaption(HoverCaptionMode());
  PaintRect(1, 1, w - 1, h - 1, f.HighlightColor, kOutline);                       // Bright line
  PaintRect(0, 0, w - 1, h - 1, ShadeColor(f.ShadowColor, -26, false), kOutline);  // Dark line
  PaintPixel(1, h - 2, ShadeColor(f.ShadowColor, 26, false));
  PaintPixel(w - 2, 1, ShadeColor(f.ShadowColor, 26, false));
  PaintCaptionFocusFrame();
}

void StyledButton::EtchedDown() {
  const ButtonFields& f = fields_;
  const std::int32_t w = f.ClientWidth;
  const std::int32_t h = f.ClientHeight;
  PaintRect(1, 1, w - 2, h - 2, ShadeColor(f.ShadowColor, 16, false), kFill);      // Sunken face
  PaintRect(0, 0, w - 1, h - 1, ShadeColor(f.ShadowColor, -26, false), kOutline);  // Dark line
  PaintLine(w - 1, 1, w - 1, h, f.HighlightColor);      // Right bright line
  PaintLine(1, h - 1, w - 1, h - 1, f.HighlightColor);  // Bottom bright line
  // The text alone, in place: no effect copies, no shift, and the caption state stays.
  DrawCaptionText(f.TextOverColor, f.CaptionRect);
  PaintCaptionFocusFrame();
}

void StyledButton::EtchedDisabled() {
  DrawCaption(CaptionShadowText);
  PaintRect(0, 0, fields_.ClientWidth, fields_.ClientHeight, fields_.ShadowColor, kOutline);
}

// Style 9: flat, with a pale box and a selection-coloured frame while hovered.

void StyledButton::SelectionHoverUp() {
  const ButtonFields& f = fields_;
  const std::int32_t w = f.ClientWidth;
  const std::int32_t h = f.ClientHeight;
  if (IsSet(f.IsOver)) PaintRect(1, 1, w, h, f.SelectionFaceColor, kFill);  // Pale box
  DrawCaption(HoverCaptionMode());
  if (IsSet(f.IsOver)) PaintRect(0, 0, w, h, f.SelectionColor, kOutline);  // Selection frame
  PaintFocusRect();
}

void StyledButton::SelectionHoverDown() {
  const ButtonFields& f = fields_;
  const std::int32_t w = f.ClientWidth;
  const std::int32_t h = f.ClientHeight;
  // Pressed with the keyboard while the pointer is elsewhere, the face stays inside the frame.
  if (IsSet(f.IsOver)) {
    const Rgb pressed = f.ColorScheme == SchemeCustom ? ShadeColor(f.SelectionFaceColor, -32, false)
                                                      : BlendWithWhite(f.SelectionColor, 128);
    PaintRect(0, 0, w, h, pressed, kFill);
  }
  DrawCaption(CaptionPressed);
  PaintRect(0, 0, w, h, f.SelectionColor, kOutline);  // Selection frame
  PaintFocusRect();
}

void StyledButton::SelectionHoverDisabled() { DrawCaption(CaptionShadowText); }

// Style 11: the container's pixels as they were when the button was shown.

void StyledButton::CopyBackground() {
  // A button that was not see-through when first shown has no copy and keeps its face.
  if (!fields_.BackgroundDC) return;
  SurfaceForDrawing().BitBlt(0, 0, fields_.ClientWidth, fields_.ClientHeight, *fields_.BackgroundDC,
                             0, 0);
}

void StyledButton::TransparentUp() {
  CopyBackground();
  DrawCaption(HoverCaptionMode());
  PaintFocusRect();
}

void StyledButton::TransparentDown() {
  CopyBackground();
  DrawCaption(CaptionPressed);
  PaintFocusRect();
}

void StyledButton::TransparentDisabled() {
  CopyBackground();
  DrawCaption(CaptionEtched);
}

// Style 13: an ellipse, its outline showing only while hovered or pressed. Disabled, the
// elliptic window shows the plain face. It draws no focus rectangle.

void StyledButton::OvalUp() {
  const ButtonFields& f = fields_;
  const Rgb outline = IsSet(f.IsOver) ? f.ShadowColor : f.FaceColor;
  PaintEllipse(0, 0, f.ClientWidth, f.ClientHeight, outline, f.FaceColor);
  DrawCaption(HoverCaptionMode());
}

void StyledButton::OvalDown() {
  const ButtonFields& f = fields_;
  PaintEllipse(0, 0, f.ClientWidth, f.ClientHeight, f.DarkShadowColor,
               ShadeColor(f.FaceColor, -32, false));
  DrawCaption(CaptionPressed);
}

}  // namespace controls
