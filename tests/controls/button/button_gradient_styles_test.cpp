// The gradient looks, pixel by pixel: the rounded gradient with its accent sets and the framed
// gradient with the default button's bold caption.
#include "tests/controls/button/button_style_fixture.h"

namespace controls::testing {
namespace {

using ButtonGradientStylesTest = ButtonStyleTest;

// The fixed scheme's face lightened as the rounded gradient look takes it.
constexpr Rgb kRoundedLight = 0xF0F0F0;

TEST_F(ButtonGradientStylesTest, AGradientDarkensRowByRowWithHalvesRoundedToEven) {
  PaintableButton& tall = StyleButton(99, {3, 50});
  tall.PaintRect(0, 0, 3, 50, 0x123456, kFill);
  tall.PaintGradient(0x808080, 25.0F, false, false);
  EXPECT_EQ(At(tall, 1, 0), 0x123456u) << "row 0 keeps its colour";
  const Rgb firstRows[] = {0x808080, 0x7F7F7F, 0x7E7E7E, 0x7E7E7E, 0x7E7E7E, 0x7D7D7D};
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(At(tall, 1, row), firstRows[row - 1]) << row;
  EXPECT_EQ(At(tall, 1, 49), 0x686868u) << "24.5 rounds to 24";

  tall.PaintGradient(0x808080, 25.0F, false, true);
  EXPECT_EQ(At(tall, 1, 49), 0x808080u) << "from the bottom: the first row is the lightest";
  EXPECT_EQ(At(tall, 1, 46), 0x7E7E7Eu);
  EXPECT_EQ(At(tall, 1, 0), 0x676767u) << "and row 0 the darkest";

  PaintableButton& thirty = StyleButton(99, {3, 30});
  thirty.PaintGradient(0x808080, 25.0F, false, false);
  EXPECT_EQ(At(thirty, 1, 9), 0x797979u) << "9 steps of 25 / 30 are just under 7.5";

  PaintableButton& shorter = StyleButton(99, {3, 25});
  shorter.PaintGradient(0x808080, 25.0F, false, false);
  for (int row = 1; row < 25; ++row) EXPECT_EQ(At(shorter, 1, row), 0x808080u - row * 0x010101u);
}

TEST_F(ButtonGradientStylesTest, TheRoundedGradientRunsDownTheFaceAndUpWhenPressed) {
  PaintableButton& button = StyleButton(StyleRoundedGradient, {30, 25});
  ASSERT_EQ(button.Fields().colours.LightFaceColor, kRoundedLight);
  button.ShowLook(false, false, StateUp);
  for (int row = 3; row <= 21; ++row) {
    EXPECT_EQ(At(button, 15, row), button.ShadeColor(kRoundedLight, -row, true)) << row;
  }
  const Rgb pressed = button.ShadeColor(kRoundedLight, -32, true);
  button.ShowLook(false, false, StateDown);
  const QImage down = button.Surface().copy();
  for (int row = 3; row <= 21; ++row) {
    EXPECT_EQ(At(button, 15, row), button.ShadeColor(pressed, row - 25, true)) << row;
  }
  button.ShowLook(true, true, StateDown);
  EXPECT_EQ(button.Surface(), down) << "pressed, hover and focus change nothing";

  PaintableButton& taller = StyleButton(StyleRoundedGradient, {30, 50});
  taller.ShowLook(false, false, StateUp);
  const int amounts[] = {-2, -2, -2, -3};  // rows 3 to 6
  for (int row = 3; row <= 6; ++row) {
    EXPECT_EQ(At(taller, 15, row), taller.ShadeColor(kRoundedLight, amounts[row - 3], true));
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
    PaintableButton& button = StyleButton(StyleRoundedGradient, {30, 12});
    button.SetDefaultButton(c.isDefault);
    button.SetShowFocusRect(c.showFocusRect);
    button.ShowLook(c.over, c.focus, StateUp);
    EXPECT_EQ(At(button, 0, 5), 0x733C00u) << "frame";
    EXPECT_EQ(At(button, 15, 11), 0x733C00u) << "frame";
    for (const QPoint corner : {QPoint(1, 1), QPoint(1, 10), QPoint(28, 1), QPoint(28, 10)}) {
      EXPECT_EQ(At(button, corner.x(), corner.y()), 0x7B4D10u) << corner.x() << "," << corner.y();
    }
    if (c.accents != nullptr) {
      const Set& set = *c.accents;
      EXPECT_EQ(At(button, inner.x(), inner.y()), set.inner);
      EXPECT_EQ(At(button, innerBottom.x(), innerBottom.y()), set.inner);
      EXPECT_EQ(At(button, bottom.x(), bottom.y()), set.bottom);
      EXPECT_EQ(At(button, top.x(), top.y()), set.top);
      EXPECT_EQ(At(button, second.x(), second.y()), set.second);
      EXPECT_EQ(At(button, left.x(), left.y()), set.sides);
      EXPECT_EQ(At(button, right.x(), right.y()), set.sides);
    } else {
      const auto light = [&button](int amount) {
        return button.ShadeColor(kRoundedLight, amount, true);
      };
      EXPECT_EQ(At(button, bottom.x(), bottom.y()), light(-48));
      EXPECT_EQ(At(button, innerBottom.x(), innerBottom.y()), light(-32));
      EXPECT_EQ(At(button, 28, 5), light(-36));
      EXPECT_EQ(At(button, right.x(), right.y()), light(-24));
      EXPECT_EQ(At(button, top.x(), top.y()), light(16));
      EXPECT_EQ(At(button, second.x(), second.y()), light(10));
      EXPECT_EQ(At(button, inner.x(), inner.y()), light(-5));
      EXPECT_EQ(At(button, left.x(), left.y()), light(-10));
    }
    EXPECT_EQ(test_support::CountOf(button.Surface(), kFocusDot), 0) << "no focus rectangle";
  }
}

TEST_F(ButtonGradientStylesTest, APressedOrDisabledRoundedGradientHasItsOwnEdges) {
  PaintableButton& button = StyleButton(StyleRoundedGradient, {30, 25});
  const auto light = [&button](int amount) {
    return button.ShadeColor(kRoundedLight, amount, true);
  };
  const Rgb pressed = light(-32);
  const auto dark = [&button, pressed](int amount) {
    return button.ShadeColor(pressed, amount, true);
  };
  button.ShowLook(true, true, StateDown);
  EXPECT_EQ(At(button, 0, 5), 0x733C00u);
  EXPECT_EQ(At(button, 28, 23), 0x7B4D10u);
  EXPECT_EQ(At(button, 15, 23), dark(16)) << "bottom";
  EXPECT_EQ(At(button, 15, 22), dark(10));
  EXPECT_EQ(At(button, 28, 5), dark(5)) << "right";
  EXPECT_EQ(At(button, 27, 5), kRoundedLight);
  EXPECT_EQ(At(button, 15, 1), dark(-32)) << "top";
  EXPECT_EQ(At(button, 15, 2), dark(-24));
  EXPECT_EQ(At(button, 1, 5), dark(-32)) << "left";
  EXPECT_EQ(At(button, 2, 5), dark(-22));

  button.SetEnabled(false);
  button.ShowLook(true, true, StateUp);
  EXPECT_EQ(At(button, 15, 12), light(-24)) << "a flat face";
  EXPECT_EQ(At(button, 0, 5), light(-84)) << "frame";
  EXPECT_EQ(At(button, 1, 1), light(-72)) << "corner";
  EXPECT_EQ(At(button, 15, 1), light(-24)) << "no accents";
}

TEST_F(ButtonGradientStylesTest, TheFramedGradientHasTwoFramesAndTwoHighlightBars) {
  const Rgb outer = 0x4E4E4E;  // the shadow darkened by 50
  const Rgb inner = 0xB7B7B7;  // the face darkened by 9
  const std::map<std::uint32_t, char> legend = {{outer, 'O'}, {inner, 'I'}};
  PaintableButton& flat = StyleButton(StyleGradientFramed, {20, 5});
  EXPECT_EQ(Look(flat, false, false, StateUp, legend),
            QStringList({"OOOOOOOOOOOOOOOOOOOO", "OIIIIIIIIIIIIIIIIIIO", "OIhhhhhhhhhhhhhhhhIO",
                         "OIhhhhhhhhhhhhhhhhIO", "OOOOOOOOOOOOOOOOOOOO"}))
      << "five rows high, the left bar has no height and draws nothing";

  PaintableButton& button = StyleButton(StyleGradientFramed, {30, 14});
  button.ShowLook(false, false, StateUp);
  EXPECT_EQ(At(button, 2, 4), kHighlight) << "left bar";
  EXPECT_EQ(At(button, 3, 11), kHighlight) << "left bar";
  EXPECT_EQ(At(button, 2, 12), inner);
  EXPECT_EQ(At(button, 15, 8), 0xDEDEDEu) << "row 8 of 14 darkened by 58 * 8 / 14, rounded";
  button.ShowLook(true, false, StateUp);
  EXPECT_EQ(At(button, 15, 8), kLight) << "hovered: a flat light face";
  button.ShowLook(false, false, StateDown);
  EXPECT_EQ(At(button, 0, 0), 0x505050u) << "pressed frame: the shadow darkened by 48";
  EXPECT_EQ(At(button, 15, 8), inner);
  EXPECT_EQ(At(button, 15, 12), kHighlight) << "bottom light";
  EXPECT_EQ(At(button, 28, 5), kHighlight) << "right light";
  EXPECT_EQ(At(button, 2, 5), inner) << "no left bar";
  button.SetEnabled(false);
  button.ShowLook(true, false, StateUp);
  EXPECT_EQ(At(button, 15, 8), 0xDEDEDEu) << "disabled: the gradient even when hovered";
  EXPECT_EQ(At(button, 2, 4), kHighlight);
}

TEST_F(ButtonGradientStylesTest, TheFramedDefaultButtonPaintsItsCaptionBoldOnceAndRestoresIt) {
  const QString caption = QStringLiteral("Split the file");
  PaintableButton& plain = StyleButton(StyleGradientFramed, {90, 24}, caption);
  PaintableButton& bold = StyleButton(StyleGradientFramed, {90, 24}, caption);
  bold.SetFontBold(true);
  PaintableButton& byDefault = StyleButton(StyleGradientFramed, {90, 24}, caption);
  byDefault.SetDefaultButton(true);
  ASSERT_TRUE(byDefault.AmbientDisplayAsDefault());
  ASSERT_FALSE(bold.AmbientDisplayAsDefault());
  const Rect layout = byDefault.Fields().layout.CaptionRect;
  ASSERT_NE(layout, bold.Fields().layout.CaptionRect) << "the bold caption is laid out wider";

  ButtonRecorder recorder(byDefault);
  byDefault.ShowLook(false, false, StateUp);
  bold.ShowLook(false, false, StateUp);
  plain.ShowLook(false, false, StateUp);
  EXPECT_EQ(byDefault.Surface(), bold.Surface()) << "bold, and laid out for the bold font";
  EXPECT_NE(byDefault.Surface(), plain.Surface());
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
