#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "controls/button/styled_button.h"
#include "desktop/fixed_palette.h"
#include "desktop/property_bag.h"
#include "tests/support/caught_error.h"

namespace controls::testing {

// What a button tells the outside world, in order: its events (with their arguments), its
// PropertyChanged names and the state of each paint ("U" up, "D" down), the last two also on one
// timeline.
class ButtonRecorder : public QObject {
 public:
  explicit ButtonRecorder(StyledButton& button) : button_(button) {
    connect(&button, &platform::UserControl::EventRaised, this,
            [this](platform::ControlEvent& event) { events.append(Describe(event)); });
    connect(&button, &platform::UserControl::PropertyChangedNotified, this,
            [this](const QString& name) {
              notifications.append(name);
              timeline.append(name);
            });
    connect(&button, &platform::UserControl::SurfaceCleared, this, [this] {
      const QString paint = button_.Fields().input.LastState == StateDown ? "D" : "U";
      paints.append(paint);
      timeline.append("paint " + paint);
    });
  }

  // "MouseDown(1,0,5,5)", "Click", ...; moves are left out unless asked for.
  static QString Describe(const platform::ControlEvent& event) {
    QStringList arguments;
    for (const QVariant& argument : event.arguments) arguments.append(argument.toString());
    return arguments.isEmpty() ? QString::fromLatin1(event.name)
                               : QStringLiteral("%1(%2)").arg(event.name, arguments.join(','));
  }

  QStringList EventsWithout(const QString& prefix) const {
    QStringList kept;
    for (const QString& event : events) {
      if (!event.startsWith(prefix)) kept.append(event);
    }
    return kept;
  }

  void Clear() {
    events.clear();
    notifications.clear();
    paints.clear();
    timeline.clear();
  }

  QStringList events;
  QStringList notifications;
  QStringList paints;
  QStringList timeline;  // notifications and paints together, in order

 private:
  StyledButton& button_;
};

// A button whose surface a test can draw on, to see what a paint of the button covers.
class PaintableButton : public StyledButton {
 public:
  using StyledButton::StyledButton;
  using StyledButton::SurfaceForDrawing;
};

// A window with buttons in it, shown headless with a fixed palette, so that system colours are
// known values.
class ButtonWindowTest : public ::testing::Test {
 protected:
  static QPalette FixedPalette() { return platform::FixedPalette(); }

  void SetUp() override {
    savedPalette_ = QApplication::palette();
    QApplication::setPalette(FixedPalette());
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(100, 100, 300, 200);
    // The pointer starts outside the window, so that a test's first move onto a button is a
    // move even where the last test left the pointer.
    QCursor::setPos(0, 0);
  }

  void TearDown() override {
    window_.reset();
    QApplication::setPalette(savedPalette_);
  }

  // A saved button placed at (x, y), loaded from the bag, sized and shown.
  template <class Button = StyledButton>
  Button& AddButton(const platform::PropertyBag& bag, QRect geometry = {10, 10, 80, 24},
                    const QString& name = QStringLiteral("Button1")) {
    auto* button = new Button(window_.get());
    button->setObjectName(name);
    button->Load(bag);
    button->setGeometry(geometry);
    if (window_->isVisible()) button->show();
    return *button;
  }

  // A button as a designer first places it.
  template <class Button = StyledButton>
  Button& AddNewButton(QRect geometry = {10, 10, 80, 24},
                       const QString& name = QStringLiteral("Command1")) {
    auto* button = new Button(window_.get());
    button->setObjectName(name);
    button->InitNew();
    button->setGeometry(geometry);
    if (window_->isVisible()) button->show();
    return *button;
  }

  void ShowWindow() {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  QWindow* Handle() const { return window_->windowHandle(); }
  QPoint InWindow(const QWidget& widget, QPoint local) const {
    return widget.mapTo(window_.get(), local);
  }

  // Moves the pointer as a person does; Qt sends the move to whatever lies under it.
  void MovePointer(const QWidget& widget, QPoint local) {
    QCursor::setPos(widget.mapToGlobal(local));
    QApplication::processEvents();
  }
  void Press(const QWidget& widget, Qt::MouseButton button, QPoint local = {5, 5}) {
    MovePointer(widget, local);
    QTest::mousePress(Handle(), button, {}, InWindow(widget, local));
  }
  void Release(const QWidget& widget, Qt::MouseButton button, QPoint local = {5, 5}) {
    QTest::mouseRelease(Handle(), button, {}, InWindow(widget, local));
  }

  std::unique_ptr<QWidget> window_;

 private:
  QPalette savedPalette_;
};

}  // namespace controls::testing
