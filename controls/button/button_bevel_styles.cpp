// The looks made of bevel rings and frames on the plain face: styles 1, 2, 6, 7, 8 and 12.
// Each body draws the caption first, so the rings lie over any caption pixels at the edges.
#include "controls/button/paint_flags.h"
#include "controls/button/styled_button.h"

namespace controls {

using platform::IsSet;

// Style 1: a dark one-pixel frame round a two-pixel raised bevel.

void StyledButton::FramedBevelUp() {
  const ButtonFields& f = fields_;
  DrawCaption(HoverCaptionMode());
  PaintBevel(f.HighlightColor, f.ShadowColor, f.HighlightColor, f.ShadowColor, -1, kBothRings);
  PaintRect(0, 0, f.ClientWidth, f.ClientHeight, f.DarkShadowColor, kOutline);  // Dark frame
  PaintFocusRect();
}

void StyledButton::FramedBevelDown() {
  const ButtonFields& f = fields_;
  DrawCaption(CaptionPressed);
  PaintBevel(f.ShadowColor, f.HighlightColor, f.ShadowColor, f.HighlightColor, -1, kBothRings);
  PaintRect(0, 0, f.ClientWidth, f.ClientHeight, f.DarkShadowColor, kOutline);  // Dark frame
  PaintFocusRect();
}

void StyledButton::FramedBevelDisabled() {
  const ButtonFields& f = fields_;
  DrawCaption(CaptionEtched);
  PaintBevel(f.HighlightColor, f.ShadowColor, f.HighlightColor, f.ShadowColor, -1, kBothRings);
  PaintRect(0, 0, f.ClientWidth, f.ClientHeight, f.DarkShadowColor, kOutline);  // Dark frame
}

// Style 2, the classic push button. Shown as the window's default it gains a dark frame with
// the bevel one pixel in, and the focus rectangle, which no other style 2 button draws.

void StyledButton::Classic3DUp() {
  const ButtonFields& f = fields_;
  DrawCaption(HoverCaptionMode());
  if (ShowsAsDefault()) {
    PaintBevel(f.HighlightColor, f.DarkShadowColor, f.LightColor, f.ShadowColor, -1, kBothRings);
    PaintFocusRect();
    PaintRect(0, 0, f.ClientWidth, f.ClientHeight, f.DarkShadowColor, kOutline);  // Default frame
  } else {
    PaintBevel(f.HighlightColor, f.DarkShadowColor, f.LightColor, f.ShadowColor, 0, kBothRings);
  }
}

void StyledButton::Classic3DDown() {
  const ButtonFields& f = fields_;
  DrawCaption(CaptionPressed);
  if (ShowsAsDefault()) {
    // Pressed, the default button is flat: dark outside, shadow inside.
    PaintRect(0, 0, f.ClientWidth, f.ClientHeight, f.DarkShadowColor, kOutline);
    PaintRect(1, 1, f.ClientWidth - 2, f.ClientHeight - 2, f.ShadowColor, kOutline);
    PaintFocusRect();
  } else {
    PaintBevel(f.DarkShadowColor, f.HighlightColor, f.ShadowColor, f.LightColor, 0, kBothRings);
  }
}

void StyledButton::Classic3DDisabled() {
  const ButtonFields& f = fields_;
  DrawCaption(CaptionEtched);
  PaintBevel(f.HighlightColor, f.DarkShadowColor, f.LightColor, f.ShadowColor, 0, kBothRings);
}

// Style 6: two rings of one colour each side, the bright one a little lighter than LightColor.

void StyledButton::ThickBevelUp() {
  const Rgb light = ShadeColor(fields_.LightColor, 8, false);
  const Rgb shadow = fields_.ShadowColor;
  DrawCaption(HoverCaptionMode());
  PaintBevel(light, shadow, light, shadow, 0, kBothRings);
  PaintFocusRect();
}

void StyledButton::ThickBevelDown() {
  const Rgb light = ShadeColor(fields_.LightColor, 8, false);
  const Rgb shadow = fields_.ShadowColor;
  DrawCaption(CaptionPressed);
  PaintBevel(shadow, light, shadow, light, 0, kBothRings);
  PaintFocusRect();
}

void StyledButton::ThickBevelDisabled() {
  const Rgb light = ShadeColor(fields_.LightColor, 8, false);
  const Rgb shadow = fields_.ShadowColor;
  DrawCaption(CaptionShadowText);
  PaintBevel(light, shadow, light, shadow, 0, kBothRings);
}

// Style 7: one ring on the outermost pixels. Style 8 draws it only while the pointer is over
// the button, and is pressed and disabled like style 7 without its ring.

void StyledButton::ThinBevelUp() {
  DrawCaption(HoverCaptionMode());
  PaintBevel(fields_.HighlightColor, fields_.ShadowColor, kNoRing, kNoRing, 0, kOuterOnly);
  PaintFocusRect();
}

void StyledButton::ThinBevelDown() {
  DrawCaption(CaptionPressed);
  PaintBevel(fields_.ShadowColor, fields_.HighlightColor, kNoRing, kNoRing, 0, kOuterOnly);
  PaintFocusRect();
}

void StyledButton::ThinBevelDisabled() {
  DrawCaption(CaptionEtched);
  PaintBevel(fields_.HighlightColor, fields_.ShadowColor, kNoRing, kNoRing, 0, kOuterOnly);
}

void StyledButton::HoverThinBevelUp() {
  DrawCaption(HoverCaptionMode());
  if (IsSet(fields_.IsOver)) {
    PaintBevel(fields_.HighlightColor, fields_.ShadowColor, kNoRing, kNoRing, 0, kOuterOnly);
  }
  PaintFocusRect();
}

// Style 12: the classic bevel, shown only while the pointer is over the button; pressing sinks
// it whatever the pointer does.

void StyledButton::Hover3DUp() {
  const ButtonFields& f = fields_;
  DrawCaption(HoverCaptionMode());
  if (IsSet(f.IsOver)) {
    PaintBevel(f.HighlightColor, f.DarkShadowColor, f.LightColor, f.ShadowColor, 0, kBothRings);
  }
  PaintFocusRect();
}

void StyledButton::Hover3DDown() {
  const ButtonFields& f = fields_;
  DrawCaption(CaptionPressed);
  PaintBevel(f.DarkShadowColor, f.HighlightColor, f.ShadowColor, f.LightColor, 0, kBothRings);
  PaintFocusRect();
}

}  // namespace controls
