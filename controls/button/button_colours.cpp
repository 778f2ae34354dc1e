// The colour schemes and the two colour functions every look is built from.
#include <algorithm>

#include "controls/button/styled_button.h"

namespace controls {

namespace {

using platform::GetSysColor;

Rgb SystemColour(int index) { return GetSysColor(index).value_or(0); }

int RedOf(Rgb colour) { return static_cast<int>(colour & 0xFF); }
int GreenOf(Rgb colour) { return static_cast<int>((colour >> 8) & 0xFF); }
int BlueOf(Rgb colour) { return static_cast<int>((colour >> 16) & 0xFF); }
Rgb RgbOf(int red, int green, int blue) {
  return static_cast<Rgb>(red) + 256u * static_cast<Rgb>(green) + 65536u * static_cast<Rgb>(blue);
}

}  // namespace

Rgb StyledButton::ShadeColor(Rgb colour, std::int32_t amount, bool proportionalBlue) const {
  if (platform::IsSet(fields_.SoftBevel)) amount /= 2;
  int red = RedOf(colour) + amount;
  int green = GreenOf(colour) + amount;
  int blue =
      proportionalBlue ? BlueOf(colour) + BlueOf(colour) * amount / 192 : BlueOf(colour) + amount;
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

Rgb StyledButton::BlendWithWhite(Rgb colour, std::int32_t level) {
  const auto blend = [level](int channel) {
    return std::min(level + (255 - level) * channel / 255, 255);
  };
  return RgbOf(blend(RedOf(colour)), blend(GreenOf(colour)), blend(BlueOf(colour)));
}

void StyledButton::ApplyColorScheme() {
  using namespace platform::system_colour;
  ButtonFields& f = fields_;
  switch (f.ColorScheme) {
    case SchemeCustom:
      f.FaceColor = TranslateColor(f.BackColor);
      f.TextColor = TranslateColor(f.ForeColor);
      f.TextOverColor = TranslateColor(f.ForeOver);
      f.ShadowColor = ShadeColor(f.FaceColor, -64, false);
      f.LightColor = ShadeColor(f.FaceColor, 31, false);
      f.HighlightColor = ShadeColor(f.FaceColor, 47, false);
      f.DarkShadowColor = ShadeColor(f.FaceColor, -192, false);
      f.SelectionColor = ShadeColor(f.FaceColor, -128, false);
      f.SelectionFaceColor = f.FaceColor;
      break;
    case SchemeFixed:
      f.FaceColor = 0xC0C0C0;
      f.TextColor = 0x000000;
      f.TextOverColor = 0x000000;
      f.ShadowColor = 0x808080;
      f.LightColor = 0xDFDFDF;
      f.HighlightColor = 0xFFFFFF;
      f.DarkShadowColor = 0x000000;
      f.SelectionColor = 0x800000;      // dark blue
      f.SelectionFaceColor = 0xD1ADAD;  // pale blue
      break;
    case SchemeContainer:
      f.FaceColor = ContainerBackColour();
      f.TextColor = ContainerTextColour();
      f.TextOverColor = f.TextColor;
      f.ShadowColor = ShadeColor(f.FaceColor, -64, false);
      f.LightColor = ShadeColor(f.FaceColor, 31, false);
      f.HighlightColor = ShadeColor(f.FaceColor, 47, false);
      f.DarkShadowColor = ShadeColor(f.FaceColor, -192, false);
      f.SelectionColor = SystemColour(kHighlight);
      f.SelectionFaceColor = BlendWithWhite(f.SelectionColor, 176);
      break;
    default:  // SchemeSystem, and any number that names no scheme
      f.FaceColor = SystemColour(kButtonFace);
      f.TextColor = SystemColour(kButtonText);
      f.TextOverColor = f.TextColor;
      f.ShadowColor = SystemColour(kButtonShadow);
      f.LightColor = SystemColour(kLight3D);
      f.HighlightColor = SystemColour(kButtonHighlight);
      f.DarkShadowColor = SystemColour(kDarkShadow3D);
      f.SelectionColor = SystemColour(kHighlight);
      f.SelectionFaceColor = BlendWithWhite(f.SelectionColor, 176);
      break;
  }
  f.MaskRGB = TranslateColor(f.MaskColor);
  f.LightFaceColor = ShadeColor(f.FaceColor, 48, f.ButtonType == StyleRoundedGradient);
}

}  // namespace controls
