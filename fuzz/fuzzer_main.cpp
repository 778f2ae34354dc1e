// The entry points libFuzzer calls; FILESPLIT_FUZZ_CHECK names the check this fuzzer runs.
#include <cstdlib>

#include "fuzz/checks.h"

#ifdef FILESPLIT_FUZZ_NEEDS_QT
#include <QApplication>

#include "desktop/font_substitutes.h"
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
#ifdef FILESPLIT_FUZZ_NEEDS_QT
  // One headless application for the whole run, never destroyed: the widgets of every input live
  // and die inside it. It gets an argument list of its own, so it takes none of libFuzzer's.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "fuzzer";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
  platform::InstallFontSubstitutes();
#endif
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FILESPLIT_FUZZ_CHECK(fuzz::AsText(data, size));
  return 0;
}
