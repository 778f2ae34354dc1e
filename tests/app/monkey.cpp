/*
 * Drives the program's windows with random, seeded gestures like those of a person and gathers
 * what goes wrong. Each turn of the event loop takes one step from plan_, and when that is empty
 * PlanGesture draws the next gesture and queues its steps. A step's handler may turn the event
 * loop itself, so further steps can run inside it; actions_ is the stack of events still under
 * way. The watch on the runs, the hover checks and the checkpoints report to faults_, and a fault
 * stops new gestures. A program that ends is started again in the same process, until the events
 * are used up and WindDown leaves Run.
 */
#include "tests/app/monkey.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/frm_about.h"
#include "app/frm_progress.h"
#include "app/frm_split.h"
#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"
#include "desktop/services.h"
#include "desktop/user_control.h"
#include "system/error.h"
#include "tests/app/stand_in_services.h"
#include "tests/support/patience.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace app::testing {

namespace {

// How many of the latest lines a fault or crash report can show; Note drops the oldest beyond
// that.
constexpr std::size_t kHistoryLength = 30;
// Turns the person waits at the end for a run to finish before ending the program.
constexpr int kWindDownPatience = 200;

// What a crash prints: the events that led to it.
const std::deque<std::string>* crashHistory = nullptr;
// Global, like the pointer above, because the sanitizer's callback takes no argument and could not
// reach the Monkey.
std::uint32_t crashSeed = 0;

// Runs while the process is dying, so it reads strings that Note has already converted and leaves
// Qt alone. Outside the life of a running Monkey the pointer is null and nothing is printed.
void PrintHistoryOnCrash() {
  if (crashHistory == nullptr) return;
  std::fprintf(stderr,
               "\nThe monkey with seed %u (replay with FILESPLIT_MONKEY_SEED=%u), last events:\n",
               crashSeed, crashSeed);
  for (const std::string& line : *crashHistory) std::fprintf(stderr, "  %s\n", line.c_str());
}

bool TimersRunning(const controls::StyledButton& button) {
  for (const QTimer* timer : button.findChildren<QTimer*>()) {
    if (timer->isActive()) return true;
  }
  return false;
}

// Covers the hover and its timers only. A button may be at rest here and still pressed, which
// CheckButtonsAtRest looks at separately.
bool AtRest(const controls::StyledButton& button) {
  return !platform::IsSet(button.Fields().input.IsOver) && !TimersRunning(button);
}

QString ButtonState(const controls::StyledButton& button) {
  return Describe(&button) + QStringLiteral(" (over %1, timer %2, state %3)")
                                 .arg(platform::IsSet(button.Fields().input.IsOver))
                                 .arg(TimersRunning(button))
                                 .arg(button.Fields().input.LastState);
}

// One key the person may press. The weight counts against the sum of the table's weights and is
// not a percentage.
struct KeyChoice {
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  int weight;
};

}  // namespace

// The initialisers read options_ and not the parameter, which has been moved from. Members are
// initialised in the order of their declaration, so options_ has to be declared before random_ and
// watch_. The watch asks for the innermost event under way, with -1 for none.
Monkey::Monkey(frmSplit& main, StandInServices& services, Options options)
    : main_(main),
      services_(services),
      options_(std::move(options)),
      random_(options_.seed),
      watch_(QString::fromStdString(options_.applicationFolder),
             {.currentAction = [this] { return actions_.empty() ? -1 : actions_.back(); },
              .actionOngoing =
                  [this](int action) {
                    // Searches the whole stack, because an event can still be under way beneath
                    // others that were sent from inside its handler.
                    return std::find(actions_.begin(), actions_.end(), action) != actions_.end();
                  },
              .fault = [this](const QString& fault) { Fault(fault); }}) {
  platform::Services& real = platform::TheServices();
  real.endProgram = [this] { EndProgram(QStringLiteral("   the program ended")); };
  // The dialog answers as a person would: mostly a file, sometimes a cancel, now and then it
  // fails. The first source is the bigger one, chosen less often.
  real.openFile = [this](QWidget*, const platform::OpenFileRequest&) -> std::optional<QString> {
    // Out of a hundred, 0 to 19 cancel, 20 to 27 fail, and the remaining 72 choose a file.
    const int roll = Below(100);
    if (roll < 20) return std::nullopt;
    if (roll < 28) throw platform::Error(32755, "Dialog failed", "CommonDialog");
    const int count = static_cast<int>(options_.sources.size());
    // Index 0 is the bigger source. With three sources the other branch gives 1 or 2; the
    // arithmetic needs at least two sources.
    const int index = Chance(15) ? 0 : 1 + Below(count - 1);
    return QString::fromStdString(options_.sources[index]);
  };
  // The first checkpoint comes due after 100 to 299 events.
  nextCheckpoint_ = 100 + Below(200);
  trace_ = qEnvironmentVariableIsSet("FILESPLIT_MONKEY_TRACE");
  crashSeed = options_.seed;
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(PrintHistoryOnCrash);
#endif
}

