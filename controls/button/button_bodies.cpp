// Which body paints each look, and what the bodies share.
#include "controls/button/styled_button.h"

namespace controls {

using platform::IsSet;

const StyledButton::StyleBodies* StyledButton::BodiesOf(std::int32_t type) {
  using B = StyledButton;
  // Style 10 draws nothing over its face: no caption, no border, no focus rectangle.
  static constexpr StyleBodies kBodies[] = {
      {&B::FramedBevelUp, &B::FramedBevelDown, &B::FramedBevelDisabled},
      {&B::Classic3DUp, &B::Classic3DDown, &B::Classic3DDisabled},
      {&B::RoundedGradientUp, &B::RoundedGradientDown, &B::RoundedGradientDisabled},
      {&B::RoundedSoftUp, &B::RoundedSoftDown, &B::RoundedSoftDisabled},
      {&B::EtchedUp, &B::EtchedDown, &B::EtchedDisabled},
      {&B::ThickBevelUp, &B::ThickBevelDown, &B::ThickBevelDisabled},
      {&B::ThinBevelUp, &B::ThinBevelDown, &B::ThinBevelDisabled},
      {&B::HoverThinBevelUp, &B::ThinBevelDown, &B::EtchedCaptionOnly},
      {&B::SelectionHoverUp, &B::SelectionHoverDown, &B::SelectionHoverDisabled},
      {nullptr, nullptr, nullptr},
      {&B::TransparentUp, &B::TransparentDown, &B::TransparentDisabled},
      {&B::Hover3DUp, &B::Hover3DDown, &B::EtchedCaptionOnly},
      {&B::OvalUp, &B::OvalDown, &B::EtchedCaptionOnly},
      {&B::GradientFramedUp, &B::GradientFramedDown, &B::GradientFramedDisabled},
  };
  constexpr auto kCount = static_cast<std::int32_t>(std::size(kBodies));
  // Any other number shows the face and the picture only.
  return type >= 1 && type <= kCount ? &kBodies[type - 1] : nullptr;
}

void StyledButton::PaintUpBody() {
  const StyleBodies* bodies = BodiesOf(fields_.ButtonType);
  if (bodies != nullptr && bodies->up != nullptr) (this->*bodies->up)();
}

void StyledButton::PaintDownBody() {
  const StyleBodies* bodies = BodiesOf(fields_.ButtonType);
  if (bodies != nullptr && bodies->down != nullptr) (this->*bodies->down)();
}

void StyledButton::PaintDisabledBody() {
  const StyleBodies* bodies = BodiesOf(fields_.ButtonType);
  if (bodies != nullptr && bodies->disabled != nullptr) (this->*bodies->disabled)();
}

std::uint8_t StyledButton::HoverCaptionMode() const {
  return IsSet(fields_.IsOver) ? CaptionHover : CaptionNormal;
}

bool StyledButton::ShowsAsDefault() const {
  // Asked afresh at each paint: the container decides which button looks like its default.
  return AmbientDisplayAsDefault() && IsSet(fields_.ShowFocusRect);
}

void StyledButton::PaintInnerCorners(Rgb colour) {
  const std::int32_t right = fields_.ClientWidth - 2;
  const std::int32_t bottom = fields_.ClientHeight - 2;
  PaintPixel(1, 1, colour);
  PaintPixel(1, bottom, colour);
  PaintPixel(right, 1, colour);
  PaintPixel(right, bottom, colour);
}

void StyledButton::EtchedCaptionOnly() { DrawCaption(CaptionEtched); }

}  // namespace controls
