#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

#include "controls/button/button_colours.h"
#include "controls/button/button_layout.h"
#include "controls/button/button_painting.h"
#include "controls/button/paint_flags.h"
#include "controls/button/styled_button.h"
#include "desktop/fixed_palette.h"
#include "desktop/font.h"
#include "tests/support/fixed_palette_scope.h"
#include "tests/support/pixel_map.h"

namespace controls::testing {

// The fixed scheme's colours, so that a look can be spelt out pixel by pixel.
inline constexpr Rgb kFace = 0xC0C0C0;
inline constexpr Rgb kLight = 0xDFDFDF;
inline constexpr Rgb kHighlight = 0xFFFFFF;
inline constexpr Rgb kShadow = 0x808080;
inline constexpr Rgb kDarkShadow = 0x000000;
inline constexpr Rgb kFocusDot = 0x3F3F3F;  // the face under the inverting focus rectangle

// A painted look as a pixel map: "f" face, "l" light, "h" highlight, "s" shadow, "d" dark
// shadow, "x" a focus dot, what `legend` adds, and "?" anything else.
inline QStringList LookMap(const QImage& image, std::map<std::uint32_t, char> legend = {}) {
  legend.insert({{kFace, 'f'},
                 {kLight, 'l'},
                 {kHighlight, 'h'},
                 {kShadow, 's'},
                 {kDarkShadow, 'd'},
                 {kFocusDot, 'x'}});
  return test_support::PixelMap(image, legend);
}

// One look of the button painted on a drawing surface of its own, with no window: the saved
// properties as a new button has them, the scheme colours and the places that the button's own
// functions work out from them, and the state, pointer and focus that the test sets on look.
class LookOnSurface {
 public:
  LookOnSurface(std::int32_t style, QSize size, const QString& caption = {},
                std::int32_t scheme = SchemeFixed)
      : surface(size, 0xFFFFFF) {
    saved.ButtonType = style;
    saved.ColorScheme = scheme;
    saved.Caption = caption;
    saved.Enabled = platform::kTrue;
    saved.ShowFocusRect = platform::kTrue;
    saved.UseMaskColor = platform::kTrue;
    saved.MaskColor = 0xC0C0C0;
    saved.PicturePosition = PositionLeft;
    surface.SelectFont(platform::Font::FromQFont(QApplication::font())->ToQFont());
    look.enabled = true;
    look.showFocusRect = true;
    Relayout();
  }
  LookOnSurface(const LookOnSurface&) = delete;
  LookOnSurface& operator=(const LookOnSurface&) = delete;

  // The colours and places again, after a test changed saved.
  void Relayout() {
    bytes_ = platform::ToAnsiCodePage(saved.Caption);
    look.type = saved.ButtonType;
    look.scheme = saved.ColorScheme;
    look.effect = saved.SpecialEffect;
    look.picturePosition = saved.PicturePosition;
    look.softBevel = platform::IsSet(saved.SoftBevel);
    look.caption = saved.Caption;
    look.captionBytes = bytes_;
    look.useMaskColor = platform::IsSet(saved.UseMaskColor);
    look.useGreyscale = platform::IsSet(saved.UseGreyscale);
    look.pictureNormal = saved.PictureNormal;
    look.pictureOver = saved.PictureOver;
    ButtonLayout layout =
        WithWindowSize(ButtonLayout{}, saved.ButtonType, QSize(surface.Width(), surface.Height()));
    layout = WithPictureSize(layout, saved.PictureNormal
                                         ? StyledButton::PicturePixels(*saved.PictureNormal)
                                         : QSize(0, 0));
    layout = CaptionLayoutOf(layout, saved, [this](const QString& caption, Rect area) {
      surface.DrawTextA(platform::ToAnsiCodePage(caption), static_cast<int>(caption.size()), area,
                        platform::draw_text::DT_CALCRECT | platform::draw_text::DT_WORDBREAK);
      return area;
    });
    look.layout = layout;
    look.colours = SchemeColoursOf(saved, saved.BackColor, ContainerColours{});
  }

  // The look painted in the state given, with the pointer over it or not and the focus or not.
  const QImage& Paint(bool over, bool focus, std::uint8_t state) {
    look.over = over;
    look.focus = focus;
    look.state = state;
    look.colours = SchemeColoursOf(
        saved, over && saved.ColorScheme == SchemeCustom ? saved.BackOver : saved.BackColor,
        ContainerColours{});
    const CaptionDrawn caption = PaintButton(surface, look);
    if (caption) look.lastCaptionMode = *caption;
    return surface.Image();
  }

  // The same as a pixel map: "f" face, "l" light, "h" highlight, "s" shadow, "d" dark shadow,
  // "x" a focus dot, "?" anything else.
  QStringList Map(bool over, bool focus, std::uint8_t state,
                  std::map<std::uint32_t, char> legend = {}) {
    Paint(over, focus, state);
    return MapNow(std::move(legend));
  }
  QStringList MapNow(std::map<std::uint32_t, char> legend = {}) const {
    return LookMap(surface.Image(), std::move(legend));
  }
  Rgb At(int x, int y) const { return test_support::RgbAt(surface.Image(), x, y); }
  const QImage& Image() const { return surface.Image(); }

  SavedProperties saved;
  ButtonLook look;
  platform::DrawingSurface surface;

 private:
  std::string bytes_;
};

// Paints on surfaces in the fixed palette, so that system colours are known values.
class LookOnSurfaceTest : public ::testing::Test {
 private:
  test_support::FixedPaletteScope palette_;
};

}  // namespace controls::testing
