// What one turn of the event loop costs a run when nothing is waiting: the yield a split makes
// after every block and every piece, with the main window and the progress window open. Run it
// under a real X server (QT_QPA_PLATFORM=xcb) for the platform's own sources; offscreen it shows
// Qt's and GLib's part alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "app/frm_progress.h"
#include "app/frm_split.h"
#include "app/progress_content.h"
#include "desktop/font_substitutes.h"

namespace {

void BM_TurnWithNothingWaiting(benchmark::State& state) {
  app::frmSplit window;
  window.Show();
  app::ProgressContent content;
  app::frmProgress progress(&window, content);
  progress.show();
  if (!QTest::qWaitForWindowExposed(&progress)) state.SkipWithError("no window on the screen");
  QTest::qWait(100);  // the first paints and the window manager's words are over
  for (auto _ : state) QCoreApplication::processEvents(QEventLoop::AllEvents);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_TurnWithNothingWaiting)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
