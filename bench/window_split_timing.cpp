// One split run from the real main window, timed from the click on the split button to its end,
// with the moment each piece's status line reached the log. Prints one line of figures:
//   pieces=N window_s=S first_piece_s=S last_piece_s=S first10_rate=R last10_rate=R
//   log_heap_mib=M
// where the piece times count from the click, the rates are pieces per second over the first
// and the last tenth of the pieces, and the heap figure is what the run left in memory, the
// progress window and its log still open.
//   window_split_timing SOURCE SIZE UNIT_INDEX   (0 Bytes, 1 KB, 2 MB)
// Run it under a real X server (QT_QPA_PLATFORM=xcb) to count what the screen costs.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frm_progress.h"
#include "bench/ready_main_window.h"
#include "controls/button/styled_button.h"
#include "desktop/font_substitutes.h"
#include "desktop/list_box.h"

namespace {

namespace fs = std::filesystem;

double HeapMiB() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Pieces per second between two logged pieces.
double Rate(const std::vector<qint64>& at, std::size_t from, std::size_t to) {
  if (to <= from) return 0;
  return static_cast<double>(to - from) / (static_cast<double>(at[to] - at[from]) / 1e9);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SOURCE SIZE UNIT_INDEX\n", argv[0]);
    return 2;
  }
  platform::InstallFontSubstitutes();
  const QString source = QString::fromLocal8Bit(argv[1]);
  const fs::path program =
      fs::temp_directory_path() / ("filesplit-timing-" + std::to_string(getpid()));
  fs::create_directories(program);

  bench::ReadyMainWindow ready(QString::fromStdString(program.string()), source,
                               QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
  if (!ready.Shown()) return 1;
  app::frmSplit& window = ready.Window();

  // The progress window exists from the run's first yield on, which is before its first piece.
  QElapsedTimer clock;
  std::vector<qint64> pieceAt;
  QTimer::singleShot(0, [&] {
    platform::ListBox& log = window.ProgressWindow()->lstProgress();
    QObject::connect(&log, &platform::ListBox::EntryAdded, [&](int row) {
      if (log.Entry(row).startsWith(QStringLiteral("Split file "))) {
        pieceAt.push_back(clock.nsecsElapsed());
      }
    });
  });
  const double heapBefore = HeapMiB();
  clock.start();
  ready.ClickSplit();
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  const double heapAfter = HeapMiB();

  const std::size_t pieces = pieceAt.size();
  const std::size_t tenth = pieces / 10;
  std::printf(
      "pieces=%zu window_s=%.4f first_piece_s=%.4f last_piece_s=%.4f first10_rate=%.0f "
      "last10_rate=%.0f log_heap_mib=%.1f\n",
      pieces, seconds, pieces > 0 ? static_cast<double>(pieceAt.front()) / 1e9 : 0.0,
      pieces > 0 ? static_cast<double>(pieceAt.back()) / 1e9 : 0.0, Rate(pieceAt, 0, tenth),
      pieces > 0 ? Rate(pieceAt, pieces - 1 - tenth, pieces - 1) : 0.0, heapAfter - heapBefore);
  window.ProgressWindow()->cClose().SetCaption(QStringLiteral("&OK"));
  window.ProgressWindow()->close();
  fs::remove_all(program);
  return 0;
}
