// The buttons' looks after the monkey, against buttons of the same design that never saw input.
//
// A button shows the focus and, in a window with a default button, which button Enter presses;
// both follow the window's focus, which the monkey leaves wherever it ends. So each fresh window
// is shown with the focus on the control of the same name, and both are looked at while their
// window is the active one. The progress button's caption is the run's to set ("&Cancel" or
// "&OK"): the fresh button is given the caption the monkey's shows, which it paints as a property
// write, not as input.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <map>
#include <memory>

#include "app/frm_about.h"
#include "app/frm_progress.h"
#include "app/frm_split.h"
#include "app/progress_content.h"
#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"
#include "tests/app/monkey.h"
#include "tests/support/patience.h"

namespace app::testing {

namespace {

using Looks = std::map<QString, QImage>;

Looks LooksOf(QWidget& window) {
  Looks looks;
  for (controls::StyledButton* button : window.findChildren<controls::StyledButton*>()) {
    if (button->window() == &window) {
      looks[button->objectName()] = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
  }
  return looks;
}

// Makes the window the active one with the focus on the control of that name, or on none.
bool FocusLikeThis(QWidget& window, const QString& focusName) {
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window, test_support::kPatienceMs)) return false;
  QWidget* focus = focusName.isEmpty() ? nullptr : window.findChild<QWidget*>(focusName);
  if (focus != nullptr) {
    focus->setFocus(Qt::OtherFocusReason);
  } else if (window.focusWidget() != nullptr) {
    window.focusWidget()->clearFocus();
  }
  return QTest::qWaitFor([&] { return QApplication::focusWidget() == focus; },
                         test_support::kPatienceMs);
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  return differing;
}

}  // namespace

void Monkey::CompareLooks(const std::vector<QWidget*>& windows) {
  // Looked at through their own windows; the fresh main window is modal for that while, so it
  // and its own progress and About windows can take the focus even while the monkey's About
  // window holds the program modal.
  struct Pair {
    QPointer<QWidget> monkeys;
    QString focusName;
    Looks fresh;
  };
  std::vector<Pair> pairs;
  {
    ProgressContent freshContent;  // outlives the fresh windows, which give it back
    auto freshMain = std::make_unique<frmSplit>();
    freshMain->setObjectName(QStringLiteral("freshSplit"));
    freshMain->setWindowModality(Qt::ApplicationModal);
    freshMain->Show();
    std::unique_ptr<frmAbout> freshAbout;
    for (QWidget* window : windows) {
      Pair pair{
          window, window->focusWidget() ? window->focusWidget()->objectName() : QString(), {}};
      QWidget* fresh = freshMain.get();
      if (auto* progress = qobject_cast<frmProgress*>(window)) {
        auto* freshProgress = new frmProgress(freshMain.get(), freshContent);
        freshProgress->cClose().SetCaption(progress->cClose().Caption());
        freshProgress->LinuxFrame().SetCaption(progress->LinuxFrame().Caption());
        freshProgress->show();
        fresh = freshProgress;
      } else if (qobject_cast<frmAbout*>(window) != nullptr) {
        freshAbout = std::make_unique<frmAbout>(freshMain.get());
        freshAbout->show();
        fresh = freshAbout.get();
      }
      if (!FocusLikeThis(*fresh, pair.focusName)) {
        Fault(QStringLiteral("a fresh %1 would not take the focus on \"%2\"")
                  .arg(window->objectName(), pair.focusName));
        continue;
      }
      pair.fresh = LooksOf(*fresh);
      pairs.push_back(std::move(pair));
    }
  }
  for (Pair& pair : pairs) {
    if (pair.monkeys == nullptr) continue;
    QWidget& window = *pair.monkeys;
    if (!FocusLikeThis(window, pair.focusName)) {
      Fault(QStringLiteral("%1 would not take the focus back on \"%2\"")
                .arg(window.objectName(), pair.focusName));
      continue;
    }
    const Looks seen = LooksOf(window);
    for (const auto& [name, fresh] : pair.fresh) {
      const auto look = seen.find(name);
      if (look == seen.end()) continue;
      if (const int differing = DifferingPixels(look->second, fresh)) {
        const QString stem =
            QDir::tempPath() +
            QStringLiteral("/monkey-%1-%2-%3").arg(options_.seed).arg(window.objectName(), name);
        look->second.save(stem + QStringLiteral("-seen.png"));
        fresh.save(stem + QStringLiteral("-fresh.png"));
        Fault(QStringLiteral(
                  "%1 in %2 does not look like a fresh button: %3 pixels differ (%4-*.png)")
                  .arg(name, window.objectName())
                  .arg(differing)
                  .arg(stem));
      }
    }
    if (&window == &main_) ++comparedMain_;
    if (qobject_cast<frmProgress*>(&window) != nullptr) ++comparedProgress_;
    if (qobject_cast<frmAbout*>(&window) != nullptr) ++comparedAbout_;
  }
}

}  // namespace app::testing
