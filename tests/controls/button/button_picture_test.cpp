// Which picture each look draws, where, and how: grey, faded, lifted, pressed, disabled, with the
// effect copies behind it and the caption over a picture behind it.
#include <memory>

#include "desktop/picture.h"
#include "tests/controls/button/look_on_surface.h"

namespace controls::testing {
namespace {

using platform::Picture;
using platform::PictureKind;
using platform::PictureRef;
using test_support::CountOf;
using test_support::InkBox;

// Its channels add up to 32 + 96 + 160 = 288, under the 384 up to which a silhouette takes a
// pixel.
constexpr Rgb kPicture = 0x2060A0;      // dark enough for the disabled silhouettes
constexpr Rgb kOverPicture = 0x00A000;  // the hover picture
constexpr Rgb kGreyPicture = 0x6C6C6C;  // the picture's grey
// The 40 is decimal: 192 - 40 = 152 = 0x98, and for the lighter copy 192 + 40 = 232 = 0xE8.
constexpr Rgb kDarker = 0x989898;       // the face darkened by 40, the first effect copy
constexpr Rgb kLighter = 0xE8E8E8;      // the face lightened by 40, the second

PictureRef Square(Rgb colour, int size = 4) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(platform::ToQRgb(colour));
  return Picture::FromImage(PictureKind::kBitmap, image);
}

class ButtonPictureTest : public LookOnSurfaceTest {
 protected:
  // A look with the picture in the middle and no caption.
  static std::unique_ptr<LookOnSurface> PictureLook(std::int32_t style) {
    // Relayout has to follow the write to the saved values, because the picture's size and place
    // are worked out there. A 4-pixel picture in 40 x 24 lands at (40 - 4) / 2 = 18 and (24 - 4) /
    // 2 = 10.
    auto look = std::make_unique<LookOnSurface>(style, QSize(40, 24));
    look->saved.PictureNormal = Square(kPicture);
    look->Relayout();
    return look;
  }
};

TEST_F(ButtonPictureTest, EachLookDrawsItsPictureWhereAndHowItShould) {
  // Offsets 0 to 3 lie on the unmoved picture, while -1 and 4 are the first pixels outside it,
  // where a moved picture or an effect copy shows.
  struct Spot {
    int dx, dy;  // from the picture's place
    Rgb colour;
  };
  // The defaults describe an enabled classic button that is up, with the pointer away. A case
  // names only what differs, and the named fields must keep the order of this declaration.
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
  // A press moves the picture by 1,1, so its first pixel turns to face colour and 4,4 to picture.
  // The faded 0x5580AA is two parts picture to one part face, in red (2 * 160 + 192) / 3 = 170.
  // Effect copies sit one pixel up-left and one down-right of the picture, 40 lighter or darker
  // than the face they start from. The rounded gradient's 0xC8 is 40 below 0xF0, and 40 above that
  // would pass 255, so the light copy stops at 0xFF.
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
    const auto button = PictureLook(c.style);
    button->saved.SpecialEffect = c.effect;
    button->saved.UseGreyscale = platform::ToFlag(c.grey);
    if (c.withOver) button->saved.PictureOver = Square(kOverPicture);
    // The layout is worked out again because PictureLook did so before this case's effect and
    // hover picture were set.
    button->Relayout();
    button->look.enabled = c.enabled;
    button->Paint(c.over, false, c.state);
    const int x = button->look.layout.PictureX;
    const int y = button->look.layout.PictureY;
    // The place is the same for a pressed or lifted picture, so those moves belong to the drawing
    // and are not written to the layout. The offsets of the spots depend on this.
    ASSERT_EQ(QPoint(x, y), QPoint(18, 10));
    for (const Spot& spot : c.spots) {
      EXPECT_EQ(button->At(x + spot.dx, y + spot.dy), spot.colour) << spot.dx << "," << spot.dy;
    }
  }
}

// The hover picture stands in for the normal one, so without a normal picture the button must
// match one with no picture at all, pointer over or away, up or down.
TEST_F(ButtonPictureTest, AHoverPictureAloneDrawsNothing) {
  LookOnSurface plain(StyleClassic3D, {40, 24});
  LookOnSurface button(StyleClassic3D, {40, 24});
  button.saved.PictureOver = Square(kOverPicture);
  button.Relayout();
  for (const bool over : {false, true}) {
    for (const std::uint8_t state : {StateUp, StateDown}) {
      EXPECT_EQ(button.Paint(over, false, state), plain.Paint(over, false, state))
          << over << " " << int{state};
    }
  }
}

TEST_F(ButtonPictureTest, ACaptionInFrontOfItsPictureIsDrawnAgainOnTop) {
  LookOnSurface button(StyleClassic3D, {90, 30}, QStringLiteral("Split"));
  button.saved.SpecialEffect = EffectEmbossed;
  // Behind the caption, the picture would cover text that was drawn before it. The 24-pixel
  // picture is large enough in 90 x 30 for the caption to cross it.
  button.saved.PicturePosition = PositionBehind;
  button.saved.PictureNormal = Square(kPicture, 24);
  button.Relayout();
  for (const bool over : {false, true}) {
    button.Paint(over, false, StateUp);
    const ButtonPlaces& layout = button.look.layout;
    const QRect picture(layout.PictureX, layout.PictureY, 24, 24);
    SCOPED_TRACE(over);
    // Text, effect copy and picture must all be found within the picture's square. Text missing
    // there would mean the picture was painted last.
    EXPECT_FALSE(InkBox(button.Image(), kDarkShadow, picture).isEmpty()) << "the text";
    EXPECT_FALSE(InkBox(button.Image(), kDarker, picture).isEmpty()) << "its effect";
    EXPECT_FALSE(InkBox(button.Image(), kPicture, picture).isEmpty()) << "the picture";
    // Drawing the caption again has to use the mode of the current face, otherwise a hovered
    // button would get its normal text back.
    EXPECT_EQ(button.look.lastCaptionMode, over ? CaptionHover : CaptionNormal);
  }
  // The face-only look has no caption to put back over its picture.
  LookOnSurface faceOnly(StyleFaceOnly, {90, 30}, QStringLiteral("Split"));
  faceOnly.saved.PicturePosition = PositionBehind;
  faceOnly.saved.PictureNormal = Square(kPicture, 24);
  faceOnly.Relayout();
  faceOnly.Paint(true, false, StateUp);
  // The picture's 576 pixels are all uncovered, and the other 2700 - 576 = 2124 are plain face, so
  // no text was drawn anywhere.
  EXPECT_EQ(CountOf(faceOnly.Image(), kPicture), 24 * 24);
  EXPECT_EQ(CountOf(faceOnly.Image(), kFace), 90 * 30 - 24 * 24);

  // Beside the caption, the picture is drawn last and the caption is left alone.
  button.saved.PicturePosition = PositionLeft;
  button.Relayout();
  button.Paint(false, false, StateUp);
  const ButtonPlaces& layout = button.look.layout;
  // All 576 pixels still have the picture's colour, so neither the caption nor its effect copy ran
  // into the picture.
  EXPECT_EQ(CountOf(button.Image().copy(layout.PictureX, layout.PictureY, 24, 24), kPicture),
            24 * 24);
}

}  // namespace
}  // namespace controls::testing
