// Varnek Filesplit: the windowed program.
#include <QApplication>

#include "app/frm_split.h"
#include "platform/font_substitutes.h"
#include "platform/services.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // A second copy ends here, silently, before it has a window.
  if (!platform::ClaimSingleInstance()) return 0;
  platform::InstallFontSubstitutes();
  // The windows decide together when the program ends.
  application.setQuitOnLastWindowClosed(false);
  app::frmSplit window;
  window.Show();
  return application.exec();
}
