// The button's saved keys: the one table that loading, saving and the writes' notifications read.
#include "controls/button/button_saved_keys.h"

#include "controls/button/button_colours.h"
#include "controls/button/styled_button.h"
#include "desktop/property_bag.h"

namespace controls {

namespace {

using platform::PropertyBag;

// Rows for a field of the saved properties, by the bag's type of it, with a fixed default.
template <std::int32_t SavedProperties::*field, std::int32_t fallback>
void LoadNumber(StyledButton&, SavedProperties& saved, const PropertyBag& bag, QStringView key) {
  // The number is stored without a range check here, so code that switches on such a field needs a
  // default, as BuildRegion has.
  saved.*field = bag.ReadInt32(key, fallback);
}
template <std::int32_t SavedProperties::*field>
void SaveNumber(const StyledButton&, const SavedProperties& saved, PropertyBag& bag,
                QStringView key) {
  bag.WriteInt32(key, saved.*field);
}

// The unnamed button parameter is there because every row's function must fit the one pointer type
// in SavedKeyRow; only the rows for host values use it.
template <Flag SavedProperties::*field, bool fallback>
void LoadFlag(StyledButton&, SavedProperties& saved, const PropertyBag& bag, QStringView key) {
  saved.*field = bag.ReadFlag(key, fallback);
}
template <Flag SavedProperties::*field>
void SaveFlag(const StyledButton&, const SavedProperties& saved, PropertyBag& bag,
              QStringView key) {
  bag.WriteFlag(key, saved.*field);
}

template <PictureRef SavedProperties::*field>
void LoadPicture(StyledButton&, SavedProperties& saved, const PropertyBag& bag, QStringView key) {
  // Only the reference is stored. The picture's size and the caption's place stay as they were
  // until CalcPictureSize and CalcCaptionRect run, which SetPictureNormal does itself.
  saved.*field = bag.ReadPicture(key);
}
template <PictureRef SavedProperties::*field>
void SavePicture(const StyledButton&, const SavedProperties& saved, PropertyBag& bag,
                 QStringView key) {
  bag.WritePicture(key, saved.*field);
}

void LoadCaption(StyledButton&, SavedProperties& saved, const PropertyBag& bag, QStringView key) {
  // A missing key gives an empty caption. Unlike SetCaption, this neither sets the access keys nor
  // lays the caption out.
  saved.Caption = bag.ReadString(key, QString());
}
void SaveCaption(const StyledButton&, const SavedProperties& saved, PropertyBag& bag,
                 QStringView key) {
  bag.WriteString(key, saved.Caption);
}

// A colour's default, from the values read before it or from the system as it is now, as RGB.
using ColourDefault = ColourValue (*)(const SavedProperties& saved);
// The field gets the RGB of this moment, not the system colour's number, so a button loaded
// without a face colour does not follow a later change of the system's colours.
ColourValue FaceNow(const SavedProperties&) {
  return TranslateColour(platform::SystemColourValue(platform::system_colour::kButtonFace));
}
ColourValue TextNow(const SavedProperties&) {
  return TranslateColour(platform::SystemColourValue(platform::system_colour::kButtonText));
}
// Gives whatever was stored just before, untranslated: with BCOL read as 0x0000FF and no BCOLO in
// the bag, the hover face becomes 0x0000FF too.
ColourValue FaceRead(const SavedProperties& saved) { return saved.BackColor; }
ColourValue TextRead(const SavedProperties& saved) { return saved.ForeColor; }
ColourValue Silver(const SavedProperties&) { return 0xC0C0C0; }

// Colours are saved as 32-bit numbers, so a system colour's bit makes them negative there.
template <ColourValue SavedProperties::*field, ColourDefault fallback>
void LoadColour(StyledButton&, SavedProperties& saved, const PropertyBag& bag, QStringView key) {
  // The default is an argument, so it is worked out on each load, even when the bag has the key.
  // The casts keep all 32 bits: 0x8000000F passes through the bag as -2147483633 and comes back
  // unchanged.
  saved.*field =
      static_cast<ColourValue>(bag.ReadInt32(key, static_cast<std::int32_t>(fallback(saved))));
}
template <ColourValue SavedProperties::*field>
void SaveColour(const StyledButton&, const SavedProperties& saved, PropertyBag& bag,
                QStringView key) {
  bag.WriteInt32(key, static_cast<std::int32_t>(saved.*field));
}

// Being constexpr, it can run inside the static_assert. Two swapped rows fail at the first of
// them, and a table one row short fails at its end: the zeroed last row has key 0 at place 22.
constexpr bool InKeyOrder(const SavedKeyTable& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (static_cast<std::size_t>(table[i].key) != i) return false;
  }
  return true;
}

}  // namespace

