#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

#include "controls/button/button_fields.h"

namespace controls {

// Measures a caption in the button's font as DrawTextA does with DT_CALCRECT | DT_WORDBREAK:
// the area keeps its left and top, and its right and bottom become those of the text.
using CaptionMeasure = std::function<Rect(const QString& caption, Rect area)>;

// The layout with the size of the normal picture in pixels, which the caption leaves room for.
ButtonLayout WithPictureSize(ButtonLayout layout, QSize picture);

// The layout for a window of the size given: the client size, and the focus rectangle at the
// style's inset.
ButtonLayout WithWindowSize(ButtonLayout layout, std::int32_t buttonType, QSize window);

// Where the caption and the picture go, from the caption, its measure, the picture position, the
// picture size and the client size the layout holds. An unknown position measures from where
// the last layout left off, and without a picture its place stays as it was.
ButtonLayout CaptionLayoutOf(ButtonLayout layout, const SavedProperties& saved,
                             const CaptionMeasure& measure);

}  // namespace controls
