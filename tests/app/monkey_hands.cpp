#include "tests/app/monkey_hands.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "desktop/pointer_place.h"

namespace app::testing {

namespace {

// Far enough apart that Qt sees no double-click, unless the event is meant to make one.
constexpr int kSeparateEvents = 1000;
constexpr int kQuickEvents = 20;

int NextTimestamp(bool quick) {
  QTest::lastMouseTimestamp += quick ? kQuickEvents : kSeparateEvents;
  return QTest::lastMouseTimestamp;
}

QString ButtonName(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return QStringLiteral("left");
    case Qt::RightButton: return QStringLiteral("right");
    case Qt::MiddleButton: return QStringLiteral("middle");
    default: return QStringLiteral("other");
  }
}

}  // namespace

QString Describe(const QWidget* widget) {
  if (widget == nullptr) return QStringLiteral("the desktop");
  const QWidget* window = widget->window();
  const QString name = widget->objectName().isEmpty()
                           ? QString::fromLatin1(widget->metaObject()->className())
                           : widget->objectName();
  if (window == widget) return name;
  const QString windowName = window->objectName().isEmpty()
                                 ? QString::fromLatin1(window->metaObject()->className())
                                 : window->objectName();
  return name + QStringLiteral(" in ") + windowName;
}

QPoint MonkeyHands::Pointer() const { return QCursor::pos(); }

void MonkeyHands::MoveTo(QPoint global) {
  QWindow* before = QGuiApplication::topLevelAt(Pointer());
  QCursor::setPos(global);
  // The offscreen platform's pointer is no window system's: it goes to the first window made
  // rather than to the one on top, finds a window only once it is exposed, and never tells one
  // found late that the pointer left. It is put right here as a window system has it: the window
  // left hears so, and the one on top under the pointer hears of its coming and of the move.
  // While a button is held, the moves go to the window that took the press.
  QWindow* over = QGuiApplication::topLevelAt(global);
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window != over && !(grabbing_ && window == grab_) &&
        (window == before || platform::PointerInWindow(window))) {
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(window, &leave);
    }
  }
  QWindow* target = grabbing_ ? grab_.data() : over;
  if (target == nullptr) return;
  const QPointF local = target->mapFromGlobal(QPointF(global));
  if (platform::PointerInWindow(target) == local.toPoint()) return;
  if (!grabbing_) {
    QEnterEvent enter(local, local, QPointF(global));
    QCoreApplication::sendEvent(target, &enter);
  }
  qt_handleMouseEvent(target, local, QPointF(global), held_, Qt::NoButton, QEvent::MouseMove,
                      QGuiApplication::keyboardModifiers(), NextTimestamp(false));
}

QString MonkeyHands::Press(Qt::MouseButton button, bool quick) {
  // One button at a time: Qt routes the release of a press made while another button was held
  // by where that other press went, which a modal window in between can take away, and then
  // drops it.
  QString first;
  for (const Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (held != button && held_.testFlag(held)) {
      first += SendMouse(QEvent::MouseButtonRelease, held, quick) + QStringLiteral(", then ");
    }
  }
  return first + SendMouse(QEvent::MouseButtonPress, button, quick);
}

QString MonkeyHands::Release(Qt::MouseButton button, bool quick) {
  return SendMouse(QEvent::MouseButtonRelease, button, quick);
}

QString MonkeyHands::SendMouse(QEvent::Type type, Qt::MouseButton button, bool quick) {
  const QPoint global = Pointer();
  const bool press = type == QEvent::MouseButtonPress;
  const QString what = ButtonName(button) +
                       (press ? QStringLiteral(" press at ") : QStringLiteral(" release at ")) +
                       QStringLiteral("(%1,%2) over ").arg(global.x()).arg(global.y()) +
                       Describe(QApplication::widgetAt(global));
  // The grab ends with the window it was for, and the buttons still held come up over whatever
  // lies under the pointer, so that Qt does not go on counting them as held.
  QString ended;
  if (grabbing_ && !desktopGrab_ && (grab_ == nullptr || !grab_->isVisible())) {
    grabbing_ = false;
    grab_ = nullptr;
    QWindow* under = QGuiApplication::topLevelAt(global);
    for (const Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      if (!held_.testFlag(held)) continue;
      held_.setFlag(held, false);
      if (under != nullptr) {
        qt_handleMouseEvent(under, under->mapFromGlobal(global), global, held_, held,
                            QEvent::MouseButtonRelease, QGuiApplication::keyboardModifiers(),
                            NextTimestamp(false));
      }
      ended += QStringLiteral(" (first the ") + ButtonName(held) +
               QStringLiteral(" button, held into a window that has gone, came up)");
    }
  }
  if (press && held_.testFlag(button)) return what + QStringLiteral(": already held") + ended;
  if (!press && !held_.testFlag(button)) return what + QStringLiteral(": not held") + ended;
  QWindow* target = grabbing_ ? grab_.data() : QGuiApplication::topLevelAt(global);
  if (target == nullptr) {
    // The desktop took it, and takes everything else until every button is up again.
    if (press && !grabbing_) grabbing_ = desktopGrab_ = true;
    held_.setFlag(button, press);
    if (held_ == Qt::NoButton) grabbing_ = desktopGrab_ = false;
    return what + QStringLiteral(": no window took it");
  }
  if (press && !grabbing_) {
    grab_ = target;
    grabbing_ = true;
  }
  held_.setFlag(button, press);
  if (onSend) onSend(what);
  qt_handleMouseEvent(target, target->mapFromGlobal(global), global, held_, button, type,
                      QGuiApplication::keyboardModifiers(), NextTimestamp(quick));
  if (held_ == Qt::NoButton) {
    grab_ = nullptr;
    grabbing_ = false;
  }
  return what + ended;
}

QString MonkeyHands::KeyPress(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  keys_.push_back({key, modifiers, text});
  return SendKey(QEvent::KeyPress, key, modifiers, text);
}

QString MonkeyHands::KeyRelease(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  const auto held =
      std::find_if(keys_.begin(), keys_.end(), [key](const HeldKey& k) { return k.key == key; });
  if (held != keys_.end()) keys_.erase(held);
  return SendKey(QEvent::KeyRelease, key, modifiers, text);
}

QString MonkeyHands::SendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                             const QString& text) {
  QString what =
      (type == QEvent::KeyPress ? QStringLiteral("key press ") : QStringLiteral("key release ")) +
      QKeySequence(QKeyCombination::fromCombined(key | modifiers.toInt()))
          .toString(QKeySequence::PortableText) +
      QStringLiteral(" to ") + Describe(QApplication::focusWidget());
  QWindow* target = QGuiApplication::focusWindow();
  if (target == nullptr) return what + QStringLiteral(": no window has the keyboard");
  if (onSend) onSend(what);
  qt_handleKeyEvent(target, type, key, modifiers, text);
  return what;
}

}  // namespace app::testing
