#pragma once

#include <QStringView>
#include <array>
#include <cstdint>

namespace platform {
class PropertyBag;
}

namespace controls {

class StyledButton;
struct SavedProperties;

// The keys a button saves, in the order it saves and loads them.
enum class SavedKey : std::uint8_t {
  ButtonType,
  Caption,
  Enabled,
  Font,
  ColorScheme,
  ShowFocusRect,
  BackColor,
  BackOver,
  ForeColor,
  ForeOver,
  MaskColor,
  MousePointer,
  MouseIcon,
  PictureNormal,
  PictureOver,
  UseMaskColor,
  SoftBevel,
  PicturePosition,
  UseGreyscale,
  SpecialEffect,
  HandPointer,
  CheckBoxBehaviour,
  Value,
};
inline constexpr std::size_t kSavedKeyCount = 23;

// One saved key, declared once: how the bag spells it, the name a write of it is announced under,
// and how loading and saving move it between the bag and the button.
struct SavedKeyRow {
  SavedKey key;
  QStringView bag;
  // The bag's spelling for all but PictureOver, which containers have always heard of as "PICO".
  QStringView notified;
  // Stores the key's value, or its default when the bag lacks it, without a write's effects
  // (HandPointer's write is the exception: it settles the pointer).
  void (*load)(StyledButton& button, SavedProperties& saved, const platform::PropertyBag& bag,
               QStringView key);
  void (*save)(const StyledButton& button, const SavedProperties& saved, platform::PropertyBag& bag,
               QStringView key);
};

using SavedKeyTable = std::array<SavedKeyRow, kSavedKeyCount>;

}  // namespace controls