// The history belongs to this object, so a crash after its end must not find the pointer still
// set.
Monkey::~Monkey() { crashHistory = nullptr; }

void Monkey::Run() {
  crashHistory = &printable_;
  // A filter on the application object sees the events of each window, including windows that are
  // created later.
  qApp->installEventFilter(this);
  ScheduleTurn();
  while (!done_) {
    // Returns when the program quits, as it does with its last window, or when WindDown calls
    // exit. No new turn is scheduled after a restart, since Turn leaves one pending unless the run
    // is over.
    QCoreApplication::exec();
    // The program ended with its last window; it starts again.
    if (!done_) RestartAfterEnd();
  }
  qApp->removeEventFilter(this);
}

bool Monkey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* progress = qobject_cast<frmProgress*>(watched);
    // Each progress window of the main window is followed from the moment it is shown, whichever
    // step caused that.
    if (progress != nullptr && progress->parentWidget() == &main_) watch_.Follow(*progress);
  } else if (event->type() == QEvent::Quit && watched == qApp && !done_) {
    EndProgram(QStringLiteral("   the program ended with its last window"));
  }
  // The filter only watches; the events go on to their receivers.
  return false;
}

// The zero timer fires in whichever event loop turns next, including that of a modal window or of
// a run that yields. This is how events get inside a handler.
void Monkey::ScheduleTurn() {
  QTimer::singleShot(0, this, [this] { Turn(); });
}

void Monkey::Turn() {
  // A run that never returns to the event loop cannot be caught here; one that goes on turning it
  // for ever can.
  if (++turns_ > 100 * options_.events + 100000) {
    Fault(QStringLiteral("the program never came back from its handlers"));
    for (const QString& fault : faults_) std::fprintf(stderr, "%s\n", qPrintable(fault));
    // The handlers that do not return are still on the stack, so there is no way back to Run. The
    // faults are printed first because nothing else would get to report them.
    std::abort();
  }
  NoteButtonsGoingDown();
  if (ended_) {
    // Nothing more happens in an ended program; once the handler that ended it has returned,
    // it starts again.
    if (actions_.empty()) RestartAfterEnd();
    ScheduleTurn();
    return;
  }
  if (plan_.empty()) {
    // Tested only when the plan is empty, so a gesture that has begun is finished and eventsSent_
    // may pass options_.events by a few.
    if (windingDown_ || !faults_.empty() || eventsSent_ >= options_.events) {
      WindDown();
      return;
    }
    PlanGesture();
  }
  // Copied and removed before it is performed, because a turn nested inside it changes plan_ as
  // well.
  const Event event = plan_.front();
  plan_.pop_front();
  // A step that waits gets its next turn only afterwards, so no monkey event disturbs the waiting.
  // For the others the turn is scheduled first, so that the person can go on acting if the handler
  // starts an event loop of its own.
  if (event.waits) {
    Perform(event);
    ScheduleTurn();
  } else {
    ScheduleTurn();
    Perform(event);
  }
}

void Monkey::Perform(const Event& event) {
  // Steps that wait are checks: they get id 0, are not counted as events and are not put on the
  // stack.
  const int id = event.waits ? 0 : ++eventsSent_;
  const bool nested = !actions_.empty();
  if (!event.waits) {
    if (nested) ++nestedEvents_;
    if (qobject_cast<frmAbout*>(QApplication::activeModalWidget()) != nullptr) ++eventsInAbout_;
  }
  // A nested event reads like #12 (inside #9) and then what was done; a check has blanks in place
  // of a number.
  const QString prefix =
      (id == 0 ? QStringLiteral("   ") : QStringLiteral("#%1 ").arg(id)) +
      (nested ? QStringLiteral("(inside #%1) ").arg(actions_.back()) : QString());
  // Written down before it is sent, so that a crash in its handler still shows it.
  const int line = Note(prefix + QStringLiteral("..."));
  // Lets a step replace the dots with its exact description just before it sends anything, since a
  // step's return value comes too late for a crash in the handler.
  hands_.onSend = [this, prefix, line](const QString& what) { Note(prefix + what, line); };
  if (id != 0) actions_.push_back(id);
  const QString what = event.send();
  if (id != 0) actions_.pop_back();
  // A nested Perform clears this too, so an outer step may go on without the callback. The Note
  // below completes the outer line in either case.
  hands_.onSend = nullptr;
  Note(prefix + what, line);
  if (trace_) std::fprintf(stderr, "%s\n", qPrintable(prefix + what));
}

