// A split from the main window as a person runs it: the progress window, its log and its closing
// rule.
#include <unistd.h>

#include <QCloseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>

#include "tests/app/window_fixture.h"

namespace app::testing {
namespace {

using test_support::Exists;
using test_support::ReadFile;

class ProgressWindowTest : public MainWindowTest {
 protected:
  frmProgress& Progress() {
    frmProgress* progress = window.ProgressWindow();
    if (progress == nullptr) throw std::runtime_error("no progress window");
    return *progress;
  }
  // The lines of a run of `source` in 1 KB pieces into folder N.
  QStringList RunLines(int folder, const std::vector<int>& pieces) const {
    QStringList lines{"Creating Destination folder for Split files . . .",
                      Folder(folder) + "/  created", "Determining Split file size . . ."};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      lines.append(QStringLiteral("Split file %1  created  %2 Bytes")
                       .arg(i + 1, 3, 10, QChar(u'0'))
                       .arg(pieces[i]));
    }
    lines.append({"Creating Batch to join splitted files", "Split process completed successfully"});
    return lines;
  }
  // Presses the frame's close box.
  void ClickCloseBox() {
    QWidget* closeBox = Progress().LinuxFrame().findChild<QWidget*>("Image9");
    ASSERT_NE(closeBox, nullptr);
    Click(*closeBox);
  }
};

TEST_F(ProgressWindowTest, ASplitFromTheMainWindowLogsEveryStepAndEndsOnOk) {
  const std::string source = SourceFile(2500);
  Prepare(source, "1", 1);
  Click(window.cSplit());

  frmProgress& progress = Progress();
  EXPECT_TRUE(progress.isVisible());
  EXPECT_EQ(Lines(progress), RunLines(1, {1024, 1024, 452}));
  EXPECT_EQ(progress.cClose().Caption(), "&OK");
  EXPECT_EQ(progress.LinuxFrame().Caption(), "Log _ status");
  const std::string bytes = ReadFile(source);
  const std::string folder = Folder(1).toStdString();
  EXPECT_EQ(ReadFile(folder + "/SplitFile.001"), bytes.substr(0, 1024));
  EXPECT_EQ(ReadFile(folder + "/SplitFile.002"), bytes.substr(1024, 1024));
  EXPECT_EQ(ReadFile(folder + "/SplitFile.003"), bytes.substr(2048));
  EXPECT_EQ(ReadFile(folder + "/JoinFile.bat"),
            "Copy/b SplitFile.001 + SplitFile.002 + SplitFile.003  \"source.bin\"\r\nExit\r\n");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(progress.lstProgress().selectionModel()->selectedIndexes().isEmpty())
      << "appending selects nothing";
}

// What the screen shows, not what a fresh render of the window would: a list that paints before
// it has placed its new entry shows blank.
TEST_F(ProgressWindowTest, TheScreenShowsTheFirstLinesWhileTheRunGoesOn) {
  Prepare(SourceFile(300 * 1024), "1", 1);
  int textPixels = -1;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    frmProgress* progress = window.ProgressWindow();
    if (progress == nullptr || progress->lstProgress().count() < 100 || textPixels >= 0) return;
    const QWidget& list = *progress->lstProgress().viewport();
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(progress->winId())
                             .toImage()
                             .copy(QRect(list.mapTo(progress, QPoint(0, 0)), list.size()));
    textPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) textPixels += qGray(shown.pixel(x, y)) < 100;
    }
  });
  probe.start(0);
  Click(window.cSplit());
  EXPECT_GT(textPixels, 2000) << "the list shows blank on the screen";
}

// A long piece adds no line to the log for a while: the panel's caption tells the share done and
// the time left meanwhile, and has its own words back when the run ends, however it ends.
TEST_F(ProgressWindowTest, ThePanelsCaptionTellsTheShareDoneWhileTheRunGoesOn) {
  const CaptionShares caption(window,
                              QStringLiteral("Splitting file in progress; Please wait . . ."));
  const std::vector<int>& shares = caption.seen();
  // Two pieces of 12 MB, each copied in three blocks with the window live in between.
  Prepare(SourceFile(24 << 20), "12", 2);
  Click(window.cSplit());
  ASSERT_FALSE(shares.empty()) << "the caption never told the share done";
  EXPECT_LT(shares.front(), 100) << "it told the share before the run was done";
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  EXPECT_EQ(Progress().LinuxFrame().Caption(), "Log _ status") << "its own words once done";

  // An aborted run leaves the caption as it was when the run started.
  const std::string source = SourceFile(24 << 20, "vanishing.bin");
  Prepare(source, "12", 2);
  bool removed = false;
  QTimer probe;
  probe.start(0);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (!removed && Exists(Folder(2).toStdString() + "/SplitFile.001")) {
      removed = ::unlink(source.c_str()) == 0;
    }
  });
  Click(window.cSplit());
  ASSERT_TRUE(removed);
  EXPECT_EQ(Progress().lstProgress().Entry(Progress().lstProgress().count() - 1), "Split Aborted");
  EXPECT_EQ(Progress().LinuxFrame().Caption(), "Log _ status");
}

