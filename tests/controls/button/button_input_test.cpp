// The button under the mouse, the keyboard, the focus, its access key and the hover timer, driven
// through Qt's own input path in a real window.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "tests/controls/button/button_fixture.h"
#include "tests/support/patience.h"

namespace controls::testing {
namespace {

using platform::PropertyBag;

// The ampersand in a caption marks the access key: "&Open" answers to Alt+O, "E&xit" to Alt+X.
PropertyBag Captioned(const QString& caption) {
  PropertyBag bag;
  bag.WriteString(u"tx", caption);
  return bag;
}

// Three buttons of 80 by 24 stand in a row, ten pixels apart, covering x from 10 to 90, 100 to 180
// and 190 to 270. A ButtonRecorder holds what happens after it is made, so the place where a test
// creates it decides whether a hover or repaint from the setup counts.
class ButtonInputTest : public ButtonWindowTest {
 protected:
  // The pointer is parked last, once there is a shown window to move it in. Left over the row, it
  // would start a test with a button already hovered and cost that test its expected MouseOver.
  void SetUp() override {
    ButtonWindowTest::SetUp();
    first_ = &AddButton(Captioned("&Open"), {10, 10, 80, 24}, "First");
    second_ = &AddButton(Captioned("&Split"), {100, 10, 80, 24}, "Second");
    third_ = &AddButton(Captioned("E&xit"), {190, 10, 80, 24}, "Third");
    ShowWindow();
    ParkPointer();
  }

  // The pointer on the bare window, away from every button.
  void ParkPointer() { MovePointer(*window_, {150, 150}); }

  // Moves first, so the hover's events come ahead of the press. The click goes to the window's
  // handle at the widget's place in the window, which leaves Qt to find the receiver.
  void Click(const QWidget& widget, Qt::MouseButton button, QPoint local = {5, 5}) {
    MovePointer(widget, local);
    QTest::mouseClick(Handle(), button, {}, InWindow(widget, local));
  }

  static bool TimerRunning(const StyledButton& button) {
    return button.findChild<QTimer*>(QStringLiteral("OverTimer"))->isActive();
  }

  // Leaving a button does not end its hover at once; a later timer tick does. qWaitFor runs the
  // event loop so that the tick can come, and gives false if IsOver outlasts kPatienceMs.
  static bool WaitForHoverToEnd(const StyledButton& button) {
    return QTest::qWaitFor([&] { return !platform::IsSet(button.Fields().input.IsOver); },
                           test_support::kPatienceMs);
  }

  // Hands the event straight to the target, whatever has the focus, and returns once it is
  // handled. A test can thus choose who hears a release and mark a press as an automatic repeat.
  static void SendKey(QWidget& target, QEvent::Type type, int key, bool autoRepeat = false,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QString text = key == Qt::Key_Space    ? QStringLiteral(" ")
                         : key == Qt::Key_Return ? QStringLiteral("\r")
                                                 : QString();
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(&target, &event);
  }

