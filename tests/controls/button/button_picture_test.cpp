// Which picture each look draws, where, and how: grey, faded, lifted, pressed, disabled, with the
// effect copies behind it and the caption over a picture behind it.
#include "desktop/picture.h"
#include "tests/controls/button/button_style_fixture.h"

namespace controls::testing {
namespace {

using platform::Picture;
using platform::PictureKind;
using platform::PictureRef;
using test_support::CountOf;
using test_support::InkBox;

constexpr Rgb kPicture = 0x2060A0;      // dark enough for the disabled silhouettes
constexpr Rgb kOverPicture = 0x00A000;  // the hover picture
constexpr Rgb kGreyPicture = 0x6C6C6C;  // the picture's grey
constexpr Rgb kDarker = 0x989898;       // the face darkened by 40, the first effect copy
constexpr Rgb kLighter = 0xE8E8E8;      // the face lightened by 40, the second

PictureRef Square(Rgb colour, int size = 4) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(platform::ToQRgb(colour));
  return Picture::FromImage(PictureKind::kBitmap, image);
}

class ButtonPictureTest : public ButtonStyleTest {
 protected:
  // A button with the picture in the middle and no caption.
  PaintableButton& PictureButton(std::int32_t style) {
    PaintableButton& button = StyleButton(style, {40, 24});
    button.SetPictureNormal(Square(kPicture));
    return button;
  }
};

TEST_F(ButtonPictureTest, EachLookDrawsItsPictureWhereAndHowItShould) {
  struct Spot {
    int dx, dy;  // from the picture's place
    Rgb colour;
  };
  struct Case {
    const char* name;
    std::int32_t style = StyleClassic3D;
    bool over = false;
    std::uint8_t state = StateUp;
    bool enabled = true;
    std::int32_t effect = EffectNone;
    bool withOver = false;  // a hover picture too
    bool grey = false;
    std::vector<Spot> spots;
  };
  const Case cases[] = {
      {.name = "up", .spots = {{0, 0, kPicture}, {3, 3, kPicture}, {4, 4, kFace}, {-1, -1, kFace}}},
      {.name = "up, grey", .grey = true, .spots = {{0, 0, kGreyPicture}}},
      {.name = "hovered: in colour", .over = true, .grey = true, .spots = {{0, 0, kPicture}}},
      {.name = "hovered: the hover picture",
       .over = true,
       .withOver = true,
       .spots = {{0, 0, kOverPicture}}},
      {.name = "pressed: in colour, moved",
       .state = StateDown,
       .grey = true,
       .spots = {{0, 0, kFace}, {1, 1, kPicture}, {4, 4, kPicture}}},
      {.name = "pressed: the hover picture, moved",
       .state = StateDown,
       .withOver = true,
       .spots = {{0, 0, kFace}, {1, 1, kOverPicture}}},
      {.name = "etched pressed: the hover picture in place",
       .style = StyleEtched,
       .state = StateDown,
       .withOver = true,
       .spots = {{0, 0, kOverPicture}, {3, 3, kOverPicture}, {4, 4, 0x909090}}},
      {.name = "selection pressed: its own picture with copies",
       .style = StyleSelectionHover,
       .over = true,
       .state = StateDown,
       .effect = EffectEmbossed,
       .withOver = true,
       .spots = {{0, 0, kPicture}, {3, 3, kPicture}, {4, 4, kDarker}, {-1, -1, kLighter}}},
      {.name = "selection up: faded into the face",
       .style = StyleSelectionHover,
       .spots = {{0, 0, 0x5580AA}}},
      {.name = "selection hovered: lifted over its shadow",
       .style = StyleSelectionHover,
       .over = true,
       .spots = {{-1, -1, kPicture},
                 {2, 2, kPicture},
                 {3, 1, kShadow},
                 {1, 3, kShadow},
                 {4, 4, kShadow}}},
      {.name = "selection hovered: copies from the selection face",
       .style = StyleSelectionHover,
       .over = true,
       .effect = EffectEmbossed,
       .spots = {{3, 0, 0xA98585}, {-2, -2, 0xF9D5D5}, {-1, -1, kPicture}}},
      {.name = "embossed",
       .effect = EffectEmbossed,
       .spots = {{4, 4, kDarker}, {-1, -1, kLighter}, {0, 0, kPicture}}},
      {.name = "engraved",
       .effect = EffectEngraved,
       .spots = {{4, 4, kLighter}, {-1, -1, kDarker}}},
      {.name = "shadowed", .effect = EffectShadowed, .spots = {{4, 4, kDarker}, {-1, -1, kFace}}},
      {.name = "embossed, pressed: the copies move too",
       .state = StateDown,
       .effect = EffectEmbossed,
       .spots = {{5, 5, kDarker}, {0, 0, kLighter}, {1, 1, kPicture}}},
      {.name = "rounded gradient: copies from its light face",
       .style = StyleRoundedGradient,
       .effect = EffectEmbossed,
       .spots = {{4, 4, 0xC8C8C8}, {-1, -1, 0xFFFFFF}}},
      {.name = "disabled: cut-in silhouettes",
       .style = StyleFramedBevel,
       .enabled = false,
       .spots = {{0, 0, kShadow}, {3, 3, kShadow}, {4, 4, kHighlight}}},
      {.name = "disabled thick bevel: one silhouette",
       .style = StyleThickBevel,
       .enabled = false,
       .spots = {{0, 0, kShadow}, {4, 4, kFace}}},
      {.name = "disabled selection: a paler silhouette",
       .style = StyleSelectionHover,
       .enabled = false,
       .spots = {{0, 0, 0x8D8D8D}}},
      {.name = "disabled rounded gradient: grey again, moved",
       .style = StyleRoundedGradient,
       .over = true,
       .enabled = false,
       .spots = {{1, 1, kGreyPicture}, {4, 4, kGreyPicture}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PaintableButton& button = PictureButton(c.style);
    button.SetSpecialEffect(c.effect);
    button.SetUseGreyscale(c.grey);
    if (c.withOver) button.SetPictureOver(Square(kOverPicture));
    button.SetEnabled(c.enabled);
    button.ShowLook(c.over, false, c.state);
    const int x = button.Fields().layout.PictureX;
    const int y = button.Fields().layout.PictureY;
    ASSERT_EQ(QPoint(x, y), QPoint(18, 10));
    for (const Spot& spot : c.spots) {
      EXPECT_EQ(At(button, x + spot.dx, y + spot.dy), spot.colour) << spot.dx << "," << spot.dy;
    }
  }
}

TEST_F(ButtonPictureTest, AHoverPictureAloneDrawsNothing) {
  PaintableButton& plain = StyleButton(StyleClassic3D, {40, 24});
  PaintableButton& button = StyleButton(StyleClassic3D, {40, 24});
  button.SetPictureOver(Square(kOverPicture));
  for (const bool over : {false, true}) {
    for (const std::uint8_t state : {StateUp, StateDown}) {
      plain.ShowLook(over, false, state);
      button.ShowLook(over, false, state);
      EXPECT_EQ(button.Surface(), plain.Surface()) << over << " " << int{state};
    }
  }
}

TEST_F(ButtonPictureTest, ACaptionInFrontOfItsPictureIsDrawnAgainOnTop) {
  PaintableButton& button = StyleButton(StyleClassic3D, {90, 30}, QStringLiteral("Split"));
  button.SetSpecialEffect(EffectEmbossed);
  button.SetPicturePosition(PositionBehind);
  button.SetPictureNormal(Square(kPicture, 24));
  for (const bool over : {false, true}) {
    button.ShowLook(over, false, StateUp);
    const ButtonFields& f = button.Fields();
    const QRect picture(f.layout.PictureX, f.layout.PictureY, 24, 24);
    SCOPED_TRACE(over);
    EXPECT_FALSE(InkBox(button.Surface(), kDarkShadow, picture).isEmpty()) << "the text";
    EXPECT_FALSE(InkBox(button.Surface(), kDarker, picture).isEmpty()) << "its effect";
    EXPECT_FALSE(InkBox(button.Surface(), kPicture, picture).isEmpty()) << "the picture";
    EXPECT_EQ(f.input.CaptionState, over ? CaptionHover : CaptionNormal);
  }
  // The face-only look has no caption to put back over its picture.
  PaintableButton& faceOnly = StyleButton(StyleFaceOnly, {90, 30}, QStringLiteral("Split"));
  faceOnly.SetPicturePosition(PositionBehind);
  faceOnly.SetPictureNormal(Square(kPicture, 24));
  faceOnly.ShowLook(true, false, StateUp);
  EXPECT_EQ(CountOf(faceOnly.Surface(), kPicture), 24 * 24);
  EXPECT_EQ(CountOf(faceOnly.Surface(), kFace), 90 * 30 - 24 * 24);

  // Beside the caption, the picture is drawn last and the caption is left alone.
  button.SetPicturePosition(PositionLeft);
  button.ShowLook(false, false, StateUp);
  const ButtonFields& f = button.Fields();
  EXPECT_EQ(CountOf(button.Surface().copy(f.layout.PictureX, f.layout.PictureY, 24, 24), kPicture),
            24 * 24);
}

}  // namespace
}  // namespace controls::testing
