#include "desktop/pointer_place.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

namespace platform {

namespace {

// There is one pointer: it is over one window at a time, or a held button keeps it to one.
class PointerWatch : public QObject {
 public:
  explicit PointerWatch(QCoreApplication& application) : QObject(&application) {
    application.installEventFilter(this);
  }

  std::optional<QPoint> In(const QWindow* window) const {
    if (window == nullptr || window_ != window) return std::nullopt;
    return place_;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
      case QEvent::Enter: Note(window, static_cast<QEnterEvent*>(event)->position()); break;
      case QEvent::Leave:
        // A leave may come after the enter of the next window.
        if (window_ == window) window_ = nullptr;
        break;
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        Note(window, static_cast<QMouseEvent*>(event)->position());
        break;
      default: break;
    }
    return false;
  }

 private:
  void Note(QWindow* window, QPointF place) {
    window_ = window;
    place_ = place.toPoint();
  }

  QPointer<QWindow> window_;
  QPoint place_;
};

QPointer<PointerWatch>& TheWatch() {
  static QPointer<PointerWatch> watch;
  return watch;
}

}  // namespace

void WatchThePointer() {
  if (TheWatch() == nullptr && QCoreApplication::instance() != nullptr) {
    TheWatch() = new PointerWatch(*QCoreApplication::instance());
  }
}

std::optional<QPoint> PointerInWindow(const QWindow* window) {
  return TheWatch() != nullptr ? TheWatch()->In(window) : std::nullopt;
}

}  // namespace platform
