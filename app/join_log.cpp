#include "app/join_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/frm_progress.h"
#include "app/program_life.h"
#include "app/progress_log.h"
#include "desktop/form_texts.h"
#include "desktop/services.h"
#include "split/join_batch.h"

namespace app {

namespace {

// The join's texts are the program's own; the Chinese is the design's language, which the
// English translation turns into English as it does the windows' texts.
QString Text(const char* text) {
  return platform::FormText(QStringLiteral("JoinLog"), QString::fromUtf8(text));
}

QString FileName(const std::string& path) {
  return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
}

QString FolderOf(const std::string& path) {
  return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absolutePath();
}

// The engine's own words, as a sentence.
QString Sentence(const std::string& problem) {
  QString text = QString::fromStdString(problem);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

}  // namespace

void JoinLog::Run(const QString& path) {
  started_ = false;
  const QFileInfo named(path);
  if (!named.exists()) {
    Stopped(Text("找不到 %1").arg(path));
    return;
  }
  // A folder, or the batch file in it under whatever name the file manager shows.
  const QString folder = named.isDir() ? named.absoluteFilePath() : named.absolutePath();
  const std::string batchName = named.isDir() ? std::string(split::kJoinBatchName)
                                              : QFile::encodeName(named.fileName()).toStdString();
  const join::JoinResult result =
      join::RunJoin(QFile::encodeName(folder).toStdString(), "", *this, batchName);
  if (result.status != join::JoinStatus::Joined) {
    Stopped(Sentence(result.problem));
    return;
  }
  log_.AppendStatus(Text("合并后的文件 %1 已创建于 %2")
                        .arg(FileName(result.outputPath), FolderOf(result.outputPath))
                        .toStdString());
  log_.Completed();
}

void JoinLog::Starting(std::int64_t pieceCount, std::uint64_t, const std::string& outputPath,
                       bool checked) {
  started_ = true;
  checked_ = checked;
  pieceCount_ = pieceCount;
  // Looked up once a run: a join of a million pieces logs a million of these.
  pieceLine_ = Text("分割文件 %1  已合并  %2 字节");
  log_.RunStarting(Text("正在合并文件，请稍候 . . ."));
  const QString line = checked ? Text("正在合并 %1 个分割文件为 %2，并以 SHA256SUMS 校验 . . .")
                               : Text("正在合并 %1 个分割文件为 %2 . . .");
  log_.AppendStatus(line.arg(pieceCount).arg(FileName(outputPath)).toStdString());
}

void JoinLog::PieceJoined(std::int64_t number, std::uint64_t length) {
  log_.AppendStatus(pieceLine_.arg(QString::fromStdString(split::PieceNumberText(number)))
                        .arg(length)
                        .toStdString());
}

void JoinLog::AllChecked() {
  const QString line = checked_ ? Text("每个分割文件及合并后的文件均与 SHA256SUMS 相符")
                                : Text("全部 %1 个分割文件的长度无误").arg(pieceCount_);
  log_.AppendStatus(line.toStdString());
}

void JoinLog::ReportProgress(std::uint64_t done, std::uint64_t total) {
  log_.ReportProgress(done, total);
}

void JoinLog::Yield() { log_.Yield(); }

void JoinLog::Stopped(const QString& problem) {
  if (started_) {
    log_.AppendStatus(problem.toStdString());
    log_.AppendStatus(Text("合并中止").toStdString());
    log_.Aborted();
  }
  QWidget* owner = log_.Window();
  if (owner == nullptr && main_.isVisible()) owner = &main_;
  platform::TheServices().messageBox(owner, problem, Text("合并分割文件"),
                                     platform::MessageIcon::kError);
  // A join that the file manager started and that never opened its log ends the program here.
  EndWhenNoWindowIsOpen();
}

}  // namespace app
