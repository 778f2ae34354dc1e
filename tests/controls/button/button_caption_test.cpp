// The caption's colours and places in each mode, and the effect copies behind it.
#include <memory>
#include <set>

#include "tests/controls/button/look_on_surface.h"
#include "tests/support/pixel_map.h"

namespace controls::testing {
namespace {

using platform::kFalse;
using test_support::InkBox;

// The fixed scheme's text colour.
constexpr Rgb kText = 0x000000;

// Comparing the whole set also fails on a stray colour, such as a blended glyph edge, and not just
// on a missing one.
std::set<Rgb> ColoursOf(const QImage& image) {
  std::set<Rgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(test_support::RgbAt(image, x, y));
  }
  return colours;
}

class ButtonCaptionTest : public LookOnSurfaceTest {
 protected:
  // A look in the fixed scheme with a big bold caption, so every copy leaves pixels.
  static std::unique_ptr<LookOnSurface> CaptionLook(int style, int effect, bool soft = false) {
    auto look = std::make_unique<LookOnSurface>(style, QSize(70, 36), QStringLiteral("HE"));
    look->saved.SpecialEffect = effect;
    look->saved.SoftBevel = platform::ToFlag(soft);
    platform::Font font;
    font.size = 16;
    font.bold = true;
    look->surface.SelectFont(font.ToQFont());
    look->Relayout();
    return look;
  }
  // The caption alone in the mode, on a plain face; the look keeps the mode drawn.
  static void Draw(LookOnSurface& button, std::uint8_t mode) {
    // Wipes the previous caption, so one look can be drawn in several modes in a row.
    PaintRect(button.surface, 0, 0, button.surface.Width(), button.surface.Height(),
              button.look.colours.FaceColor, kFalse);
    const CaptionDrawn drawn = DrawCaption(button.surface, button.look, mode);
    // DrawCaption reports the mode it drew through its result; an empty result leaves
    // lastCaptionMode as it was.
    if (drawn) button.look.lastCaptionMode = *drawn;
  }
};

TEST_F(ButtonCaptionTest, AnEmbossedCaptionHasADarkCopyBelowRightAndALightOneAboveLeft) {
  const auto button = CaptionLook(StyleClassic3D, EffectEmbossed);
  Draw(*button, CaptionNormal);
  const QImage& image = button->Image();
  // The copies are the face 0xC0 shaded by 40 each way: 192 - 40 = 152 (0x98) and 192 + 40 = 232
  // (0xE8). SoftBevel halves the amount to 20, hence 0xAC and 0xD4 further down.
  EXPECT_EQ(ColoursOf(image), (std::set<Rgb>{kFace, 0x989898, 0xE8E8E8, kText}));
  const QRect text = InkBox(image, kText);
  ASSERT_FALSE(text.isEmpty());
  // The text covers part of each copy, so each is measured at the corner where it sticks out.
  EXPECT_EQ(InkBox(image, 0x989898).bottomRight(), text.bottomRight() + QPoint(1, 1));
  EXPECT_EQ(InkBox(image, 0xE8E8E8).topLeft(), text.topLeft() - QPoint(1, 1));
  EXPECT_EQ(button->look.lastCaptionMode, CaptionNormal);

  const auto soft = CaptionLook(StyleClassic3D, EffectEmbossed, true);
  Draw(*soft, CaptionNormal);
  EXPECT_EQ(ColoursOf(soft->Image()), (std::set<Rgb>{kFace, 0xACACAC, 0xD4D4D4, kText}));
}

TEST_F(ButtonCaptionTest, ThePressedCaptionMovesWithItsCopiesOnePixelRightAndDown) {
  const auto button = CaptionLook(StyleClassic3D, EffectEmbossed);
  Draw(*button, CaptionNormal);
  const QRect normal = InkBox(button->Image(), kText);
  Draw(*button, CaptionPressed);
  const QImage& image = button->Image();
  EXPECT_EQ(InkBox(image, kText), normal.translated(1, 1));
  // The copies keep their offsets from the moved text: the dark one lies at 1 + 1 = 2, the light
  // one at 1 - 1 = 0, right where the unpressed text began.
  EXPECT_EQ(InkBox(image, 0x989898).bottomRight(), normal.bottomRight() + QPoint(2, 2));
  EXPECT_EQ(InkBox(image, 0xE8E8E8).topLeft(), normal.topLeft());
}

// The two bare numbers have a defined result as well: 5 draws the dark copy like EffectShadowed,
// and -1 draws none, like EffectNone.
TEST_F(ButtonCaptionTest, EffectsOtherThanEmbossedAndEngravedDrawOneCopyOrNone) {
  const struct {
    int effect;
    std::set<Rgb> colours;
  } cases[] = {
      {EffectEngraved, {kFace, 0xE8E8E8, 0x989898, kText}},
      {EffectShadowed, {kFace, 0x989898, kText}},
      {5, {kFace, 0x989898, kText}},
      {EffectNone, {kFace, kText}},
      {-1, {kFace, kText}},
  };
  for (const auto& c : cases) {
    const auto button = CaptionLook(StyleClassic3D, c.effect);
    Draw(*button, CaptionNormal);
    EXPECT_EQ(ColoursOf(button->Image()), c.colours) << "effect " << c.effect;
    // Engraved uses the same colours as embossed, so only the place of a copy tells the two apart.
    if (c.effect == EffectEngraved) {
      const QRect text = InkBox(button->Image(), kText);
      EXPECT_EQ(InkBox(button->Image(), 0xE8E8E8).bottomRight(), text.bottomRight() + QPoint(1, 1))
          << "the light copy lies below right when engraved";
    }
  }
}

// Blue in proportion moves by 240 * 104 / 192 = 130, more than the 104 of red and green. The drop
// shadow's 0x4E is the shadow colour 0x80 less 50.
TEST_F(ButtonCaptionTest, TheOtherModesIgnoreTheEffectAndUseTheirOwnColours) {
  // Light face 0xF0F0F0 darkened by 104, blue in proportion: red and green 136, blue 110.
  constexpr Rgb kFaded = 0x6E8888;
  const struct {
    std::uint8_t mode;
    Rgb copy;  // the copy one pixel right and down, or the text colour when there is none
    Rgb text;
  } cases[] = {
      {CaptionEtched, kHighlight, kShadow},
      {CaptionShadowText, kShadow, kShadow},
      {CaptionFaded, kFaded, kFaded},
      {CaptionEtchedFace, kHighlight, kFace},
      {CaptionDropShadow, 0x4E4E4E, kHighlight},
  };
  for (const auto& c : cases) {
    const auto button = CaptionLook(StyleClassic3D, EffectEmbossed);
    // A normal caption comes first to give the place that the mode's text and copy are measured
    // against.
    Draw(*button, CaptionNormal);
    const QRect normal = InkBox(button->Image(), kText);
    Draw(*button, c.mode);
    const QImage& image = button->Image();
    EXPECT_EQ(ColoursOf(image), (std::set<Rgb>{kFace, c.copy, c.text})) << "mode " << int(c.mode);
    if (c.copy != c.text) {
      EXPECT_EQ(InkBox(image, c.copy).bottomRight(), normal.bottomRight() + QPoint(1, 1))
          << "mode " << int(c.mode);
    }
    // Text in the face colour cannot be told from the background, so its box would mean nothing.
    if (c.text != kFace) {
      EXPECT_EQ(InkBox(image, c.text).topLeft(), normal.topLeft());
    }
    EXPECT_EQ(button->look.lastCaptionMode, c.mode);
  }
}

TEST_F(ButtonCaptionTest, AnUnknownModeDrawsInTheColourLastUsed) {
  const auto button = CaptionLook(StyleClassic3D, EffectEmbossed);
  Draw(*button, CaptionShadowText);
  // Mode 8 brings no colour of its own. Draw fills the surface in between, so the shadow colour
  // outlasts the fill, and the number is recorded as the last mode although it is unknown.
  Draw(*button, 8);
  EXPECT_EQ(ColoursOf(button->Image()), (std::set<Rgb>{kFace, kShadow}));
  EXPECT_EQ(button->look.lastCaptionMode, 8);
  Draw(*button, 200);
  EXPECT_EQ(button->look.lastCaptionMode, 200);
}

TEST_F(ButtonCaptionTest, PressedAndHoverTextColoursFollowTheStyleAndScheme) {
  const auto soft = CaptionLook(StyleRoundedSoft, EffectNone);
  Draw(*soft, CaptionPressed);
  EXPECT_EQ(ColoursOf(soft->Image()), (std::set<Rgb>{kFace, kLight}));

  const auto custom =
      std::make_unique<LookOnSurface>(StyleClassic3D, QSize(70, 36), "HE", SchemeCustom);
  custom->saved.BackColor = 0xC0C0C0;
  custom->saved.BackOver = 0xC0C0C0;
  custom->saved.ForeColor = 0x000080;
  custom->saved.ForeOver = 0x008000;
  custom->Relayout();
  Draw(*custom, CaptionHover);
  EXPECT_EQ(ColoursOf(custom->Image()), (std::set<Rgb>{kFace, 0x008000}));
  // Pressed takes ForeOver just as hover does; the normal caption drawn afterwards returns to
  // ForeColor.
  Draw(*custom, CaptionPressed);
  EXPECT_EQ(ColoursOf(custom->Image()), (std::set<Rgb>{kFace, 0x008000}));
  Draw(*custom, CaptionNormal);
  EXPECT_EQ(ColoursOf(custom->Image()), (std::set<Rgb>{kFace, 0x000080}));
}

// The copies are 40 away from the base again: 0xF0 - 40 = 0xC8, while 0xF0 + 40 = 280 clamps to
// 0xFF. The selection box 0xD1ADAD gives 0xA98585 and 0xF9D5D5.
TEST_F(ButtonCaptionTest, TheEffectIsShadedFromTheColourUnderTheText) {
  // Light face of the fixed face: 0xF0F0F0, or with blue in proportion for style 3 the same.
  const struct {
    int style;
    bool over;
    Rgb dark, light;
  } cases[] = {
      {StyleRoundedSoft, false, 0xC8C8C8, 0xFFFFFF},
      {StyleGradientFramed, false, 0xC8C8C8, 0xFFFFFF},
      {StyleSelectionHover, true, 0xA98585, 0xF9D5D5},  // the pale selection box
      {StyleSelectionHover, false, 0x989898, 0xE8E8E8},
  };
  for (const auto& c : cases) {
    const auto button = CaptionLook(c.style, EffectEmbossed);
    // Paint leaves behind the hover state that the shading depends on. Draw then covers the
    // surface with the plain face, so the base colour comes from the look and not from the pixels
    // under the text.
    button->Paint(c.over, false, StateUp);
    Draw(*button, CaptionNormal);
    const std::set<Rgb> colours = ColoursOf(button->Image());
    EXPECT_TRUE(colours.count(c.dark)) << "style " << c.style;
    EXPECT_TRUE(colours.count(c.light)) << "style " << c.style;
  }
}

}  // namespace
}  // namespace controls::testing