  StyledButton* first_ = nullptr;
  StyledButton* second_ = nullptr;
  StyledButton* third_ = nullptr;
};

TEST_F(ButtonInputTest, LeftClickPressesReleasesAndClicksOnce) {
  ButtonRecorder recorder(*first_);
  Click(*first_, Qt::LeftButton);
  EXPECT_EQ(recorder.EventsWithout("MouseMove"),
            QStringList({"MouseOver", "MouseDown(1,0,5,5)", "MouseUp(1,0,5,5)", "Click"}));
  // Hover, down, released, and the click's own forced repaint.
  EXPECT_EQ(recorder.paints, QStringList({"U", "D", "U", "U"}));
}

// The right button leaves just the hover's "U". The middle one adds "D" and "U" for press and
// release, yet lacks the further "U" that a click paints.
TEST_F(ButtonInputTest, OnlyTheLeftButtonClicksAndTheRightOneShowsNoDownLook) {
  const struct {
    Qt::MouseButton button;
    const char* down;
    const char* up;
    QStringList paints;
  } cases[] = {
      {Qt::RightButton, "MouseDown(2,0,5,5)", "MouseUp(2,0,5,5)", {"U"}},
      {Qt::MiddleButton, "MouseDown(4,0,5,5)", "MouseUp(4,0,5,5)", {"U", "D", "U"}},
  };
  for (const auto& c : cases) {
    ParkPointer();
    // The previous case left the pointer on the button. Its hover must be over before the next
    // recorder is made, or that case would miss its own MouseOver.
    ASSERT_TRUE(WaitForHoverToEnd(*first_));
    ButtonRecorder recorder(*first_);
    Click(*first_, c.button);
    EXPECT_EQ(recorder.EventsWithout("MouseMove"), QStringList({"MouseOver", c.down, c.up}));
    EXPECT_EQ(recorder.paints, c.paints) << c.down;
  }
}

// The five paints are hover, press, off, on and off again. The release at (-5, 5) adds none, as
// the look is already up, but the button still hears it: Qt sends moves and release to the widget
// that took the press.
TEST_F(ButtonInputTest, DraggingOffAndOnTogglesTheLookAndReleasingOutsideDoesNotClick) {
  ButtonRecorder recorder(*first_);
  Press(*first_, Qt::LeftButton);
  MovePointer(*first_, {-5, 5});
  MovePointer(*first_, {5, 5});
  MovePointer(*first_, {-5, 5});
  Release(*first_, Qt::LeftButton, {-5, 5});
  EXPECT_EQ(recorder.paints, QStringList({"U", "D", "U", "D", "U"}));
  const QStringList events = recorder.EventsWithout("MouseMove");
  EXPECT_EQ(events.count("Click"), 0);
  EXPECT_TRUE(events.contains("MouseUp(1,0,-5,5)"));
}

// The second press is reported at (0, 0) although the pointer is still at (5, 5), and its release
// brings no second Click. The pointer arrives before the recorder is made, so the list has no
// MouseOver.
TEST_F(ButtonInputTest, DoubleClickGivesOneClickAndAPressAtTheOrigin) {
  MovePointer(*first_, {5, 5});
  ButtonRecorder recorder(*first_);
  QTest::mouseDClick(Handle(), Qt::LeftButton, {}, InWindow(*first_, {5, 5}));
  EXPECT_EQ(recorder.EventsWithout("MouseMove"),
            QStringList({"MouseDown(1,0,5,5)", "MouseUp(1,0,5,5)", "Click", "MouseDown(1,0,0,0)",
                         "MouseUp(1,0,5,5)"}));
  EXPECT_EQ(first_->Fields().input.LastState, StateUp);
}

// One real press and three repeats give four pairs of KeyDown and KeyPress, while the releases
// marked as repeats raise no KeyUp. The repeats paint nothing either: the look goes down once and
// comes up once.
TEST_F(ButtonInputTest, HeldSpaceRepeatsKeyDownAndClicksOnceOnRelease) {
  first_->setFocus();
  ButtonRecorder recorder(*first_);
  SendKey(*first_, QEvent::KeyPress, Qt::Key_Space);
  for (int repeat = 0; repeat < 3; ++repeat) {
    // X sends a release before every repeated press; neither is the key coming up.
    SendKey(*first_, QEvent::KeyRelease, Qt::Key_Space, true);
    SendKey(*first_, QEvent::KeyPress, Qt::Key_Space, true);
  }
  SendKey(*first_, QEvent::KeyRelease, Qt::Key_Space);
  QStringList expected;
  for (int press = 0; press < 4; ++press)
    expected << "KeyDown(32,0)"
             << "KeyPress(32)";
  expected << "KeyUp(32,0)"
           << "Click";
  EXPECT_EQ(recorder.events, expected);
  EXPECT_EQ(recorder.paints, QStringList({"D", "U"}));
}

// The space key's release goes to whichever control has the focus by then, so a button the focus
// leaves in the middle of a space press never hears it: it must not stay drawn pressed, while a
// mouse press that the focus leaves goes on until its release comes back to the button.
TEST_F(ButtonInputTest, LosingTheFocusEndsASpacePressButNotAMousePress) {
  const struct {
    const char* how;
    std::function<void()> moveFocus;
  } ways[] = {
      {"Tab", [this] { QTest::keyClick(first_, Qt::Key_Tab); }},
      {"a click on the next button",
       [this] {
         Press(*second_, Qt::LeftButton);
         Release(*second_, Qt::LeftButton);
       }},
  };
  first_->setFocus();
  // The button focused, up and not hovered. Comparing with this image catches a down look left on
  // the surface even when LastState already says up.
  const QImage focusedUp = first_->Surface();
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    first_->setFocus();
    ButtonRecorder recorder(*first_);
    SendKey(*first_, QEvent::KeyPress, Qt::Key_Space);
    ASSERT_EQ(first_->Fields().input.LastState, StateDown);
    way.moveFocus();
    ASSERT_TRUE(second_->hasFocus());
    // The release goes to the button that now has the focus. The first one hears nothing of it, so
    // it must have come up through losing the focus.
    SendKey(*second_, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(first_->Fields().input.LastState, StateUp) << "drawn pressed with nothing held";
    EXPECT_EQ(recorder.EventsWithout("Key"), QStringList()) << "and no click";
    // The click leaves the pointer on the neighbour. Ending that hover and giving the focus back
    // restores the conditions the image was taken in.
    ParkPointer();
    ASSERT_TRUE(WaitForHoverToEnd(*second_));
    first_->setFocus();
    EXPECT_EQ(first_->Surface(), focusedUp);
  }

  Press(*first_, Qt::LeftButton);
  QTest::keyClick(first_, Qt::Key_Tab);
  EXPECT_EQ(first_->Fields().input.LastState, StateDown) << "the mouse still holds it down";
  Release(*first_, Qt::LeftButton);
  EXPECT_EQ(first_->Fields().input.LastState, StateUp);
}

// The 6 pressed in between cancels the click, so the release of Space has nothing left to
// complete. The paints show one way down and one way up.
TEST_F(ButtonInputTest, AnotherKeyDuringASpacePressMakesNoClickAndTheButtonComesUp) {
  first_->setFocus();
  ButtonRecorder recorder(*first_);
  SendKey(*first_, QEvent::KeyPress, Qt::Key_Space);
  SendKey(*first_, QEvent::KeyPress, Qt::Key_6);
  SendKey(*first_, QEvent::KeyRelease, Qt::Key_6);
  SendKey(*first_, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_EQ(recorder.EventsWithout("Key"), QStringList()) << "no click";
  EXPECT_EQ(first_->Fields().input.LastState, StateUp) << "drawn pressed with nothing held";
  EXPECT_EQ(recorder.paints, QStringList({"D", "U"}));
}

TEST_F(ButtonInputTest, ArrowsMoveTheFocusAndEnterDoesNothing) {
  second_->setFocus();
  ASSERT_TRUE(second_->hasFocus());
  ButtonRecorder recorder(*second_);
  SendKey(*second_, QEvent::KeyPress, Qt::Key_Return);
  SendKey(*second_, QEvent::KeyRelease, Qt::Key_Return);
  EXPECT_TRUE(second_->hasFocus());
  EXPECT_EQ(recorder.EventsWithout("Key"), QStringList());

  // The arrows follow the order in which the buttons were added: Right and Down go forward, Left
  // and Up go back. Each row starts where the one before left the focus, so their order matters.
  const struct {
    StyledButton* from;
    int key;
    StyledButton* to;
  } moves[] = {{second_, Qt::Key_Right, third_},
               {third_, Qt::Key_Left, second_},
               {second_, Qt::Key_Up, first_},
               {first_, Qt::Key_Down, second_}};
  for (const auto& move : moves) {
    SendKey(*move.from, QEvent::KeyPress, move.key);
    // The focus has moved by the time the key comes up, so its new holder gets the release.
    SendKey(*move.to, QEvent::KeyRelease, move.key);
    EXPECT_TRUE(move.to->hasFocus()) << move.key;
  }
}

TEST_F(ButtonInputTest, AContainerThatZeroesTheKeyStopsSpaceAndArrows) {
  QObject::connect(first_, &platform::UserControl::EventRaised, first_,
                   [](platform::ControlEvent& event) {
                     // The handler writes through the event's reference, and the button is
                     // expected to go by the value left there. With the key code at 0, Space
                     // neither paints nor clicks and Right leaves the focus in place.
                     if (event.id == KeyDownEvent || event.id == KeyUpEvent) event.arguments[0] = 0;
                   });
  first_->setFocus();
  ButtonRecorder recorder(*first_);
  SendKey(*first_, QEvent::KeyPress, Qt::Key_Space);
  SendKey(*first_, QEvent::KeyRelease, Qt::Key_Space);
  SendKey(*first_, QEvent::KeyPress, Qt::Key_Right);
  EXPECT_TRUE(first_->hasFocus());
  EXPECT_FALSE(recorder.events.contains("Click"));
  EXPECT_TRUE(recorder.paints.isEmpty());
}

// Three routes toggle one value in turn: the mouse turns it on, Space turns it off and Alt+S turns
// it on again. Each step relies on the value left by the one before.
TEST_F(ButtonInputTest, CheckBoxTogglesWithMouseSpaceAndAccessKey) {
  second_->SetCheckBoxBehaviour(true);
  Click(*second_, Qt::LeftButton);
  EXPECT_TRUE(second_->Value());
  EXPECT_EQ(second_->Fields().input.LastState, StateDown) << "a toggle that is on stays down";

  second_->setFocus();
  SendKey(*second_, QEvent::KeyPress, Qt::Key_Space);
  SendKey(*second_, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_FALSE(second_->Value());
  EXPECT_EQ(second_->Fields().input.LastState, StateUp);

  // Made after the first two toggles, so it holds the access key's work alone: a Click without key
  // or mouse events around it, and a single paint.
  ButtonRecorder recorder(*second_);
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(second_->Value());
  EXPECT_EQ(recorder.events, QStringList{"Click"});
  EXPECT_EQ(recorder.paints, QStringList{"D"});
}

TEST_F(ButtonInputTest, AccessKeyClicksWithAltAndNotAlone) {
  ButtonRecorder recorder(*third_);
  QTest::keyClick(window_.get(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(recorder.events, QStringList{"Click"});
  EXPECT_EQ(third_->Fields().input.LastButton, platform::mouse_button::kLeft);

  recorder.Clear();
  third_->SetCaption(QStringLiteral("&Quit"));
  QTest::keyClick(window_.get(), Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(recorder.events.isEmpty()) << "the old key is gone with the old caption";
  QTest::keyClick(window_.get(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(recorder.events, QStringList{"Click"});
}

// The recorder is made after the button is disabled, so a repaint caused by the disabling itself
// would not count.
TEST_F(ButtonInputTest, ADisabledButtonRaisesNothing) {
  first_->SetEnabled(false);
  ButtonRecorder recorder(*first_);
  Click(*first_, Qt::LeftButton);
  QTest::mouseDClick(Handle(), Qt::LeftButton, {}, InWindow(*first_, {5, 5}));
  SendKey(*first_, QEvent::KeyPress, Qt::Key_Space);
  SendKey(*first_, QEvent::KeyRelease, Qt::Key_Space);
  QTest::keyClick(window_.get(), Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(recorder.events.isEmpty()) << recorder.events.join(' ').toStdString();
  EXPECT_TRUE(recorder.paints.isEmpty());
}

TEST_F(ButtonInputTest, HoverBeginsWithTheFirstMoveAndEndsAtTheFirstTickAway) {
  ButtonRecorder recorder(*first_);
  MovePointer(*first_, {5, 5});
  MovePointer(*first_, {6, 6});
  EXPECT_TRUE(platform::IsSet(first_->Fields().input.IsOver));
  EXPECT_TRUE(TimerRunning(*first_));
  EXPECT_EQ(recorder.EventsWithout("MouseMove"), QStringList{"MouseOver"});

  ParkPointer();
  ASSERT_TRUE(WaitForHoverToEnd(*first_));
  EXPECT_FALSE(TimerRunning(*first_));
  EXPECT_EQ(recorder.EventsWithout("MouseMove"), QStringList({"MouseOver", "MouseOut"}));
  EXPECT_EQ(recorder.paints, QStringList({"U", "U"}));
}

TEST_F(ButtonInputTest, AWindowLyingOverTheButtonEndsTheHover) {
  MovePointer(*first_, {5, 5});
  ASSERT_TRUE(platform::IsSet(first_->Fields().input.IsOver));
  // Raised over the button while the pointer stays still, so the hover has to end without a move.
  // As a local it is destroyed before the fixture's window, which therefore does not delete it
  // again as its child.
  QWidget cover(window_.get());
  cover.setGeometry(first_->geometry());
  cover.show();
  cover.raise();
  EXPECT_TRUE(WaitForHoverToEnd(*first_));
}

// The move to (7, 7) with the button held clears IsOver without raising MouseOut. The release
// there is still inside, so it clicks, and the plain move to (8, 8) raises a second MouseOver.
TEST_F(ButtonInputTest, DraggingAcrossClearsTheHoverSoTheNextMoveHoversAgain) {
  ButtonRecorder recorder(*first_);
  Press(*first_, Qt::LeftButton);
  MovePointer(*first_, {7, 7});
  EXPECT_FALSE(platform::IsSet(first_->Fields().input.IsOver));
  Release(*first_, Qt::LeftButton, {7, 7});
  MovePointer(*first_, {8, 8});
  EXPECT_EQ(
      recorder.EventsWithout("MouseMove"),
      QStringList({"MouseOver", "MouseDown(1,0,5,5)", "MouseUp(1,0,7,7)", "Click", "MouseOver"}));
}

// The neighbour's MouseOver comes with the move, but the first button's MouseOut waits for a timer
// tick, so both can be hovered for a moment.
TEST_F(ButtonInputTest, MovingToTheNeighbourHandsTheHoverOver) {
  MovePointer(*first_, {5, 5});
  ButtonRecorder firstRecorder(*first_);
  ButtonRecorder secondRecorder(*second_);
  MovePointer(*second_, {5, 5});
  EXPECT_EQ(secondRecorder.EventsWithout("MouseMove"), QStringList{"MouseOver"});
  ASSERT_TRUE(WaitForHoverToEnd(*first_));
  EXPECT_EQ(firstRecorder.EventsWithout("MouseMove"), QStringList{"MouseOut"});
  EXPECT_TRUE(platform::IsSet(second_->Fields().input.IsOver));
}

TEST_F(ButtonInputTest, FocusIsTrackedAndTheDefaultLookFollowsThePushButtonConvention) {
  auto* edit = new QLineEdit(window_.get());
  edit->setGeometry(10, 100, 100, 24);
  edit->show();
  first_->SetDefaultButton(true);
  edit->setFocus();
  EXPECT_TRUE(first_->AmbientDisplayAsDefault()) << "the default button, while no button has focus";
  EXPECT_FALSE(second_->AmbientDisplayAsDefault());

  ButtonRecorder recorder(*first_);
  // Focus outranks the default setting: the second button takes the look without being the default
  // one, and the first loses it until it has the focus itself.
  second_->setFocus();
  EXPECT_TRUE(platform::IsSet(second_->Fields().input.HasFocus));
  EXPECT_FALSE(first_->AmbientDisplayAsDefault()) << "another button has the focus";
  EXPECT_TRUE(second_->AmbientDisplayAsDefault()) << "a focused button shows as default";
  EXPECT_FALSE(recorder.paints.isEmpty()) << "losing the default look repaints";

  first_->setFocus();
  EXPECT_TRUE(platform::IsSet(first_->Fields().input.HasFocus));
  EXPECT_FALSE(platform::IsSet(second_->Fields().input.HasFocus));
  EXPECT_TRUE(first_->AmbientDisplayAsDefault());
  EXPECT_FALSE(second_->AmbientDisplayAsDefault());
}

// Logs the host's life notifications of a button.
class LifeLoggingButton : public StyledButton {
 public:
  using StyledButton::StyledButton;
  QStringList log;

 protected:
  // The overrides log before calling the base, so the list keeps the order of arrival even if the
  // base's work sets off another notification. Initialize has to come after construction to be
  // logged, as a virtual call from the base's constructor would not reach this class.
  void UserControl_Initialize() override {
    log << "Initialize";
    StyledButton::UserControl_Initialize();
  }
  void UserControl_ReadProperties(const PropertyBag& bag) override {
    log << "ReadProperties";
    StyledButton::UserControl_ReadProperties(bag);
  }
  void UserControl_Resize() override {
    log << "Resize";
    StyledButton::UserControl_Resize();
  }
  void UserControl_Show() override {
    log << "Show";
    StyledButton::UserControl_Show();
  }
  void UserControl_Hide() override {
    log << "Hide";
    StyledButton::UserControl_Hide();
  }
  void UserControl_Terminate() override {
    log << "Terminate";
    StyledButton::UserControl_Terminate();
  }
};

// Loading and placing the button before the window is shown puts ReadProperties and the single
// Resize ahead of Show. The second Terminate must add no entry.
TEST_F(ButtonWindowTest, LifeRunsInitializeLoadResizeShowHideTerminate) {
  auto* button = new LifeLoggingButton(window_.get());
  button->Load(PropertyBag());
  button->setGeometry(10, 10, 80, 24);
  ShowWindow();
  EXPECT_TRUE(platform::IsSet(button->Fields().input.PaintEnabled));
  button->hide();
  EXPECT_FALSE(platform::IsSet(button->Fields().input.PaintEnabled));
  button->Terminate();
  button->Terminate();
  EXPECT_EQ(button->log,
            QStringList({"Initialize", "ReadProperties", "Resize", "Show", "Hide", "Terminate"}));
}

}  // namespace
}  // namespace controls::testing
