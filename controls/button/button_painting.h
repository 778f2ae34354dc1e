#pragma once

#include <QFont>
#include <QRect>
#include <cstdint>
#include <optional>

#include "controls/button/button_look.h"
#include "desktop/drawing_surface.h"

// How the button is drawn: functions of the surface and the look, which read nothing else and
// change nothing but the surface's pixels and its text colour.
namespace controls {

using platform::DrawingSurface;

// The caption mode a body drew, for a picture behind the caption to draw it again; none when
// the body drew no caption or only its text.
using CaptionDrawn = std::optional<std::uint8_t>;

// Primitives (button_primitives). Colours are RGB; everything is clipped to the surface.

// A filled rectangle, or with outline its one-pixel ring just inside.
void PaintRect(DrawingSurface& surface, std::int32_t x, std::int32_t y, std::int32_t width,
               std::int32_t height, Rgb colour, Flag outline);
// A filled ellipse in the rectangle with a two-pixel outline.
void PaintEllipse(DrawingSurface& surface, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height, Rgb outline, Rgb fill);
// A line from (x1, y1) up to, not including, (x2, y2).
void PaintLine(DrawingSurface& surface, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2, Rgb colour);
void PaintPixel(DrawingSurface& surface, std::int32_t x, std::int32_t y, Rgb colour);
// One or two rings along the client edges, inset 0 or −1: c1 top-left and c2 bottom-right of
// the outer ring, c3 and c4 of the inner one.
void PaintBevel(DrawingSurface& surface, const ButtonLook& look, Rgb c1, Rgb c2, Rgb c3, Rgb c4,
                std::int16_t inset, Flag outerOnly);
// The dotted focus rectangle, while the button has the focus and shows it.
void PaintFocusRect(DrawingSurface& surface, const ButtonLook& look);
// Rows 1 to H in the base colour, darkened by depth / H more on each row, as the gradient
// looks draw their faces; from the bottom, row H - 1 is the first and row 0 the last.
void PaintGradient(DrawingSurface& surface, const ButtonLook& look, Rgb base, float depth,
                   bool proportionalBlue, bool fromBottom);

// The whole look (button_bodies): the face, the body of the look's style and state, and the
// picture. Gives back the caption mode the body drew.
CaptionDrawn PaintButton(DrawingSurface& surface, const ButtonLook& look);
// Whether the look is style 4 pressed, whose light face is taken anew once its body is drawn:
// for the picture of this paint, and for the paints that follow.
bool PressesSoftFace(const ButtonLook& look);
// The font a bold caption is drawn and measured in: the surface's font, bold.
QFont BoldCaptionFont(const QFont& font);

// The style bodies: what each look draws over the face (button_bodies and the style files).
CaptionDrawn PaintUpBody(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn PaintDownBody(DrawingSurface& surface, const ButtonLook& look);
CaptionDrawn PaintDisabledBody(DrawingSurface& surface, const ButtonLook& look);

// The caption (button_caption): in one of the CaptionMode looks with the effect copies behind
// it, which gives back the mode; the text alone in one colour; the effect copies alone.
CaptionDrawn DrawCaption(DrawingSurface& surface, const ButtonLook& look, std::uint8_t mode);
void DrawCaptionText(DrawingSurface& surface, const ButtonLook& look, Rgb colour, Rect rect);
void DrawCaptionEffect(DrawingSurface& surface, const ButtonLook& look, const Rect& rect);

// The picture (button_picture) in one of the PictureMode looks, and the effect copies behind
// it, moved by the offset as the picture is. A picture behind the caption has the caption drawn
// again over it in the mode the body last drew it.
void DrawPicture(DrawingSurface& surface, const ButtonLook& look, std::uint8_t mode,
                 std::int32_t captionMode);
void DrawPictureEffect(DrawingSurface& surface, const ButtonLook& look, std::int32_t offset,
                       const PictureRef& picture);

// How a picture is drawn at one place: pixels of the mask colour are see-through while useMask
// is set; the others are drawn in the picture's own colours, grey, or faded into what lies
// below; or, given a fill colour, all in that colour (with darkOnly, only the darker pixels).
struct PictureInk {
  std::optional<Rgb> fill = std::nullopt;
  bool darkOnly = false;
  bool greyscale = false;
  bool blend = false;
  Rgb mask = 0;  // also what lies beyond a picture's own pixels
  bool useMask = false;
};
// Composes the picture onto the surface in the place (a size below 0: the picture's own),
// touching nothing outside it (button_picture_render).
void RenderPicture(DrawingSurface& surface, const PictureRef& picture, const QRect& place,
                   const PictureInk& ink);

}  // namespace controls
