#include "desktop/window_place.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return OnX11() && x11 != nullptr ? x11->connection() : nullptr;
}

// The top-left corner of the window's client area on the X screen, in device pixels.
std::optional<QPoint> RealPlace(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  if (geometry == nullptr) return std::nullopt;
  const xcb_window_t root = geometry->root;
  std::free(geometry);
  xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
  if (place == nullptr) return std::nullopt;
  const QPoint corner(place->dst_x, place->dst_y);
  std::free(place);
  return corner;
}

// Device pixels to Qt's: a screen keeps its corner in both, and is scaled from there.
QPoint LogicalPlace(const QWindow& window, QPoint device) {
  const QPoint origin =
      window.screen() != nullptr ? window.screen()->geometry().topLeft() : QPoint();
  return origin + ((device - origin).toPointF() / window.devicePixelRatio()).toPoint();
}

class RealPlaceWatch : public QObject {
 public:
  explicit RealPlaceWatch(QWidget& window) : QObject(&window), window_(window) {
    // Asked a moment after the event, so that a move the manager did tell of has reached Qt.
    check_.setSingleShot(true);
    check_.setInterval(kSettleTime);
    connect(&check_, &QTimer::timeout, this, [this] { Check(); });
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &window_) {
      if (type == QEvent::Show && window_.windowHandle() != watched_) {
        // The window system's window exists once shown; its input comes through it, before
        // any control of the window hears of it.
        watched_ = window_.windowHandle();
        if (watched_ != nullptr) watched_->installEventFilter(this);
      }
      if (type == QEvent::WindowActivate) check_.start();
    } else if (type == QEvent::Enter || type == QEvent::MouseButtonPress) {
      check_.start();
    }
    return false;
  }

 private:
  void Check() {
    QWindow* handle = window_.windowHandle();
    xcb_connection_t* connection = X11Connection();
    if (handle == nullptr || connection == nullptr || !handle->isVisible()) return;
    const std::optional<QPoint> device =
        RealPlace(connection, static_cast<xcb_window_t>(handle->winId()));
    if (!device) return;
    const QPoint real = LogicalPlace(*handle, *device);
    // Asked to stand where it stands, the manager answers with the place, which Qt then takes.
    if (real != handle->position()) handle->setPosition(real);
  }

  static constexpr std::chrono::milliseconds kSettleTime{200};
  QWidget& window_;
  QPointer<QWindow> watched_;
  QTimer check_;
};

}  // namespace

bool ProgramPlacesWindows() {
  return OnX11() || QGuiApplication::platformName() == QLatin1String("offscreen");
}

void BringToFront(QWidget& window) {
  if (!ProgramPlacesWindows()) return;
  window.raise();
  window.activateWindow();
}

void KeepRealPlace(QWidget& window) {
  if (OnX11()) new RealPlaceWatch(window);
}

}  // namespace platform
