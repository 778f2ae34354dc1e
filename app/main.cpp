// Varnek Filesplit: the windowed program.
#include <QApplication>

#include "app/frm_split.h"
#include "platform/font_substitutes.h"
#include "platform/services.h"

int main(int argc, char** argv) {
  // A second copy ends here, silently, before it has a window or even a display.
  if (!platform::ClaimSingleInstance()) return 0;
  QApplication application(argc, argv);
  platform::InstallFontSubstitutes();
  // The windows decide together when the program ends.
  application.setQuitOnLastWindowClosed(false);
  app::frmSplit window;
  window.Show();
  return application.exec();
}
