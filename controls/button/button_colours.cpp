// The colour schemes and the two colour functions every look is built from.
#include "controls/button/button_colours.h"

#include <algorithm>

#include "controls/button/button_look.h"
#include "controls/button/button_values.h"

namespace controls {

namespace {

using platform::GetSysColor;

Rgb SystemColour(int index) { return GetSysColor(index).value_or(0); }

// Red sits in the low byte and blue in the third, so 0x800000 is a blue. Bits above the third byte
// are dropped.
int RedOf(Rgb colour) { return static_cast<int>(colour & 0xFF); }
int GreenOf(Rgb colour) { return static_cast<int>((colour >> 8) & 0xFF); }
int BlueOf(Rgb colour) { return static_cast<int>((colour >> 16) & 0xFF); }
// Each channel must already be 0 to 255: nothing is masked here, so a larger or negative one would
// spill into its neighbours.
Rgb RgbOf(int red, int green, int blue) {
  return static_cast<Rgb>(red) + 256u * static_cast<Rgb>(green) + 65536u * static_cast<Rgb>(blue);
}

}  // namespace

Rgb ShadeColour(Rgb colour, std::int32_t amount, bool proportionalBlue, bool softBevel) {
  // Integer halving rounds towards zero, so -9 becomes -4 and a step of 1 changes nothing.
  if (softBevel) amount /= 2;
  int red = RedOf(colour) + amount;
  int green = GreenOf(colour) + amount;
  // Multiplying before dividing keeps the fraction until the end: blue 96 with amount 48 gives 96
  // + 4608 / 192 = 120, against 144 for the plain step. A blue of 0 stays 0.
  int blue =
      proportionalBlue ? BlueOf(colour) + BlueOf(colour) * amount / 192 : BlueOf(colour) + amount;
  // Channels start within 0 to 255 and all move the way the amount points, so one limit is enough
  // for each sign.
  if (amount > 0) {
    red = std::min(red, 255);
    green = std::min(green, 255);
    blue = std::min(blue, 255);
  } else if (amount < 0) {
    red = std::max(red, 0);
    green = std::max(green, 0);
    blue = std::max(blue, 0);
  }
  return RgbOf(red, green, blue);
}

Rgb PressedSoftLightFace(Rgb face, bool softBevel) {
  return ShadeColour(face, 48, false, softBevel);
}

Rgb BlendWithWhite(Rgb colour, std::int32_t level) {
  // Level 0 keeps the channel. At level 176, channel 0 becomes 176 and channel 128 becomes 176 +
  // 79 * 128 / 255 = 215.
  const auto blend = [level](int channel) {
    return std::min(level + (255 - level) * channel / 255, 255);
  };
  return RgbOf(blend(RedOf(colour)), blend(GreenOf(colour)), blend(BlueOf(colour)));
}

Rgb TranslateColour(ColourValue value) { return platform::OleTranslateColor(value).value_or(0); }

Rgb ButtonLook::Shade(Rgb colour, std::int32_t amount, bool proportionalBlue) const {
  return ShadeColour(colour, amount, proportionalBlue, softBevel);
}

// Only the custom scheme reads the face argument; the others ignore it.
SchemeColours SchemeColoursOf(const SavedProperties& saved, ColourValue face,
                              const ContainerColours& container) {
  using namespace platform::system_colour;
  const bool soft = platform::IsSet(saved.SoftBevel);
  const auto shade = [soft](Rgb colour, std::int32_t amount, bool proportionalBlue = false) {
    return ShadeColour(colour, amount, proportionalBlue, soft);
  };
  SchemeColours c;
  switch (saved.ColorScheme) {
    case SchemeCustom:
      c.FaceColor = TranslateColour(face);
      c.TextColor = TranslateColour(saved.ForeColor);
      c.TextOverColor = TranslateColour(saved.ForeOver);
      // The shades are taken from FaceColor, so it must be set first. A grey face of 192 gives a
      // shadow of 128, or 160 with the soft bevel.
      c.ShadowColor = shade(c.FaceColor, -64);
      c.LightColor = shade(c.FaceColor, 31);
      c.HighlightColor = shade(c.FaceColor, 47);
      c.DarkShadowColor = shade(c.FaceColor, -192);
      c.SelectionColor = shade(c.FaceColor, -128);
      c.SelectionFaceColor = c.FaceColor;
      break;
    case SchemeFixed:
      // The soft bevel leaves these constants alone; only the light face worked out after the
      // switch still takes its halved step.
      c.FaceColor = 0xC0C0C0;
      c.TextColor = 0x000000;
      c.TextOverColor = 0x000000;
      c.ShadowColor = 0x808080;
      c.LightColor = 0xDFDFDF;
      c.HighlightColor = 0xFFFFFF;
      c.DarkShadowColor = 0x000000;
      c.SelectionColor = 0x800000;      // dark blue
      c.SelectionFaceColor = 0xD1ADAD;  // pale blue
      break;
    case SchemeContainer:
      c.FaceColor = container.back;
      c.TextColor = container.text;
      c.TextOverColor = c.TextColor;
      c.ShadowColor = shade(c.FaceColor, -64);
      c.LightColor = shade(c.FaceColor, 31);
      c.HighlightColor = shade(c.FaceColor, 47);
      c.DarkShadowColor = shade(c.FaceColor, -192);
      c.SelectionColor = SystemColour(kHighlight);
      c.SelectionFaceColor = BlendWithWhite(c.SelectionColor, 176);
      break;
    default:  // SchemeSystem, and any number that names no scheme
      c.FaceColor = SystemColour(kButtonFace);
      c.TextColor = SystemColour(kButtonText);
      c.TextOverColor = c.TextColor;
      c.ShadowColor = SystemColour(kButtonShadow);
      c.LightColor = SystemColour(kLight3D);
      c.HighlightColor = SystemColour(kButtonHighlight);
      c.DarkShadowColor = SystemColour(kDarkShadow3D);
      c.SelectionColor = SystemColour(kHighlight);
      c.SelectionFaceColor = BlendWithWhite(c.SelectionColor, 176);
      break;
  }
  c.MaskRGB = TranslateColour(saved.MaskColor);
  // This waits until after the switch because every scheme sets FaceColor there.
  c.LightFaceColor = shade(c.FaceColor, 48, saved.ButtonType == StyleRoundedGradient);
  return c;
}

}  // namespace controls