int Monkey::Note(const QString& text, int line) {
  if (line == 0) {
    history_.push_back({++lines_, text});
    while (history_.size() > kHistoryLength) history_.pop_front();
    line = lines_;
  } else {
    // A line may have been pushed out by newer ones while its handler ran. Then no entry matches
    // and the text is not kept.
    for (HistoryLine& entry : history_) {
      if (entry.serial == line) entry.text = text;
    }
  }
  // Rebuilt on each call, so that a crash at any later moment finds plain strings ready to print.
  printable_.clear();
  for (const HistoryLine& entry : history_) printable_.push_back(entry.text.toStdString());
  return line;
}

// Which event a button went down with, for the report of one that stays down.
void Monkey::NoteButtonsGoingDown() {
  for (controls::StyledButton* button : ProgramButtons()) {
    const bool down = button->Fields().input.LastState != controls::StateUp;
    auto [entry, added] = wentDownWith_.try_emplace(button, QString());
    // Filled only while the entry is empty and cleared once the button is up, so it keeps the line
    // from the first turn that saw the button down. Later events do not overwrite it.
    if (down && entry->second.isEmpty() && !history_.empty()) {
      entry->second = history_.back().text;
    } else if (!down) {
      entry->second.clear();
    }
  }
}

void Monkey::PlanGesture() {
  // A hidden main window stays away for 5 to 34 more events, which lets the other windows be used
  // without it for a while. -1 means that no return is planned.
  if (!main_.isVisible() && reshowAt_ < 0) reshowAt_ = eventsSent_ + 5 + Below(30);
  if (reshowAt_ >= 0 && eventsSent_ >= reshowAt_ && QApplication::activeModalWidget() == nullptr) {
    reshowAt_ = -1;
    Plan([this] {
      // The step runs on a later turn than the one that planned it, so the state is looked at
      // again.
      if (main_.isVisible()) return QStringLiteral("the main window is back already");
      main_.Show();
      main_.activateWindow();
      return QStringLiteral("the main window shown again");
    });
    return;
  }
  if (QGuiApplication::focusWindow() == nullptr && !ProgramWindows(true).empty()) {
    // The window manager gives the keyboard to a window once the one that had it has gone.
    Plan([this] {
      const std::vector<QWidget*> windows = ProgramWindows(true);
      // The window seen while planning may have gone by the time this step runs.
      if (windows.empty()) return QStringLiteral("no window to give the keyboard to");
      QWidget* window = windows[Below(static_cast<int>(windows.size()))];
      window->activateWindow();
      return QStringLiteral("the window manager activates ") + Describe(window);
    });
    return;
  }
  const bool inAbout = qobject_cast<frmAbout*>(QApplication::activeModalWidget()) != nullptr;
  // Besides the regular interval, one early checkpoint is made in an About window that has had
  // more than 20 events and whose looks were not compared yet; it might be closed before the
  // interval ends.
  if (eventsSent_ >= nextCheckpoint_ || (inAbout && comparedAbout_ == 0 && eventsInAbout_ > 20)) {
    nextCheckpoint_ = eventsSent_ + 150 + Below(200);
    // A button or key still held would rightly keep a control down, and the checkpoint would take
    // that for a fault.
    PlanLettingGo();
    PlanCheck([this] { return Checkpoint(); });
    return;
  }
  // What the person does next, out of a hundred: each entry holds up to its bound.
  const std::pair<int, std::function<void()>> choices[] = {
      {28, [this] { PlanMove(); }},      {48, [this] { PlanClick(false); }},
      {52, [this] { PlanClick(true); }}, {57, [this] { PlanDoubleClick(); }},
      {61, [this] { PlanLonePress(); }}, {82, [this] { PlanKeys(); }},
      {89, [this] { PlanAccessKey(); }}, {92, [this] { PlanClose(); }},
      {96, [this] { PlanActivate(); }},  {97, [this] { PlanObstacle(); }},
      {100, [this] { PlanMove(); }},
  };
  // A roll of 50 is past the bounds 28 and 48 and below 52, so it becomes a click with a drag. The
  // last bound is 100, so each roll finds an entry; moves take 28 + 3 of the hundred.
  const int roll = Below(100);
  for (const auto& [bound, plan] : choices) {
    if (roll < bound) return plan();
  }
}

