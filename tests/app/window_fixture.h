#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/frm_progress.h"
#include "app/frm_split.h"
#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"
#include "platform/fixed_palette.h"
#include "platform/services.h"
#include "tests/support/caught_error.h"
#include "tests/support/temp_folder.h"

namespace app::testing {

struct ShownMessage {
  QString text;
  QString title;
  platform::MessageIcon icon;
};

// Stands in for the modal dialogs and for ending the program, and puts the program's folder in a
// temporary one, for as long as it lives.
class StandInServices {
 public:
  explicit StandInServices(const std::string& applicationFolder) : saved_(platform::TheServices()) {
    platform::Services& services = platform::TheServices();
    services.messageBox = [this](QWidget*, const QString& text, const QString& title,
                                 platform::MessageIcon icon) {
      messages.push_back({text, title, icon});
    };
    services.openFile = [this](QWidget*, const platform::OpenFileRequest& request) {
      fileRequests.push_back(request);
      if (fileChoices.empty()) return std::optional<QString>();
      auto choice = fileChoices.front();
      fileChoices.pop_front();
      if (!choice) throw platform::Error(32755, "Dialog failed", "CommonDialog");
      return choice;
    };
    services.endProgram = [this] { ++programEnds; };
    services.applicationFolder = [applicationFolder] {
      return QString::fromStdString(applicationFolder);
    };
    services.openAddress = [this](const QString& address) { openedAddresses.append(address); };
  }
  ~StandInServices() { platform::TheServices() = saved_; }

  // What the next dialogs answer: a path is chosen, std::nullopt inside an optional is a failure
  // of the dialog; with none left, the dialog is cancelled.
  std::deque<std::optional<QString>> fileChoices;
  std::vector<platform::OpenFileRequest> fileRequests;
  std::vector<ShownMessage> messages;
  QStringList openedAddresses;
  int programEnds = 0;

 private:
  platform::Services saved_;
};

// The main window, shown and active, with the program's folder in a temporary one.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QApplication::setPalette(platform::FixedPalette());
    QCursor::setPos(0, 0);
    window.Show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  std::string SourceFile(std::size_t length, const std::string& name = "source.bin") {
    const std::string path = sources / name;
    test_support::WriteFile(path, test_support::PatternBytes(length));
    return path;
  }
  // Chooses a file through the browse button, types the size and picks the unit.
  void Prepare(const std::string& path, const QString& size, int unit) {
    services.fileChoices.push_back(QString::fromStdString(path));
    Click(window.cBrowse());
    QTest::keyClicks(&window.txtSize(), size);
    window.cboSize().setCurrentIndex(unit);
  }
  static void Click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }
  static QStringList Lines(const frmProgress& progress) {
    QStringList lines;
    for (int row = 0; row < progress.lstProgress().count(); ++row) {
      lines.append(progress.lstProgress().item(row)->text());
    }
    return lines;
  }
  QString Folder(int number) const {
    return QString::fromStdString(applicationFolder.path()) + "/SplitFile" +
           QString::number(number);
  }

  test_support::TempFolder applicationFolder;
  test_support::TempFolder sources;
  StandInServices services{applicationFolder.path()};
  frmSplit window;
};

}  // namespace app::testing
