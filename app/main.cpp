// Varnek Filesplit: the windowed program.
#include <QApplication>
#include <cstdio>

#include "app/display_check.h"
#include "app/frm_split.h"
#include "app/window_translation.h"
#include "platform/ending_signals.h"
#include "platform/font_substitutes.h"
#include "platform/services.h"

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
  QApplication application(argc, argv);
  platform::InstallFontSubstitutes();
  app::UseTheUsersLanguage();
  // The windows decide together when the program ends.
  application.setQuitOnLastWindowClosed(false);
  app::frmSplit window;
  window.Show();
  return application.exec();
}
