// The bevelled looks, pixel by pixel: the framed, classic, thick, thin and hover-only bevels and
// the face-only look.
#include <QTest>

#include "tests/controls/button/button_style_fixture.h"
#include "tests/controls/button/look_on_surface.h"

namespace controls::testing {
namespace {

using test_support::CountOf;

using ButtonBevelStylesTest = LookOnSurfaceTest;
using ButtonBevelStylesWindowTest = ButtonStyleTest;

// Each letter stands for one pixel's colour, so the rows also show which edge owns a corner. Row 1
// keeps h up to x 7 and gives x 8 to s; row 2 stops h at x 6. At the bottom left s wins too: row 7
// has h only at x 1, row 8 none.
TEST_F(ButtonBevelStylesTest, TheFramedBevelIsTwoPixelsWideInsideItsFrame) {
  LookOnSurface button(StyleFramedBevel, {10, 10});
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
  EXPECT_EQ(button.Map(false, false, StateUp), up);
  EXPECT_EQ(button.Map(true, false, StateUp), up) << "hovering changes the caption only";

  QStringList down = up;
  for (QString& row : down) {
    for (QChar& pixel : row) {
      // The else matters: with two separate tests an h turned into s would be turned straight
      // back. d and f fall through, so frame and face stay. Iterating by non-const reference makes
      // Qt detach down from up, so up keeps its letters for the later checks.
      if (pixel == 'h') {
        pixel = 's';
      } else if (pixel == 's') {
        pixel = 'h';
      }
    }
  }
  EXPECT_EQ(button.Map(false, false, StateDown), down) << "pressing swaps the edges";

  button.look.enabled = false;
  EXPECT_EQ(button.Map(false, true, StateUp), up) << "disabled: no focus rectangle";
}

// Two rings without a frame: h and d on the outermost pixels, l and s one pixel in. Pressing
// exchanges h with d and l with s.
TEST_F(ButtonBevelStylesTest, OnlyTheClassicDefaultButtonHasAFrameAndAFocusRectangle) {
  LookOnSurface button(StyleClassic3D, {12, 10});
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
  EXPECT_EQ(button.Map(false, true, StateUp), plain) << "focused, not default: no rectangle";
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
  EXPECT_EQ(button.Map(false, true, StateDown), plainDown);

  // The frame takes the outermost ring, so the raised bevel of the plain map moves one pixel in on
  // every side, to 10 x 8 pixels.
  button.look.isDefault = true;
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
  EXPECT_EQ(button.Map(false, true, StateUp), asDefault);
  // No h or l remains: a pressed default button has an s ring inside the d ring in place of the
  // bevel. The dots stay on the same pixels as in the raised map, so pressing does not shift the
  // focus rectangle.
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
  EXPECT_EQ(button.Map(false, true, StateDown), defaultDown) << "flat: two frames";

  // isDefault is still true here. The earlier maps come back, so the default look needs both flags
  // and not isDefault alone.
  button.look.showFocusRect = false;
  EXPECT_EQ(button.Map(false, true, StateUp), plain) << "no focus rectangle, no default look";
  EXPECT_EQ(button.Map(false, true, StateDown), plainDown);
}

TEST_F(ButtonBevelStylesTest, TheHoverBevelsStayFlatUntilThePointerIsOver) {
  for (const std::int32_t style : {StyleHoverThinBevel, StyleHover3D}) {
    SCOPED_TRACE(style);
    LookOnSurface button(style, {8, 6});
    const QStringList flat(6, "ffffffff");
    EXPECT_EQ(button.Map(false, false, StateUp), flat);
    const QStringList hovered = button.Map(true, false, StateUp);
    EXPECT_EQ(hovered.first(), style == StyleHover3D ? "hhhhhhhd" : "hhhhhhhs");
    EXPECT_EQ(hovered.last(), style == StyleHover3D ? "dddddddd" : "ssssssss");
    // The flag is read at paint time: the change shows in the next Map without a Relayout.
    button.look.enabled = false;
    EXPECT_EQ(button.Map(true, true, StateUp), flat) << "disabled: no border at all";
  }
}

TEST_F(ButtonBevelStylesWindowTest, AHoverBevelPressedByKeyIsSunkenWhereverThePointerIs) {
  for (const std::int32_t style : {StyleHoverThinBevel, StyleHover3D}) {
    SCOPED_TRACE(style);
    PaintableButton& button = StyleButton(style, {8, 6});
    button.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(platform::IsSet(button.Fields().input.HasFocus));
    // The pointer must be elsewhere, otherwise a hover border could be what the map shows.
    ASSERT_FALSE(platform::IsSet(button.Fields().input.IsOver));
    QTest::keyPress(&button, Qt::Key_Space);
    ASSERT_EQ(button.Fields().input.LastState, StateDown);
    const QStringList pressed = MapOf(button);
    EXPECT_EQ(pressed.first(), style == StyleHover3D ? "dddddddh" : "sssssssh");
    EXPECT_EQ(pressed.last(), "hhhhhhhh");
    // Letting go of the key and moving the focus away ends the press before the next pass adds its
    // button.
    QTest::keyRelease(&button, Qt::Key_Space);
    focusSink_->setFocus();
  }
}

// The right and bottom edges own the corners they share with the top and left ones in either
// state: s when raised, h when pressed.
TEST_F(ButtonBevelStylesTest, TheThinBevelIsOneRingOnTheOutermostPixels) {
  LookOnSurface button(StyleThinBevel, {6, 4});
  const QStringList up = {"hhhhhs", "hffffs", "hffffs", "ssssss"};
  EXPECT_EQ(button.Map(false, false, StateUp), up);
  EXPECT_EQ(button.Map(false, false, StateDown),
            QStringList({"sssssh", "sffffh", "sffffh", "hhhhhh"}));
  button.look.enabled = false;
  EXPECT_EQ(button.Map(false, false, StateUp), up);
}

TEST_F(ButtonBevelStylesTest, TheThickBevelsLightEdgeIsALittleLighterThanTheLightColour) {
  LookOnSurface button(StyleThickBevel, {6, 5});
  // The light colour is 0xDFDFDF. Raised by 8 it gives 0xE7E7E7; SoftBevel halves the 8 to 4,
  // which gives 0xE3E3E3.
  const std::map<std::uint32_t, char> legend = {{0xE7E7E7, 'L'}, {0xE3E3E3, 'S'}};
  EXPECT_EQ(button.Map(false, false, StateUp, legend),
            QStringList({"LLLLLs", "LLLLss", "LLffss", "Lsssss", "ssssss"}));
  EXPECT_EQ(button.Map(false, false, StateDown, legend),
            QStringList({"sssssL", "ssssLL", "ssffLL", "sLLLLL", "LLLLLL"}));
  button.saved.SoftBevel = platform::kTrue;
  button.Relayout();
  EXPECT_EQ(button.Map(false, false, StateUp, legend).first(), "SSSSSs")
      << "a soft bevel adds half as much";
}

TEST_F(ButtonBevelStylesTest, TheFaceOnlyLookNeverShowsItsCaptionBorderOrFocus) {
  LookOnSurface button(StyleFaceOnly, {40, 20}, QStringLiteral("Split"));
  const struct {
    bool over, focus;
    std::uint8_t state;
  } looks[] = {{false, false, StateUp}, {true, true, StateUp}, {true, true, StateDown}};
  for (const auto& look : looks) {
    button.Paint(look.over, look.focus, look.state);
    EXPECT_EQ(CountOf(button.Image(), kFace), 40 * 20);
  }
  button.look.enabled = false;
  EXPECT_EQ(CountOf(button.Image(), kFace), 40 * 20);
}

TEST_F(ButtonBevelStylesTest, NoDisabledLookDrawsTheFocusRectangle) {
  for (std::int32_t style = StyleFramedBevel; style <= StyleGradientFramed; ++style) {
    SCOPED_TRACE(style);
    LookOnSurface button(style, {30, 16});
    button.look.enabled = false;
    button.Paint(false, false, StateUp);
    // Paint draws on the same surface again, so the first picture is kept as a copy of its own.
    const QImage unfocused = button.Image().copy();
    EXPECT_EQ(button.Paint(false, true, StateUp), unfocused);
  }
}

}  // namespace
}  // namespace controls::testing
