// screen-grab: saves what the X screen shows, or a part of it, as a PNG, for the README's
// pictures of the program's windows.
//
//   screen-grab OUT.png [X Y WIDTH HEIGHT]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.size() != 1 && arguments.size() != 5) {
    std::fputs("usage: screen-grab OUT.png [X Y WIDTH HEIGHT]\n", stderr);
    return 2;
  }
  int area[4] = {0, 0, -1, -1};
  for (int i = 1; i < arguments.size(); ++i) {
    bool ok = false;
    area[i - 1] = arguments[i].toInt(&ok);
    if (!ok) {
      std::fprintf(stderr, "screen-grab: '%s' is not a whole number\n", qPrintable(arguments[i]));
      return 2;
    }
  }
  const QPixmap shot =
      QGuiApplication::primaryScreen()->grabWindow(0, area[0], area[1], area[2], area[3]);
  if (shot.isNull() || !shot.save(arguments[0], "PNG")) {
    std::fprintf(stderr, "screen-grab: cannot save '%s'\n", qPrintable(arguments[0]));
    return 1;
  }
  return 0;
}
