// The floor of a Qt program's start-up: an empty window of the main window's size, for
// bench/startup_vs_empty_window.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(445, 208);
  window.show();
  return application.exec();
}
