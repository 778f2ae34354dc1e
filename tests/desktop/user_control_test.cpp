// The host of a custom control: the notifications Qt's input turns into, in their order, and the
// host's own services.
#include "desktop/user_control.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <memory>

#include "desktop/input_codes.h"
#include "system/error.h"
#include "tests/support/caught_error.h"

namespace platform {
namespace {

// A control that writes down every notification it gets.
class RecordingControl : public UserControl {
 public:
  using UserControl::UserControl;
  // Entries stand in order of arrival. Tests compare the whole list, so a surplus notification
  // fails them just as a missing one does.
  QStringList log;

  using UserControl::Cls;
  using UserControl::HostBackColor;
  using UserControl::IsWindowUnderPointer;
  using UserControl::ScaleX;
  using UserControl::SendKeys;
  using UserControl::SetHostAccessKeys;
  using UserControl::SetHostBackColor;
  using UserControl::SetHostMouseIcon;
  using UserControl::SetHostMousePointer;

 protected:
  void UserControl_Initialize() override { log << "Initialize"; }
  void UserControl_InitProperties() override { log << "InitProperties"; }
  void UserControl_ReadProperties(const PropertyBag&) override { log << "ReadProperties"; }
  void UserControl_Resize() override {
    // The size is read while the notification runs, which shows that the control already has its
    // new size by then.
    log << QStringLiteral("Resize %1x%2").arg(width()).arg(height());
  }
  void UserControl_Show() override { log << "Show"; }
  void UserControl_Hide() override { log << "Hide"; }
  void UserControl_Terminate() override { log << "Terminate"; }
  void UserControl_MouseDown(std::int16_t button, std::int16_t shift, float x, float y) override {
    log << QStringLiteral("MouseDown %1 %2 %3,%4").arg(button).arg(shift).arg(x).arg(y);
  }
  void UserControl_MouseUp(std::int16_t button, std::int16_t shift, float x, float y) override {
    log << QStringLiteral("MouseUp %1 %2 %3,%4").arg(button).arg(shift).arg(x).arg(y);
  }
  void UserControl_Click() override { log << "Click"; }
  void UserControl_DblClick() override { log << "DblClick"; }
  void UserControl_KeyDown(std::int16_t key, std::int16_t shift) override {
    log << QStringLiteral("KeyDown %1 %2").arg(key).arg(shift);
  }
  void UserControl_KeyUp(std::int16_t key, std::int16_t shift) override {
    log << QStringLiteral("KeyUp %1 %2").arg(key).arg(shift);
  }
  void UserControl_KeyPress(std::int16_t character) override {
    log << QStringLiteral("KeyPress %1").arg(character);
  }
  void UserControl_AccessKeyPress(std::int16_t character) override {
    // Logged as a letter, unlike KeyPress above, which logs the character's number.
    log << QStringLiteral("AccessKeyPress %1").arg(QChar(character));
  }
  void UserControl_GotFocus() override { log << "GotFocus"; }
  void UserControl_LostFocus() override { log << "LostFocus"; }
};

// Two recording controls side by side in one window. In window coordinates the first covers x 10
// to 69 and the second x 100 to 159, both y 10 to 39, which leaves bare window between and below
// them. Tests use that space for points that belong to neither control.
class UserControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(100, 100, 200, 100);
    // Created before its neighbour, which puts it first in the tab order that the focus test walks
    // through.
    control_ = new RecordingControl(window_.get());
    control_->setGeometry(10, 10, 60, 30);
    other_ = new RecordingControl(window_.get());
    other_->setGeometry(100, 10, 60, 30);
  }

  // Both controls are initialised before the window appears. The waits are needed because the
  // window system shows and activates windows asynchronously, and input or focus sent earlier
  // could be lost. A failed wait returns from this helper only, not from the test.
  void Show() {
    control_->InitNew();
    other_->InitNew();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // Drops the start-up entries of the first control. The second one's log keeps its own, so
    // tests look at its last entry or leave it alone.
    control_->log.clear();
  }

