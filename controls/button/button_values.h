#pragma once

#include <cstdint>

namespace controls {

// The button's looks; ButtonType holds one of these, though any number is stored as given and
// the painting decides what an unknown one shows.
enum ButtonStyle : std::int32_t {
  StyleFramedBevel = 1,
  StyleClassic3D = 2,
  StyleRoundedGradient = 3,
  StyleRoundedSoft = 4,
  StyleEtched = 5,
  StyleThickBevel = 6,
  StyleThinBevel = 7,
  StyleHoverThinBevel = 8,
  StyleSelectionHover = 9,
  StyleFaceOnly = 10,
  StyleTransparent = 11,
  StyleHover3D = 12,
  StyleOval = 13,
  StyleGradientFramed = 14,
};

// Where the scheme colours come from; any other number behaves as SchemeSystem.
enum ColourScheme : std::int32_t {
  SchemeSystem = 1,
  SchemeCustom = 2,  // from BackColor, BackOver, ForeColor and ForeOver
  SchemeFixed = 3,
  SchemeContainer = 4,
};

enum PicturePlacement : std::int32_t {
  PositionLeft = 0,
  PositionRight = 1,
  PositionTop = 2,
  PositionBottom = 3,
  PositionBehind = 4,  // the picture behind the caption
};

enum CaptionEffect : std::int32_t {
  EffectNone = 0,
  EffectEmbossed = 1,
  EffectEngraved = 2,
  EffectShadowed = 3,
};

// The state a redraw is asked for.
enum RedrawState : std::uint8_t {
  StateUp = 0,
  StateDown = 2,
};

// How DrawCaption shows the caption; the style bodies pick one.
enum CaptionMode : std::uint8_t {
  CaptionNormal = 0,      // effect, then the text colour
  CaptionHover = 1,       // effect, then the hover text colour
  CaptionPressed = 2,     // all of it one pixel right and down
  CaptionEtched = 3,      // a highlight copy under shadow-coloured text
  CaptionShadowText = 4,  // shadow-coloured text
  CaptionFaded = 5,       // text a little darker than the light face
  CaptionEtchedFace = 6,  // a highlight copy under face-coloured text
  CaptionDropShadow = 7,  // a dark copy under highlight-coloured text
};

// Which look DrawPicture gives the picture.
enum PictureMode : std::uint8_t {
  PictureUp = 0,
  PictureDown = 1,
  PictureDisabled = 2,
};

// The events the button raises to its container, by their identifiers.
enum ButtonEvent : int {
  ClickEvent = -600,
  MouseDownEvent = 1,
  MouseMoveEvent = 2,
  MouseUpEvent = 3,
  KeyPressEvent = 4,
  KeyDownEvent = 5,
  KeyUpEvent = 6,
  MouseOverEvent = 7,
  MouseOutEvent = 8,
};

// Classic virtual-key codes the button reacts to.
namespace key_code {
inline constexpr std::int16_t kSpace = 32;
inline constexpr std::int16_t kLeft = 37;
inline constexpr std::int16_t kUp = 38;
inline constexpr std::int16_t kRight = 39;
inline constexpr std::int16_t kDown = 40;
}  // namespace key_code

}  // namespace controls
