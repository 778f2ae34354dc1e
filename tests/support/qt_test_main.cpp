// The main of every test program that needs Qt: one application object for all tests, headless
// unless the caller chose a platform, in a session that asks for Chinese.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "desktop/font_substitutes.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The windows' texts the tests read are the design's, which a Chinese session gets; LANGUAGE
  // asks for them without changing the locale the rest of Qt formats by. A test of another
  // language sets its own (tests/app/session_locale.h).
  qputenv("LANGUAGE", "zh_CN");
  QApplication application(argc, argv);
  platform::InstallFontSubstitutes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
