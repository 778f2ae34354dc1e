#pragma once

#include <QPalette>

namespace platform {

// A palette that does not depend on the desktop, so that system colours are known values where
// the same pixels must come out on every machine: in tests, previews and benchmarks.
//
//   button face    0xECE9D8   button text  0x102030   dark       0xACA899   light  0xFFFFFF
//   shadow         0x716F64   midlight     0xF1EFE2   highlight  0x316AC5
//
// (written as #RRGGBB; the other roles keep Qt's defaults).
QPalette FixedPalette();

}  // namespace platform
