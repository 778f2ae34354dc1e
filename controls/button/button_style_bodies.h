/*
 * Declares the functions that paint the button's looks, each style and state being a plain
 * function over a surface and a ButtonLook. StyledButton gathers what a paint reads into that look
 * first, and the bodies get it as const, so they cannot change the button through it. A style body
 * returns a CaptionDrawn, the kind of value StyledButton::NoteCaptionDrawn keeps for the next
 * paint's picture behind the caption.
 */
#pragma once

#include "controls/button/button_painting.h"

// The style bodies one by one, one function per style and state, and what they share. A style
// shares another's body where the two draw the same.
namespace controls::bodies {

// Shared (button_bodies).
std::uint8_t HoverCaptionMode(const ButtonLook& look);
// Returns no CaptionDrawn, so a body that calls this still has to supply its own result.
void PaintInnerCorners(DrawingSurface& surface, const ButtonLook& look, Rgb colour);
// Has the signature of a style body, so a body can return its result unchanged.
CaptionDrawn EtchedCaptionOnly(DrawingSurface& surface, const ButtonLook& look);

// Bevel rings and frames (button_bevel_styles).
CaptionDrawn FramedBevelUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn FramedBevelDown(DrawingSurface& surface, const ButtonLook& look);
// RedrawState names only up (0) and down (2), so that enum alone cannot select a disabled body.
CaptionDrawn FramedBevelDisabled(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn Classic3DUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn Classic3DDown(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn Classic3DDisabled(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn ThickBevelUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn ThickBevelDown(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn ThickBevelDisabled(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn ThinBevelUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn ThinBevelDown(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn ThinBevelDisabled(DrawingSurface& surface, const ButtonLook& look);
// The only body under this style's name; its other states have to be drawn by another function.
CaptionDrawn HoverThinBevelUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn Hover3DUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn Hover3DDown(DrawingSurface& surface, const ButtonLook& look);

// Vertical gradients (button_gradient_styles).
CaptionDrawn RoundedGradientUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn RoundedGradientDown(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn RoundedGradientDisabled(DrawingSurface& surface, const ButtonLook& look);
// The order here follows the drawing files, not ButtonStyle: this is style 14, yet it stands
// before RoundedSoft, style 4.
CaptionDrawn GradientFramedUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn GradientFramedDown(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn GradientFramedDisabled(DrawingSurface& surface, const ButtonLook& look);

// Shaped and flat looks (button_shaped_styles).
CaptionDrawn RoundedSoftUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn RoundedSoftDown(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn RoundedSoftDisabled(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn EtchedUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn EtchedDown(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn EtchedDisabled(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn SelectionHoverUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn SelectionHoverDown(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn SelectionHoverDisabled(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn TransparentUp(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn TransparentDown(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn TransparentDisabled(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn OvalUp(DrawingSurface& surface, const ButtonLook& look);
// Oval, like Hover3D, declares up and down bodies but no disabled one.
CaptionDrawn OvalDown(DrawingSurface& surface, const ButtonLook& look);

}  // namespace controls::bodies
