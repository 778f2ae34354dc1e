// A new button's values, and loading and saving its keys through the table of them.
#include "controls/button/styled_button.h"
#include "desktop/property_bag.h"

namespace controls {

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
  // Each value is stored as soon as it is read, so a key that fails keeps the ones before it.
  for (const SavedKeyRow& row : SavedKeys()) row.load(*this, Saved(), bag, row.bag);

  SetHostEnabled(platform::IsSet(Saved().Enabled));
  CalcPictureSize();
  CalcCaptionRect();
  SetAccessKeys();
}

void StyledButton::UserControl_WriteProperties(platform::PropertyBag& bag) {
  for (const SavedKeyRow& row : SavedKeys()) row.save(*this, Saved(), bag, row.bag);
}

QStringList StyledButton::TextKeys() {
  const QStringView caption = RowOf(SavedKey::Caption).bag;
  return {caption.toString()};
}

}  // namespace controls
