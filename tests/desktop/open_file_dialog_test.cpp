// The real file-open dialog, answered from inside its own event loop as a person would.
#include "desktop/open_file_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "tests/support/temp_folder.h"

namespace {

// What the dialog showed when it opened.
struct DialogLook {
  QString folder;           // the folder it opened in, links resolved
  QStringList filterNames;  // the entries of its file type list, as shown
  int filesListed = -1;     // rows in the folder's listing once it has loaded
};

QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// Opens the dialog and, once it is up, looks at it and then chooses `choice` or cancels.
// A person who cancels may have walked to `wanderTo` first.
std::optional<QString> OpenAndAnswer(DialogLook& look, std::optional<QString> choice,
                                     int expectedFiles = -1, const QString& wanderTo = {}) {
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    answer.stop();
    look.folder = Canonical(dialog->directory().absolutePath());
    if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
      for (int row = 0; row < types->count(); ++row) look.filterNames.append(types->itemText(row));
    }
    if (expectedFiles >= 0) {
      // The listing loads in the background; wait for it.
      auto* model = dialog->findChild<QFileSystemModel*>();
      auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
      if (model != nullptr && view != nullptr) {
        (void)QTest::qWaitFor(
            [&] { return view->model()->rowCount(view->rootIndex()) >= expectedFiles; }, 5000);
        look.filesListed = view->model()->rowCount(view->rootIndex());
      }
    }
    // Typed into the name box and confirmed with the Open button, or cancelled.
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (choice) dialog->selectFile(*choice);
    if (!wanderTo.isEmpty()) dialog->setDirectory(wanderTo);
    QPushButton* press = buttons == nullptr ? nullptr
                                            : buttons->button(choice ? QDialogButtonBox::Open
                                                                     : QDialogButtonBox::Cancel);
    if (press == nullptr) {
      ADD_FAILURE() << "the dialog has no Open or Cancel button";
      QMetaObject::invokeMethod(dialog, "reject");
      return;
    }
    press->click();
  });
  answer.start();
  return platform::ShowOpenFileDialog(
      nullptr, platform::OpenFileRequest{.title = QStringLiteral("Open the File to split"),
                                         .filterName = QStringLiteral("All Files"),
                                         .fileMustExist = true});
}

TEST(OpenFileDialog, OffersAllFilesByNameAndReopensWhereTheLastFileWasChosen) {
  const test_support::TempFolder first, second;
  for (const char* name : {"film.bin", "noext", "notes.txt."})
    test_support::WriteFile(first / name, "x");
  test_support::WriteFile(second / "other.iso", "x");
  const QString firstFolder = Canonical(QString::fromStdString(first.path()));
  const QString secondFolder = Canonical(QString::fromStdString(second.path()));

  DialogLook opened;
  const QString noext = QString::fromStdString(first / "noext");
  EXPECT_EQ(OpenAndAnswer(opened, noext), noext);
  EXPECT_EQ(opened.filterNames, QStringList{"All Files"});

  const test_support::TempFolder elsewhere;
  DialogLook again;
  EXPECT_EQ(OpenAndAnswer(again, std::nullopt, 3, QString::fromStdString(elsewhere.path())),
            std::nullopt);
  EXPECT_EQ(again.folder, firstFolder) << "it opens where the last file was chosen";
  EXPECT_EQ(again.filesListed, 3) << "every file is listed, with or without an extension";

  DialogLook afterCancel;
  const QString other = QString::fromStdString(second / "other.iso");
  EXPECT_EQ(OpenAndAnswer(afterCancel, other), other);
  EXPECT_EQ(afterCancel.folder, firstFolder)
      << "a cancel leaves the folder where the last file was chosen";

  DialogLook last;
  EXPECT_EQ(OpenAndAnswer(last, std::nullopt), std::nullopt);
  EXPECT_EQ(last.folder, secondFolder);
  EXPECT_EQ(last.filterNames, QStringList{"All Files"});
}

}  // namespace
