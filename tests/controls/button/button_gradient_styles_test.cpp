// The gradient looks, pixel by pixel: the rounded gradient with its accent sets and the framed
// gradient with the default button's bold caption.
#include "tests/controls/button/button_style_fixture.h"
#include "tests/controls/button/look_on_surface.h"

namespace controls::testing {
namespace {

using ButtonGradientStylesTest = LookOnSurfaceTest;
using ButtonGradientStylesWindowTest = ButtonStyleTest;

// A colour shaded as a button without SoftBevel shades it.
Rgb Shade(Rgb colour, std::int32_t amount, bool proportionalBlue) {
  // Expected values built with this helper check which base colour and amount a pixel gets, not
  // the shading arithmetic itself.
  return ShadeColour(colour, amount, proportionalBlue, false);
}

// The fixed scheme's face lightened as the rounded gradient look takes it.
constexpr Rgb kRoundedLight = 0xF0F0F0;

TEST_F(ButtonGradientStylesTest, AGradientDarkensRowByRowWithHalvesRoundedToEven) {
  LookOnSurface tall(99, {3, 50});
  PaintRect(tall.surface, 0, 0, 3, 50, 0x123456, kFill);
  // Row n is darkened by n * 25 / 50, halves going to the even number: rows 1 to 6 give 0.5, 1,
  // 1.5, 2, 2.5 and 3, thus 0, 1, 2, 2, 2 and 3. Painting starts at row 1, so the fill shows
  // through at row 0.
  PaintGradient(tall.surface, tall.look, 0x808080, 25.0F, false, false);
  EXPECT_EQ(tall.At(1, 0), 0x123456u) << "row 0 keeps its colour";
  const Rgb firstRows[] = {0x808080, 0x7F7F7F, 0x7E7E7E, 0x7E7E7E, 0x7E7E7E, 0x7D7D7D};
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(tall.At(1, row), firstRows[row - 1]) << row;
  EXPECT_EQ(tall.At(1, 49), 0x686868u) << "24.5 rounds to 24";

  // Counted from the bottom, row 49 is step 1 and row 0 is step 50, so this direction paints row 0
  // as well. Step 4 takes 2 off at row 46; step 50 takes off 25, and 0x80 - 25 = 0x67.
  PaintGradient(tall.surface, tall.look, 0x808080, 25.0F, false, true);
  EXPECT_EQ(tall.At(1, 49), 0x808080u) << "from the bottom: the first row is the lightest";
  EXPECT_EQ(tall.At(1, 46), 0x7E7E7Eu);
  EXPECT_EQ(tall.At(1, 0), 0x676767u) << "and row 0 the darkest";

  LookOnSurface thirty(99, {3, 30});
  PaintGradient(thirty.surface, thirty.look, 0x808080, 25.0F, false, false);
  // An exact 7.5 would round to 8 and give 0x78. The single-precision step falls a little short,
  // so only 7 is taken off; other arithmetic could change this row.
  EXPECT_EQ(thirty.At(1, 9), 0x797979u) << "9 steps of 25 / 30 are just under 7.5";

  LookOnSurface shorter(99, {3, 25});
  PaintGradient(shorter.surface, shorter.look, 0x808080, 25.0F, false, false);
  // At 25 rows the step is exactly 1. Multiplying by 0x010101 takes the row number from the three
  // channels at once, without a borrow as row stays below 0x80.
  for (int row = 1; row < 25; ++row) EXPECT_EQ(shorter.At(1, row), 0x808080u - row * 0x010101u);
}

TEST_F(ButtonGradientStylesTest, TheRoundedGradientRunsDownTheFaceAndUpWhenPressed) {
  LookOnSurface button(StyleRoundedGradient, {30, 25});
  ASSERT_EQ(button.look.colours.LightFaceColor, kRoundedLight);
  button.Paint(false, false, StateUp);
  // Rows 1, 2, 22 and 23 belong to the edge lines, so the check keeps to the rows between them. At
  // 25 rows each one darkens by its own number.
  for (int row = 3; row <= 21; ++row) {
    EXPECT_EQ(button.At(15, row), Shade(kRoundedLight, -row, true)) << row;
  }
  // A pressed face starts from a base 32 darker and counts from the bottom: row 21 loses 4 and row
  // 3 loses 22, so the light end is below.
  const Rgb pressed = Shade(kRoundedLight, -32, true);
  button.Paint(false, false, StateDown);
  const QImage down = button.Image().copy();
  for (int row = 3; row <= 21; ++row) {
    EXPECT_EQ(button.At(15, row), Shade(pressed, row - 25, true)) << row;
  }
  button.Paint(true, true, StateDown);
  EXPECT_EQ(button.Image(), down) << "pressed, hover and focus change nothing";

  LookOnSurface taller(StyleRoundedGradient, {30, 50});
  taller.Paint(false, false, StateUp);
  // At 50 rows the step is a half: 1.5, 2, 2.5 and 3, with halves going to the even number.
  const int amounts[] = {-2, -2, -2, -3};  // rows 3 to 6
  for (int row = 3; row <= 6; ++row) {
    EXPECT_EQ(taller.At(15, row), Shade(kRoundedLight, amounts[row - 3], true));
  }
}

TEST_F(ButtonGradientStylesTest, TheRoundedGradientShowsOneAccentSetHoverFirst) {
  // Where each accent line lies on a 30 x 12 button.
  const QPoint inner{1, 5}, innerBottom{15, 9}, bottom{15, 10}, top{15, 1}, second{15, 2},
      left{2, 5}, right{27, 5};
  struct Set {
    Rgb inner, bottom, top, second, sides;
  };
  const Set orange{0x31B2FF, 0x0096E7, 0xCEF3FF, 0x8CDBFF, 0x6BCBFF};
  const Set blue{0xE7AE8C, 0xEF826B, 0xFFE7CE, 0xF7D7BD, 0xF0D1B5};
  // Hover beats focus and default, which share the blue set. Turning showFocusRect off removes the
  // blue set too, although this style draws no dotted rectangle.
  const struct {
    const char* name;
    bool over, focus, isDefault, showFocusRect;
    const Set* accents;  // none: the plain edge
  } cases[] = {
      {"hovered", true, false, false, true, &orange},
      {"hovered and focused", true, true, false, true, &orange},
      {"hovered default", true, false, true, true, &orange},
      {"focused", false, true, false, true, &blue},
      {"default without the focus", false, false, true, true, &blue},
      {"focused, no focus rectangle", false, true, false, false, nullptr},
      {"default, no focus rectangle", false, false, true, false, nullptr},
      {"plain", false, false, false, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LookOnSurface button(StyleRoundedGradient, {30, 12});
    button.look.isDefault = c.isDefault;
    button.look.showFocusRect = c.showFocusRect;
    button.Paint(c.over, c.focus, StateUp);
    EXPECT_EQ(button.At(0, 5), 0x733C00u) << "frame";
    EXPECT_EQ(button.At(15, 11), 0x733C00u) << "frame";
    // One pixel inside the frame, each corner has a colour of its own that is the same in every
    // case of the table.
    for (const QPoint corner : {QPoint(1, 1), QPoint(1, 10), QPoint(28, 1), QPoint(28, 10)}) {
      EXPECT_EQ(button.At(corner.x(), corner.y()), 0x7B4D10u) << corner.x() << "," << corner.y();
    }
    if (c.accents != nullptr) {
      const Set& set = *c.accents;
      EXPECT_EQ(button.At(inner.x(), inner.y()), set.inner);
      EXPECT_EQ(button.At(innerBottom.x(), innerBottom.y()), set.inner);
      EXPECT_EQ(button.At(bottom.x(), bottom.y()), set.bottom);
      EXPECT_EQ(button.At(top.x(), top.y()), set.top);
      EXPECT_EQ(button.At(second.x(), second.y()), set.second);
      EXPECT_EQ(button.At(left.x(), left.y()), set.sides);
      EXPECT_EQ(button.At(right.x(), right.y()), set.sides);
    } else {
      // The plain edge is shaded from the light face, brighter at the top and darker on the other
      // sides. 16 above 0xF0 clamps to 0xFF; 10 gives 0xFA for red and green and 0xFC for blue
      // (240 + 240 * 10 / 192).
      const auto light = [](int amount) { return Shade(kRoundedLight, amount, true); };
      EXPECT_EQ(button.At(bottom.x(), bottom.y()), light(-48));
      EXPECT_EQ(button.At(innerBottom.x(), innerBottom.y()), light(-32));
      EXPECT_EQ(button.At(28, 5), light(-36));
      EXPECT_EQ(button.At(right.x(), right.y()), light(-24));
      EXPECT_EQ(button.At(top.x(), top.y()), light(16));
      EXPECT_EQ(button.At(second.x(), second.y()), light(10));
      EXPECT_EQ(button.At(inner.x(), inner.y()), light(-5));
      EXPECT_EQ(button.At(left.x(), left.y()), light(-10));
    }
    EXPECT_EQ(test_support::CountOf(button.Image(), kFocusDot), 0) << "no focus rectangle";
  }
}

TEST_F(ButtonGradientStylesTest, APressedOrDisabledRoundedGradientHasItsOwnEdges) {
  LookOnSurface button(StyleRoundedGradient, {30, 25});
  const auto light = [](int amount) { return Shade(kRoundedLight, amount, true); };
  const Rgb pressed = light(-32);
  // Pressed edges, apart from the inner right line, start from the darker base. The light now lies
  // below: the bottom lines add 16 and 10, the top ones take off 32 and 24.
  const auto dark = [pressed](int amount) { return Shade(pressed, amount, true); };
  button.Paint(true, true, StateDown);
  EXPECT_EQ(button.At(0, 5), 0x733C00u);
  EXPECT_EQ(button.At(28, 23), 0x7B4D10u);
  EXPECT_EQ(button.At(15, 23), dark(16)) << "bottom";
  EXPECT_EQ(button.At(15, 22), dark(10));
  EXPECT_EQ(button.At(28, 5), dark(5)) << "right";
  EXPECT_EQ(button.At(27, 5), kRoundedLight);
  EXPECT_EQ(button.At(15, 1), dark(-32)) << "top";
  EXPECT_EQ(button.At(15, 2), dark(-24));
  EXPECT_EQ(button.At(1, 5), dark(-32)) << "left";
  EXPECT_EQ(button.At(2, 5), dark(-22));

  button.look.enabled = false;
  button.Paint(true, true, StateUp);
  // One shade replaces the gradient, and the top line at row 1 has that same shade, so no edge
  // stands out there.
  EXPECT_EQ(button.At(15, 12), light(-24)) << "a flat face";
  EXPECT_EQ(button.At(0, 5), light(-84)) << "frame";
  EXPECT_EQ(button.At(1, 1), light(-72)) << "corner";
  EXPECT_EQ(button.At(15, 1), light(-24)) << "no accents";
}

TEST_F(ButtonGradientStylesTest, TheFramedGradientHasTwoFramesAndTwoHighlightBars) {
  const Rgb outer = 0x4E4E4E;  // the shadow darkened by 50
  const Rgb inner = 0xB7B7B7;  // the face darkened by 9
  const std::map<std::uint32_t, char> legend = {{outer, 'O'}, {inner, 'I'}};
  LookOnSurface flat(StyleGradientFramed, {20, 5});
  EXPECT_EQ(flat.Map(false, false, StateUp, legend),
            QStringList({"OOOOOOOOOOOOOOOOOOOO", "OIIIIIIIIIIIIIIIIIIO", "OIhhhhhhhhhhhhhhhhIO",
                         "OIhhhhhhhhhhhhhhhhIO", "OOOOOOOOOOOOOOOOOOOO"}))
      << "five rows high, the left bar has no height and draws nothing";

  LookOnSurface button(StyleGradientFramed, {30, 14});
  button.Paint(false, false, StateUp);
  EXPECT_EQ(button.At(2, 4), kHighlight) << "left bar";
  EXPECT_EQ(button.At(3, 11), kHighlight) << "left bar";
  EXPECT_EQ(button.At(2, 12), inner);
  // 58 * 8 / 14 is 33.1, and 255 - 33 = 222 (0xDE), so the gradient starts from white and not from
  // the light face.
  EXPECT_EQ(button.At(15, 8), 0xDEDEDEu) << "row 8 of 14 darkened by 58 * 8 / 14, rounded";
  button.Paint(true, false, StateUp);
  EXPECT_EQ(button.At(15, 8), kLight) << "hovered: a flat light face";
  button.Paint(false, false, StateDown);
  EXPECT_EQ(button.At(0, 0), 0x505050u) << "pressed frame: the shadow darkened by 48";
  // Pressed, the inner frame's colour fills the face and the highlight moves to the bottom and
  // right.
  EXPECT_EQ(button.At(15, 8), inner);
  EXPECT_EQ(button.At(15, 12), kHighlight) << "bottom light";
  EXPECT_EQ(button.At(28, 5), kHighlight) << "right light";
  EXPECT_EQ(button.At(2, 5), inner) << "no left bar";
  button.look.enabled = false;
  button.Paint(true, false, StateUp);
  EXPECT_EQ(button.At(15, 8), 0xDEDEDEu) << "disabled: the gradient even when hovered";
  EXPECT_EQ(button.At(2, 4), kHighlight);
}

TEST_F(ButtonGradientStylesWindowTest,
       TheFramedDefaultButtonPaintsItsCaptionBoldOnceAndRestoresIt) {
  const QString caption = QStringLiteral("Split the file");
  PaintableButton& plain = StyleButton(StyleGradientFramed, {90, 24}, caption);
  PaintableButton& bold = StyleButton(StyleGradientFramed, {90, 24}, caption);
  // This button is the picture to match: the same caption with a bold font set openly, on a button
  // that is not the default.
  bold.SetFontBold(true);
  PaintableButton& byDefault = StyleButton(StyleGradientFramed, {90, 24}, caption);
  byDefault.SetDefaultButton(true);
  ASSERT_TRUE(byDefault.AmbientDisplayAsDefault());
  ASSERT_FALSE(bold.AmbientDisplayAsDefault());
  // Taken before the recorded paint, which has to lay the caption out for the bold font and then
  // put this rectangle back.
  const Rect layout = byDefault.Fields().layout.CaptionRect;
  ASSERT_NE(layout, bold.Fields().layout.CaptionRect) << "the bold caption is laid out wider";

  // Connected after the set-up, so it hears only what the ShowLook calls cause.
  ButtonRecorder recorder(byDefault);
  byDefault.ShowLook(false, false, StateUp);
  bold.ShowLook(false, false, StateUp);
  plain.ShowLook(false, false, StateUp);
  EXPECT_EQ(byDefault.Surface(), bold.Surface()) << "bold, and laid out for the bold font";
  EXPECT_NE(byDefault.Surface(), plain.Surface());
  // Changing the font in the middle of a paint could lead to a second paint and a property
  // notification. One U and an empty list show that neither gets out.
  EXPECT_EQ(recorder.paints, QStringList({"U"})) << "the font writes paint nothing";
  EXPECT_TRUE(recorder.notifications.isEmpty());
  EXPECT_FALSE(byDefault.FontBold());
  EXPECT_EQ(byDefault.Fields().layout.CaptionRect, layout);
  EXPECT_TRUE(platform::IsSet(byDefault.Fields().input.PaintEnabled));

  byDefault.ShowLook(false, false, StateDown);
  plain.ShowLook(false, false, StateDown);
  EXPECT_EQ(byDefault.Surface(), plain.Surface()) << "pressed, the caption is not bold";
}

}  // namespace
}  // namespace controls::testing
