#include "bench/ready_main_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "controls/button/styled_button.h"
#include "desktop/services.h"

namespace bench {

ReadyMainWindow::StoodInServices::StoodInServices(const QString& programFolder,
                                                  const QString& source) {
  platform::Services& services = platform::TheServices();
  // Both functions hold copies of the strings, as they stay installed after the constructor's
  // arguments are gone.
  services.applicationFolder = [programFolder] { return programFolder; };
  services.openFile = [source](QWidget*, const platform::OpenFileRequest&) {
    return std::optional<QString>(source);
  };
}

ReadyMainWindow::ReadyMainWindow(const QString& programFolder, const QString& source,
                                 const QString& size, std::optional<int> unitIndex)
    : services_(programFolder, source) {
  window_.Show();
  shown_ = QTest::qWaitForWindowExposed(&window_);
  // Without exposure nothing is chosen or typed, so callers ask Shown() before they click split.
  if (!shown_) return;
  QTest::mouseClick(&window_.cBrowse(), Qt::LeftButton);
  QTest::keyClicks(&window_.txtSize(), size);
  if (unitIndex) window_.cboSize().setCurrentIndex(*unitIndex);
  QCoreApplication::processEvents();
}

void ReadyMainWindow::ClickSplit() { QTest::mouseClick(&window_.cSplit(), Qt::LeftButton); }

}  // namespace bench