void Monkey::PlanMove() {
  Plan([this] {
    // The move runs handlers that may destroy a button, and the hover check runs on a later turn.
    // QPointer turns null in both cases.
    std::vector<QPointer<controls::StyledButton>> hovered;
    for (controls::StyledButton* button : ProgramButtons()) {
      if (platform::IsSet(button->Fields().input.IsOver)) hovered.emplace_back(button);
    }
    const QPoint point = PickPoint();
    // Drawn whatever the hover, so that a replay draws the same numbers however the timers ran.
    const bool checkLeaving = Chance(30);
    if (hands_.onSend) {
      hands_.onSend(QStringLiteral("move to (%1,%2) over ").arg(point.x()).arg(point.y()) +
                    Describe(QApplication::widgetAt(point)));
    }
    hands_.MoveTo(point);
    // Now and then the hover that the pointer just left must end at once. While a button is
    // held, the window that took the press has the pointer until the release, as the window
    // system tells it, even where another window now lies over it.
    const bool held = hands_.Held() != Qt::NoButton;
    for (const QPointer<controls::StyledButton>& button : hovered) {
      if (checkLeaving && !held && button != nullptr &&
          platform::WindowFromPoint(point) != button) {
        // Put at the front so that no planned step can move the pointer back first, and marked as
        // waiting so that no other event comes in between.
        plan_.push_front({[this, button] { return CheckHoverEnds(button); }, true});
      }
    }
    return QStringLiteral("move to (%1,%2) over ").arg(point.x()).arg(point.y()) +
           Describe(QApplication::widgetAt(point));
  });
}

void Monkey::PlanClick(bool drag) {
  // 75 in a hundred are left clicks, 13 right and 12 middle.
  const int roll = Below(100);
  const Qt::MouseButton button = roll < 75   ? Qt::LeftButton
                                 : roll < 88 ? Qt::RightButton
                                             : Qt::MiddleButton;
  PlanMove();
  Plan([this, button] { return hands_.Press(button); });
  if (drag) {
    // One to three moves with the button held. The release then lands wherever the last of them
    // went, perhaps outside the control that was pressed.
    for (int move = 1 + Below(3); move > 0; --move) PlanMove();
  }
  Plan([this, button] { return hands_.Release(button); });
}

void Monkey::PlanDoubleClick() {
  // One move serves both clicks, so they fall on the same point.
  PlanMove();
  Plan([this] { return hands_.Press(Qt::LeftButton); });
  Plan([this] { return hands_.Release(Qt::LeftButton, true); });
  Plan([this] { return hands_.Press(Qt::LeftButton, true); });
  Plan([this] { return hands_.Release(Qt::LeftButton, true); });
}

void Monkey::PlanLonePress() {
  // If a button is still held, this gesture lets go of one and presses nothing. Lone presses
  // therefore do not pile up without limit.
  if (hands_.Held() != Qt::NoButton) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      if (hands_.Held().testFlag(button)) {
        Plan([this, button] { return hands_.Release(button); });
        return;
      }
    }
  }
  const Qt::MouseButton button = Chance(70) ? Qt::LeftButton : Qt::MiddleButton;
  Plan([this, button] { return hands_.Press(button); });
}

void Monkey::PlanKeys() {
  // Half the time a held key is released before new ones are pressed, so a space left down below
  // comes up again sooner or later.
  if (!hands_.HeldKeys().empty() && Chance(50)) {
    const MonkeyHands::HeldKey key = hands_.HeldKeys().front();
    Plan([this, key] { return hands_.KeyRelease(key.key, key.modifiers, key.text); });
    return;
  }
  static const std::vector<KeyChoice> keys = [] {
    std::vector<KeyChoice> choices = {
        {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), 12},
        {Qt::Key_Backtab, Qt::ShiftModifier, QString(), 6},
        {Qt::Key_Left, Qt::NoModifier, QString(), 4},
        {Qt::Key_Right, Qt::NoModifier, QString(), 4},
        {Qt::Key_Up, Qt::NoModifier, QString(), 4},
        {Qt::Key_Down, Qt::NoModifier, QString(), 4},
        {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), 12},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 6},
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 6},
        {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 3},
        {Qt::Key_Period, Qt::NoModifier, QStringLiteral("."), 2},
    };
    for (int digit = 0; digit <= 9; ++digit) {
      choices.push_back({Qt::Key_0 + digit, Qt::NoModifier, QString::number(digit), 3});
    }
    // Gives the six letters a, f, k, p, u and z. The step after z reaches 127, which a char still
    // holds, so the loop ends.
    for (char letter = 'a'; letter <= 'z'; letter += 5) {
      choices.push_back({Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QChar(letter)), 1});
    }
    return choices;
  }();
  int total = 0;
  for (const KeyChoice& choice : keys) total += choice.weight;
  const auto pick = [&] {
    int roll = Below(total);
    for (const KeyChoice& choice : keys) {
      // Takes weights off the roll until it falls below zero. A roll of 20 goes to 8 after Tab and
      // 2 after Backtab, and Left's weight of 4 makes it negative, so Left is chosen.
      if ((roll -= choice.weight) < 0) return choice;
    }
    return keys.front();
  };
  // Sometimes a whole number typed at once, mostly into the size box.
  const int count = Chance(20) ? 1 + Below(4) : 0;
  if (count > 0 && Chance(60) && main_.isVisible()) {
    Plan([this] {
      const QPoint point = PointIn(main_.txtSize(), 0);
      hands_.MoveTo(point);
      return QStringLiteral("move to (%1,%2) over ").arg(point.x()).arg(point.y()) +
             Describe(QApplication::widgetAt(point));
    });
    Plan([this] { return hands_.Press(Qt::LeftButton); });
    Plan([this] { return hands_.Release(Qt::LeftButton); });
  }
  for (int typed = 0; typed < std::max(count, 1); ++typed) {
    // The ten digits stand just before the six letters at the end of the table: of its 27 entries
    // they are 11 to 20, and 27 - 10 - 6 = 11. Changing the number of letters, or adding keys
    // after them, means changing this sum.
    const KeyChoice key = count > 0 ? keys[keys.size() - 10 - 6 + Below(10)] : pick();
    Plan([this, key] { return hands_.KeyPress(key.key, key.modifiers, key.text); });
    // A held space is the key's own press without its release, for a while.
    if (key.key == Qt::Key_Space && Chance(20)) continue;
    Plan([this, key] { return hands_.KeyRelease(key.key, key.modifiers, key.text); });
  }
}