// The table is a compile-time constant, so the reference stays good for the whole run. The lambdas
// capture nothing, which lets them become plain function pointers. A new key needs its enumerator,
// a larger kSavedKeyCount and a row here at the same place.
const SavedKeyTable& StyledButton::SavedKeys() {
  using Key = SavedKey;
  using Button = StyledButton;
  // The host's values are written here, inside the button, so that they reach its host.
  static constexpr SavedKeyTable kTable = {{
      {Key::ButtonType, u"BTYPE", u"BTYPE",
       LoadNumber<&SavedProperties::ButtonType, StyleClassic3D>,
       SaveNumber<&SavedProperties::ButtonType>},
      {Key::Caption, u"TX", u"TX", LoadCaption, SaveCaption},
      {Key::Enabled, u"ENAB", u"ENAB", LoadFlag<&SavedProperties::Enabled, true>,
       SaveFlag<&SavedProperties::Enabled>},
      {Key::Font, u"FONT", u"FONT",
       [](Button& b, SavedProperties&, const PropertyBag& bag, QStringView k) {
         // The font the host already has is the default, so a bag without the key leaves it in
         // place. SetHostFont avoids the layout, repaint and notification that SetFont would add.
         b.SetHostFont(bag.ReadFont(k, b.HostFont()));
       },
       [](const Button& b, const SavedProperties&, PropertyBag& bag, QStringView k) {
         // Taken from the host's font object, so changes made through SetFontBold and the other
         // attribute writes are saved as well.
         bag.WriteFont(k, b.HostFont());
       }},
      {Key::ColorScheme, u"COLTYPE", u"COLTYPE",
       LoadNumber<&SavedProperties::ColorScheme, SchemeSystem>,
       SaveNumber<&SavedProperties::ColorScheme>},
      {Key::ShowFocusRect, u"FOCUSR", u"FOCUSR", LoadFlag<&SavedProperties::ShowFocusRect, true>,
       SaveFlag<&SavedProperties::ShowFocusRect>},
      // The hover colours fall back to the colours just read, so they come after them.
      {Key::BackColor, u"BCOL", u"BCOL", LoadColour<&SavedProperties::BackColor, FaceNow>,
       SaveColour<&SavedProperties::BackColor>},
      {Key::BackOver, u"BCOLO", u"BCOLO", LoadColour<&SavedProperties::BackOver, FaceRead>,
       SaveColour<&SavedProperties::BackOver>},
      {Key::ForeColor, u"FCOL", u"FCOL", LoadColour<&SavedProperties::ForeColor, TextNow>,
       SaveColour<&SavedProperties::ForeColor>},
      {Key::ForeOver, u"FCOLO", u"FCOLO", LoadColour<&SavedProperties::ForeOver, TextRead>,
       SaveColour<&SavedProperties::ForeOver>},
      {Key::MaskColor, u"MCOL", u"MCOL", LoadColour<&SavedProperties::MaskColor, Silver>,
       SaveColour<&SavedProperties::MaskColor>},
      {Key::MousePointer, u"MPTR", u"MPTR",
       [](Button& b, SavedProperties&, const PropertyBag& bag, QStringView k) {
         // Read as a 16-bit number, the host's own type for it, so the range check in
         // SetMousePointer has no place here.
         b.SetHostMousePointer(bag.ReadInt16(k, platform::mouse_pointer::kDefault));
       },
       [](const Button& b, const SavedProperties&, PropertyBag& bag, QStringView k) {
         bag.WriteInt16(k, b.HostMousePointer());
       }},
      {Key::MouseIcon, u"MICON", u"MICON",
       [](Button& b, SavedProperties&, const PropertyBag& bag, QStringView k) {
         b.SetHostMouseIcon(bag.ReadPicture(k));
       },
       [](const Button& b, const SavedProperties&, PropertyBag& bag, QStringView k) {
         bag.WritePicture(k, b.HostMouseIcon());
       }},
      {Key::PictureNormal, u"PICN", u"PICN", LoadPicture<&SavedProperties::PictureNormal>,
       SavePicture<&SavedProperties::PictureNormal>},
      {Key::PictureOver, u"PICH", u"PICO", LoadPicture<&SavedProperties::PictureOver>,
       SavePicture<&SavedProperties::PictureOver>},
      {Key::UseMaskColor, u"UMCOL", u"UMCOL", LoadFlag<&SavedProperties::UseMaskColor, true>,
       SaveFlag<&SavedProperties::UseMaskColor>},
      {Key::SoftBevel, u"SOFT", u"SOFT", LoadFlag<&SavedProperties::SoftBevel, false>,
       SaveFlag<&SavedProperties::SoftBevel>},
      {Key::PicturePosition, u"PICPOS", u"PICPOS",
       LoadNumber<&SavedProperties::PicturePosition, PositionLeft>,
       SaveNumber<&SavedProperties::PicturePosition>},
      {Key::UseGreyscale, u"NGREY", u"NGREY", LoadFlag<&SavedProperties::UseGreyscale, false>,
       SaveFlag<&SavedProperties::UseGreyscale>},
      {Key::SpecialEffect, u"FX", u"FX", LoadNumber<&SavedProperties::SpecialEffect, EffectNone>,
       SaveNumber<&SavedProperties::SpecialEffect>},
      // Through the write, after the pointer and the icon, so the pointer always ends as the
      // hand or the arrow.
      {Key::HandPointer, u"HAND", u"HAND",
       [](Button& b, SavedProperties&, const PropertyBag& bag, QStringView k) {
         // A bag without the key takes this path with false, which clears the icon and sets the
         // arrow. With true the hand cursor is loaded and set as a custom pointer. Either way
         // SetHandPointer stores the flag and announces HAND, even during a load.
         b.SetHandPointer(platform::IsSet(bag.ReadFlag(k, false)));
       },
       SaveFlag<&SavedProperties::HandPointer>},
      {Key::CheckBoxBehaviour, u"CHECK", u"CHECK",
       LoadFlag<&SavedProperties::CheckBoxBehaviour, false>,
       SaveFlag<&SavedProperties::CheckBoxBehaviour>},
      {Key::Value, u"VALUE", u"VALUE", LoadFlag<&SavedProperties::Value, false>,
       SaveFlag<&SavedProperties::Value>},
  }};
  // Guards the direct indexing in RowOf, and with it the load order that the hover colours and the
  // hand pointer depend on.
  static_assert(InKeyOrder(kTable), "each row sits at its key's place");
  return kTable;
}

const SavedKeyRow& StyledButton::RowOf(SavedKey key) {
  // No search is needed: the key's number is its row, so BackColor, the seventh key, is found at
  // index 6.
  return SavedKeys()[static_cast<std::size_t>(key)];
}

// Only announces; storing and repainting are left to the write that calls it. FlipValue and the
// single font attributes do not call it.
void StyledButton::NotifyChanged(SavedKey key) {
  const QStringView name = RowOf(key).notified;
  // fromRawData makes a string that points at the given characters without copying them. That
  // holds here because the names are literals that last as long as the program; a name built on
  // the fly would need a real copy.
  PropertyChanged(QString::fromRawData(name.data(), name.size()));
}

}  // namespace controls
