// The picture beside, above, below or behind the caption.
#include "controls/button/styled_button.h"

namespace controls {

void StyledButton::DrawPicture(std::uint8_t) {
  // Pictures are drawn in their up, down and disabled looks once rendering them lands; until
  // then a button shows its caption and face only.
}

}  // namespace controls
