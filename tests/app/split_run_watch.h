#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {
class frmProgress;
}

namespace app::testing {

// Watches the split runs from outside, through the lines each progress window's log receives,
// and says when a run starts while another is still active or a log's lines leave the order of
// one run after another. A run is active from its first line until its last ("Split process
// completed successfully" or "Split Aborted"), or, when its window was closed under it and the
// rest of its lines went nowhere, until the user action that started it has returned: a run
// goes on inside the click that started it and nowhere else.
class SplitRunWatch : public QObject {
 public:
  struct Hooks {
    // The innermost user action being handled now, or -1.
    std::function<int()> currentAction;
    // Whether that action is still being handled.
    std::function<bool(int action)> actionOngoing;
    // A fault was seen.
    std::function<void(const QString& fault)> fault;
  };

  // A run as its log told it, by its folder number.
  struct LoggedRun {
    std::vector<long long> pieceSizes;  // as logged
    bool completed = false;
    bool aborted = false;
  };

  SplitRunWatch(QString applicationFolder, Hooks hooks)
      : applicationFolder_(std::move(applicationFolder)), hooks_(std::move(hooks)) {}

  // Follows the log of a newly shown progress window from its first line.
  void Follow(frmProgress& window);

  int runsStarted() const { return runsStarted_; }
  const std::map<int, LoggedRun>& runs() const { return runs_; }

 private:
  enum class Expect { RunStart, Folder, Determining, PieceOrBatch, Completion, Aborted };
  struct WindowLog {
    Expect expect = Expect::RunStart;
    int folder = 0;
    int nextPiece = 1;
  };

  void OnLine(WindowLog& log, const QString& line);
  void StartRun(WindowLog& log);
  void EndRun(WindowLog& log);
  void Fault(const QString& what, const QString& line);

  QString applicationFolder_;
  Hooks hooks_;
  std::vector<QPointer<frmProgress>> followed_;
  // The run active now and the action that started it.
  bool runActive_ = false;
  int runStarter_ = -1;
  int runsStarted_ = 0;
  std::map<int, LoggedRun> runs_;
};

// What a SplitFile<N> folder holds that is not one whole run or one run cut short: pieces with
// a gap or of wrong lengths, bytes that are no source's, a batch file that names other pieces.
// Empty when the folder is sound. `completed` tells whether it held JoinFile.bat.
struct FolderVerdict {
  QString fault;
  bool completed = false;
  std::vector<long long> pieceSizes;
};
FolderVerdict CheckSplitFolder(const std::string& folder,
                               const std::map<std::string, std::string>& sourcesByTitle);

}  // namespace app::testing
