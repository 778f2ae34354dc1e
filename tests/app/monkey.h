#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/app/monkey_hands.h"
#include "tests/app/split_run_watch.h"

class QWidget;

namespace controls {
class StyledButton;
}

namespace app {
class frmSplit;
}

namespace app::testing {

class StandInServices;

// A person who knows nothing of the program, at its three windows: thousands of random, seeded
// mouse moves, presses, releases, double-clicks, keys and window closes, aimed mostly at the
// controls. Each event is one turn of the event loop, the next turn scheduled before the event
// is sent, so the person goes on inside whatever the event starts: the About window's modal
// loop, a split's yields. Every so often the person lets go of everything, moves the pointer off
// the windows and waits, and the buttons are checked: none stays hovered, pressed or with its
// hover timer running, and each looks like a button of the same design that never saw input.
//
// Ending the program (the exit button, cancelling a run, closing the last window) stops the
// person until the handler that ended it has returned; then the program starts again with its
// main window. A fault stops the person early; `faults()` then names it, with the seed and the
// last events.
class Monkey : public QObject {
 public:
  struct Options {
    std::uint32_t seed = 1;
    int events = 5000;
    std::string applicationFolder;
    std::vector<std::string> sources;  // the files the file dialog offers
    std::vector<std::string> sourceBytes;
  };
  Monkey(frmSplit& main, StandInServices& services, Options options);
  ~Monkey() override;

  // Runs the person to the last event and until every handler has returned.
  void Run();

  // The buttons checked once more where the program stands now.
  void FinalCheck();

  const QStringList& faults() const { return faults_; }
  const SplitRunWatch& watch() const { return watch_; }
  // Figures for the report.
  QString Summary() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One planned input event: sends it and tells what it did.
  struct Event {
    std::function<QString()> send;
    // A step that waits for the program (a check) runs before the next turn is scheduled, so
    // that the next turn does not run inside its wait.
    bool waits = false;
  };

  void Turn();
  void ScheduleTurn();
  void Perform(const Event& event);
  // Writes a new line of the history, or line `line` anew; returns its number.
  int Note(const QString& text, int line = 0);
  void PlanGesture();
  void Plan(std::function<QString()> send) { plan_.push_back({std::move(send), false}); }
  void PlanCheck(std::function<QString()> check) { plan_.push_back({std::move(check), true}); }
  void PlanLettingGo();
  void WindDown();
  void EndProgram(const QString& how);
  void RestartAfterEnd();

  // Gestures.
  void PlanMove();
  void PlanClick(bool drag);
  void PlanDoubleClick();
  void PlanLonePress();
  void PlanKeys();
  void PlanAccessKey();
  void PlanClose();
  void PlanActivate();
  void PlanObstacle();

  // Where the person aims: mostly at the buttons, then the other controls, then anywhere.
  QPoint PickPoint();
  QPoint PointIn(const QWidget& widget, int margin);
  QPoint PointAwayFromWindows() const;
  std::vector<QWidget*> ProgramWindows(bool unblockedOnly) const;
  std::vector<controls::StyledButton*> ProgramButtons() const;
  QWidget* KeyboardWindow() const;
  bool EndsTheProgram(const controls::StyledButton& button) const;

  // Checks.
  QString CheckHoverEnds(QPointer<controls::StyledButton> button);
  QString Checkpoint();
  void CheckButtonsAtRest(const std::vector<controls::StyledButton*>& buttons);
  void CompareLooks(const std::vector<QWidget*>& windows);
  void Fault(const QString& what);
  void NoteButtonsGoingDown();

  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }

  frmSplit& main_;
  StandInServices& services_;
  Options options_;
  std::mt19937 random_;
  MonkeyHands hands_;
  SplitRunWatch watch_;

  std::deque<Event> plan_;
  std::vector<int> actions_;  // the events being handled now, innermost last
  // The last events, as the report shows them; a crash prints them too.
  struct HistoryLine {
    int serial;
    QString text;
  };
  std::deque<HistoryLine> history_;
  std::deque<std::string> printable_;
  int lines_ = 0;
  QStringList faults_;
  std::map<const controls::StyledButton*, QString> wentDownWith_;

  int eventsSent_ = 0;
  int turns_ = 0;
  int nextCheckpoint_ = 0;
  int reshowAt_ = -1;
  int windDownWaits_ = 0;
  bool ended_ = false;
  bool restarting_ = false;
  bool windingDown_ = false;
  bool done_ = false;
  bool obstacle_ = false;
  bool trace_ = false;  // every event printed as it is sent
  std::string obstaclePath_;

  // Figures.
  int programEnds_ = 0;
  int restarts_ = 0;
  int checkpoints_ = 0;
  int hoverChecks_ = 0;
  int nestedEvents_ = 0;
  int eventsInAbout_ = 0;
  int comparedMain_ = 0;
  int comparedProgress_ = 0;
  int comparedAbout_ = 0;
};

}  // namespace app::testing
