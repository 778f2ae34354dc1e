#pragma once

#include <QRegion>
#include <QString>
#include <cstdint>
#include <memory>

#include "desktop/colour.h"
#include "desktop/drawing_surface.h"
#include "desktop/picture.h"
#include "desktop/values.h"

namespace controls {

using platform::ColourValue;
using platform::Flag;
using platform::PictureRef;
using platform::Rect;
using platform::Rgb;

// What a button saves in its property bag and reads back. The font, its attributes, the mouse
// pointer and the mouse icon are the host's and are not here.
struct SavedProperties {
  std::int32_t ButtonType = 0;       // style 1 to 14
  std::int32_t ColorScheme = 0;      // scheme 1 to 4
  std::int32_t PicturePosition = 0;  // placement 0 to 4
  std::int32_t SpecialEffect = 0;    // caption effect 0 to 3
  ColourValue BackColor = 0;         // face colour as set, untranslated
  ColourValue BackOver = 0;          // face colour while the pointer is over the button
  ColourValue ForeColor = 0;
  ColourValue ForeOver = 0;
  ColourValue MaskColor = 0;  // the colour that is see-through in pictures
  Flag UseMaskColor = platform::kFalse;
  Flag UseGreyscale = platform::kFalse;
  Flag HandPointer = platform::kFalse;
  PictureRef PictureNormal;
  PictureRef PictureOver;
  QString Caption;
  Flag Enabled = platform::kFalse;
  Flag SoftBevel = platform::kFalse;
  Flag ShowFocusRect = platform::kFalse;
  Flag CheckBoxBehaviour = platform::kFalse;
  Flag Value = platform::kFalse;
};

// The colours every look is drawn in, as RGB, worked out from the colour scheme.
struct SchemeColours {
  Rgb FaceColor = 0;
  Rgb LightColor = 0;
  Rgb HighlightColor = 0;
  Rgb ShadowColor = 0;
  Rgb DarkShadowColor = 0;
  Rgb TextColor = 0;
  Rgb TextOverColor = 0;
  Rgb MaskRGB = 0;
  Rgb LightFaceColor = 0;
  Rgb SelectionColor = 0;
  Rgb SelectionFaceColor = 0;
};

// Where things are drawn on the button: its size, the caption, the picture and the focus
// rectangle.
struct ButtonPlaces {
  std::int32_t ClientHeight = 0;
  std::int32_t ClientWidth = 0;
  Rect CaptionRect;
  Rect PressedCaptionRect;
  Rect FocusRect;
  std::int32_t CaptionWidth = 0;
  std::int32_t CaptionHeight = 0;
  std::int32_t PictureX = 0;
  std::int32_t PictureY = 0;
  std::int32_t PictureWidth = 0;
  std::int32_t PictureHeight = 0;
};

// Where things go on the button, and the window's shape, which the window system keeps and no
// paint reads.
struct ButtonLayout : ButtonPlaces {
  QRegion ButtonRegion;
};

// What input and the paints leave behind for the next paint: the last button and key, whether
// the button has the focus and the pointer, and what was last drawn.
struct PaintMemory {
  std::uint8_t LastButton = 0;  // 1 left, 2 right, 4 middle
  std::uint8_t LastKey = 0;
  Flag HasFocus = platform::kFalse;
  Flag IsOver = platform::kFalse;
  std::uint8_t LastState = 0;  // StateUp or StateDown
  QString LastCaption;
  std::int32_t CaptionState = 0;  // the caption mode last drawn
  Flag PaintEnabled = platform::kFalse;
  Flag CapturingBackground = platform::kFalse;
};

// Everything one button keeps of its own, by concern. The parts are handed on one by one, so
// that each routine reaches only what it needs.
struct ButtonFields {
  SavedProperties saved;
  SchemeColours colours;
  ButtonLayout layout;
  PaintMemory input;
  // The parent's pixels under a see-through button, captured when it is shown. One surface
  // stands for the surface and the bitmap selected into it.
  std::unique_ptr<platform::DrawingSurface> BackgroundDC;
};

}  // namespace controls
