// When a redraw paints, and what the resize handler sets.
#include "tests/controls/button/button_style_fixture.h"

namespace controls::testing {
namespace {

using platform::PropertyBag;

// The tests here share one order: load buttons from a bag, show the window, and only then attach a
// ButtonRecorder. The show paints too, so a recorder attached earlier would mix that paint with
// the ones a test asks for.
class ButtonRedrawTest : public ButtonWindowTest {};

TEST_F(ButtonRedrawTest, AnUnforcedRedrawPaintsOnlyANewStateOrCaption) {
  StyledButton& button = AddButton(PropertyBag());
  ShowWindow();
  ButtonRecorder recorder(button);
  button.Redraw(StateUp, false);
  EXPECT_TRUE(recorder.paints.isEmpty()) << "the show painted this state and caption already";
  // Three requests give two paints. The first changes the state from up to down, the second finds
  // down already painted and is skipped, and the third asks for the same state but is forced.
  button.Redraw(StateDown, false);
  button.Redraw(StateDown, false);
  button.Redraw(StateDown, true);
  EXPECT_EQ(recorder.paints, QStringList({"D", "D"}));

  // The caption changes while refreshing is off, and Refresh catches up with it. Clear drops
  // whatever was painted so far, so the last redraw is judged alone: its state is still down and
  // its caption is already in LastCaption, which leaves it nothing to do.
  button.DisableRefresh();
  button.SetCaption(QStringLiteral("Other"));
  button.Refresh();
  recorder.Clear();
  button.Redraw(StateDown, false);
  EXPECT_TRUE(recorder.paints.isEmpty());
  EXPECT_EQ(button.Fields().input.LastCaption, "Other");
}

TEST_F(ButtonRedrawTest, AButtonWithNoHeightNeverPaints) {
  StyledButton& button = AddButton(PropertyBag(), {10, 10, 80, 0});
  ShowWindow();
  ButtonRecorder recorder(button);
  // Both calls are forced, so it is the zero height that stops the paint and not an unchanged
  // state. LastState must still match the last request, up, although nothing was drawn.
  button.Redraw(StateDown, true);
  button.Redraw(StateUp, true);
  EXPECT_TRUE(recorder.paints.isEmpty());
  EXPECT_EQ(button.Fields().input.LastState, StateUp);
}

TEST_F(ButtonRedrawTest, AToggleThatIsOnPaintsDownWhateverStateIsAsked) {
  PropertyBag bag;
  bag.WriteFlag(u"check", platform::kTrue);
  bag.WriteFlag(u"value", platform::kTrue);
  StyledButton& button = AddButton(bag);
  ShowWindow();
  // The show alone must already leave the state down, before any test call asks for one. The
  // forced request for up below is then recorded as "D", since a toggle that is on overrides the
  // state asked for.
  EXPECT_EQ(button.Fields().input.LastState, StateDown);
  ButtonRecorder recorder(button);
  button.Redraw(StateUp, true);
  EXPECT_EQ(recorder.paints, QStringList{"D"});
}

TEST_F(ButtonRedrawTest, AHoveredCustomButtonPaintsFromItsHoverFaceAndRestoresIt) {
  PropertyBag bag;
  bag.WriteInt32(u"coltype", SchemeCustom);
  // The two faces differ, so a hover colour left behind by the paint would show up in the checks
  // below as 0x808080.
  bag.WriteInt32(u"bcol", 0xC0C0C0);
  bag.WriteInt32(u"bcolo", 0x808080);
  StyledButton& button = AddButton(bag);
  ShowWindow();
  MovePointer(button, {5, 5});
  // This must hold before the colours are read. If the button had not noticed the pointer, the
  // face would be BackColor's anyway and the checks would prove nothing about restoring it.
  ASSERT_TRUE(platform::IsSet(button.Fields().input.IsOver));
  EXPECT_EQ(button.Fields().colours.FaceColor, 0xC0C0C0u)
      << "after the paint the face is BackColor's";
  EXPECT_EQ(button.BackColor(), 0xC0C0C0u);
}

TEST_F(ButtonRedrawTest, ResizeSetsTheClientSizeAndTheFocusInsetOfTheStyle) {
  // The rectangles are edges, not sizes, for a button of 80 by 24. An inset of 4 gives 4, 4, 80 -
  // 4 = 76 and 24 - 4 = 20. StyleGradientFramed is uneven, with 6 at the left and top but 4 at the
  // right and bottom. The plain number 99 shares the inset of StyleClassic3D.
  const struct {
    int style;
    platform::Rect focus;
  } cases[] = {
      {StyleGradientFramed, {6, 6, 76, 20}}, {StyleClassic3D, {4, 4, 76, 20}},
      {StyleThinBevel, {3, 3, 77, 21}},      {StyleOval, {3, 3, 77, 21}},
      {StyleFramedBevel, {4, 4, 76, 20}},    {99, {4, 4, 76, 20}},
  };
  // The pointers stay in the order of the cases, so the index in the last loop pairs each button
  // with its expected rectangle.
  std::vector<StyledButton*> buttons;
  for (const auto& c : cases) {
    PropertyBag bag;
    bag.WriteInt32(u"btype", c.style);
    buttons.push_back(&AddButton(bag, {10, 10, 80, 24}));
  }
  ShowWindow();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->Fields().layout.ClientWidth, 80);
    EXPECT_EQ(buttons[i]->Fields().layout.ClientHeight, 24);
    EXPECT_EQ(buttons[i]->Fields().layout.FocusRect, cases[i].focus) << "style " << cases[i].style;
  }
}

