// The button's saved keys: the one table that loading, saving and the writes' notifications read.
#include "controls/button/button_saved_keys.h"

#include "controls/button/styled_button.h"
#include "platform/property_bag.h"

namespace controls {

namespace {

using platform::PropertyBag;

// Colours are saved as 32-bit numbers, so a system colour's bit makes them negative there.
ColourValue ReadColour(const PropertyBag& bag, QStringView key, ColourValue fallback) {
  return static_cast<ColourValue>(bag.ReadInt32(key, static_cast<std::int32_t>(fallback)));
}

void WriteColour(PropertyBag& bag, QStringView key, ColourValue value) {
  bag.WriteInt32(key, static_cast<std::int32_t>(value));
}

// A system colour as it is now, as RGB.
Rgb SystemRgb(int index) {
  return StyledButton::TranslateColor(platform::SystemColourValue(index));
}

constexpr bool InKeyOrder(const SavedKeyTable& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (static_cast<std::size_t>(table[i].key) != i) return false;
  }
  return true;
}

}  // namespace

// The rows' functions are written here, inside the button, so that they reach its fields.
const SavedKeyTable& StyledButton::SavedKeys() {
  using platform::system_colour::kButtonFace;
  using platform::system_colour::kButtonText;
  using Button = StyledButton;
  using Key = SavedKey;
  static constexpr SavedKeyTable kTable = {{
      {Key::ButtonType, u"BTYPE", u"BTYPE",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().ButtonType = bag.ReadInt32(k, StyleClassic3D);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteInt32(k, b.Saved().ButtonType);
       }},
      {Key::Caption, u"TX", u"TX",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().Caption = bag.ReadString(k, QString());
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteString(k, b.Saved().Caption);
       }},
      {Key::Enabled, u"ENAB", u"ENAB",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().Enabled = bag.ReadFlag(k, true);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteFlag(k, b.Saved().Enabled);
       }},
      {Key::Font, u"FONT", u"FONT",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.SetHostFont(bag.ReadFont(k, b.HostFont()));
       },
       [](const Button& b, PropertyBag& bag, QStringView k) { bag.WriteFont(k, b.HostFont()); }},
      {Key::ColorScheme, u"COLTYPE", u"COLTYPE",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().ColorScheme = bag.ReadInt32(k, SchemeSystem);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteInt32(k, b.Saved().ColorScheme);
       }},
      {Key::ShowFocusRect, u"FOCUSR", u"FOCUSR",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().ShowFocusRect = bag.ReadFlag(k, true);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteFlag(k, b.Saved().ShowFocusRect);
       }},
      {Key::BackColor, u"BCOL", u"BCOL",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().BackColor = ReadColour(bag, k, SystemRgb(kButtonFace));
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         WriteColour(bag, k, b.Saved().BackColor);
       }},
      // The hover colours fall back to the colours just read, so they come after them.
      {Key::BackOver, u"BCOLO", u"BCOLO",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().BackOver = ReadColour(bag, k, b.Saved().BackColor);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         WriteColour(bag, k, b.Saved().BackOver);
       }},
      {Key::ForeColor, u"FCOL", u"FCOL",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().ForeColor = ReadColour(bag, k, SystemRgb(kButtonText));
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         WriteColour(bag, k, b.Saved().ForeColor);
       }},
      {Key::ForeOver, u"FCOLO", u"FCOLO",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().ForeOver = ReadColour(bag, k, b.Saved().ForeColor);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         WriteColour(bag, k, b.Saved().ForeOver);
       }},
      {Key::MaskColor, u"MCOL", u"MCOL",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().MaskColor = ReadColour(bag, k, 0xC0C0C0);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         WriteColour(bag, k, b.Saved().MaskColor);
       }},
      {Key::MousePointer, u"MPTR", u"MPTR",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.SetHostMousePointer(bag.ReadInt16(k, platform::mouse_pointer::kDefault));
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteInt16(k, b.HostMousePointer());
       }},
      {Key::MouseIcon, u"MICON", u"MICON",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.SetHostMouseIcon(bag.ReadPicture(k));
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WritePicture(k, b.HostMouseIcon());
       }},
      {Key::PictureNormal, u"PICN", u"PICN",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().PictureNormal = bag.ReadPicture(k);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WritePicture(k, b.Saved().PictureNormal);
       }},
      {Key::PictureOver, u"PICH", u"PICO",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().PictureOver = bag.ReadPicture(k);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WritePicture(k, b.Saved().PictureOver);
       }},
      {Key::UseMaskColor, u"UMCOL", u"UMCOL",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().UseMaskColor = bag.ReadFlag(k, true);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteFlag(k, b.Saved().UseMaskColor);
       }},
      {Key::SoftBevel, u"SOFT", u"SOFT",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().SoftBevel = bag.ReadFlag(k, false);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteFlag(k, b.Saved().SoftBevel);
       }},
      {Key::PicturePosition, u"PICPOS", u"PICPOS",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().PicturePosition = bag.ReadInt32(k, PositionLeft);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteInt32(k, b.Saved().PicturePosition);
       }},
      {Key::UseGreyscale, u"NGREY", u"NGREY",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().UseGreyscale = bag.ReadFlag(k, false);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteFlag(k, b.Saved().UseGreyscale);
       }},
      {Key::SpecialEffect, u"FX", u"FX",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().SpecialEffect = bag.ReadInt32(k, EffectNone);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteInt32(k, b.Saved().SpecialEffect);
       }},
      // Through the write, after the pointer and the icon, so the pointer always ends as the
      // hand or the arrow.
      {Key::HandPointer, u"HAND", u"HAND",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.SetHandPointer(platform::IsSet(bag.ReadFlag(k, false)));
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteFlag(k, b.Saved().HandPointer);
       }},
      {Key::CheckBoxBehaviour, u"CHECK", u"CHECK",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().CheckBoxBehaviour = bag.ReadFlag(k, false);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) {
         bag.WriteFlag(k, b.Saved().CheckBoxBehaviour);
       }},
      {Key::Value, u"VALUE", u"VALUE",
       [](Button& b, const PropertyBag& bag, QStringView k) {
         b.Saved().Value = bag.ReadFlag(k, false);
       },
       [](const Button& b, PropertyBag& bag, QStringView k) { bag.WriteFlag(k, b.Saved().Value); }},
  }};
  static_assert(InKeyOrder(kTable), "each row sits at its key's place");
  return kTable;
}

const SavedKeyRow& StyledButton::RowOf(SavedKey key) {
  return SavedKeys()[static_cast<std::size_t>(key)];
}

void StyledButton::NotifyChanged(SavedKey key) {
  const QStringView name = RowOf(key).notified;
  PropertyChanged(QString::fromRawData(name.data(), name.size()));
}

}  // namespace controls
