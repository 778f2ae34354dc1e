/*
 * Checks split runs from two sides: live, by reading each followed progress window's log line by
 * line, and afterwards, by reading what a run left on disk. Follow connects a window's list to
 * OnLine, which moves that window's WindowLog from one expected line to the next and notes folder,
 * piece sizes and outcome in runs_. The place in the order belongs to one window, while the active
 * run is shared by them all, so runs that overlap in two windows are noticed. CheckSplitFolder
 * uses none of this state and judges a folder by its contents.
 */
#include "tests/app/split_run_watch.h"

#include <QDir>
#include <QRegularExpression>
#include <memory>

#include "app/frm_progress.h"
#include "desktop/list_box.h"
#include "split/join_batch.h"
#include "split/join_batch_reader.h"
#include "tests/support/temp_folder.h"

namespace app::testing {

namespace {

const QString kRunStart = QStringLiteral("Creating Destination folder for Split files . . .");
const QString kDetermining = QStringLiteral("Determining Split file size . . .");
const QString kBatch = QStringLiteral("Creating Batch to join splitted files");
const QString kCompleted = QStringLiteral("Split process completed successfully");
const QString kAborted = QStringLiteral("Split Aborted");

bool IsErrorEntry(const QString& line) { return line.startsWith(QStringLiteral("Error: ")); }

}  // namespace

// A second connection for the same window would count each line twice, so a window already
// followed is left alone. A QPointer turns null when its window is destroyed, so a new window at
// the same address is still followed.
void SplitRunWatch::Follow(frmProgress& window) {
  for (const QPointer<frmProgress>& followed : followed_) {
    if (followed == &window) return;
  }
  followed_.emplace_back(&window);
  // A window's log is what its list receives while the window shows it: a later window shows
  // the same list, and follows it from its own first line.
  auto log = std::make_shared<WindowLog>();
  platform::ListBox* list = &window.lstProgress();
  const QPointer<frmProgress> shown(&window);
  // The window is the connection's context, so the connection ends with it, and the lambda's
  // shared_ptr keeps the log alive until then. Entries added while the list sits in another window
  // are dropped here.
  connect(list, &platform::ListBox::EntryAdded, &window, [this, list, log, shown](int row) {
    if (list->window() == shown.data()) OnLine(*log, list->Entry(row));
  });
}

void SplitRunWatch::OnLine(WindowLog& log, const QString& line) {
  // Tested before the state, so that even after a fault the log starts afresh and the lines that
  // follow are judged as the new run's.
  if (line == kRunStart) {
    if (log.expect != Expect::RunStart) Fault("a run started inside another run's log", line);
    StartRun(log);
    return;
  }
  static const QRegularExpression folderLine(QStringLiteral("^(.*)/SplitFile(\\d+)/  created$"));
  static const QRegularExpression pieceLine(
      QStringLiteral("^Split file (\\d{3,})  created  (\\d+) Bytes$"));
  switch (log.expect) {
    case Expect::RunStart: Fault("a line outside any run", line); return;
    case Expect::Folder:
      if (const auto match = folderLine.match(line);
          match.hasMatch() && match.captured(1) == applicationFolder_) {
        log.folder = match.captured(2).toInt();
        if (runs_.count(log.folder) != 0) Fault("a folder used by two runs", line);
        // Makes the entry at once, so a run that ends before its first piece is still in runs().
        runs_[log.folder];
        log.expect = Expect::Determining;
        return;
      }
      break;
    case Expect::Determining:
      if (line == kDetermining) {
        log.expect = Expect::PieceOrBatch;
        return;
      }
      break;
    case Expect::PieceOrBatch:
      // Pieces must be logged as 1, 2, 3 without a gap: "001" reads as 1 and must equal nextPiece.
      // Three digits are the least, so 1000 can follow 999.
      if (const auto match = pieceLine.match(line);
          match.hasMatch() && match.captured(1).toInt() == log.nextPiece) {
        ++log.nextPiece;
        runs_[log.folder].pieceSizes.push_back(match.captured(2).toLongLong());
        return;
      }
      // The batch line counts only after at least one piece, when nextPiece has passed 1.
      if (line == kBatch && log.nextPiece > 1) {
        log.expect = Expect::Completion;
        return;
      }
      break;
    case Expect::Completion:
      if (line == kCompleted) {
        runs_[log.folder].completed = true;
        EndRun(log);
        return;
      }
      break;
    case Expect::Aborted:
      if (line == kAborted) {
        // The folder is still 0 when the error came before the folder line, and then there is no
        // entry to mark.
        if (log.folder != 0) runs_[log.folder].aborted = true;
        EndRun(log);
        return;
      }
      Fault("the error entry was not followed by \"Split Aborted\"", line);
      return;
  }
  // The breaks above lead here: an error entry may stand in place of the folder, size, piece,
  // batch or completion line. Any other line is a fault and leaves the expected line as it was.
  if (IsErrorEntry(line)) {
    log.expect = Expect::Aborted;
    return;
  }
  Fault("a line out of the order of a run", line);
}

// runActive_ stays true when a run's last line never arrived, so the action that started it
// decides whether it still goes on. That must be asked before runStarter_ is overwritten.
void SplitRunWatch::StartRun(WindowLog& log) {
  if (runActive_ && hooks_.actionOngoing(runStarter_)) {
    Fault(QStringLiteral("a second run started while the run started by action #%1 was active")
              .arg(runStarter_),
          kRunStart);
  }
  runActive_ = true;
  runStarter_ = hooks_.currentAction();
  ++runsStarted_;
  log = WindowLog{.expect = Expect::Folder};
}

void SplitRunWatch::EndRun(WindowLog& log) {
  runActive_ = false;
  log.expect = Expect::RunStart;
}

void SplitRunWatch::Fault(const QString& what, const QString& line) {
  hooks_.fault(what + QStringLiteral(": \"") + line + u'"');
}

FolderVerdict CheckSplitFolder(const std::string& folder,
                               const std::map<std::string, std::string>& sourcesByTitle) {
  FolderVerdict verdict;
  const QDir dir(QString::fromStdString(folder));
  const QStringList names = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  const bool hasBatch = names.contains(QString::fromUtf8(split::kJoinBatchName));
  // Counts up to the first missing name. With pieces 1 and 3 it stops at 1, and the two names
  // against one piece make the folder faulty below.
  int pieces = 0;
  while (names.contains(QString::fromStdString(split::PieceName(pieces + 1)))) ++pieces;
  if (names.size() != pieces + (hasBatch ? 1 : 0)) {
    verdict.fault = QStringLiteral("unexpected entries: ") + names.join(u' ');
    return verdict;
  }
  std::string bytes;
  for (int piece = 1; piece <= pieces; ++piece) {
    const std::string pieceBytes = test_support::ReadFile(folder + "/" + split::PieceName(piece));
    verdict.pieceSizes.push_back(static_cast<long long>(pieceBytes.size()));
    bytes += pieceBytes;
  }
  // Every piece but the last is of the run's piece size; the last holds at most that.
  const std::vector<long long>& sizes = verdict.pieceSizes;
  // Sizes 1024, 1024, 452 pass; 1024, 452, 1024 fail at the middle one. A single piece has nothing
  // to be compared with.
  for (std::size_t piece = 1; piece < sizes.size(); ++piece) {
    if (piece + 1 < sizes.size() ? sizes[piece] != sizes[0] : sizes[piece] > sizes[0]) {
      verdict.fault = QStringLiteral("pieces of unequal lengths");
      return verdict;
    }
  }
  if (hasBatch) {
    // Set before the batch is read, so it is true for a broken batch file too.
    verdict.completed = true;
    split::JoinPlan plan;
    try {
      plan = split::ReadJoinBatch(test_support::ReadFile(folder + "/" + split::kJoinBatchName));
    } catch (const split::NotAJoinBatch& error) {
      verdict.fault = QStringLiteral("a broken batch file: ") + error.what();
      return verdict;
    }
    const auto source = sourcesByTitle.find(plan.title);
    if (plan.pieceCount != pieces) {
      verdict.fault = QStringLiteral("the batch file names other pieces");
    } else if (source == sourcesByTitle.end() || source->second != bytes) {
      verdict.fault = QStringLiteral("the pieces are not the whole of the source the batch names");
    }
    return verdict;
  }
  // Cut short: what was written is the start of one of the sources.
  for (const auto& [title, source] : sourcesByTitle) {
    // An empty folder passes here if there is any source, since no bytes are the beginning of
    // each.
    if (source.compare(0, bytes.size(), bytes) == 0 && bytes.size() <= source.size()) {
      return verdict;
    }
  }
  verdict.fault = QStringLiteral("the pieces are no source's beginning");
  return verdict;
}

}  // namespace app::testing
