#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <functional>
#include <vector>

namespace app::testing {

// A person's mouse and keyboard, through the window system's input path: the pointer moves as
// the screen's cursor, a press goes to the window under the pointer, and while a mouse button is
// held every later press and release goes to the window it went down in, as the window system's
// implicit grab sends them. Keys go to the window that has the keyboard. Nothing here turns the
// event loop: events a handler causes run nested inside the handler, as they do for a person.
class MonkeyHands {
 public:
  // Told what an event is just before it is sent.
  std::function<void(const QString&)> onSend;

  QPoint Pointer() const;
  // The screen cursor moves; the window system tells the window under it once the loop turns.
  void MoveTo(QPoint global);

  // Each returns where the event went, or that nothing took it. `quick` puts the event right
  // after the last one, so that two presses in a row make a double-click.
  QString Press(Qt::MouseButton button, bool quick = false);
  QString Release(Qt::MouseButton button, bool quick = false);
  Qt::MouseButtons Held() const { return held_; }

  QString KeyPress(int key, Qt::KeyboardModifiers modifiers, const QString& text);
  QString KeyRelease(int key, Qt::KeyboardModifiers modifiers, const QString& text);
  // A key pressed and not yet released.
  struct HeldKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
  };
  const std::vector<HeldKey>& HeldKeys() const { return keys_; }

 private:
  QString SendMouse(QEvent::Type type, Qt::MouseButton button, bool quick);
  QString SendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text);

  Qt::MouseButtons held_;
  QPointer<QWindow> grab_;
  bool grabbing_ = false;
  bool desktopGrab_ = false;  // the press went to the desktop, which keeps what follows
  std::vector<HeldKey> keys_;
};

// Names a widget and its window for the event history: "cSplit in frmSplit".
QString Describe(const QWidget* widget);

}  // namespace app::testing
