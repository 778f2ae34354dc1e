// A new button's values, and saving and loading the 23 keys of a button.
#include "controls/button/styled_button.h"
#include "platform/property_bag.h"

namespace controls {

namespace {

// Colours are saved as 32-bit numbers, so a system colour's bit makes them negative there.
ColourValue ReadColour(const platform::PropertyBag& bag, QStringView key, ColourValue fallback) {
  return static_cast<ColourValue>(bag.ReadInt32(key, static_cast<std::int32_t>(fallback)));
}

void WriteColour(platform::PropertyBag& bag, QStringView key, ColourValue value) {
  bag.WriteInt32(key, static_cast<std::int32_t>(value));
}

// A system colour as it is now, as RGB.
Rgb SystemRgb(int index) {
  return StyledButton::TranslateColor(platform::SystemColourValue(index));
}

}  // namespace

void StyledButton::UserControl_InitProperties() {
  fields_.Enabled = platform::kTrue;
  fields_.ShowFocusRect = platform::kTrue;
  fields_.UseMaskColor = platform::kTrue;
  fields_.Caption = AmbientDisplayName();
  SetHostFont(AmbientFont());
  fields_.ButtonType = StyleClassic3D;
  fields_.ColorScheme = SchemeSystem;
  ApplyColorScheme();
  // The colours of this moment, as RGB: a later theme change does not recolour the button.
  fields_.BackColor = fields_.FaceColor;
  fields_.BackOver = fields_.FaceColor;
  fields_.MaskColor = 0xC0C0C0;
  fields_.ForeColor = fields_.TextColor;
  fields_.ForeOver = fields_.TextColor;
  CalcCaptionRect();
}

void StyledButton::UserControl_ReadProperties(const platform::PropertyBag& bag) {
  using platform::system_colour::kButtonFace;
  using platform::system_colour::kButtonText;
  // Each value is stored as soon as it is read, so a key that fails keeps the ones before it.
  fields_.ButtonType = bag.ReadInt32(u"BTYPE", StyleClassic3D);
  fields_.Caption = bag.ReadString(u"TX", QString());
  fields_.Enabled = bag.ReadFlag(u"ENAB", true);
  SetHostFont(bag.ReadFont(u"FONT", HostFont()));
  fields_.ColorScheme = bag.ReadInt32(u"COLTYPE", SchemeSystem);
  fields_.ShowFocusRect = bag.ReadFlag(u"FOCUSR", true);
  fields_.BackColor = ReadColour(bag, u"BCOL", SystemRgb(kButtonFace));
  fields_.BackOver = ReadColour(bag, u"BCOLO", fields_.BackColor);
  fields_.ForeColor = ReadColour(bag, u"FCOL", SystemRgb(kButtonText));
  fields_.ForeOver = ReadColour(bag, u"FCOLO", fields_.ForeColor);
  fields_.MaskColor = ReadColour(bag, u"MCOL", 0xC0C0C0);
  SetHostMousePointer(bag.ReadInt16(u"MPTR", platform::mouse_pointer::kDefault));
  SetHostMouseIcon(bag.ReadPicture(u"MICON"));
  fields_.PictureNormal = bag.ReadPicture(u"PICN");
  fields_.PictureOver = bag.ReadPicture(u"PICH");
  fields_.UseMaskColor = bag.ReadFlag(u"UMCOL", true);
  fields_.SoftBevel = bag.ReadFlag(u"SOFT", false);
  fields_.PicturePosition = bag.ReadInt32(u"PICPOS", PositionLeft);
  fields_.UseGreyscale = bag.ReadFlag(u"NGREY", false);
  fields_.SpecialEffect = bag.ReadInt32(u"FX", EffectNone);
  // Through the write, so the pointer always ends as the hand or the arrow.
  SetHandPointer(platform::IsSet(bag.ReadFlag(u"HAND", false)));
  fields_.CheckBoxBehaviour = bag.ReadFlag(u"CHECK", false);
  fields_.Value = bag.ReadFlag(u"VALUE", false);

  SetHostEnabled(platform::IsSet(fields_.Enabled));
  CalcPictureSize();
  CalcCaptionRect();
  SetAccessKeys();
}

void StyledButton::UserControl_WriteProperties(platform::PropertyBag& bag) {
  bag.WriteInt32(u"BTYPE", fields_.ButtonType);
  bag.WriteString(u"TX", fields_.Caption);
  bag.WriteFlag(u"ENAB", fields_.Enabled);
  bag.WriteFont(u"FONT", HostFont());
  bag.WriteInt32(u"COLTYPE", fields_.ColorScheme);
  bag.WriteFlag(u"FOCUSR", fields_.ShowFocusRect);
  WriteColour(bag, u"BCOL", fields_.BackColor);
  WriteColour(bag, u"BCOLO", fields_.BackOver);
  WriteColour(bag, u"FCOL", fields_.ForeColor);
  WriteColour(bag, u"FCOLO", fields_.ForeOver);
  WriteColour(bag, u"MCOL", fields_.MaskColor);
  bag.WriteInt16(u"MPTR", HostMousePointer());
  bag.WritePicture(u"MICON", HostMouseIcon());
  bag.WritePicture(u"PICN", fields_.PictureNormal);
  bag.WritePicture(u"PICH", fields_.PictureOver);
  bag.WriteFlag(u"UMCOL", fields_.UseMaskColor);
  bag.WriteFlag(u"SOFT", fields_.SoftBevel);
  bag.WriteInt32(u"PICPOS", fields_.PicturePosition);
  bag.WriteFlag(u"NGREY", fields_.UseGreyscale);
  bag.WriteInt32(u"FX", fields_.SpecialEffect);
  bag.WriteFlag(u"HAND", fields_.HandPointer);
  bag.WriteFlag(u"CHECK", fields_.CheckBoxBehaviour);
  bag.WriteFlag(u"VALUE", fields_.Value);
}

}  // namespace controls