TEST_F(ProgressWindowTest, ALogLongerThanTheListStaysAtItsTop) {
  Prepare(SourceFile(40 * 1024), "1", 1);
  Click(window.cSplit());
  platform::ListBox& list = Progress().lstProgress();
  ASSERT_EQ(list.count(), 45);
  EXPECT_GT(list.verticalScrollBar()->maximum(), 0) << "the lines overflow the list";
  EXPECT_EQ(list.verticalScrollBar()->value(), 0) << "appending does not scroll";
  EXPECT_TRUE(list.selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(ProgressWindowTest, TheProgressWindowIsABorderlessDialogCentredOnTheMainWindow) {
  Prepare(SourceFile(10), "1", 1);
  Click(window.cSplit());
  frmProgress& progress = Progress();
  EXPECT_EQ(progress.size(), QSize(456, 321));
  EXPECT_TRUE(progress.windowFlags() & Qt::FramelessWindowHint);
  // A dialog, which window managers move on the program's asking; a tool window some pin to its
  // owner. The task bar is the window manager test's to see.
  EXPECT_EQ(progress.windowType(), Qt::Dialog);
  EXPECT_EQ(progress.parentWidget(), &window);
  ASSERT_NE(progress.windowHandle(), nullptr);
  EXPECT_EQ(progress.windowHandle()->transientParent(), window.windowHandle())
      << "the window system hears whose window it is";
  EXPECT_EQ(progress.frameGeometry().center(), window.frameGeometry().center());
  EXPECT_EQ(progress.LinuxFrame().geometry(), QRect(0, 0, 457, 321));
  EXPECT_EQ(progress.lstProgress().geometry(), QRect(8, 24, 441, 238));
  EXPECT_EQ(progress.cClose().geometry(), QRect(8, 272, 441, 33));
  EXPECT_EQ(progress.lstProgress().parentWidget(), &progress.LinuxFrame());
  EXPECT_EQ(progress.focusWidget(), &progress.lstProgress()) << "the frame takes no focus";
  EXPECT_EQ(progress.cClose().Fields().saved.ButtonType, 14);
  EXPECT_EQ(progress.cClose().Fields().saved.SpecialEffect, 2);
  EXPECT_TRUE(platform::IsSet(progress.cClose().Fields().saved.UseMaskColor));
  EXPECT_EQ(progress.cClose().toolTip(), "Close");
  EXPECT_EQ(progress.lstProgress().palette().color(QPalette::Text), QColor(0x00, 0x00, 0x40));
  EXPECT_TRUE(progress.lstProgress().font().bold());
}

TEST_F(ProgressWindowTest, RefusedInputsShowAMessageMoveTheFocusAndOpenNoWindow) {
  struct Case {
    bool chooseFile;
    const char* size;
    const char* text;
    const char* title;
    const char* focus;
  };
  const Case cases[] = {
      {false, "1", "The file could not be found", "File is inaccessible", "cBrowse"},
      {true, "0.9", "Incorrect split size", "Split size", "txtSize"},
      {true, "abc", "Incorrect split size", "Split size", "txtSize"},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.size);
    services.messages.clear();
    window.txtSize().clear();
    if (refused.chooseFile) services.fileChoices.push_back(QString::fromStdString(SourceFile(5)));
    Click(window.cBrowse());
    QTest::keyClicks(&window.txtSize(), refused.size);
    Click(window.cSplit());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, refused.text);
    EXPECT_EQ(services.messages[0].title, refused.title);
    EXPECT_EQ(services.messages[0].icon, platform::MessageIcon::kError);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), refused.focus);
    EXPECT_EQ(window.ProgressWindow(), nullptr);
  }
}

