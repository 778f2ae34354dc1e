// Which picture each look draws, where, and how: grey, faded, lifted, pressed, disabled, with the
// effect copies behind it and the caption over a picture behind it.
#include "platform/picture.h"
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
  const struct {
    const char* name;
    std::int32_t style;
    bool over;
    std::uint8_t state;
    bool enabled;
    std::int32_t effect;
    bool withOver, grey;
    std::vector<Spot> spots;
  } cases[] = {
      {"up",
       StyleClassic3D,
       false,
       StateUp,
       true,
       0,
       false,
       false,
       {{0, 0, kPicture}, {3, 3, kPicture}, {4, 4, kFace}, {-1, -1, kFace}}},
      {"up, grey", StyleClassic3D, false, StateUp, true, 0, false, true, {{0, 0, kGreyPicture}}},
      {"hovered: in colour",
       StyleClassic3D,
       true,
       StateUp,
       true,
       0,
       false,
       true,
       {{0, 0, kPicture}}},
      {"hovered: the hover picture",
       StyleClassic3D,
       true,
       StateUp,
       true,
       0,
       true,
       false,
       {{0, 0, kOverPicture}}},
      {"pressed: in colour, moved",
       StyleClassic3D,
       false,
       StateDown,
       true,
       0,
       false,
       true,
       {{0, 0, kFace}, {1, 1, kPicture}, {4, 4, kPicture}}},
      {"pressed: the hover picture, moved",
       StyleClassic3D,
       false,
       StateDown,
       true,
       0,
       true,
       false,
       {{0, 0, kFace}, {1, 1, kOverPicture}}},
      {"etched pressed: the hover picture in place",
       StyleEtched,
       false,
       StateDown,
       true,
       0,
       true,
       false,
       {{0, 0, kOverPicture}, {3, 3, kOverPicture}, {4, 4, 0x909090}}},
      {"selection pressed: its own picture with copies",
       StyleSelectionHover,
       true,
       StateDown,
       true,
       1,
       true,
       false,
       {{0, 0, kPicture}, {3, 3, kPicture}, {4, 4, kDarker}, {-1, -1, kLighter}}},
      {"selection up: faded into the face",
       StyleSelectionHover,
       false,
       StateUp,
       true,
       0,
       false,
       false,
       {{0, 0, 0x5580AA}}},
      {"selection hovered: lifted over its shadow",
       StyleSelectionHover,
       true,
       StateUp,
       true,
       0,
       false,
       false,
       {{-1, -1, kPicture}, {2, 2, kPicture}, {3, 1, kShadow}, {1, 3, kShadow}, {4, 4, kShadow}}},
      {"selection hovered: copies from the selection face",
       StyleSelectionHover,
       true,
       StateUp,
       true,
       1,
       false,
       false,
       {{3, 0, 0xA98585}, {-2, -2, 0xF9D5D5}, {-1, -1, kPicture}}},
      {"embossed",
       StyleClassic3D,
       false,
       StateUp,
       true,
       1,
       false,
       false,
       {{4, 4, kDarker}, {-1, -1, kLighter}, {0, 0, kPicture}}},
      {"engraved",
       StyleClassic3D,
       false,
       StateUp,
       true,
       2,
       false,
       false,
       {{4, 4, kLighter}, {-1, -1, kDarker}}},
      {"shadowed",
       StyleClassic3D,
       false,
       StateUp,
       true,
       3,
       false,
       false,
       {{4, 4, kDarker}, {-1, -1, kFace}}},
      {"embossed, pressed: the copies move too",
       StyleClassic3D,
       false,
       StateDown,
       true,
       1,
       false,
       false,
       {{5, 5, kDarker}, {0, 0, kLighter}, {1, 1, kPicture}}},
      {"rounded gradient: copies from its light face",
       StyleRoundedGradient,
       false,
       StateUp,
       true,
       1,
       false,
       false,
       {{4, 4, 0xC8C8C8}, {-1, -1, 0xFFFFFF}}},
      {"disabled: etched silhouettes",
       StyleFramedBevel,
       false,
       StateUp,
       false,
       0,
       false,
       false,
       {{0, 0, kShadow}, {3, 3, kShadow}, {4, 4, kHighlight}}},
      {"disabled thick bevel: one silhouette",
       StyleThickBevel,
       false,
       StateUp,
       false,
       0,
       false,
       false,
       {{0, 0, kShadow}, {4, 4, kFace}}},
      {"disabled selection: a paler silhouette",
       StyleSelectionHover,
       false,
       StateUp,
       false,
       0,
       false,
       false,
       {{0, 0, 0x8D8D8D}}},
      {"disabled rounded gradient: grey again, moved",
       StyleRoundedGradient,
       true,
       StateUp,
       false,
       0,
       false,
       false,
       {{1, 1, kGreyPicture}, {4, 4, kGreyPicture}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PaintableButton& button = PictureButton(c.style);
    button.SetSpecialEffect(c.effect);
    button.SetUseGreyscale(c.grey);
    if (c.withOver) button.SetPictureOver(Square(kOverPicture));
    button.SetEnabled(c.enabled);
    button.ShowLook(c.over, false, c.state);
    const int x = button.Fields().PictureX;
    const int y = button.Fields().PictureY;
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
    const QRect picture(f.PictureX, f.PictureY, 24, 24);
    SCOPED_TRACE(over);
    EXPECT_FALSE(InkBox(button.Surface(), kDarkShadow, picture).isEmpty()) << "the text";
    EXPECT_FALSE(InkBox(button.Surface(), kDarker, picture).isEmpty()) << "its effect";
    EXPECT_FALSE(InkBox(button.Surface(), kPicture, picture).isEmpty()) << "the picture";
    EXPECT_EQ(f.CaptionState, over ? CaptionHover : CaptionNormal);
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
  EXPECT_EQ(CountOf(button.Surface().copy(f.PictureX, f.PictureY, 24, 24), kPicture), 24 * 24);
}

}  // namespace
}  // namespace controls::testing
