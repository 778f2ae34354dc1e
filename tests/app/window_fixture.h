#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/frm_progress.h"
#include "app/frm_split.h"
#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"
#include "desktop/fixed_palette.h"
#include "desktop/list_box.h"
#include "tests/app/stand_in_services.h"
#include "tests/support/caught_error.h"
#include "tests/support/temp_folder.h"

namespace app::testing {

// The shares done that the progress window's panel shows after its run's `caption` while a run
// goes on, each as it first appears, looked at on every turn of the event loop.
class CaptionShares {
 public:
  CaptionShares(const frmSplit& window, const QString& caption)
      : running_(QRegularExpression::escape(caption) +
                 QStringLiteral(" (\\d+) %(, [0-9:]+( s)? left)?")) {
    QObject::connect(&probe_, &QTimer::timeout, [this, &window] {
      const frmProgress* progress = window.ProgressWindow();
      if (progress == nullptr) return;
      const QRegularExpressionMatch shown = running_.match(progress->LinuxFrame().Caption());
      if (shown.hasMatch() && (seen_.empty() || seen_.back() != shown.captured(1).toInt())) {
        seen_.push_back(shown.captured(1).toInt());
      }
    });
    probe_.start(0);
  }

  const std::vector<int>& seen() const { return seen_; }

 private:
  QRegularExpression running_;
  QTimer probe_;
  std::vector<int> seen_;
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
      lines.append(progress.lstProgress().Entry(row));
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
