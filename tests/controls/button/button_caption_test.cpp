// The caption's colours and places in each mode, and the effect copies behind it.
#include <set>

#include "tests/controls/button/button_fixture.h"
#include "tests/support/pixel_map.h"

namespace controls::testing {
namespace {

using platform::kFalse;
using platform::PropertyBag;
using test_support::InkBox;

// The fixed scheme's colours.
constexpr Rgb kFace = 0xC0C0C0;
constexpr Rgb kText = 0x000000;
constexpr Rgb kHighlight = 0xFFFFFF;
constexpr Rgb kShadow = 0x808080;
constexpr Rgb kLight = 0xDFDFDF;

std::set<Rgb> ColoursOf(const QImage& image) {
  std::set<Rgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(test_support::RgbAt(image, x, y));
  }
  return colours;
}

class ButtonCaptionTest : public ButtonWindowTest {
 protected:
  // A shown button in the fixed scheme with a big bold caption, so every copy leaves pixels.
  PaintableButton& CaptionButton(int style, int effect, bool soft = false) {
    PropertyBag bag;
    bag.WriteInt32(u"btype", style);
    bag.WriteInt32(u"coltype", SchemeFixed);
    bag.WriteInt32(u"fx", effect);
    bag.WriteFlag(u"soft", soft);
    bag.WriteString(u"tx", QStringLiteral("HE"));
    PaintableButton& button = AddButton<PaintableButton>(bag, {10, 10, 70, 36});
    auto font = std::make_shared<platform::Font>();
    font->size = 16;
    font->bold = true;
    button.SetFont(font);
    ShowWindow();
    return button;
  }
  // The caption alone in the mode, on a plain face.
  static void Draw(PaintableButton& button, std::uint8_t mode) {
    button.PaintRect(0, 0, button.width(), button.height(), button.Fields().colours.FaceColor,
                     kFalse);
    button.DrawCaption(mode);
  }
};

TEST_F(ButtonCaptionTest, AnEmbossedCaptionHasADarkCopyBelowRightAndALightOneAboveLeft) {
  PaintableButton& button = CaptionButton(StyleClassic3D, EffectEmbossed);
  Draw(button, CaptionNormal);
  const QImage& image = button.Surface();
  EXPECT_EQ(ColoursOf(image), (std::set<Rgb>{kFace, 0x989898, 0xE8E8E8, kText}));
  const QRect text = InkBox(image, kText);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_EQ(InkBox(image, 0x989898).bottomRight(), text.bottomRight() + QPoint(1, 1));
  EXPECT_EQ(InkBox(image, 0xE8E8E8).topLeft(), text.topLeft() - QPoint(1, 1));
  EXPECT_EQ(button.Fields().input.CaptionState, CaptionNormal);

  PaintableButton& soft = CaptionButton(StyleClassic3D, EffectEmbossed, true);
  Draw(soft, CaptionNormal);
  EXPECT_EQ(ColoursOf(soft.Surface()), (std::set<Rgb>{kFace, 0xACACAC, 0xD4D4D4, kText}));
}

TEST_F(ButtonCaptionTest, ThePressedCaptionMovesWithItsCopiesOnePixelRightAndDown) {
  PaintableButton& button = CaptionButton(StyleClassic3D, EffectEmbossed);
  Draw(button, CaptionNormal);
  const QRect normal = InkBox(button.Surface(), kText);
  Draw(button, CaptionPressed);
  const QImage& image = button.Surface();
  EXPECT_EQ(InkBox(image, kText), normal.translated(1, 1));
  EXPECT_EQ(InkBox(image, 0x989898).bottomRight(), normal.bottomRight() + QPoint(2, 2));
  EXPECT_EQ(InkBox(image, 0xE8E8E8).topLeft(), normal.topLeft());
}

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
    PaintableButton& button = CaptionButton(StyleClassic3D, c.effect);
    Draw(button, CaptionNormal);
    EXPECT_EQ(ColoursOf(button.Surface()), c.colours) << "effect " << c.effect;
    if (c.effect == EffectEngraved) {
      const QRect text = InkBox(button.Surface(), kText);
      EXPECT_EQ(InkBox(button.Surface(), 0xE8E8E8).bottomRight(), text.bottomRight() + QPoint(1, 1))
          << "the light copy lies below right when engraved";
    }
  }
}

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
    PaintableButton& button = CaptionButton(StyleClassic3D, EffectEmbossed);
    Draw(button, CaptionNormal);
    const QRect normal = InkBox(button.Surface(), kText);
    Draw(button, c.mode);
    const QImage& image = button.Surface();
    EXPECT_EQ(ColoursOf(image), (std::set<Rgb>{kFace, c.copy, c.text})) << "mode " << int(c.mode);
    if (c.copy != c.text) {
      EXPECT_EQ(InkBox(image, c.copy).bottomRight(), normal.bottomRight() + QPoint(1, 1))
          << "mode " << int(c.mode);
    }
    if (c.text != kFace) {
      EXPECT_EQ(InkBox(image, c.text).topLeft(), normal.topLeft());
    }
    EXPECT_EQ(button.Fields().input.CaptionState, c.mode);
  }
}

TEST_F(ButtonCaptionTest, AnUnknownModeDrawsInTheColourLastUsed) {
  PaintableButton& button = CaptionButton(StyleClassic3D, EffectEmbossed);
  Draw(button, CaptionShadowText);
  Draw(button, 8);
  EXPECT_EQ(ColoursOf(button.Surface()), (std::set<Rgb>{kFace, kShadow}));
  EXPECT_EQ(button.Fields().input.CaptionState, 8);
  Draw(button, 200);
  EXPECT_EQ(button.Fields().input.CaptionState, 200);
}

TEST_F(ButtonCaptionTest, PressedAndHoverTextColoursFollowTheStyleAndScheme) {
  PaintableButton& soft = CaptionButton(StyleRoundedSoft, EffectNone);
  Draw(soft, CaptionPressed);
  EXPECT_EQ(ColoursOf(soft.Surface()), (std::set<Rgb>{kFace, kLight}));

  PropertyBag bag;
  bag.WriteInt32(u"coltype", SchemeCustom);
  bag.WriteInt32(u"bcol", 0xC0C0C0);
  bag.WriteInt32(u"fcol", 0x000080);
  bag.WriteInt32(u"fcolo", 0x008000);
  bag.WriteString(u"tx", QStringLiteral("HE"));
  PaintableButton& custom = AddButton<PaintableButton>(bag, {10, 10, 70, 36});
  ShowWindow();
  Draw(custom, CaptionHover);
  EXPECT_EQ(ColoursOf(custom.Surface()), (std::set<Rgb>{kFace, 0x008000}));
  Draw(custom, CaptionPressed);
  EXPECT_EQ(ColoursOf(custom.Surface()), (std::set<Rgb>{kFace, 0x008000}));
  Draw(custom, CaptionNormal);
  EXPECT_EQ(ColoursOf(custom.Surface()), (std::set<Rgb>{kFace, 0x000080}));
}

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
    PaintableButton& button = CaptionButton(c.style, EffectEmbossed);
    button.ShowLook(c.over, false, StateUp);
    Draw(button, CaptionNormal);
    const std::set<Rgb> colours = ColoursOf(button.Surface());
    EXPECT_TRUE(colours.count(c.dark)) << "style " << c.style;
    EXPECT_TRUE(colours.count(c.light)) << "style " << c.style;
  }
}

}  // namespace
}  // namespace controls::testing