void Monkey::PlanAccessKey() {
  Plan([this] {
    QWidget* window = KeyboardWindow();
    std::vector<controls::StyledButton*> buttons;
    for (controls::StyledButton* button : ProgramButtons()) {
      // Mostly buttons of the window that has the keyboard, with now and then one from another
      // window, whose key should then find no match where it is typed.
      if (window == nullptr || button->window() == window || Chance(10)) buttons.push_back(button);
    }
    if (buttons.empty()) return QStringLiteral("no access key to press");
    controls::StyledButton* button = buttons[Below(static_cast<int>(buttons.size()))];
    // A second draw makes the buttons that end the program rarer but not impossible, since the new
    // draw may pick one again.
    if (EndsTheProgram(*button) && Chance(70)) {
      button = buttons[Below(static_cast<int>(buttons.size()))];
    }
    const QString keys = button->HostAccessKeys();
    if (keys.isEmpty()) return QStringLiteral("a button without an access key");
    const QChar key = keys.front();
    const int code = static_cast<int>(key.toUpper().unicode());
    // Pushed to the front in reverse: after Alt goes down at the end of this step, the letter is
    // pressed, then released, and then Alt comes up. They stay separate steps, so each handler is
    // an event of its own.
    plan_.push_front(
        {[this, code, key] { return hands_.KeyRelease(Qt::Key_Alt, Qt::NoModifier, QString()); },
         false});
    plan_.push_front(
        {[this, code, key] { return hands_.KeyRelease(code, Qt::AltModifier, QString(key)); },
         false});
    plan_.push_front(
        {[this, code, key] { return hands_.KeyPress(code, Qt::AltModifier, QString(key)); },
         false});
    return hands_.KeyPress(Qt::Key_Alt, Qt::AltModifier, QString());
  });
}

void Monkey::PlanClose() {
  Plan([this] {
    std::vector<QWidget*> windows = ProgramWindows(true);
    if (QWidget* popup = QApplication::activePopupWidget()) windows.push_back(popup);
    if (windows.empty()) return QStringLiteral("no window to close");
    QWidget* window = windows[Below(static_cast<int>(windows.size()))];
    // Described before the close, because the window may not outlive it.
    const QString what = QStringLiteral("close ") + Describe(window);
    if (hands_.onSend) hands_.onSend(what);
    window->close();
    return what;
  });
}

void Monkey::PlanActivate() {
  Plan([this] {
    const std::vector<QWidget*> windows = ProgramWindows(true);
    if (windows.empty()) return QStringLiteral("no window to activate");
    QWidget* window = windows[Below(static_cast<int>(windows.size()))];
    window->activateWindow();
    return QStringLiteral("activate ") + Describe(window);
  });
}