TEST_F(ProgressWindowTest, OkClosesOnlyTheProgressWindowHoweverItIsClosed) {
  const std::vector<std::function<void()>> ways = {
      [this] { Click(Progress().cClose()); },
      [this] { ClickCloseBox(); },
      [this] { Progress().close(); },
      [this] {
        Progress().lstProgress().setFocus();
        QTest::keyClick(&Progress().lstProgress(), Qt::Key_Return);
      },
  };
  Prepare(SourceFile(10), "1", 1);
  for (std::size_t way = 0; way < ways.size(); ++way) {
    SCOPED_TRACE(way);
    Click(window.cSplit());
    QPointer<frmProgress> progress = &Progress();
    ways[way]();
    EXPECT_EQ(window.ProgressWindow(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(progress.isNull()) << "closing destroys the window";
    EXPECT_TRUE(window.isVisible());
  }
  EXPECT_EQ(services.programEnds, 0);
}

TEST_F(ProgressWindowTest, ClosingItWhileItReadsCancelEndsTheProgram) {
  // A plain file where the folder should go aborts the run, and the button still says "&Cancel".
  test_support::WriteFile(applicationFolder / "SplitFile1", "in the way");
  Prepare(SourceFile(10), "1", 1);
  Click(window.cSplit());
  ASSERT_EQ(Lines(Progress()).last(), "Split Aborted");
  EXPECT_TRUE(Lines(Progress())[1].startsWith("Error: ")) << Lines(Progress())[1].toStdString();
  EXPECT_EQ(Progress().cClose().Caption(), "&Cancel");
  EXPECT_EQ(Progress().LinuxFrame().Caption(), "Splitting file in progress; Please wait . . .");
  ClickCloseBox();
  EXPECT_EQ(services.programEnds, 1);
}

TEST_F(ProgressWindowTest, ASecondRunAppendsBelowTheFirstInTheOpenWindow) {
  Prepare(SourceFile(1500), "1", 1);
  Click(window.cSplit());
  Click(window.cSplit());
  EXPECT_EQ(Lines(Progress()), RunLines(1, {1024, 476}) + RunLines(2, {1024, 476}));
  EXPECT_EQ(Progress().cClose().Caption(), "&OK");
}

TEST_F(ProgressWindowTest, TheListsTooltipShowsTheSelectedEntryWholeWithItsLineBreak) {
  test_support::WriteFile(applicationFolder / "SplitFile1", "in the way");
  Prepare(SourceFile(10), "1", 1);
  Click(window.cSplit());
  platform::ListBox& list = Progress().lstProgress();
  EXPECT_EQ(list.toolTip(), "status log");
  QTest::mouseMove(list.viewport(), QPoint(20, 5));
  EXPECT_EQ(list.toolTip(), QString()) << "nothing selected";
  const int errorRow = 1;
  ASSERT_TRUE(list.Entry(errorRow).contains("\r\n"));
  list.setCurrentRow(errorRow);
  QTest::mouseMove(list.viewport(), QPoint(30, 8));
  EXPECT_EQ(list.toolTip(), list.Entry(errorRow));
  EXPECT_EQ(list.count(), 3) << "the error entry with its line break stays one entry";
  EXPECT_EQ(list.visualRect(list.model()->index(errorRow, 0)).height(),
            list.visualRect(list.model()->index(0, 0)).height())
      << "and takes one row, like every entry";
}

// A run whose window is closed under it (after an earlier run set "&OK") finishes on disk, and
// its later lines go nowhere; the next run opens a fresh window.
TEST_F(ProgressWindowTest, ClosingTheWindowDuringALaterRunLetsTheRunFinishUnseen) {
  const std::string source = SourceFile(8 * 1024);
  Prepare(source, "1", 1);
  Click(window.cSplit());
  ASSERT_EQ(Progress().cClose().Caption(), "&OK");
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (window.ProgressWindow() != nullptr && Lines(Progress()).size() > 14) {
      Click(Progress().cClose());
    }
  });
  closer.start(0);
  Click(window.cSplit());
  closer.stop();
  EXPECT_EQ(window.ProgressWindow(), nullptr);
  EXPECT_EQ(services.programEnds, 0);
  EXPECT_EQ(ReadFile(Folder(2).toStdString() + "/SplitFile.008"), ReadFile(source).substr(7168));
  EXPECT_TRUE(Exists(Folder(2).toStdString() + "/JoinFile.bat"));

  Click(window.cSplit());
  EXPECT_EQ(Lines(Progress()), RunLines(3, std::vector<int>(8, 1024)));
}

