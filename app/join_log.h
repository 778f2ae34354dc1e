#pragma once

#include <QString>
#include <QWidget>

#include "join/join_run.h"

namespace app {

class ProgressLog;

// The join of a split folder in the progress window: the same run as filesplit-cli join, told in
// status lines of its own in the windows' language, with the share done and the time left as a
// split shows them. A join that stops is one message box naming the problem; nothing is written.
class JoinLog : public join::JoinHost {
 public:
  // `main` is the window a message belongs to when no log is open and it is shown.
  JoinLog(QWidget& main, ProgressLog& log) : main_(main), log_(log) {}

  // Joins the pieces that `path` names, a split folder or its batch file, to the end.
  void Run(const QString& path);

  void Starting(std::int64_t pieceCount, std::uint64_t totalBytes, const std::string& outputPath,
                bool checked) override;
  void PieceJoined(std::int64_t number, std::uint64_t length) override;
  void AllChecked() override;
  void ReportProgress(std::uint64_t done, std::uint64_t total) override;
  void Yield() override;

 private:
  // Tells why the join stopped: in the log, when the run had begun, and in a message box.
  void Stopped(const QString& problem);

  QWidget& main_;
  ProgressLog& log_;
  bool started_ = false;
  bool checked_ = false;
  std::int64_t pieceCount_ = 0;
  QString pieceLine_;  // the translated line of a joined piece
};

}  // namespace app