// A plain file where the next destination folder would go aborts the runs until it is gone.
void Monkey::PlanObstacle() {
  Plan([this] {
    // Each call switches: one puts the file there and the next takes it away again.
    if (obstacle_) {
      QFile::remove(QString::fromStdString(obstaclePath_));
      obstacle_ = false;
      return QStringLiteral("the obstacle in the program's folder removed");
    }
    // Finds the first free number. With SplitFile1 and SplitFile2 present the obstacle becomes
    // SplitFile3.
    int number = 1;
    const QString base = QString::fromStdString(options_.applicationFolder) + "/SplitFile";
    while (QFileInfo(base + QString::number(number)).exists()) ++number;
    obstaclePath_ = (base + QString::number(number)).toStdString();
    QFile file(QString::fromStdString(obstaclePath_));
    file.open(QIODevice::WriteOnly);
    file.write("in the way");
    obstacle_ = true;
    return QStringLiteral("a plain file put where folder %1 would go").arg(number);
  });
}

void Monkey::PlanLettingGo() {
  Plan([this] {
    // The pointer leaves the windows before the buttons are released, so that letting go does not
    // turn a held press into a click.
    const QPoint away = PointAwayFromWindows();
    hands_.MoveTo(away);
    return QStringLiteral("let go: the pointer moves off the windows to (%1,%2)")
        .arg(away.x())
        .arg(away.y());
  });
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    Plan([this, button] {
      // Asked when the step runs, since earlier steps may have changed what is held.
      return hands_.Held().testFlag(button) ? hands_.Release(button)
                                            : QStringLiteral("let go: nothing held");
    });
  }
  Plan([this] {
    QString what = QStringLiteral("let go: keys");
    // Relies on KeyRelease taking the key off the list; otherwise this loop would not end.
    while (!hands_.HeldKeys().empty()) {
      const MonkeyHands::HeldKey key = hands_.HeldKeys().front();
      what += QStringLiteral("; ") + hands_.KeyRelease(key.key, key.modifiers, key.text);
    }
    return what;
  });
  Plan([] {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return QStringLiteral("let go: no popup");
    popup->close();
    return QStringLiteral("let go: the popup closed");
  });
}

void Monkey::WindDown() {
  // Turn calls this again each time the plan is empty, and each call goes one stage further: let
  // go, close modal windows one by one, wait for the handlers under way, then leave.
  if (!windingDown_) {
    windingDown_ = true;
    PlanLettingGo();
    ScheduleTurn();
    return;
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    // The About window is looked at before it goes, if no check has seen one yet.
    if (comparedAbout_ == 0 && faults_.empty() && qobject_cast<frmAbout*>(modal) != nullptr) {
      PlanCheck([this] { return Checkpoint(); });
    }
    Plan([] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr) modal->close();
      return QStringLiteral("wind down: close ") + Describe(modal);
    });
    ScheduleTurn();
    return;
  }
  if (!actions_.empty()) {
    // A run goes on to its end; a long one, the person ends with the program.
    if (++windDownWaits_ > kWindDownPatience && !ended_) {
      EndProgram(QStringLiteral("   wind down: the program is ended from outside"));
    }
    ScheduleTurn();
    return;
  }
  // Set before the exit, so that Run does not take the return of exec for an ended program and
  // restart it.
  done_ = true;
  QCoreApplication::exit(0);
}

// The stand-in for ending the program returns, and the handler that called it goes on. A run
// would go on with it, though the process it belongs to has gone: its sources are taken away, so
// that it stops at its next piece, as a run stops where it stands when the program ends.
void Monkey::EndProgram(const QString& how) {
  // A restart closes the windows itself, which must not count as another end. Neither must a
  // second report of an end that is already noted.
  if (restarting_ || ended_) return;
  ended_ = true;
  ++programEnds_;
  Note(how);
  for (const std::string& source : options_.sources) QFile::remove(QString::fromStdString(source));
}

void Monkey::RestartAfterEnd() {
  restarting_ = true;
  ++restarts_;
  // The sources come back before the windows do, so the new program finds them. Sources still
  // there are left alone; sourceBytes goes by the same index as sources.
  for (std::size_t index = 0; index < options_.sources.size(); ++index) {
    QFile file(QString::fromStdString(options_.sources[index]));
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
      file.write(QByteArray::fromStdString(options_.sourceBytes[index]));
    }
  }
  for (QWidget* window : ProgramWindows(false)) {
    if (window != &main_) window->close();
  }
  // Closed and shown again even if it is visible, so the window goes through its closing and
  // opening as at a new start. restarting_ keeps the close from being counted as an end.
  main_.close();
  main_.Show();
  main_.activateWindow();
  Note(QStringLiteral("   the program started again"));
  restarting_ = false;
  ended_ = false;
}

