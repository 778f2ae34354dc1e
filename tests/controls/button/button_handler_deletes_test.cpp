// A container's handler may destroy the button that raised the event, as closing the window
// that holds it does; the button touches nothing of itself afterwards. Run under ASan, a use of
// the freed button fails the test.
#include <QKeyEvent>
#include <QPointer>

#include "tests/controls/button/button_fixture.h"

namespace controls::testing {
namespace {

class ButtonHandlerDeletesTest : public ButtonWindowTest {
 protected:
  // A shown button whose container deletes the whole window when the named event comes.
  StyledButton& DoomedButton(const char* deadlyEvent) {
    if (!window_) {
      window_ = std::make_unique<QWidget>();
      window_->setGeometry(100, 100, 300, 200);
    }
    StyledButton& button = AddNewButton();
    ShowWindow();
    QObject::connect(&button, &platform::UserControl::EventRaised, window_.get(),
                     [this, deadlyEvent](platform::ControlEvent& event) {
                       seen.append(QString::fromLatin1(event.name));
                       if (qstrcmp(event.name, deadlyEvent) == 0) window_.reset();
                     });
    return button;
  }

  static void SendSpace(QWidget& target, QEvent::Type type) {
    QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&target, &event);
  }

  QStringList seen;
};

TEST_F(ButtonHandlerDeletesTest, AHandlerThatDeletesTheWindowEndsTheButtonsWorkThere) {
  const struct {
    const char* deadlyEvent;
    bool byMouse;
    QStringList seen;  // the events up to and including the deadly one, moves left out
  } cases[] = {
      {"MouseUp", true, {"MouseDown", "MouseUp"}},
      {"Click", true, {"MouseDown", "MouseUp", "Click"}},
      {"KeyDown", false, {"KeyDown"}},
      {"KeyUp", false, {"KeyDown", "KeyPress", "KeyUp"}},
      {"Click", false, {"KeyDown", "KeyPress", "KeyUp", "Click"}},
      // Last: the mouse button stays down for Qt once the window has gone with the press.
      {"MouseDown", true, {"MouseDown"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.deadlyEvent) + (c.byMouse ? " by mouse" : " by key"));
    seen.clear();
    QPointer<StyledButton> button = &DoomedButton(c.deadlyEvent);
    if (c.byMouse) {
      const QPoint at = InWindow(*button, {5, 5});
      QWindow* handle = Handle();
      MovePointer(*button, {5, 5});
      QTest::mousePress(handle, Qt::LeftButton, {}, at);
      if (window_) QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    } else {
      button->setFocus();
      SendSpace(*button, QEvent::KeyPress);
      if (button) SendSpace(*button, QEvent::KeyRelease);
    }
    QApplication::processEvents();
    EXPECT_TRUE(button.isNull());
    EXPECT_FALSE(window_);
    QStringList kept;
    for (const QString& name : seen) {
      if (!name.startsWith("Mouse") || name == "MouseDown" || name == "MouseUp") kept.append(name);
    }
    EXPECT_EQ(kept, c.seen);
  }
  // Let go, in another window, of the mouse button the last case left down, or the tests that
  // follow in this process would start with it held.
  QWidget elsewhere;
  elsewhere.show();
  QTest::mouseRelease(elsewhere.windowHandle(), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
}

}  // namespace
}  // namespace controls::testing
