// The button's own layout: worked out by the functions of button_layout.h and stored here.
#include <cmath>

#include "controls/button/styled_button.h"

namespace controls {

using platform::draw_text::DT_CALCRECT;
using platform::draw_text::DT_WORDBREAK;

QSize StyledButton::PicturePixels(const platform::Picture& picture) {
  const auto pixels = [](double himetric) {
    return static_cast<int>(std::nearbyint(
        ScaleX(himetric, platform::ScaleUnit::kHimetric, platform::ScaleUnit::kPixels)));
  };
  return {pixels(picture.widthHimetric), pixels(picture.heightHimetric)};
}

const std::string& StyledButton::AnsiCaption(const QString& caption) const {
  // The kept bytes hold while the kept caption still shares the one asked for: any change to the
  // caption gives it new text.
  if (captionBytes_.empty() || !convertedCaption_.isSharedWith(caption)) {
    convertedCaption_ = caption;
    captionBytes_ = platform::ToAnsiCodePage(caption);
  }
  return captionBytes_;
}

CaptionMeasure StyledButton::MeasureInHostFont(bool bold) {
  return [this, bold](const QString& caption, Rect area) {
    platform::DrawingSurface& surface = SurfaceForDrawing();
    // The bytes in the window system's code page, counted in characters, as the caption is
    // drawn.
    const auto measure = [&] {
      surface.DrawTextA(AnsiCaption(caption), static_cast<int>(caption.size()), area,
                        DT_CALCRECT | DT_WORDBREAK);
    };
    if (!bold) {
      measure();
      return area;
    }
    const QFont regular = surface.SelectedFont();
    surface.SelectFont(BoldCaptionFont(regular));
    measure();
    surface.SelectFont(regular);
    return area;
  };
}

void StyledButton::CalcPictureSize() {
  const PictureRef& picture = Saved().PictureNormal;
  Layout() = WithPictureSize(Layout(), picture ? PicturePixels(*picture) : QSize(0, 0));
}

void StyledButton::CalcCaptionRect() {
  Layout() = CaptionLayoutOf(Layout(), Saved(), MeasureInHostFont());
}

}  // namespace controls