  // Points outside the control are allowed and map just as well: (-4, 6) becomes (6, 16) in the
  // window.
  QPoint InWindow(QPoint local) const { return control_->mapTo(window_.get(), local); }

  // The pointer as the window system tells it to the window, in the window's coordinates, with
  // a global position that fits nothing, as Wayland's does.
  void SendToWindow(QEvent::Type type, QPoint inWindow = {}, Qt::MouseButtons held = Qt::NoButton) {
    const QPointF nowhere(-5000, -5000);
    // The native window exists once the widget has been shown, so Show() has to come first.
    QWindow* handle = window_->windowHandle();
    if (type == QEvent::Enter) {
      QEnterEvent event(inWindow, inWindow, nowhere);
      QApplication::sendEvent(handle, &event);
    } else if (type == QEvent::Leave) {
      QEvent event(QEvent::Leave);
      QApplication::sendEvent(handle, &event);
    } else {
      QMouseEvent event(type, inWindow, inWindow, nowhere, Qt::NoButton, held, Qt::NoModifier);
      QApplication::sendEvent(handle, &event);
    }
  }

  // Owns the window, which as their parent deletes both controls. The pointers below do not own
  // anything, and a test that deletes a control itself must not use its pointer afterwards.
  std::unique_ptr<QWidget> window_;
  RecordingControl* control_ = nullptr;
  RecordingControl* other_ = nullptr;
};

// The resize made before loading is not reported on its own; loading reports the size reached by
// then, 70x30, once. The second Terminate() adds no entry.
TEST_F(UserControlTest, LifeNotificationsComeInOrderAndOnlyOnceLoaded) {
  control_->resize(70, 30);  // before the load: nothing to tell yet
  control_->Load(PropertyBag());
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  control_->resize(80, 40);
  control_->hide();
  control_->Terminate();
  control_->Terminate();
  // Whether the control gains focus here depends on the window system activating the window, which
  // this test does not wait for, so focus entries are left out of the comparison.
  control_->log.removeIf([](const QString& entry) { return entry.endsWith("Focus"); });
  EXPECT_EQ(control_->log, QStringList({"Initialize", "ReadProperties", "Resize 70x30", "Show",
                                        "Resize 80x40", "Hide", "Terminate"}));
}

// The events go to the native window, so Qt itself picks the control that gets them. In a double
// click the second press is reported as DblClick in place of MouseDown, and its release adds a
// MouseUp but no further Click.
TEST_F(UserControlTest, AClickIsPressReleaseClickAndADoubleClickAddsNoSecondClick) {
  Show();
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::ShiftModifier, InWindow({4, 6}));
  EXPECT_EQ(control_->log, QStringList({"MouseDown 1 1 4,6", "MouseUp 1 1 4,6", "Click"}));

  control_->log.clear();
  QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, InWindow({4, 6}));
  EXPECT_EQ(control_->log, QStringList({"MouseDown 1 0 4,6", "MouseUp 1 0 4,6", "Click", "DblClick",
                                        "MouseUp 1 0 4,6"}));
}

TEST_F(UserControlTest, AReleaseOutsideOrOutsideTheShapeMakesNoClick) {
  Show();
  QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, InWindow({4, 6}));
  // Qt keeps sending the mouse to the widget that was pressed until the release, so the control
  // still hears of it, with a negative x.
  QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, InWindow({-4, 6}));
  EXPECT_EQ(control_->log, QStringList({"MouseDown 1 0 4,6", "MouseUp 1 0 -4,6"}));

  // With a shape, the cut-away corner is not the control: the press goes to the window.
  control_->setMask(QRegion(1, 1, 58, 28));
  control_->log.clear();
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, InWindow({0, 0}));
  EXPECT_TRUE(control_->log.isEmpty());
}

