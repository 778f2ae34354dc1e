#include "app/program_life.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace app {

void EndWhenNoWindowIsOpen() {
  // Asked once the closing window is hidden, when the event loop next turns.
  QTimer::singleShot(0, qApp, [] {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) return;
    }
    QCoreApplication::quit();
  });
}

}  // namespace app
