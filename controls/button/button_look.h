#pragma once

#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>

#include "controls/button/button_fields.h"
#include "controls/button/button_values.h"
#include "desktop/drawing_surface.h"

namespace controls {

// Everything one paint of the button reads, taken when the paint starts: the looks are drawn
// from this alone and cannot change the button.
struct ButtonLook {
  std::int32_t type = 0;  // ButtonType
  std::int32_t scheme = 0;
  std::int32_t effect = 0;  // SpecialEffect
  std::int32_t picturePosition = 0;
  // The scheme colours, or for a hovered custom-scheme button the set worked out from BackOver.
  SchemeColours colours;
  ButtonPlaces layout;
  std::uint8_t state = 0;  // the state painted, StateUp or StateDown
  // Style 14 shows the window's default button with its caption bold: its up body draws the
  // caption in the bold face of the surface's font, at the places laid out in that face. The
  // picture keeps the font and the places of the layout above.
  bool boldCaption = false;
  ButtonPlaces boldCaptionLayout;
  // The caption mode the last paint drew, which a picture behind the caption draws again when
  // this paint's body draws none.
  std::int32_t lastCaptionMode = 0;
  bool over = false;
  bool focus = false;
  bool isDefault = false;  // the container shows this button as its default one
  bool showFocusRect = false;
  bool enabled = false;
  bool softBevel = false;
  bool useMaskColor = false;
  bool useGreyscale = false;
  // The caption, and the same in the window system's code page, as DrawTextA takes it; the
  // button keeps both for as long as the paint lasts.
  QStringView caption;
  std::string_view captionBytes;
  PictureRef pictureNormal;
  PictureRef pictureOver;
  const platform::DrawingSurface* background = nullptr;  // the see-through look's copy, if any

  // A colour shaded as the button shades it: halved with SoftBevel.
  Rgb Shade(Rgb colour, std::int32_t amount, bool proportionalBlue) const;
  // Shown as the default button, the way styles 2 shows it: only while it shows focus.
  bool ShowsAsDefault() const { return isDefault && showFocusRect; }
};

}  // namespace controls
