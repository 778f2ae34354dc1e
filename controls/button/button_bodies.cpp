// Which body paints each look. A style without a body shows its face and picture only.
#include "controls/button/styled_button.h"

namespace controls {

void StyledButton::PaintUpBody() {}

void StyledButton::PaintDownBody() {}

void StyledButton::PaintDisabledBody() {}

}  // namespace controls
