// The split as the windows run it: a run started from the main window, logging into the progress
// window and yielding to the event loop after every piece. The figure is the time per piece, so
// it shows what the windows add to the engine's own work.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/frm_progress.h"
#include "bench/ready_main_window.h"
#include "desktop/font_substitutes.h"

namespace {

namespace fs = std::filesystem;

void BM_SplitFromTheMainWindow(benchmark::State& state) {
  const std::size_t pieces = static_cast<std::size_t>(state.range(0));
  const fs::path folder =
      fs::temp_directory_path() / ("filesplit-bench-" + std::to_string(getpid()));
  fs::create_directories(folder / "program");
  const std::string source = (folder / "source").string();
  std::ofstream(source, std::ios::binary) << std::string(pieces * 1024, 'x');

  bench::ReadyMainWindow ready(QString::fromStdString((folder / "program").string()),
                               QString::fromStdString(source), QStringLiteral("1"));
  if (!ready.Shown()) {
    state.SkipWithError("the main window never showed");
    return;
  }
  for (auto _ : state) {
    ready.ClickSplit();
    state.PauseTiming();
    ready.Window().ProgressWindow()->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& entry : fs::directory_iterator(folder / "program")) fs::remove_all(entry);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pieces));
  fs::remove_all(folder);
}
BENCHMARK(BM_SplitFromTheMainWindow)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
