/*
 * Lets the window system drag the window where it can, and otherwise moves it from the pointer's
 * events. MoveWithPointer tries the system first; if that declines, a PointerDrag filters the
 * application's events until the left button is up, then deletes itself.
 */
#include "desktop/window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "desktop/window_place.h"

namespace platform {

namespace {

// Follows the pointer while the button is held: the window keeps its offset from it.
class PointerDrag : public QObject {
 public:
  static constexpr const char* kName = "pointerDrag";

  PointerDrag(QWidget& window, QPoint pressedAt)
      : QObject(&window), window_(window), start_(window.pos()), pointerStart_(pressedAt) {
    setObjectName(kName);
    // Filtering the application catches moves whichever of its widgets receives them.
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    if (event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      if (move->buttons() & Qt::LeftButton) {
        // Measured from the press, not the last move: a window at (100, 50) pressed at (110, 60)
        // goes to (120, 55) when the pointer reaches (130, 65).
        window_.move(start_ + (move->globalPosition().toPoint() - pointerStart_));
      } else {
        // A move without the button means its release went unseen.
        deleteLater();
      }
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
  QPoint start_;
  QPoint pointerStart_;
};

}  // namespace

void MoveWithPointer(QWidget& window, QPoint pressedAt) {
  QWindow* handle = window.windowHandle();
  if (handle != nullptr && handle->startSystemMove()) return;
  const bool dragging = window.findChild<QObject*>(QLatin1String(PointerDrag::kName),
                                                   Qt::FindDirectChildrenOnly) != nullptr;
  if (ProgramPlacesWindows() && !dragging) new PointerDrag(window, pressedAt);
}

}  // namespace platform
