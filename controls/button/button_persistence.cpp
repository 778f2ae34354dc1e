// A new button's values, and saving and loading the 23 keys of a button.
#include "controls/button/styled_button.h"
#include "desktop/property_bag.h"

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
  SavedProperties& saved = Saved();
  saved.Enabled = platform::kTrue;
  saved.ShowFocusRect = platform::kTrue;
  saved.UseMaskColor = platform::kTrue;
  saved.Caption = AmbientDisplayName();
  SetHostFont(AmbientFont());
  saved.ButtonType = StyleClassic3D;
  saved.ColorScheme = SchemeSystem;
  ApplyColorScheme();
  // The colours of this moment, as RGB: a later theme change does not recolour the button.
  saved.BackColor = Colours().FaceColor;
  saved.BackOver = Colours().FaceColor;
  saved.MaskColor = 0xC0C0C0;
  saved.ForeColor = Colours().TextColor;
  saved.ForeOver = Colours().TextColor;
  CalcCaptionRect();
}

void StyledButton::UserControl_ReadProperties(const platform::PropertyBag& bag) {
  SavedProperties& saved = Saved();
  using platform::system_colour::kButtonFace;
  using platform::system_colour::kButtonText;
  // Each value is stored as soon as it is read, so a key that fails keeps the ones before it.
  saved.ButtonType = bag.ReadInt32(u"BTYPE", StyleClassic3D);
  saved.Caption = bag.ReadString(u"TX", QString());
  saved.Enabled = bag.ReadFlag(u"ENAB", true);
  SetHostFont(bag.ReadFont(u"FONT", HostFont()));
  saved.ColorScheme = bag.ReadInt32(u"COLTYPE", SchemeSystem);
  saved.ShowFocusRect = bag.ReadFlag(u"FOCUSR", true);
  saved.BackColor = ReadColour(bag, u"BCOL", SystemRgb(kButtonFace));
  saved.BackOver = ReadColour(bag, u"BCOLO", saved.BackColor);
  saved.ForeColor = ReadColour(bag, u"FCOL", SystemRgb(kButtonText));
  saved.ForeOver = ReadColour(bag, u"FCOLO", saved.ForeColor);
  saved.MaskColor = ReadColour(bag, u"MCOL", 0xC0C0C0);
  SetHostMousePointer(bag.ReadInt16(u"MPTR", platform::mouse_pointer::kDefault));
  SetHostMouseIcon(bag.ReadPicture(u"MICON"));
  saved.PictureNormal = bag.ReadPicture(u"PICN");
  saved.PictureOver = bag.ReadPicture(u"PICH");
  saved.UseMaskColor = bag.ReadFlag(u"UMCOL", true);
  saved.SoftBevel = bag.ReadFlag(u"SOFT", false);
  saved.PicturePosition = bag.ReadInt32(u"PICPOS", PositionLeft);
  saved.UseGreyscale = bag.ReadFlag(u"NGREY", false);
  saved.SpecialEffect = bag.ReadInt32(u"FX", EffectNone);
  // Through the write, so the pointer always ends as the hand or the arrow.
  SetHandPointer(platform::IsSet(bag.ReadFlag(u"HAND", false)));
  saved.CheckBoxBehaviour = bag.ReadFlag(u"CHECK", false);
  saved.Value = bag.ReadFlag(u"VALUE", false);

  SetHostEnabled(platform::IsSet(saved.Enabled));
  CalcPictureSize();
  CalcCaptionRect();
  SetAccessKeys();
}

void StyledButton::UserControl_WriteProperties(platform::PropertyBag& bag) {
  const SavedProperties& saved = Saved();
  bag.WriteInt32(u"BTYPE", saved.ButtonType);
  bag.WriteString(u"TX", saved.Caption);
  bag.WriteFlag(u"ENAB", saved.Enabled);
  bag.WriteFont(u"FONT", HostFont());
  bag.WriteInt32(u"COLTYPE", saved.ColorScheme);
  bag.WriteFlag(u"FOCUSR", saved.ShowFocusRect);
  WriteColour(bag, u"BCOL", saved.BackColor);
  WriteColour(bag, u"BCOLO", saved.BackOver);
  WriteColour(bag, u"FCOL", saved.ForeColor);
  WriteColour(bag, u"FCOLO", saved.ForeOver);
  WriteColour(bag, u"MCOL", saved.MaskColor);
  bag.WriteInt16(u"MPTR", HostMousePointer());
  bag.WritePicture(u"MICON", HostMouseIcon());
  bag.WritePicture(u"PICN", saved.PictureNormal);
  bag.WritePicture(u"PICH", saved.PictureOver);
  bag.WriteFlag(u"UMCOL", saved.UseMaskColor);
  bag.WriteFlag(u"SOFT", saved.SoftBevel);
  bag.WriteInt32(u"PICPOS", saved.PicturePosition);
  bag.WriteFlag(u"NGREY", saved.UseGreyscale);
  bag.WriteInt32(u"FX", saved.SpecialEffect);
  bag.WriteFlag(u"HAND", saved.HandPointer);
  bag.WriteFlag(u"CHECK", saved.CheckBoxBehaviour);
  bag.WriteFlag(u"VALUE", saved.Value);
}

}  // namespace controls