TEST_F(UserControlTest, AHeldKeyRepeatsItsPressOnlyAndTheControlKeepsEveryKey) {
  Show();
  control_->setFocus();
  // Removes the entry that taking the focus has just made.
  control_->log.clear();
  const auto send = [this](QEvent::Type type, bool repeat) {
    QKeyEvent event(type, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), repeat);
    QApplication::sendEvent(control_, &event);
    // An ignored key event would travel on to the parent widget, so acceptance is checked for each
    // event.
    EXPECT_TRUE(event.isAccepted());
  };
  send(QEvent::KeyPress, false);
  // Some window systems report a held key as pairs of release and press. The release marked as a
  // repeat must be swallowed, or the control would see the key go up while it is still down.
  send(QEvent::KeyRelease, true);
  send(QEvent::KeyPress, true);
  send(QEvent::KeyRelease, false);
  EXPECT_EQ(control_->log, QStringList({"KeyDown 65 1", "KeyPress 65", "KeyDown 65 1",
                                        "KeyPress 65", "KeyUp 65 1"}));
}

TEST_F(UserControlTest, AccessKeysAnswerAltAndNotADisabledControl) {
  Show();
  control_->SetHostAccessKeys(QStringLiteral("s"));
  // The keys are sent to the window and not to the control, since an access key has to work
  // wherever the focus is. Alt+D is not in the set and must leave no entry.
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::AltModifier);
  QTest::keyClick(window_.get(), Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(control_->log, QStringList{"AccessKeyPress s"});

  control_->setEnabled(false);
  control_->log.clear();
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::AltModifier);
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, InWindow({4, 6}));
  EXPECT_TRUE(control_->log.isEmpty());
}

TEST_F(UserControlTest, FocusMovesThroughTheTabOrderAsTabAndShiftTabWould) {
  Show();
  control_->setFocus();
  // The plus sign in the second call stands for Shift, which turns the move round. {Enter} is
  // refused with an error and is not silently dropped.
  control_->SendKeys(u"{Tab}");
  EXPECT_TRUE(other_->hasFocus());
  EXPECT_EQ(control_->log.last(), "LostFocus");
  EXPECT_EQ(other_->log.last(), "GotFocus");
  other_->SendKeys(u"+{Tab}");
  EXPECT_TRUE(control_->hasFocus());
  EXPECT_EQ(test_support::CaughtError([&] { control_->SendKeys(u"{Enter}"); }).number(),
            errors::kInvalidProcedureCall);
}

// Both controls act as buttons and the second is the default one. When the focused first one is
// deleted, the second must show itself as the default again, without a call reaching the
// half-destroyed control.
TEST_F(UserControlTest, DeletingTheFocusedControlTellsItNothingAfterItsEnd) {
  Show();
  control_->SetActsAsButton(true);
  other_->SetActsAsButton(true);
  other_->SetDefaultButton(true);
  control_->setFocus();
  ASSERT_TRUE(control_->hasFocus());
  // Deleting a child also takes it out of its parent's list, so the window will not delete it a
  // second time.
  delete control_;  // Qt moves the focus on while the control is being taken apart
  control_ = nullptr;
  EXPECT_TRUE(other_->AmbientDisplayAsDefault());
}

TEST_F(UserControlTest, TheWindowUnderThePointerCountsShapesAndCoveringWindows) {
  Show();
  QCursor::setPos(control_->mapToGlobal(QPoint(5, 5)));
  QApplication::processEvents();
  EXPECT_TRUE(control_->IsWindowUnderPointer());
  // The pointer rests at (5, 5), and this shape begins at (10, 10), so the same spot is now
  // outside the control.
  control_->setMask(QRegion(10, 10, 10, 10));
  EXPECT_FALSE(control_->IsWindowUnderPointer()) << "outside the shape";
  control_->clearMask();
  // A child created later lies above its siblings, and one added to a window already on screen
  // stays hidden until it is shown. As a local it is destroyed before the window, which therefore
  // never tries to delete it.
  QWidget cover(window_.get());
  cover.setGeometry(control_->geometry());
  cover.show();
  EXPECT_FALSE(control_->IsWindowUnderPointer()) << "under another window";
}

