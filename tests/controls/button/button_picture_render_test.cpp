// How a picture is composed onto a drawing surface, pixel by pixel.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "controls/button/button_painting.h"
#include "controls/button/paint_flags.h"
#include "desktop/picture.h"
#include "tests/support/pixel_map.h"

namespace controls::testing {
namespace {

using platform::DrawingSurface;
using platform::Picture;
using platform::PictureKind;
using platform::PictureRef;
using platform::ToQRgb;

constexpr Rgb kBelow = 0x204060;  // what the surface holds under the picture

// A picture of the kind whose pixels are the given colours, row by row, each as 0x00BBGGRR,
// or fully see-through where the entry is kClear.
constexpr std::uint32_t kClear = 0xFF000000;
// The first row sets the width, so there must be at least one row and no row may be shorter than
// the first. kClear uses the top byte, which a 0x00BBGGRR colour leaves at zero, so it cannot be
// mistaken for a colour.
PictureRef PictureOf(PictureKind kind, const std::vector<std::vector<std::uint32_t>>& rows) {
  QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
               QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const std::uint32_t colour = rows[y][x];
      // A QImage pixel has alpha on top and red above blue, so the colour has to be converted,
      // while plain 0 is a pixel with no opacity.
      image.setPixel(x, y, colour == kClear ? 0u : ToQRgb(colour));
    }
  }
  return Picture::FromImage(kind, image);
}

// The grey mask colour a new button has, which its pictures show through with UseMaskColor.
constexpr Rgb kGreyMask = 0xC0C0C0;

class ButtonPictureRenderTest : public ::testing::Test {
 protected:
  // A blank surface of the colour below, 12 x 8 unless told otherwise.
  static DrawingSurface Canvas(QSize size = {12, 8}) { return DrawingSurface(size, kBelow); }
  static void Render(DrawingSurface& surface, const PictureRef& picture, int x, int y,
                     std::optional<Rgb> fill = std::nullopt, bool darkOnly = false,
                     bool greyscale = false, bool blend = false, Rgb mask = kGreyMask,
                     bool useMask = true) {
    // A width and height of -1 mean the picture's own size. The default mask is on, so a picture
    // pixel of exactly 0xC0C0C0 would be see-through; the tests that rely on the default use other
    // colours.
    RenderPicture(surface, picture, QRect(x, y, -1, -1),
                  {.fill = fill,
                   .darkOnly = darkOnly,
                   .greyscale = greyscale,
                   .blend = blend,
                   .mask = mask,
                   .useMask = useMask});
  }
  static Rgb At(const DrawingSurface& surface, int x, int y) {
    return test_support::RgbAt(surface.Image(), x, y);
  }
};

