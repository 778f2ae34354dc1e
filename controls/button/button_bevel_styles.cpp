// The looks made of bevel rings and frames on the plain face: styles 1, 2, 6, 7, 8 and 12.
// Each body draws the caption first, so the rings lie over any caption pixels at the edges.
#include "controls/button/button_style_bodies.h"
#include "controls/button/paint_flags.h"

namespace controls::bodies {

// Style 1: a dark one-pixel frame round a two-pixel raised bevel.

CaptionDrawn FramedBevelUp(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const ButtonPlaces& l = look.layout;
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  PaintBevel(s, look, c.HighlightColor, c.ShadowColor, c.HighlightColor, c.ShadowColor, -1,
             kBothRings);
  PaintRect(s, 0, 0, l.ClientWidth, l.ClientHeight, c.DarkShadowColor, kOutline);  // Dark frame
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn FramedBevelDown(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const ButtonPlaces& l = look.layout;
  const CaptionDrawn caption = DrawCaption(s, look, CaptionPressed);
  PaintBevel(s, look, c.ShadowColor, c.HighlightColor, c.ShadowColor, c.HighlightColor, -1,
             kBothRings);
  PaintRect(s, 0, 0, l.ClientWidth, l.ClientHeight, c.DarkShadowColor, kOutline);  // Dark frame
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn FramedBevelDisabled(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const ButtonPlaces& l = look.layout;
  const CaptionDrawn caption = DrawCaption(s, look, CaptionEtched);
  PaintBevel(s, look, c.HighlightColor, c.ShadowColor, c.HighlightColor, c.ShadowColor, -1,
             kBothRings);
  PaintRect(s, 0, 0, l.ClientWidth, l.ClientHeight, c.DarkShadowColor, kOutline);  // Dark frame
  return caption;
}

// Style 2, the classic push button. Shown as the window's default it gains a dark frame with
// the bevel one pixel in, and the focus rectangle, which no other style 2 button draws.

CaptionDrawn Classic3DUp(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const ButtonPlaces& l = look.layout;
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  if (look.ShowsAsDefault()) {
    PaintBevel(s, look, c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, -1,
               kBothRings);
    PaintFocusRect(s, look);
    PaintRect(s, 0, 0, l.ClientWidth, l.ClientHeight, c.DarkShadowColor, kOutline);  // Default
  } else {
    PaintBevel(s, look, c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, 0,
               kBothRings);
  }
  return caption;
}

CaptionDrawn Classic3DDown(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const ButtonPlaces& l = look.layout;
  const CaptionDrawn caption = DrawCaption(s, look, CaptionPressed);
  if (look.ShowsAsDefault()) {
    // Pressed, the default button is flat: dark outside, shadow inside.
    PaintRect(s, 0, 0, l.ClientWidth, l.ClientHeight, c.DarkShadowColor, kOutline);
    PaintRect(s, 1, 1, l.ClientWidth - 2, l.ClientHeight - 2, c.ShadowColor, kOutline);
    PaintFocusRect(s, look);
  } else {
    PaintBevel(s, look, c.DarkShadowColor, c.HighlightColor, c.ShadowColor, c.LightColor, 0,
               kBothRings);
  }
  return caption;
}

CaptionDrawn Classic3DDisabled(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const CaptionDrawn caption = DrawCaption(s, look, CaptionEtched);
  PaintBevel(s, look, c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, 0,
             kBothRings);
  return caption;
}

// Style 6: two rings of one colour each side, the bright one a little lighter than LightColor.

CaptionDrawn ThickBevelUp(DrawingSurface& s, const ButtonLook& look) {
  const Rgb light = look.Shade(look.colours.LightColor, 8, false);
  const Rgb shadow = look.colours.ShadowColor;
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  PaintBevel(s, look, light, shadow, light, shadow, 0, kBothRings);
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn ThickBevelDown(DrawingSurface& s, const ButtonLook& look) {
  const Rgb light = look.Shade(look.colours.LightColor, 8, false);
  const Rgb shadow = look.colours.ShadowColor;
  const CaptionDrawn caption = DrawCaption(s, look, CaptionPressed);
  PaintBevel(s, look, shadow, light, shadow, light, 0, kBothRings);
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn ThickBevelDisabled(DrawingSurface& s, const ButtonLook& look) {
  const Rgb light = look.Shade(look.colours.LightColor, 8, false);
  const Rgb shadow = look.colours.ShadowColor;
  const CaptionDrawn caption = DrawCaption(s, look, CaptionShadowText);
  PaintBevel(s, look, light, shadow, light, shadow, 0, kBothRings);
  return caption;
}

// Style 7: one ring on the outermost pixels. Style 8 draws it only while the pointer is over
// the button, and is pressed and disabled like style 7 without its ring.

CaptionDrawn ThinBevelUp(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  PaintBevel(s, look, c.HighlightColor, c.ShadowColor, kNoRing, kNoRing, 0, kOuterOnly);
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn ThinBevelDown(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const CaptionDrawn caption = DrawCaption(s, look, CaptionPressed);
  PaintBevel(s, look, c.ShadowColor, c.HighlightColor, kNoRing, kNoRing, 0, kOuterOnly);
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn ThinBevelDisabled(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const CaptionDrawn caption = DrawCaption(s, look, CaptionEtched);
  PaintBevel(s, look, c.HighlightColor, c.ShadowColor, kNoRing, kNoRing, 0, kOuterOnly);
  return caption;
}

CaptionDrawn HoverThinBevelUp(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  if (look.over) {
    PaintBevel(s, look, c.HighlightColor, c.ShadowColor, kNoRing, kNoRing, 0, kOuterOnly);
  }
  PaintFocusRect(s, look);
  return caption;
}

// Style 12: the classic bevel, shown only while the pointer is over the button; pressing sinks
// it whatever the pointer does.

CaptionDrawn Hover3DUp(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const CaptionDrawn caption = DrawCaption(s, look, HoverCaptionMode(look));
  if (look.over) {
    PaintBevel(s, look, c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, 0,
               kBothRings);
  }
  PaintFocusRect(s, look);
  return caption;
}

CaptionDrawn Hover3DDown(DrawingSurface& s, const ButtonLook& look) {
  const SchemeColours& c = look.colours;
  const CaptionDrawn caption = DrawCaption(s, look, CaptionPressed);
  PaintBevel(s, look, c.DarkShadowColor, c.HighlightColor, c.ShadowColor, c.LightColor, 0,
             kBothRings);
  PaintFocusRect(s, look);
  return caption;
}

}  // namespace controls::bodies
