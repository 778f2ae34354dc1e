#include "app/frm_split.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>

#include "app/button_events.h"
#include "app/control_kinds.h"
#include "app/destination_parent.h"
#include "app/dropped_file.h"
#include "app/frm_about.h"
#include "app/frm_progress.h"
#include "app/join_log.h"
#include "app/program_life.h"
#include "app/progress_log.h"
#include "controls/button/styled_button.h"
#include "desktop/form_texts.h"
#include "desktop/open_file_dialog.h"
#include "desktop/services.h"
#include "desktop/window_place.h"
#include "split/piece_size.h"
#include "system/error.h"

namespace app {

frmSplit::frmSplit()
    : progressLog_(std::make_unique<ProgressLog>(
          *this, [this](split::Refusal reason) { ShowRefusal(reason); })),
      job_(*progressLog_),
      joinLog_(std::make_unique<JoinLog>(*this, *progressLog_)) {
  controls_ =
      platform::BuildForm(*this, platform::LoadFormDesign(QStringLiteral(":/forms/frmSplit.json")),
                          ProgramControlKinds());
  ConnectHandlers();
  // The text boxes would take a dropped file's link as text to insert ("25" became "2fi5"):
  // they leave drops to the window, which chooses the file.
  setAcceptDrops(true);
  txtFileName().setAcceptDrops(false);
  txtSize().setAcceptDrops(false);
}

frmSplit::~frmSplit() = default;

void frmSplit::ConnectHandlers() {
  OnControlEvent(cBrowse(), "Click", this, [this] { cBrowse_Click(); });
  OnControlEvent(cSplit(), "Click", this, [this] { cSplit_Click(); });
  OnControlEvent(cAbout(), "Click", this, [this] { cAbout_Click(); });
  OnControlEvent(cExit(), "Click", this, [this] { cExit_Click(); });
  connect(&txtSize(), &QLineEdit::textChanged, this, [this] { txtSize_Change(); });
}

void frmSplit::Show() {
  // Centred once shown, when the window system has told the size of its frame.
  show();
  platform::CentreWindow(*this, nullptr);
}

QLineEdit& frmSplit::txtFileName() const {
  return controls_.Get<QLineEdit>(QStringLiteral("txtFileName"));
}
QLineEdit& frmSplit::txtSize() const { return controls_.Get<QLineEdit>(QStringLiteral("txtSize")); }
QComboBox& frmSplit::cboSize() const { return controls_.Get<QComboBox>(QStringLiteral("cboSize")); }
controls::StyledButton& frmSplit::cBrowse() const { return Button(QStringLiteral("cBrowse")); }
controls::StyledButton& frmSplit::cSplit() const { return Button(QStringLiteral("cSplit")); }
controls::StyledButton& frmSplit::cAbout() const { return Button(QStringLiteral("cAbout")); }
controls::StyledButton& frmSplit::cExit() const { return Button(QStringLiteral("cExit")); }

controls::StyledButton& frmSplit::Button(const QString& name) const {
  return controls_.Get<controls::StyledButton>(name);
}

frmProgress* frmSplit::ProgressWindow() const { return progressLog_->Window(); }

void frmSplit::cBrowse_Click() {
  const QString form = objectName();
  const platform::OpenFileRequest request{
      .title = platform::FormText(form, QStringLiteral("Open the File to split")),
      .filterName = platform::FormText(form, QStringLiteral("All Files")),
      .fileMustExist = true};
  try {
    if (const std::optional<QString> chosen = platform::TheServices().openFile(this, request)) {
      ChooseFile(*chosen);
    } else {
      txtFileName().clear();
      sourceTitle_.clear();
    }
  } catch (const platform::Error& error) {
    platform::TheServices().messageBox(this,
                                       QStringLiteral("Error: %1\r\n%2")
                                           .arg(error.number())
                                           .arg(QString::fromStdString(error.description())),
                                       QString::fromStdString(error.source()),
                                       platform::MessageIcon::kError);
  }
}

void frmSplit::ChooseFile(const QString& path) {
  // Taken as it is given: a Linux file name may start or end with a space, and "twin.txt " is
  // another file than "twin.txt".
  txtFileName().setText(path);
  sourceTitle_ = QFileInfo(path).fileName();
  platform::RememberChosenFile(path);
}

void frmSplit::AskedAgain(const std::optional<QString>& file) {
  if (file && QFileInfo(*file).isFile()) ChooseFile(*file);
  // A program started for a join has no main window yet: started from the menu, it shows one.
  if (isHidden()) Show();
  if (isMinimized()) showNormal();
  // Where the platform lets a program bring a window up (not on Wayland, which asks for a token
  // the second start does not hand over).
  platform::BringToFront(*this);
}

// A number typed with no unit chosen counts in KB; a unit the user chose stays.
void frmSplit::txtSize_Change() {
  if (cboSize().currentIndex() == -1) cboSize().setCurrentIndex(1);
}

void frmSplit::Join(const QString& path) {
  waitingJoins_.append(path);
  JoinWaiting();
}

void frmSplit::JoinWaiting() {
  if (progressLog_->running() || waitingJoins_.isEmpty()) return;
  joinLog_->Run(waitingJoins_.takeFirst());
  // The next one starts from the event loop, not inside the handler that ran this one.
  if (!waitingJoins_.isEmpty()) QTimer::singleShot(0, this, [this] { JoinWaiting(); });
}

void frmSplit::cSplit_Click() {
  // One run at a time: a join under way holds the split back as a split under way does.
  if (progressLog_->running()) return;
  job_.Run(split::SplitRequest{
      .sourcePath = QFile::encodeName(txtFileName().text()).toStdString(),
      .sourceTitle = sourceTitle_.toStdString(),
      .pieceSize = split::ReadPieceSize(txtSize().text().toStdString(),
                                        split::UnitOfListIndex(cboSize().currentIndex())),
      .destinationParent = DestinationParentFor(txtFileName().text()),
  });
  JoinWaiting();
}

void frmSplit::ShowRefusal(split::Refusal reason) {
  const bool notFound = reason == split::Refusal::FileNotFound;
  platform::TheServices().messageBox(
      this, QString::fromUtf8(split::RefusalText(reason)),
      notFound ? QStringLiteral("File is inaccessible") : QStringLiteral("Split size"),
      platform::MessageIcon::kError);
  QWidget& fix = notFound ? static_cast<QWidget&>(cBrowse()) : txtSize();
  fix.setFocus(Qt::OtherFocusReason);
}

void frmSplit::cAbout_Click() {
  frmAbout about(this);
  about.exec();
}

void frmSplit::closeEvent(QCloseEvent* event) {
  event->accept();
  EndWhenNoWindowIsOpen();
}

void frmSplit::dragEnterEvent(QDragEnterEvent* event) {
  if (CarriesLinks(*event->mimeData())) event->acceptProposedAction();
}

void frmSplit::dragMoveEvent(QDragMoveEvent* event) {
  if (CarriesLinks(*event->mimeData())) event->acceptProposedAction();
}

void frmSplit::dropEvent(QDropEvent* event) {
  const DroppedFile dropped = ReadDroppedFile(*event->mimeData());
  event->acceptProposedAction();
  if (dropped.path) {
    ChooseFile(*dropped.path);
    return;
  }
  platform::TheServices().messageBox(this, dropped.refusal, QStringLiteral("File is inaccessible"),
                                     platform::MessageIcon::kError);
}

void frmSplit::cExit_Click() {
  close();
  platform::TheServices().endProgram();
}

}  // namespace app
