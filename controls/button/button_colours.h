#pragma once

#include <cstdint>

#include "controls/button/button_fields.h"

namespace controls {

// Moves each channel by the amount (halved with softBevel), or blue in proportion to itself.
Rgb ShadeColour(Rgb colour, std::int32_t amount, bool proportionalBlue, bool softBevel);
// Style 4's light face once the button has been pressed: the face lightened by 48, without
// style 3's blue, whatever the light face was before.
Rgb PressedSoftLightFace(Rgb face, bool softBevel);
// Mixes the colour with white; level 255 is white.
Rgb BlendWithWhite(Rgb colour, std::int32_t level);
// A colour value as RGB; black for a value that names no colour.
Rgb TranslateColour(ColourValue value);

// The container's own colours, which the container scheme takes.
struct ContainerColours {
  Rgb back = 0;
  Rgb text = 0;
};

// The scheme colours of the saved properties with the face given (BackColor, or BackOver for a
// hovered custom-scheme button), in the system palette and the container's colours of now.
SchemeColours SchemeColoursOf(const SavedProperties& saved, ColourValue face,
                              const ContainerColours& container);

}  // namespace controls