std::vector<QWidget*> Monkey::ProgramWindows(bool unblockedOnly) const {
  std::vector<QWidget*> windows;
  QWidget* modal = QApplication::activeModalWidget();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    // A log or About window counts only if it belongs to the main window this Monkey was given, so
    // those of another window are left out.
    const bool program = window == &main_ || ((qobject_cast<frmProgress*>(window) != nullptr ||
                                               qobject_cast<frmAbout*>(window) != nullptr) &&
                                              window->parentWidget() == &main_);
    if (!program) continue;
    // While a modal window is open the others get no input, so only the modal one is offered.
    if (unblockedOnly && modal != nullptr && window != modal) continue;
    windows.push_back(window);
  }
  // In one order whatever the order the application keeps them in, so that a replay picks the
  // same window: the main window, the log, the About window.
  const auto rank = [this](const QWidget* window) {
    return window == &main_ ? 0 : qobject_cast<const frmProgress*>(window) != nullptr ? 1 : 2;
  };
  std::sort(windows.begin(), windows.end(),
            [&](const QWidget* a, const QWidget* b) { return rank(a) < rank(b); });
  return windows;
}

std::vector<controls::StyledButton*> Monkey::ProgramButtons() const {
  std::vector<controls::StyledButton*> buttons;
  for (QWidget* window : ProgramWindows(false)) {
    for (controls::StyledButton* button : window->findChildren<controls::StyledButton*>()) {
      // The About window is a child of the main window; its buttons count once, with it.
      if (button->window() == window && button->isVisible()) buttons.push_back(button);
    }
  }
  return buttons;
}

bool Monkey::EndsTheProgram(const controls::StyledButton& button) const {
  // The log's button is recognised by its caption, because the same button ends the program only
  // while it reads Cancel.
  return &button == &main_.cExit() || button.Caption() == QStringLiteral("&Cancel");
}

QWidget* Monkey::KeyboardWindow() const { return QApplication::activeWindow(); }

QPoint Monkey::PointIn(const QWidget& widget, int margin) {
  // A positive margin lets the point fall just outside: with 3, a button 81 pixels wide offers 87
  // columns, three beyond each side.
  const QRect area = widget.rect().adjusted(-margin, -margin, margin, margin);
  return widget.mapToGlobal(
      QPoint(area.left() + Below(area.width()), area.top() + Below(area.height())));
}

QPoint Monkey::PickPoint() {
  std::vector<QWidget*> windows = ProgramWindows(false);
  if (QWidget* popup = QApplication::activePopupWidget()) windows.push_back(popup);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // A few points fall anywhere on the screen, which takes the pointer off the windows as well. It
  // is also the only choice when no window is shown.
  if (windows.empty() || Chance(7)) {
    return {screen.left() + Below(screen.width()), screen.top() + Below(screen.height())};
  }
  QWidget* window = windows[Below(static_cast<int>(windows.size()))];
  const int roll = Below(100);
  // Below 55 the aim is a button, below 80 another control, and otherwise the window at large. A
  // window without buttons falls through to the next choice.
  if (roll < 55) {
    std::vector<controls::StyledButton*> buttons;
    for (controls::StyledButton* button : window->findChildren<controls::StyledButton*>()) {
      if (button->isVisible() && button->window() == window) buttons.push_back(button);
    }
    if (!buttons.empty()) {
      // Mostly on the button, sometimes just beside it. The buttons that end the program are
      // aimed at less, or it would hardly run.
      controls::StyledButton* button = buttons[Below(static_cast<int>(buttons.size()))];
      if (EndsTheProgram(*button) && Chance(70)) {
        button = buttons[Below(static_cast<int>(buttons.size()))];
      }
      return PointIn(*button, Chance(15) ? 3 : 0);
    }
  }
  if (roll < 80) {
    std::vector<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (child->isVisible() && child->window() == window &&
          qobject_cast<controls::StyledButton*>(child) == nullptr) {
        controls.push_back(child);
      }
    }
    if (!controls.empty()) return PointIn(*controls[Below(static_cast<int>(controls.size()))], 0);
  }
  return PointIn(*window, Chance(30) ? 12 : 0);
}

QPoint Monkey::PointAwayFromWindows() const {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  for (const QPoint corner :
       {screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight()}) {
    if (QGuiApplication::topLevelAt(corner) == nullptr) return corner;
  }
  // With a window over all four corners there is no free one, and the first has to do.
  return screen.topLeft();
}

