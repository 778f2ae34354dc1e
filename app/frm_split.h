#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

#include "desktop/form_builder.h"
#include "split/split_job.h"

class QComboBox;
class QLineEdit;
namespace controls {
class StyledButton;
}  // namespace controls

namespace app {

class frmProgress;
class JoinLog;
class ProgressLog;

// The main window: the file to split, the piece size and its unit, and the browse, split, About
// and exit buttons.
class frmSplit : public QWidget {
  Q_OBJECT

 public:
  frmSplit();
  ~frmSplit() override;

  // Shows the window at the centre of the screen with the focus on the size box.
  void Show();

  QLineEdit& txtFileName() const;
  QLineEdit& txtSize() const;
  QComboBox& cboSize() const;
  controls::StyledButton& cBrowse() const;
  controls::StyledButton& cSplit() const;
  controls::StyledButton& cAbout() const;
  controls::StyledButton& cExit() const;
  // The name without folder of the file last chosen, for the join batch file.
  const QString& SourceTitle() const { return sourceTitle_; }
  // The progress window while it is open, or null.
  frmProgress* ProgressWindow() const;

  // Chooses the file at `path` (a full path) as the open dialog would: the file box holds the
  // path as it stands, the title its name, and the dialog opens next in its folder.
  void ChooseFile(const QString& path);

  // The program was started again, with `file` when one was named: the window chooses it, if it
  // is a file, and comes to the front.
  void AskedAgain(const std::optional<QString>& file);

  // Joins the pieces that `path` (a split folder or its batch file) names in the progress
  // window; the main window stays as it is, shown or not. Asked while a split or join runs, the
  // join waits for it to end.
  void Join(const QString& path);

  // Tells the user why a split was refused, and puts the focus where the fix is made.
  void ShowRefusal(split::Refusal reason);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A file dropped anywhere on the window is chosen as the open dialog would choose it.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  controls::StyledButton& Button(const QString& name) const;
  void ConnectHandlers();

  void cBrowse_Click();
  void txtSize_Change();
  void cSplit_Click();
  void cAbout_Click();
  void cExit_Click();
  // Starts the joins that waited for a run to end, one after another.
  void JoinWaiting();

  platform::FormControls controls_;
  QString sourceTitle_;
  std::unique_ptr<ProgressLog> progressLog_;
  split::SplitJob job_;
  std::unique_ptr<JoinLog> joinLog_;
  QStringList waitingJoins_;
};

}  // namespace app
