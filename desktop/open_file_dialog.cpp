#include "desktop/open_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

// Where the last chosen file lay; empty until a file is chosen. Kept for this run only.
QString& LastChosenFolder() {
  static QString folder;
  return folder;
}

}  // namespace

std::optional<QString> ShowOpenFileDialog(QWidget* owner, const OpenFileRequest& request) {
  QFileDialog dialog(owner, request.title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The pattern is what makes the entry list every file; the entry shows only its name.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilter(request.filterName + QStringLiteral(" (*)"));
  if (!LastChosenFolder().isEmpty()) dialog.setDirectory(LastChosenFolder());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().constFirst();
  RememberChosenFile(chosen);
  return QDir::toNativeSeparators(chosen);
}

void RememberChosenFile(const QString& path) {
  LastChosenFolder() = QFileInfo(path).absolutePath();
}

}  // namespace platform
