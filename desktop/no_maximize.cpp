#include "desktop/no_maximize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

class MaximizeGuard : public QObject {
 public:
  explicit MaximizeGuard(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window system's window exists once shown, and may be made anew later.
    if (watched == &window_ && event->type() == QEvent::Show &&
        window_.windowHandle() != watched_) {
      disconnect(connection_);
      watched_ = window_.windowHandle();
      if (watched_ != nullptr) {
        connection_ = connect(watched_, &QWindow::windowStateChanged, this,
                              [this](Qt::WindowState) { OnStateChanged(); });
      }
      OnStateChanged();
    }
    return false;
  }

 private:
  void OnStateChanged() {
    if (watched_ == nullptr || askingForNormal_) return;
    if (watched_->windowStates() & kLarger) {
      // A Wayland compositor ends a client whose surface does not take the maximized size it
      // configured; so the window takes whatever size comes, its controls where they stand,
      // until the compositor has it normal again. A compositor heeds the request for normal
      // only once the maximized state is on the screen: it is made after this turn.
      if (OnWayland() && !unbounded_) {
        unbounded_ = true;
        watched_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
      }
      QTimer::singleShot(0, this, [this] { AskForNormal(); });
    } else if (unbounded_) {
      unbounded_ = false;
      watched_->setMaximumSize(window_.maximumSize());
    }
  }

  void AskForNormal() {
    if (watched_ == nullptr) return;
    const Qt::WindowStates states = watched_->windowStates();
    if (!(states & kLarger)) return;
    askingForNormal_ = true;
    watched_->setWindowStates(states & ~kLarger);
    askingForNormal_ = false;
  }

  QWidget& window_;
  QPointer<QWindow> watched_;
  QMetaObject::Connection connection_;
  bool unbounded_ = false;        // the size is the compositor's until it is normal again
  bool askingForNormal_ = false;  // the state changes by our own request, not the compositor's
};

}  // namespace

void KeepFromMaximizing(QWidget& window) { new MaximizeGuard(window); }

}  // namespace platform