// The window's controls are built once: a later run opens a new window around the same panel,
// log and button, which show and behave as they did in the first window, whatever the first
// left behind (a selected row, a tooltip the pointer changed, the captions of a completed run).
TEST_F(ProgressWindowTest, ALaterWindowShowsTheFirstWindowsControlsAsTheyWereDesigned) {
  struct Opening {
    QPointer<QWidget> window, panel, log, button;
    QString title, panelCaption, buttonCaption, toolTip;
    QStringList lines;
    bool logHasTheFocus = false;
    bool selected = false;
    QImage look;
  };
  std::vector<Opening> openings;
  openings.reserve(3);  // looked at while later ones come
  bool cancel = false;
  // Looked at on the run's first turn of the event loop, when its first three lines are in.
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    frmProgress* progress = window.ProgressWindow();
    if (progress == nullptr || (!openings.empty() && openings.back().window == progress)) return;
    openings.push_back(
        {progress, &progress->LinuxFrame(), &progress->lstProgress(), &progress->cClose(),
         progress->windowTitle(), progress->LinuxFrame().Caption(), progress->cClose().Caption(),
         progress->lstProgress().toolTip(), Lines(*progress),
         progress->focusWidget() == &progress->lstProgress(),
         progress->lstProgress().selectionModel()->hasSelection(), progress->grab().toImage()});
    if (cancel) Click(progress->cClose());
  });
  probe.start(0);
  Prepare(SourceFile(10), "1", 1);
  const QStringList firstLines = RunLines(1, {10}).mid(0, 3);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Click(window.cSplit());
    ASSERT_EQ(openings.size(), run + 1u);
    EXPECT_EQ(Lines(Progress()), RunLines(1, {10}));
    // What a person leaves behind: a row selected, the tooltip the pointer set.
    Progress().lstProgress().setCurrentRow(2);
    QTest::mouseMove(Progress().lstProgress().viewport(), QPoint(20 + run, 5));
    ASSERT_NE(Progress().lstProgress().toolTip(), "status log");
    Click(Progress().cClose());
    // The next run's folder is SplitFile1 again, and its lines the same.
    std::filesystem::remove_all(Folder(1).toStdString());
  }
  const Opening& first = openings[0];
  for (const Opening& opening : openings) {
    EXPECT_EQ(opening.title, " Please wait . . .");
    EXPECT_EQ(opening.panelCaption, "Splitting file in progress; Please wait . . .");
    EXPECT_EQ(opening.buttonCaption, "&Cancel");
    EXPECT_EQ(opening.toolTip, "status log");
    EXPECT_EQ(opening.lines, firstLines) << "the log starts empty";
    EXPECT_TRUE(opening.logHasTheFocus);
    EXPECT_FALSE(opening.selected);
  }
  const Opening& second = openings[1];
  EXPECT_NE(second.window, first.window) << "a window of its own";
  EXPECT_EQ(second.panel, first.panel) << "the same panel";
  EXPECT_EQ(second.log, first.log) << "the same log";
  EXPECT_EQ(second.button, first.button) << "the same button";
  ASSERT_FALSE(first.look.isNull());
  EXPECT_TRUE(second.look == first.look) << "the second window looks as the first did";

  // Its button cancels as the first window's did: closing the window ends the program.
  cancel = true;
  Click(window.cSplit());
  ASSERT_EQ(openings.size(), 3u);
  EXPECT_EQ(openings[2].button, first.button);
  EXPECT_EQ(window.ProgressWindow(), nullptr);
  EXPECT_EQ(services.programEnds, 1);
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

// The program ends with its last window, the log counting as much as the main window.
TEST_F(ProgressWindowTest, TheProgramEndsOnlyOnceTheMainWindowAndTheLogAreBothClosed) {
  QGuiApplication::setQuitOnLastWindowClosed(false);
  Prepare(SourceFile(10), "1", 1);
  Click(window.cSplit());
  window.close();
  bool logStillOpen = false;
  QTimer::singleShot(200, [&] {
    logStillOpen = window.ProgressWindow() != nullptr && window.ProgressWindow()->isVisible();
    Click(Progress().cClose());
  });
  QTimer watchdog;  // stopped with the test, so it cannot end a later test's loop
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  watchdog.start(10000);  // the program never ended
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(logStillOpen) << "closing the main window ended the program under the open log";
  QGuiApplication::setQuitOnLastWindowClosed(true);
}

}  // namespace
}  // namespace app::testing
