// The colour functions and the four schemes.
#include "tests/controls/button/button_fixture.h"

namespace controls::testing {
namespace {

using platform::PropertyBag;

// Real buttons under the window fixture's fixed palette. The window stays hidden in these tests,
// so each scheme test calls ApplyColorScheme itself before it reads the colours.
class ButtonColoursTest : public ButtonWindowTest {};

// SoftBevel halves the amount first, then the channels move and clamp: 128 - 192 ends at 0.
// Proportional blue moves by blue * amount / 192, so a blue of 192 moves as far as red and green,
// a smaller one less, and zero not at all.
TEST_F(ButtonColoursTest, ShadeColorMovesEveryChannelAndClamps) {
  StyledButton& button = AddButton(PropertyBag());
  const struct {
    platform::Rgb colour;
    int amount;
    bool proportionalBlue;
    bool soft;
    platform::Rgb expected;
  } cases[] = {
      {0x808080, 47, false, false, 0xAFAFAF},
      {0x808080, -192, false, false, 0x000000},
      {0x808080, -64, false, true, 0x606060},  // soft halves the amount
      {0x808080, 47, false, true, 0x979797},   // 47 / 2 is 23
      {0x808080, -5, false, true, 0x7E7E7E},   // -5 / 2 is -2, toward zero
      {0xF0F0F0, 31, false, false, 0xFFFFFF},
      {0xC0C0C0, 48, true, false, 0xF0F0F0},
      {0x400000, 48, true, false, 0x503030},  // blue 64 + 64 * 48 / 192, red and green + 48
      {0x123456, 0, false, false, 0x123456},
      {0x7F0000, -48, true, false, 0x600000},  // blue 127 - 31 (truncated toward zero)
  };
  for (const auto& c : cases) {
    // One button serves the whole table, so the flag is written for each row; otherwise a soft row
    // would also soften the next.
    button.SetSoftBevel(c.soft);
    EXPECT_EQ(button.ShadeColor(c.colour, c.amount, c.proportionalBlue), c.expected)
        << std::hex << c.colour << " by " << std::dec << c.amount;
  }
}

// With a weight of 176 each channel becomes 176 + 79 * channel / 255, so black gives the weight
// itself and white stays white. No button is needed, as the function takes only a colour and a
// weight.
TEST(BlendWithWhite, KeepsAShareOfTheColourAndIgnoresSoftBevel) {
  EXPECT_EQ(controls::BlendWithWhite(0x000000, 176), 0xB0B0B0u);
  EXPECT_EQ(controls::BlendWithWhite(0xFFFFFF, 176), 0xFFFFFFu);
  EXPECT_EQ(controls::BlendWithWhite(0x800000, 176), 0xD7B0B0u);  // 176 + 79 * 128 / 255
  EXPECT_EQ(controls::BlendWithWhite(0x0000FF, 128), 0x8080FFu);
}

TEST_F(ButtonColoursTest, CustomSchemeDerivesEveryEdgeFromTheFace) {
  PropertyBag bag;
  bag.WriteInt32(u"coltype", SchemeCustom);
  bag.WriteInt32(u"bcol", 0xC0C0C0);
  bag.WriteInt32(u"fcol", 0x102030);
  bag.WriteInt32(u"fcolo", static_cast<std::int32_t>(platform::SystemColourValue(13)));
  StyledButton& button = AddButton(bag);
  button.ApplyColorScheme();
  const ButtonFields& f = button.Fields();
  EXPECT_EQ(f.colours.FaceColor, 0xC0C0C0u);
  EXPECT_EQ(f.colours.TextColor, 0x102030u);
  EXPECT_EQ(f.colours.TextOverColor, 0xC56A31u) << "a system colour in ForeOver is translated";
  // From a face of 192 per channel: shadow 192 - 64 = 128, light 192 + 31 = 223, highlight 192 +
  // 47 = 239, dark shadow 192 - 192 = 0, selection 192 - 128 = 64 and light face 192 + 48 = 240.
  EXPECT_EQ(f.colours.ShadowColor, 0x808080u);
  EXPECT_EQ(f.colours.LightColor, 0xDFDFDFu);
  EXPECT_EQ(f.colours.HighlightColor, 0xEFEFEFu);
  EXPECT_EQ(f.colours.DarkShadowColor, 0x000000u);
  EXPECT_EQ(f.colours.SelectionColor, 0x404040u);
  EXPECT_EQ(f.colours.SelectionFaceColor, 0xC0C0C0u);
  EXPECT_EQ(f.colours.MaskRGB, 0xC0C0C0u);
  EXPECT_EQ(f.colours.LightFaceColor, 0xF0F0F0u);
}

TEST_F(ButtonColoursTest, AColourValueThatNamesNoColourIsBlack) {
  PropertyBag bag;
  bag.WriteInt32(u"coltype", SchemeCustom);
  // Neither this value nor the mask below resolves to a colour. Each becomes black on its own
  // without stopping the scheme, and the highlight is then 0 + 47 = 0x2F.
  bag.WriteInt32(u"bcol", static_cast<std::int32_t>(platform::SystemColourValue(25)));
  bag.WriteInt32(u"mcol", 0x05000000);
  StyledButton& button = AddButton(bag);
  button.ApplyColorScheme();
  EXPECT_EQ(button.Fields().colours.FaceColor, 0u);
  EXPECT_EQ(button.Fields().colours.MaskRGB, 0u);
  EXPECT_EQ(button.Fields().colours.HighlightColor, 0x2F2F2Fu)
      << "the edges derive from the black face";
}

TEST_F(ButtonColoursTest, FixedSchemeIgnoresTheButtonsColoursAndTheTheme) {
  PropertyBag bag;
  bag.WriteInt32(u"coltype", SchemeFixed);
  bag.WriteInt32(u"bcol", 0x123456);
  bag.WriteInt32(u"fcol", 0x654321);
  // Of the three colours saved here only the mask gets through.
  bag.WriteInt32(u"mcol", 0x00FF00);
  StyledButton& button = AddButton(bag);
  button.ApplyColorScheme();
  const ButtonFields& f = button.Fields();
  EXPECT_EQ(f.colours.FaceColor, 0xC0C0C0u);
  EXPECT_EQ(f.colours.TextColor, 0x000000u);
  EXPECT_EQ(f.colours.TextOverColor, 0x000000u);
  EXPECT_EQ(f.colours.ShadowColor, 0x808080u);
  EXPECT_EQ(f.colours.LightColor, 0xDFDFDFu);
  EXPECT_EQ(f.colours.HighlightColor, 0xFFFFFFu);
  EXPECT_EQ(f.colours.DarkShadowColor, 0x000000u);
  EXPECT_EQ(f.colours.SelectionColor, 0x800000u);
  // This is not the blend that the system scheme uses: BlendWithWhite(0x800000, 176) would give
  // 0xD7B0B0.
  EXPECT_EQ(f.colours.SelectionFaceColor, 0xD1ADADu);
  EXPECT_EQ(f.colours.MaskRGB, 0x00FF00u);
}

TEST_F(ButtonColoursTest, SystemSchemeReadsTheDesktopPalette) {
  for (const int scheme :
       {static_cast<int>(SchemeSystem), 0, 7}) {  // unknown numbers behave as the system scheme
    PropertyBag bag;
    bag.WriteInt32(u"coltype", scheme);
    StyledButton& button = AddButton(bag);
    button.ApplyColorScheme();
    const ButtonFields& f = button.Fields();
    EXPECT_EQ(f.colours.FaceColor, 0xD8E9ECu) << scheme;
    EXPECT_EQ(f.colours.TextColor, 0x302010u);
    EXPECT_EQ(f.colours.TextOverColor, 0x302010u);
    EXPECT_EQ(f.colours.ShadowColor, 0x99A8ACu);
    EXPECT_EQ(f.colours.LightColor, 0xE2EFF1u);
    EXPECT_EQ(f.colours.HighlightColor, 0xFFFFFFu);
    EXPECT_EQ(f.colours.DarkShadowColor, 0x646F71u);
    EXPECT_EQ(f.colours.SelectionColor, 0xC56A31u);
    // Blue 0xC5 gives 176 + 79 * 197 / 255 = 237, and the whole colour comes to 0xEDD0BF.
    EXPECT_EQ(f.colours.SelectionFaceColor, controls::BlendWithWhite(0xC56A31, 176));
  }
}

TEST_F(ButtonColoursTest, ContainerSchemeTakesTheContainersColours) {
  QPalette palette = window_->palette();
  // QColor takes red first while Rgb keeps blue in the high byte, so (0x20, 0x40, 0x60) is
  // expected back as 0x604020.
  palette.setColor(window_->backgroundRole(), QColor(0x20, 0x40, 0x60));
  palette.setColor(window_->foregroundRole(), QColor(0xF0, 0xE0, 0xD0));
  window_->setPalette(palette);
  PropertyBag bag;
  bag.WriteInt32(u"coltype", SchemeContainer);
  StyledButton& button = AddButton(bag);
  button.ApplyColorScheme();
  const ButtonFields& f = button.Fields();
  EXPECT_EQ(f.colours.FaceColor, 0x604020u);
  EXPECT_EQ(f.colours.TextColor, 0xD0E0F0u);
  EXPECT_EQ(f.colours.TextOverColor, 0xD0E0F0u);
  // Blue 0x60 less 64 leaves 0x20; green 0x40 and red 0x20 less 64 both end at 0.
  EXPECT_EQ(f.colours.ShadowColor, 0x200000u);
  EXPECT_EQ(f.colours.HighlightColor, 0x8F6F4Fu);
  EXPECT_EQ(f.colours.SelectionColor, 0xC56A31u);
}

TEST_F(ButtonColoursTest, RoundedGradientLightensItsBaseInProportionToBlue) {
  PropertyBag bag;
  bag.WriteInt32(u"coltype", SchemeCustom);
  bag.WriteInt32(u"bcol", 0x400000);
  bag.WriteInt32(u"btype", StyleRoundedGradient);
  StyledButton& gradient = AddButton(bag);
  gradient.ApplyColorScheme();
  // Blue is 64 + 64 * 48 / 192 = 80 (0x50); the classic button below adds the full 48 and gets 112
  // (0x70). Red and green rise from 0 to 48 in both.
  EXPECT_EQ(gradient.Fields().colours.LightFaceColor, 0x503030u);

  // Writing btype again replaces the earlier value in the bag, so the second button differs only
  // in style.
  bag.WriteInt32(u"btype", StyleClassic3D);
  StyledButton& classic = AddButton(bag);
  classic.ApplyColorScheme();
  EXPECT_EQ(classic.Fields().colours.LightFaceColor, 0x703030u);
}

}  // namespace
}  // namespace controls::testing
