// Varnek Filesplit: the windowed program.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "app/display_check.h"
#include "app/frm_split.h"
#include "app/product.h"
#include "app/window_translation.h"
#include "platform/ending_signals.h"
#include "platform/font_substitutes.h"
#include "platform/services.h"

namespace {

constexpr const char* kOutOfMemoryLine = "filesplit: out of memory\n";

// Qt carries no exception out of an event handler, so an allocation failure in one ends the
// program here, with one line, as Exit ends it: the piece being written goes with it.
class Application : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
      platform::RemoveUnfinished();
      std::fputs(kOutOfMemoryLine, stderr);
      std::_Exit(1);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Without a display Qt would abort with advice to reinstall; say what is missing instead, and
  // where the same job can be done.
  if (!app::HasDisplayToOpen()) {
    std::fputs(app::kNoDisplayLine, stderr);
    return 1;
  }
  // A second copy ends here, silently, before it has a window or even a display.
  if (!platform::ClaimSingleInstance()) return 0;
  // Told to end (a log-out, kill, Ctrl+C in the terminal), it ends as Exit does: the piece being
  // written goes with it.
  platform::InstallEndingSignalHandlers();
  try {
    Application application(argc, argv);
    // The Wayland app id; X11's WM_CLASS is the program's name, which the entry's StartupWMClass
    // gives.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(app::product::kDesktopId));
    platform::InstallFontSubstitutes();
    app::UseTheUsersLanguage();
    // The windows decide together when the program ends.
    application.setQuitOnLastWindowClosed(false);
    app::frmSplit window;
    window.Show();
    return application.exec();
  } catch (const std::bad_alloc&) {
    std::fputs(kOutOfMemoryLine, stderr);
    return 1;
  }
}