// What a paint could leave changed in the button, as one line to compare.
QString EndStateOf(const StyledButton& button) {
  const ButtonFields& f = button.Fields();
  const auto rect = [](const Rect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
  };
  const ButtonLayout& l = f.layout;
  // Rectangles are written as their four edges and colours in hex, so a face of 0x402010 reads
  // "402010" and a failed comparison shows which value moved. A field that a paint may change
  // temporarily belongs in this list, or the test below cannot notice it.
  return QStringList({
                         rect(l.CaptionRect),
                         rect(l.PressedCaptionRect),
                         rect(l.FocusRect),
                         QString::number(l.CaptionWidth),
                         QString::number(l.CaptionHeight),
                         QString::number(l.PictureX),
                         QString::number(l.PictureY),
                         QString::number(f.colours.FaceColor, 16),
                         QString::number(f.colours.LightFaceColor, 16),
                         QString::number(f.input.LastState),
                         QString::number(f.input.CaptionState),
                         QString::number(f.input.PaintEnabled),
                         button.FontBold() ? QStringLiteral("bold") : QStringLiteral("regular"),
                     })
      .join(' ');
}

using ButtonPaintEndStateTest = ButtonStyleTest;

// A face whose blue the rounded gradient lightens in proportion, and the other looks do not.
constexpr Rgb kBluishFace = 0x402010;

TEST_F(ButtonPaintEndStateTest, ASecondPaintOfTheSameLookFindsAndLeavesTheButtonAsTheFirstDid) {
  const struct {
    const char* name;
    std::int32_t style;
    std::uint8_t state;
    std::int32_t position;
    std::int32_t styleBefore;  // the style whose colours the button still has
  } cases[] = {
      {"framed default, bold caption", StyleGradientFramed, StateUp, PositionBehind, 0},
      // Without a place of its own the caption is laid out from where the last layout left it,
      // so a paint that laid it out again would move it.
      {"framed default, no picture place", StyleGradientFramed, StateUp, 7, 0},
      {"soft, pressed", StyleRoundedSoft, StateDown, PositionBehind, 0},
      {"soft, pressed, with the rounded gradient's light face", StyleRoundedSoft, StateDown,
       PositionBehind, StyleRoundedGradient},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A styleBefore of 0 starts the button in the style under test. Otherwise the order of the
    // next calls matters: the back colour is set while the earlier style is active, so the light
    // face is worked out by that style's rule, and the later change of type keeps it.
    PaintableButton& button = StyleButton(c.styleBefore != 0 ? c.styleBefore : c.style, {90, 24},
                                          "Split the file", SchemeCustom);
    button.SetBackColor(kBluishFace);
    button.SetButtonType(c.style);
    button.SetSpecialEffect(EffectEmbossed);
    button.SetPicturePosition(c.position);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    button.SetPictureNormal(platform::Picture::FromImage(platform::PictureKind::kBitmap, picture));
    button.SetDefaultButton(true);
    ASSERT_TRUE(button.AmbientDisplayAsDefault());
    // The weight is read before the first paint. Comparing the two end states alone would miss a
    // paint that leaves the font bold both times.
    const bool wasBold = button.FontBold();

    button.ShowLook(false, false, c.state);
    const QString afterFirst = EndStateOf(button);
    // A deep copy is needed because the second paint draws on the button's surface again, and the
    // expected pixels must not change with it.
    const QImage firstPixels = button.Surface().copy();
    button.ShowLook(false, false, c.state);
    EXPECT_EQ(EndStateOf(button), afterFirst);
    EXPECT_EQ(button.Surface(), firstPixels);
    EXPECT_EQ(button.FontBold(), wasBold);
  }
}

TEST_F(ButtonPaintEndStateTest, APressedSoftButtonKeepsTheLightFaceOfItsFaceWithoutBlue) {
  PaintableButton& button = StyleButton(StyleRoundedGradient, {60, 24}, "Split", SchemeCustom);
  button.SetBackColor(kBluishFace);
  const Rgb blued = button.Fields().colours.LightFaceColor;
  // The two rules must give different light faces for this colour. If they agreed, the last check
  // could not tell a value taken anew from one that was merely kept.
  ASSERT_NE(blued, button.ShadeColor(kBluishFace, 48, false));
  button.SetButtonType(StyleRoundedSoft);
  ASSERT_EQ(button.Fields().colours.LightFaceColor, blued) << "a new style keeps its colours";
  button.ShowLook(false, false, StateUp);
  EXPECT_EQ(button.Fields().colours.LightFaceColor, blued) << "only a press takes it anew";
  button.ShowLook(false, false, StateDown);
  EXPECT_EQ(button.Fields().colours.LightFaceColor, button.ShadeColor(kBluishFace, 48, false));
}

}  // namespace
}  // namespace controls::testing