// Each case puts a one-pixel picture on a pixel of known colour, so the result depends on the ink
// settings alone.
TEST_F(ButtonPictureRenderTest, EachPixelRuleGivesItsColour) {
  const struct {
    const char* name;
    Rgb picture;
    Rgb below;
    std::optional<Rgb> fill;
    bool darkOnly, greyscale, blend;
    Rgb expected;
  } cases[] = {
      {"own colours", 0x123456, kBelow, {}, false, false, false, 0x123456},
      {"grey of white", 0xFFFFFF, kBelow, {}, false, true, false, 0xFEFEFE},
      {"grey of red", 0x0000FF, kBelow, {}, false, true, false, 0x4C4C4C},
      {"grey of green", 0x00FF00, kBelow, {}, false, true, false, 0x969696},
      {"grey of blue", 0xFF0000, kBelow, {}, false, true, false, 0x1C1C1C},
      {"grey of grey", 0x808080, kBelow, {}, false, true, false, 0x808080},
      {"grey before blend", 0xFFFFFF, kBelow, {}, false, true, true, 0xFEFEFE},
      {"blend 255 over 0", 0xFFFFFF, 0x000000, {}, false, false, true, 0xAAAAAA},
      {"blend 0 over 255", 0x000000, 0xFFFFFF, {}, false, false, true, 0x555555},
      {"blend truncates", 0x000001, 0x000000, {}, false, false, true, 0x000000},
      {"fill", 0xFFFFFF, kBelow, 0x123456, false, false, false, 0x123456},
      {"fill black is a real fill", 0xFFFFFF, kBelow, 0x000000, false, false, false, 0x000000},
      {"fill outranks grey", 0xFFFFFF, kBelow, 0x123456, false, true, false, 0x123456},
      {"dark only, sum 384", 0x808080, kBelow, 0x123456, true, false, false, 0x123456},
      {"dark only, sum 385", 0x808081, kBelow, 0x123456, true, false, false, kBelow},
      {"dark only, white", 0xFFFFFF, kBelow, 0x123456, true, false, false, kBelow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingSurface surface = Canvas();
    // The colour below has to be in place before the picture is drawn, because the blend reads it
    // from the surface.
    PaintPixel(surface, 3, 2, c.below);
    Render(surface, PictureOf(PictureKind::kBitmap, {{c.picture}}), 3, 2, c.fill, c.darkOnly,
           c.greyscale, c.blend);
    EXPECT_EQ(At(surface, 3, 2), c.expected);
    EXPECT_EQ(At(surface, 2, 2), kBelow) << "nothing beside it";
  }
}

TEST_F(ButtonPictureRenderTest, TheMaskColourIsSeeThroughOnlyWithUseMaskColor) {
  const Rgb magenta = 0xFF00FF;
  const Rgb red = 0x0000FF;
  const struct {
    const char* name;
    PictureRef picture;
    bool useMask;
    std::vector<Rgb> row;  // the surface's row 2 from column 2 on
  } cases[] = {
      {"bitmap, mask on",
       PictureOf(PictureKind::kBitmap, {{magenta, red, magenta}}),
       true,
       {kBelow, red, kBelow, kBelow}},
      {"bitmap, mask off",
       PictureOf(PictureKind::kBitmap, {{magenta, red, magenta}}),
       false,
       {magenta, red, magenta, kBelow}},
      {"icon, mask on",
       PictureOf(PictureKind::kIcon, {{kClear, red, kClear}}),
       true,
       {kBelow, red, kBelow, kBelow}},
      {"icon, mask off: a mask-coloured box",
       PictureOf(PictureKind::kIcon, {{kClear, red, kClear}}),
       false,
       {magenta, red, magenta, kBelow}},
      {"metafile, mask on: nothing",
       PictureOf(PictureKind::kMetafile, {{red, red, red}}),
       true,
       {kBelow, kBelow, kBelow, kBelow}},
      {"metafile, mask off",
       PictureOf(PictureKind::kMetafile, {{red, red, red}}),
       false,
       {magenta, magenta, magenta, kBelow}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingSurface surface = Canvas();
    Render(surface, c.picture, 2, 2, std::nullopt, false, false, false, magenta, c.useMask);
    for (std::size_t i = 0; i < c.row.size(); ++i) {
      EXPECT_EQ(At(surface, 2 + static_cast<int>(i), 2), c.row[i]) << i;
    }
  }
}

// The mixture uses the mask colour even though the surface below is another one. It no longer
// equals the mask colour, so it is drawn although the mask is on.
TEST_F(ButtonPictureRenderTest, APartlySeeThroughPixelIsMixedWithTheMaskColour) {
  QImage image(1, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(255, 0, 0, 128));
  DrawingSurface surface = Canvas();
  const Rgb green = 0x0000FF00;
  Render(surface, Picture::FromImage(PictureKind::kIcon, image), 1, 1, std::nullopt, false, false,
         false, green);
  // With alpha 128 of 255, red keeps 128 = 0x80 and green gets the other 127 = 0x7F. Nothing of
  // kBelow is left in the result.
  EXPECT_EQ(At(surface, 1, 1), 0x007F80u) << "half red, half green";
}

TEST_F(ButtonPictureRenderTest, EveryRowOfAnOddWidthIsComposedAndNothingAround) {
  std::vector<std::vector<std::uint32_t>> rows(3, std::vector<std::uint32_t>(15));
  for (int y = 0; y < 3; ++y) {
    // Each pixel gets its own colour, with the row in blue and the column in green: column 14 of
    // row 2 is 0x030E10. A row that is shifted, swapped or repeated therefore shows up at once,
    // which a plain fill would hide.
    for (int x = 0; x < 15; ++x) rows[y][x] = 0x010000u * (y + 1) + 0x000100u * x + 0x10;
  }
  const PictureRef picture = PictureOf(PictureKind::kBitmap, rows);
  const PictureInk ownColours{.mask = kGreyMask, .useMask = true};
  DrawingSurface surface = Canvas({20, 6});
  RenderPicture(surface, picture, QRect(2, 1, 15, 3), ownColours);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 20; ++x) {
      // The picture takes columns 2 to 16 and rows 1 to 3 of the surface, and the ring of
      // untouched pixels around it proves that nothing is written past its edges.
      const bool inside = x >= 2 && x < 17 && y >= 1 && y < 4;
      EXPECT_EQ(At(surface, x, y), inside ? rows[y - 1][x - 2] : kBelow) << x << "," << y;
    }
  }

  // Cut by the surface's edges, and a size of 0 draws nothing.
  PaintRect(surface, 0, 0, 20, 6, kBelow, kFill);
  // At -3 the first three columns fall off the left, so surface column 0 shows picture column 3
  // and picture column 14 lands on column 11. From row 4 on, two of the three rows fit.
  Render(surface, picture, -3, 4);
  EXPECT_EQ(At(surface, 0, 4), rows[0][3]);
  EXPECT_EQ(At(surface, 11, 5), rows[1][14]);
  EXPECT_EQ(At(surface, 12, 5), kBelow);
  // A width of 0 is a real size and differs from -1, which would bring in the picture's own width.
  RenderPicture(surface, picture, QRect(0, 0, 0, 3), ownColours);
  EXPECT_EQ(At(surface, 0, 0), kBelow);
}

}  // namespace
}  // namespace controls::testing
