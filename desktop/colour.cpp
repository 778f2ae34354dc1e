#include "desktop/colour.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <array>

#include "desktop/qt_colour.h"

namespace platform {

namespace {

// Where each system colour index is found in a Qt palette. Index 25 names no colour.
struct PaletteEntry {
  bool used;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

constexpr PaletteEntry Active(QPalette::ColorRole role) { return {true, QPalette::Active, role}; }
constexpr PaletteEntry Inactive(QPalette::ColorRole role) {
  return {true, QPalette::Inactive, role};
}
constexpr PaletteEntry Disabled(QPalette::ColorRole role) {
  return {true, QPalette::Disabled, role};
}
constexpr PaletteEntry kUnused{false, QPalette::Active, QPalette::NoRole};

constexpr std::array<PaletteEntry, 31> kSystemColours = {
    Active(QPalette::Mid),                // 0 scroll bar
    Active(QPalette::Dark),               // 1 desktop
    Active(QPalette::Highlight),          // 2 active caption
    Inactive(QPalette::Highlight),        // 3 inactive caption
    Active(QPalette::Window),             // 4 menu
    Active(QPalette::Base),               // 5 window (text area background)
    Active(QPalette::Shadow),             // 6 window frame
    Active(QPalette::WindowText),         // 7 menu text
    Active(QPalette::Text),               // 8 window text
    Active(QPalette::HighlightedText),    // 9 caption text
    Active(QPalette::Button),             // 10 active border
    Active(QPalette::Button),             // 11 inactive border
    Active(QPalette::Mid),                // 12 application workspace
    Active(QPalette::Highlight),          // 13 selection
    Active(QPalette::HighlightedText),    // 14 selected text
    Active(QPalette::Button),             // 15 button face
    Active(QPalette::Dark),               // 16 button shadow
    Disabled(QPalette::Text),             // 17 grey text
    Active(QPalette::ButtonText),         // 18 button text
    Inactive(QPalette::HighlightedText),  // 19 inactive caption text
    Active(QPalette::Light),              // 20 button highlight
    Active(QPalette::Shadow),             // 21 3-D dark shadow
    Active(QPalette::Midlight),           // 22 3-D light
    Active(QPalette::ToolTipText),        // 23 tooltip text
    Active(QPalette::ToolTipBase),        // 24 tooltip background
    kUnused,                              // 25
    Active(QPalette::Link),               // 26 hot-tracked item
    Active(QPalette::Highlight),          // 27 active caption gradient
    Inactive(QPalette::Highlight),        // 28 inactive caption gradient
    Active(QPalette::Highlight),          // 29 menu highlight
    Active(QPalette::Window),             // 30 menu bar
};

}  // namespace

std::optional<Rgb> GetSysColor(int index) {
  if (index < 0 || index >= static_cast<int>(kSystemColours.size())) return std::nullopt;
  const PaletteEntry& entry = kSystemColours[static_cast<std::size_t>(index)];
  if (!entry.used) return std::nullopt;
  // Asked afresh every time, so a theme change shows at the next repaint.
  return ToRgb(QGuiApplication::palette().color(entry.group, entry.role));
}

std::optional<Rgb> OleTranslateColor(ColourValue value) {
  switch (value >> 24) {
    case 0x00: return value;
    case 0x02: return value & 0x00FFFFFFu;  // palette-relative: the colour itself
    case 0x80:
      if ((value & 0x00FFFF00u) != 0) return std::nullopt;
      return GetSysColor(static_cast<int>(value & 0xFFu));
    default: return std::nullopt;  // a palette index, and we never hold a palette
  }
}

}  // namespace platform
