// Where the caption and the picture go. The painting reads what these routines write.
#include <cmath>

#include "controls/button/styled_button.h"

namespace controls {

void StyledButton::CalcPictureSize() {
  // The picture's size in pixels, from its HIMETRIC size, halves to even.
  if (!fields_.PictureNormal) {
    fields_.PictureWidth = 0;
    fields_.PictureHeight = 0;
    return;
  }
  fields_.PictureWidth = static_cast<std::int32_t>(
      std::nearbyint(ScaleX(fields_.PictureNormal->widthHimetric, platform::ScaleUnit::kHimetric,
                            platform::ScaleUnit::kPixels)));
  fields_.PictureHeight = static_cast<std::int32_t>(
      std::nearbyint(ScaleY(fields_.PictureNormal->heightHimetric, platform::ScaleUnit::kHimetric,
                            platform::ScaleUnit::kPixels)));
}

void StyledButton::CalcCaptionRect() {
  // Measuring the caption with the host font and placing it and the picture come with the
  // caption drawing; until then the layout fields keep their values.
}

}  // namespace controls
