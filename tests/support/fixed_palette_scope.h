#pragma once

#include <QApplication>
#include <QPalette>

#include "desktop/fixed_palette.h"

namespace test_support {

// The fixed palette for the application while it lives, so that system colours are known
// values; the palette before it comes back after.
class FixedPaletteScope {
 public:
  FixedPaletteScope() : saved_(QApplication::palette()) {
    QApplication::setPalette(platform::FixedPalette());
  }
  ~FixedPaletteScope() { QApplication::setPalette(saved_); }
  FixedPaletteScope(const FixedPaletteScope&) = delete;
  FixedPaletteScope& operator=(const FixedPaletteScope&) = delete;

 private:
  QPalette saved_;
};

}  // namespace test_support
