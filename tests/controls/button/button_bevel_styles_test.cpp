// The bevelled looks, pixel by pixel: the framed, classic, thick, thin and hover-only bevels and
// the face-only look.
#include <QTest>

#include "tests/controls/button/button_style_fixture.h"

namespace controls::testing {
namespace {

using test_support::CountOf;

using ButtonBevelStylesTest = ButtonStyleTest;

TEST_F(ButtonBevelStylesTest, TheFramedBevelIsTwoPixelsWideInsideItsFrame) {
  PaintableButton& button = StyleButton(StyleFramedBevel, {10, 10});
  const QStringList up = {
      "dddddddddd",  //
      "dhhhhhhhsd",  //
      "dhhhhhhssd",  //
      "dhhffffssd",  //
      "dhhffffssd",  //
      "dhhffffssd",  //
      "dhhffffssd",  //
      "dhsssssssd",  //
      "dssssssssd",  //
      "dddddddddd",
  };
  EXPECT_EQ(Look(button, false, false, StateUp), up);
  EXPECT_FALSE(button.Fields().layout.ButtonRegion.contains(QPoint(0, 0)));
  EXPECT_EQ(Look(button, true, false, StateUp), up) << "hovering changes the caption only";

  QStringList down = up;
  for (QString& row : down) {
    for (QChar& pixel : row) {
      if (pixel == 'h') {
        pixel = 's';
      } else if (pixel == 's') {
        pixel = 'h';
      }
    }
  }
  EXPECT_EQ(Look(button, false, false, StateDown), down) << "pressing swaps the edges";

  button.SetEnabled(false);
  EXPECT_EQ(Look(button, false, true, StateUp), up) << "disabled: no focus rectangle";
}

TEST_F(ButtonBevelStylesTest, OnlyTheClassicDefaultButtonHasAFrameAndAFocusRectangle) {
  PaintableButton& button = StyleButton(StyleClassic3D, {12, 10});
  const QStringList plain = {
      "hhhhhhhhhhhd",  //
      "hlllllllllsd",  //
      "hlffffffffsd",  //
      "hlffffffffsd",  //
      "hlffffffffsd",  //
      "hlffffffffsd",  //
      "hlffffffffsd",  //
      "hlffffffffsd",  //
      "hssssssssssd",  //
      "dddddddddddd",
  };
  EXPECT_EQ(Look(button, false, true, StateUp), plain) << "focused, not default: no rectangle";
  const QStringList plainDown = {
      "dddddddddddh",  //
      "dssssssssslh",  //
      "dsfffffffflh",  //
      "dsfffffffflh",  //
      "dsfffffffflh",  //
      "dsfffffffflh",  //
      "dsfffffffflh",  //
      "dsfffffffflh",  //
      "dllllllllllh",  //
      "hhhhhhhhhhhh",
  };
  EXPECT_EQ(Look(button, false, true, StateDown), plainDown);

  button.SetDefaultButton(true);
  ASSERT_TRUE(button.AmbientDisplayAsDefault());
  // The focus rectangle runs from (4, 4) to (7, 5), dotted where x + y is even.
  const QStringList asDefault = {
      "dddddddddddd",  //
      "dhhhhhhhhhdd",  //
      "dhlllllllsdd",  //
      "dhlffffffsdd",  //
      "dhlfxfxffsdd",  //
      "dhlffxfxfsdd",  //
      "dhlffffffsdd",  //
      "dhssssssssdd",  //
      "dddddddddddd",  //
      "dddddddddddd",
  };
  EXPECT_EQ(Look(button, false, true, StateUp), asDefault);
  const QStringList defaultDown = {
      "dddddddddddd",  //
      "dssssssssssd",  //
      "dsffffffffsd",  //
      "dsffffffffsd",  //
      "dsffxfxfffsd",  //
      "dsfffxfxffsd",  //
      "dsffffffffsd",  //
      "dsffffffffsd",  //
      "dssssssssssd",  //
      "dddddddddddd",
  };
  EXPECT_EQ(Look(button, false, true, StateDown), defaultDown) << "flat: two frames";

  button.SetShowFocusRect(false);
  EXPECT_EQ(Look(button, false, true, StateUp), plain) << "no focus rectangle, no default look";
  EXPECT_EQ(Look(button, false, true, StateDown), plainDown);
}

TEST_F(ButtonBevelStylesTest, TheHoverBevelsStayFlatUntilThePointerIsOver) {
  for (const std::int32_t style : {StyleHoverThinBevel, StyleHover3D}) {
    SCOPED_TRACE(style);
    PaintableButton& button = StyleButton(style, {8, 6});
    const QStringList flat(6, "ffffffff");
    EXPECT_EQ(Look(button, false, false, StateUp), flat);
    const QStringList hovered = Look(button, true, false, StateUp);
    EXPECT_EQ(hovered.first(), style == StyleHover3D ? "hhhhhhhd" : "hhhhhhhs");
    EXPECT_EQ(hovered.last(), style == StyleHover3D ? "dddddddd" : "ssssssss");
    button.SetEnabled(false);
    EXPECT_EQ(Look(button, true, true, StateUp), flat) << "disabled: no border at all";
  }
}

TEST_F(ButtonBevelStylesTest, AHoverBevelPressedByKeyIsSunkenWhereverThePointerIs) {
  for (const std::int32_t style : {StyleHoverThinBevel, StyleHover3D}) {
    SCOPED_TRACE(style);
    PaintableButton& button = StyleButton(style, {8, 6});
    button.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(platform::IsSet(button.Fields().input.HasFocus));
    ASSERT_FALSE(platform::IsSet(button.Fields().input.IsOver));
    QTest::keyPress(&button, Qt::Key_Space);
    ASSERT_EQ(button.Fields().input.LastState, StateDown);
    const QStringList pressed = MapOf(button);
    EXPECT_EQ(pressed.first(), style == StyleHover3D ? "dddddddh" : "sssssssh");
    EXPECT_EQ(pressed.last(), "hhhhhhhh");
    QTest::keyRelease(&button, Qt::Key_Space);
    focusSink_->setFocus();
  }
}

TEST_F(ButtonBevelStylesTest, TheThinBevelIsOneRingOnTheOutermostPixels) {
  PaintableButton& button = StyleButton(StyleThinBevel, {6, 4});
  const QStringList up = {"hhhhhs", "hffffs", "hffffs", "ssssss"};
  EXPECT_EQ(Look(button, false, false, StateUp), up);
  EXPECT_EQ(Look(button, false, false, StateDown),
            QStringList({"sssssh", "sffffh", "sffffh", "hhhhhh"}));
  button.SetEnabled(false);
  EXPECT_EQ(Look(button, false, false, StateUp), up);
}

TEST_F(ButtonBevelStylesTest, TheThickBevelsLightEdgeIsALittleLighterThanTheLightColour) {
  PaintableButton& button = StyleButton(StyleThickBevel, {6, 5});
  const std::map<std::uint32_t, char> legend = {{0xE7E7E7, 'L'}, {0xE3E3E3, 'S'}};
  EXPECT_EQ(Look(button, false, false, StateUp, legend),
            QStringList({"LLLLLs", "LLLLss", "LLffss", "Lsssss", "ssssss"}));
  EXPECT_EQ(Look(button, false, false, StateDown, legend),
            QStringList({"sssssL", "ssssLL", "ssffLL", "sLLLLL", "LLLLLL"}));
  button.SetSoftBevel(true);
  EXPECT_EQ(Look(button, false, false, StateUp, legend).first(), "SSSSSs")
      << "a soft bevel adds half as much";
}

TEST_F(ButtonBevelStylesTest, TheFaceOnlyLookNeverShowsItsCaptionBorderOrFocus) {
  PaintableButton& button = StyleButton(StyleFaceOnly, {40, 20}, QStringLiteral("Split"));
  const struct {
    bool over, focus;
    std::uint8_t state;
  } looks[] = {{false, false, StateUp}, {true, true, StateUp}, {true, true, StateDown}};
  for (const auto& look : looks) {
    button.ShowLook(look.over, look.focus, look.state);
    EXPECT_EQ(CountOf(button.Surface(), kFace), 40 * 20);
  }
  button.SetEnabled(false);
  EXPECT_EQ(CountOf(button.Surface(), kFace), 40 * 20);
}

TEST_F(ButtonBevelStylesTest, NoDisabledLookDrawsTheFocusRectangle) {
  for (std::int32_t style = StyleFramedBevel; style <= StyleGradientFramed; ++style) {
    SCOPED_TRACE(style);
    PaintableButton& button = StyleButton(style, {30, 16});
    button.SetEnabled(false);
    button.ShowLook(false, false, StateUp);
    const QImage unfocused = button.Surface().copy();
    button.ShowLook(false, true, StateUp);
    EXPECT_EQ(button.Surface(), unfocused);
  }
}

}  // namespace
}  // namespace controls::testing
