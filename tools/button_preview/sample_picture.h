#pragma once

#include "desktop/picture.h"

namespace button_preview {

// A small icon of the preview's own, a red ball on a see-through ground, for the gallery's row
// of looks with a picture when no picture is given.
platform::PictureRef SamplePicture();

}  // namespace button_preview