// What the window system says of the pointer over the window, wherever the global pointer
// position seems to be: Wayland gives none, and under Xwayland it may not fit the program's idea
// of where its windows are.
TEST_F(UserControlTest, TheWindowUnderThePointerIsWhatTheWindowIsTold) {
  Show();
  // The global position disagrees with the route on purpose: an answer taken from it would be
  // false at every step and fail those that expect true.
  QCursor::setPos(window_->mapToGlobal(QPoint(150, 80)));  // over the bare window
  QApplication::processEvents();
  // The steps build on each other, as each one starts from where the last left the pointer. Places
  // are offset by the control's corner at (10, 10): (5, 50) is (15, 60) in the window, below both
  // controls, and (95, 10) is (105, 20), on the neighbour. The steps with a button held matter
  // because Qt then keeps sending moves to the pressed widget.
  const struct {
    const char* step;
    QEvent::Type type;
    QPoint place;  // in the control's coordinates
    Qt::MouseButtons held;
    bool under;
  } route[] = {
      {"entered", QEvent::Enter, {5, 5}, Qt::NoButton, true},
      {"moved within", QEvent::MouseMove, {50, 20}, Qt::NoButton, true},
      {"moved to the bare window", QEvent::MouseMove, {5, 50}, Qt::NoButton, false},
      {"moved back", QEvent::MouseMove, {6, 6}, Qt::NoButton, true},
      {"held onto the neighbour", QEvent::MouseMove, {95, 10}, Qt::LeftButton, false},
      {"held back", QEvent::MouseMove, {7, 7}, Qt::LeftButton, true},
      {"left the window", QEvent::Leave, {}, Qt::NoButton, false},
      {"entered again", QEvent::Enter, {8, 8}, Qt::NoButton, true},
  };
  for (const auto& step : route) {
    SendToWindow(step.type, InWindow(step.place), step.held);
    EXPECT_EQ(control_->IsWindowUnderPointer(), step.under) << step.step;
  }
  EXPECT_FALSE(other_->IsWindowUnderPointer());
}

TEST_F(UserControlTest, PointerNumbersMapToCursorsAndUnknownOnesAreRefused) {
  const struct {
    std::int16_t number;
    Qt::CursorShape shape;
  } cases[] = {{1, Qt::ArrowCursor},      {2, Qt::CrossCursor},   {3, Qt::IBeamCursor},
               {7, Qt::SizeVerCursor},    {9, Qt::SizeHorCursor}, {11, Qt::WaitCursor},
               {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},   {15, Qt::SizeAllCursor}};
  for (const auto& c : cases) {
    control_->SetHostMousePointer(c.number);
    EXPECT_EQ(control_->cursor().shape(), c.shape) << c.number;
  }
  EXPECT_EQ(test_support::CaughtError([&] { control_->SetHostMousePointer(16); }).number(),
            errors::kInvalidPropertyValue);
  EXPECT_EQ(control_->HostMousePointer(), 15) << "a refused number changes nothing";

  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::black);
  // The picture is copied into an object of the test's own, so that its hot spot can be set before
  // the control gets it.
  auto icon = std::make_shared<Picture>(*Picture::FromImage(PictureKind::kIcon, image));
  icon->hotSpot = QPoint(3, 4);
  control_->SetHostMouseIcon(icon);
  control_->SetHostMousePointer(mouse_pointer::kCustom);
  EXPECT_EQ(control_->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(control_->cursor().hotSpot(), QPoint(3, 4));
  // A mouse icon must be of the icon kind. The same image as a bitmap is refused, and the icon set
  // earlier stays in place.
  EXPECT_EQ(test_support::CaughtError([&] {
              control_->SetHostMouseIcon(Picture::FromImage(PictureKind::kBitmap, image));
            }).number(),
            errors::kInvalidPicture);
  EXPECT_EQ(control_->HostMouseIcon(), icon);
}

