#pragma once

#include "platform/picture.h"

namespace platform {

// A cursor of the program's resources by its number: the picture ":/cursors/<number>.xpm", an
// icon whose hot spot comes from the XPM header. Fails with "File not found" when the program
// has no cursor of that number.
PictureRef LoadResourceCursor(int number);

}  // namespace platform
