// When a redraw paints, and what the resize handler sets.
#include "tests/controls/button/button_fixture.h"

namespace controls::testing {
namespace {

using platform::PropertyBag;

class ButtonRedrawTest : public ButtonWindowTest {};

TEST_F(ButtonRedrawTest, AnUnforcedRedrawPaintsOnlyANewStateOrCaption) {
  StyledButton& button = AddButton(PropertyBag());
  ShowWindow();
  ButtonRecorder recorder(button);
  button.Redraw(StateUp, false);
  EXPECT_TRUE(recorder.paints.isEmpty()) << "the show painted this state and caption already";
  button.Redraw(StateDown, false);
  button.Redraw(StateDown, false);
  button.Redraw(StateDown, true);
  EXPECT_EQ(recorder.paints, QStringList({"D", "D"}));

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
  EXPECT_EQ(button.Fields().input.LastState, StateDown);
  ButtonRecorder recorder(button);
  button.Redraw(StateUp, true);
  EXPECT_EQ(recorder.paints, QStringList{"D"});
}

TEST_F(ButtonRedrawTest, AHoveredCustomButtonPaintsFromItsHoverFaceAndRestoresIt) {
  PropertyBag bag;
  bag.WriteInt32(u"coltype", SchemeCustom);
  bag.WriteInt32(u"bcol", 0xC0C0C0);
  bag.WriteInt32(u"bcolo", 0x808080);
  StyledButton& button = AddButton(bag);
  ShowWindow();
  MovePointer(button, {5, 5});
  ASSERT_TRUE(platform::IsSet(button.Fields().input.IsOver));
  EXPECT_EQ(button.Fields().colours.FaceColor, 0xC0C0C0u)
      << "after the paint the face is BackColor's";
  EXPECT_EQ(button.BackColor(), 0xC0C0C0u);
}

TEST_F(ButtonRedrawTest, ResizeSetsTheClientSizeAndTheFocusInsetOfTheStyle) {
  const struct {
    int style;
    platform::Rect focus;
  } cases[] = {
      {StyleGradientFramed, {6, 6, 76, 20}}, {StyleClassic3D, {4, 4, 76, 20}},
      {StyleThinBevel, {3, 3, 77, 21}},      {StyleOval, {3, 3, 77, 21}},
      {StyleFramedBevel, {4, 4, 76, 20}},    {99, {4, 4, 76, 20}},
  };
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

}  // namespace
}  // namespace controls::testing