TEST_F(UserControlTest, ScaleConvertsAt96DotsPerInch) {
  // 847 * 96 / 2540 is 32.013 and not exactly 32, because 847 is itself the rounded size of 32
  // pixels. The conversion keeps the fraction.
  EXPECT_NEAR(RecordingControl::ScaleX(847, ScaleUnit::kHimetric, ScaleUnit::kPixels), 32.01, 0.01);
  EXPECT_DOUBLE_EQ(RecordingControl::ScaleX(15, ScaleUnit::kTwips, ScaleUnit::kPixels), 1);
  EXPECT_DOUBLE_EQ(RecordingControl::ScaleX(2, ScaleUnit::kPixels, ScaleUnit::kTwips), 30);
}

TEST_F(UserControlTest, ClsClearsTheSurfaceToTheButtonFace) {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(1, 2, 3));
  // The palette belongs to the whole application, so it is saved here and put back at the end;
  // otherwise later tests would run with this colour.
  const QPalette saved = QApplication::palette();
  QApplication::setPalette(palette);
  int clears = 0;
  QObject::connect(control_, &UserControl::SurfaceCleared, [&] { ++clears; });
  control_->Cls();
  EXPECT_EQ(control_->Surface().size(), QSize(60, 30));
  // The last pixel of the 60 by 30 surface, which shows that the fill reaches the far corner.
  EXPECT_EQ(control_->Surface().pixelColor(59, 29), QColor(1, 2, 3));
  EXPECT_EQ(clears, 1);
  QApplication::setPalette(saved);
}

TEST_F(UserControlTest, ANewBackColourClearsTheSurfaceAndOneNamingNoColourIsRefused) {
  Show();
  EXPECT_EQ(control_->HostBackColor(), 0x8000000Fu);
  control_->SetHostBackColor(0x00336699);  // red 0x99, green 0x66, blue 0x33
  EXPECT_EQ(control_->Surface().pixelColor(0, 0), QColor(0x99, 0x66, 0x33));
  control_->resize(80, 30);  // the new strip shows the back colour too
  // Column 79 did not exist while the control was 60 pixels wide, so its colour can only come from
  // filling the surface as it grew.
  EXPECT_EQ(control_->Surface().pixelColor(79, 29), QColor(0x99, 0x66, 0x33));

  EXPECT_EQ(test_support::CaughtError([&] { control_->SetHostBackColor(0x80000019); }).number(),
            errors::kInvalidPropertyValue);
  // The refused value leaves the earlier colour in force.
  EXPECT_EQ(control_->HostBackColor(), 0x00336699u);
}

// Letters and digits have the codes of their characters, such as 65 for A and 48 for 0. The keypad
// modifier selects a separate range, where 5 is 101. A key without a classic code gives 0.
TEST(InputCodes, QtKeysBecomeClassicVirtualKeys) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::int16_t code;
  } cases[] = {
      {Qt::Key_Space, {}, 32},
      {Qt::Key_Left, {}, 37},
      {Qt::Key_Down, {}, 40},
      {Qt::Key_A, {}, 65},
      {Qt::Key_Z, {}, 90},
      {Qt::Key_0, {}, 48},
      {Qt::Key_F1, {}, 112},
      {Qt::Key_F12, {}, 123},
      {Qt::Key_Return, {}, 13},
      {Qt::Key_Escape, {}, 27},
      {Qt::Key_Delete, {}, 46},
      {Qt::Key_Shift, {}, 16},
      {Qt::Key_5, Qt::KeypadModifier, 101},
      {Qt::Key_Plus, Qt::KeypadModifier, 107},
      {Qt::Key_Comma, {}, 188},
      {Qt::Key_yen, {}, 0},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(VirtualKeyOf(event), c.code) << std::hex << c.key;
  }
  // Both masks add up bits: left is 1 and middle 4, and likewise Shift is 1 and Alt 4.
  EXPECT_EQ(MouseButtonsOf(Qt::LeftButton | Qt::MiddleButton), 5);
  EXPECT_EQ(ShiftMaskOf(Qt::ShiftModifier | Qt::AltModifier), 5);
}

}  // namespace
}  // namespace platform