QString Monkey::CheckHoverEnds(QPointer<controls::StyledButton> button) {
  // The check runs one turn after the move that planned it. If the button has gone or the pointer
  // is over it again, a lasting hover is no fault.
  if (button == nullptr || platform::WindowFromPoint(QCursor::pos()) == button) {
    return QStringLiteral("check: the pointer is back on the button");
  }
  ++hoverChecks_;
  // Taken before the wait, during which the button may be destroyed.
  const QString name = Describe(button);
  if (!QTest::qWaitFor([&] { return button == nullptr || AtRest(*button); },
                       test_support::kPatienceMs)) {
    // Reached only if the wait ran out, which it does not do for a button that has gone, so the
    // pointer can be followed here.
    Fault(QStringLiteral("the hover of %1 went on after the pointer left it: %2")
              .arg(name, ButtonState(*button)));
  }
  return QStringLiteral("check: the hover of ") + name + QStringLiteral(" ended");
}

QString Monkey::Checkpoint() {
  ++checkpoints_;
  hands_.MoveTo(PointAwayFromWindows());
  // Waiting below turns the event loop, and buttons may vanish meanwhile. QPointer lets them drop
  // out of the check.
  std::vector<QPointer<controls::StyledButton>> buttons;
  for (controls::StyledButton* button : ProgramButtons()) buttons.emplace_back(button);
  const auto allAtRest = [&] {
    for (const auto& button : buttons) {
      if (button != nullptr && !AtRest(*button)) return false;
    }
    return true;
  };
  // Whatever is not at rest by then is named below.
  static_cast<void>(QTest::qWaitFor(allAtRest, test_support::kPatienceMs));
  std::vector<controls::StyledButton*> present;
  for (const auto& button : buttons) {
    if (button != nullptr) present.push_back(button);
  }
  CheckButtonsAtRest(present);
  // Windows behind a modal one are left out of the comparison, though their buttons were checked
  // above.
  const std::vector<QWidget*> windows = ProgramWindows(true);
  CompareLooks(windows);
  QStringList names;
  for (const QWidget* window : windows) names.append(window->objectName());
  return QStringLiteral("check %1: %2 buttons at rest, looks of %3 compared")
      .arg(checkpoints_)
      .arg(present.size())
      .arg(names.join(u' '));
}

void Monkey::CheckButtonsAtRest(const std::vector<controls::StyledButton*>& buttons) {
  for (const controls::StyledButton* button : buttons) {
    if (platform::IsSet(button->Fields().input.IsOver)) {
      Fault(QStringLiteral("hovered with the pointer away: ") + ButtonState(*button));
    }
    if (TimersRunning(*button)) {
      Fault(QStringLiteral("a timer runs with the pointer away: ") + ButtonState(*button));
    }
    if (button->Fields().input.LastState != controls::StateUp) {
      // Names the line of history noted when the button was first seen down, which is usually far
      // older than the last events in the report.
      const auto wentDown = wentDownWith_.find(button);
      Fault(QStringLiteral("pressed with nothing held: ") + ButtonState(*button) +
            QStringLiteral(", down since about ") +
            (wentDown == wentDownWith_.end() ? QString() : wentDown->second));
    }
  }
}

void Monkey::FinalCheck() {
  hands_.MoveTo(PointAwayFromWindows());
  if (!main_.isVisible()) {
    main_.Show();
    main_.activateWindow();
  }
  // Bypasses Turn: the check is queued, taken straight back and performed here. That needs an
  // empty plan, as WindDown leaves it, or another step would be taken from the front.
  PlanCheck([this] { return Checkpoint(); });
  const Event check = plan_.front();
  plan_.pop_front();
  Perform(check);
}

QString Monkey::Summary() const {
  // The thirteen values are numbers, so none can bring in a percent sign that a later arg would
  // replace.
  return QStringLiteral(
             "seed %1: %2 events (%3 inside another's handler, %4 in the About window), %5 "
             "turns, %6 runs, %7 program ends, %8 restarts, %9 checks (looks compared: main "
             "%10, progress %11, About %12), %13 hover-end checks")
      .arg(options_.seed)
      .arg(eventsSent_)
      .arg(nestedEvents_)
      .arg(eventsInAbout_)
      .arg(turns_)
      .arg(watch_.runsStarted())
      .arg(programEnds_)
      .arg(restarts_)
      .arg(checkpoints_)
      .arg(comparedMain_)
      .arg(comparedProgress_)
      .arg(comparedAbout_)
      .arg(hoverChecks_);
}

// Records the fault and lets the present step go on; Turn stops planning once the gesture is
// finished. The history is copied now, while it still shows what led here.
void Monkey::Fault(const QString& what) {
  QString text = QStringLiteral(
                     "%1\n  seed %2 (replay with FILESPLIT_MONKEY_SEED=%2), after %3 "
                     "events; the last ones:\n")
                     .arg(what)
                     .arg(options_.seed)
                     .arg(eventsSent_);
  for (const HistoryLine& line : history_) text += QStringLiteral("    ") + line.text + u'\n';
  faults_.append(text);
}

}  // namespace app::testing
