/*
 * Sets seven roles with literal colours on a default-constructed palette; no colour group is
 * named, so each colour holds for active, inactive and disabled widgets alike.
 */
#include "desktop/fixed_palette.h"

#include <QColor>

namespace platform {

QPalette FixedPalette() {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(0xEC, 0xE9, 0xD8));
  palette.setColor(QPalette::ButtonText, QColor(0x10, 0x20, 0x30));
  palette.setColor(QPalette::Dark, QColor(0xAC, 0xA8, 0x99));
  palette.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
  palette.setColor(QPalette::Shadow, QColor(0x71, 0x6F, 0x64));
  palette.setColor(QPalette::Midlight, QColor(0xF1, 0xEF, 0xE2));
  palette.setColor(QPalette::Highlight, QColor(0x31, 0x6A, 0xC5));
  return palette;
}

}  // namespace platform
