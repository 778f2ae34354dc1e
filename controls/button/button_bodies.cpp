// Which body paints each look, and what the bodies share.
#include "controls/button/button_colours.h"
#include "controls/button/button_style_bodies.h"

namespace controls {

namespace {

using Body = CaptionDrawn (*)(DrawingSurface&, const ButtonLook&);

struct StyleBodies {
  Body up;
  Body down;
  Body disabled;
};

const StyleBodies* BodiesOf(std::int32_t type) {
  using namespace bodies;
  // Style 10 draws nothing over its face: no caption, no border, no focus rectangle.
  static constexpr StyleBodies kBodies[] = {
      {&FramedBevelUp, &FramedBevelDown, &FramedBevelDisabled},
      {&Classic3DUp, &Classic3DDown, &Classic3DDisabled},
      {&RoundedGradientUp, &RoundedGradientDown, &RoundedGradientDisabled},
      {&RoundedSoftUp, &RoundedSoftDown, &RoundedSoftDisabled},
      {&EtchedUp, &EtchedDown, &EtchedDisabled},
      {&ThickBevelUp, &ThickBevelDown, &ThickBevelDisabled},
      {&ThinBevelUp, &ThinBevelDown, &ThinBevelDisabled},
      {&HoverThinBevelUp, &ThinBevelDown, &EtchedCaptionOnly},
      {&SelectionHoverUp, &SelectionHoverDown, &SelectionHoverDisabled},
      {nullptr, nullptr, nullptr},
      {&TransparentUp, &TransparentDown, &TransparentDisabled},
      {&Hover3DUp, &Hover3DDown, &EtchedCaptionOnly},
      {&OvalUp, &OvalDown, &EtchedCaptionOnly},
      {&GradientFramedUp, &GradientFramedDown, &GradientFramedDisabled},
  };
  constexpr auto kCount = static_cast<std::int32_t>(std::size(kBodies));
  // Any other number shows the face and the picture only.
  return type >= 1 && type <= kCount ? &kBodies[type - 1] : nullptr;
}

CaptionDrawn Run(Body body, DrawingSurface& surface, const ButtonLook& look) {
  return body != nullptr ? body(surface, look) : std::nullopt;
}

// The up body, with a bold caption in the bold font at its own places; the surface's font is
// given back for the picture.
CaptionDrawn UpBodyInCaptionFont(DrawingSurface& surface, const ButtonLook& look) {
  if (!look.boldCaption) return PaintUpBody(surface, look);
  const QFont regular = surface.SelectedFont();
  surface.SelectFont(BoldCaptionFont(regular));
  ButtonLook bold = look;
  bold.layout = look.boldCaptionLayout;
  const CaptionDrawn caption = PaintUpBody(surface, bold);
  surface.SelectFont(regular);
  return caption;
}

// The picture over what the body drew, behind a caption in the mode the body drew it or else
// in the one last drawn.
void DrawPictureAfter(DrawingSurface& surface, const ButtonLook& look, std::uint8_t mode,
                      CaptionDrawn caption) {
  DrawPicture(surface, look, mode, caption ? *caption : look.lastCaptionMode);
}

}  // namespace

CaptionDrawn PaintUpBody(DrawingSurface& surface, const ButtonLook& look) {
  const StyleBodies* bodies = BodiesOf(look.type);
  return bodies != nullptr ? Run(bodies->up, surface, look) : std::nullopt;
}

CaptionDrawn PaintDownBody(DrawingSurface& surface, const ButtonLook& look) {
  const StyleBodies* bodies = BodiesOf(look.type);
  return bodies != nullptr ? Run(bodies->down, surface, look) : std::nullopt;
}

CaptionDrawn PaintDisabledBody(DrawingSurface& surface, const ButtonLook& look) {
  const StyleBodies* bodies = BodiesOf(look.type);
  return bodies != nullptr ? Run(bodies->disabled, surface, look) : std::nullopt;
}

CaptionDrawn PaintButton(DrawingSurface& surface, const ButtonLook& look) {
  PaintRect(surface, 0, 0, look.layout.ClientWidth, look.layout.ClientHeight,
            look.colours.FaceColor, platform::kFalse);  // Face
  if (!look.enabled) {
    const CaptionDrawn caption = PaintDisabledBody(surface, look);
    DrawPictureAfter(surface, look, PictureDisabled, caption);
    return caption;
  }
  if (look.state == StateUp) {
    const CaptionDrawn caption = UpBodyInCaptionFont(surface, look);
    DrawPictureAfter(surface, look, PictureUp, caption);
    return caption;
  }
  if (look.state != StateDown) return std::nullopt;  // an unknown state shows the face alone
  const CaptionDrawn caption = PaintDownBody(surface, look);
  if (PressesSoftFace(look)) {
    ButtonLook pressed = look;
    pressed.colours.LightFaceColor = PressedSoftLightFace(look.colours.FaceColor, look.softBevel);
    DrawPictureAfter(surface, pressed, PictureDown, caption);
  } else {
    DrawPictureAfter(surface, look, PictureDown, caption);
  }
  return caption;
}

bool PressesSoftFace(const ButtonLook& look) {
  return look.type == StyleRoundedSoft && look.enabled && look.state == StateDown;
}

QFont BoldCaptionFont(const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  return bold;
}

namespace bodies {

std::uint8_t HoverCaptionMode(const ButtonLook& look) {
  return look.over ? CaptionHover : CaptionNormal;
}

void PaintInnerCorners(DrawingSurface& surface, const ButtonLook& look, Rgb colour) {
  const std::int32_t right = look.layout.ClientWidth - 2;
  const std::int32_t bottom = look.layout.ClientHeight - 2;
  PaintPixel(surface, 1, 1, colour);
  PaintPixel(surface, 1, bottom, colour);
  PaintPixel(surface, right, 1, colour);
  PaintPixel(surface, right, bottom, colour);
}

CaptionDrawn EtchedCaptionOnly(DrawingSurface& surface, const ButtonLook& look) {
  return DrawCaption(surface, look, CaptionEtched);
}

}  // namespace bodies

}  // namespace controls
