// A join in the progress window, as a double-click on JoinFile.bat starts it: its log in the
// windows' language, its message for a join that stops, and the rules it shares with the split.
#include <sys/stat.h>
#include <unistd.h>

#include <QTimer>
#include <algorithm>

#include "join/checksums.h"
#include "split/join_batch.h"
#include "system/folder.h"
#include "tests/app/session_locale.h"
#include "tests/app/window_fixture.h"
#include "tests/support/split_files.h"

namespace app::testing {
namespace {

using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::WriteFile;

// The name given to WriteJoinBatchFile in these tests. Its non-ASCII characters and its space have
// to survive the way through the batch file, the paths and the QString messages.
const std::string kTitle = "报告 final.bin";

// The tests call SplitFolder first and then window.Join on what it returns. SplitFolder keeps the
// uncut bytes in source_, so a joined file can be compared with them afterwards.
class JoinWindowTest : public MainWindowTest {
 protected:
  // A split folder as split leaves it: `pieces` pieces of `pieceSize` bytes, the last one
  // `lastSize`, and JoinFile.bat; SHA256SUMS too when `checksums`.
  std::string SplitFolder(int pieces, std::size_t pieceSize, std::size_t lastSize,
                          bool checksums = false) {
    // The name is fixed, so one test gets one such folder. A second call with fewer pieces would
    // leave the higher-numbered pieces of the first lying there.
    const std::string folder = sources / "SplitFile1";
    ::mkdir(folder.c_str(), 0755);
    // Three pieces of 1000 with a last one of 500 give 1000 * 2 + 500 = 2500 bytes.
    source_ = PatternBytes(pieceSize * static_cast<std::size_t>(pieces - 1) + lastSize);
    for (int number = 1; number <= pieces; ++number) {
      // Pieces are numbered from 1 but offsets start at 0: piece 3 of the 2500 bytes starts at
      // 2000 and takes the remaining 500.
      const std::size_t start = pieceSize * static_cast<std::size_t>(number - 1);
      WriteFile(folder + "/" + split::PieceName(number),
                source_.substr(start, number == pieces ? lastSize : pieceSize));
    }
    const platform::Folder opened = platform::Folder::Open(folder);
    test_support::WriteJoinBatchFile(opened, pieces, kTitle);
    if (checksums) test_support::WriteChecksumsFile(opened, pieces, kTitle);
    return folder;
  }
  // An ASSERT cannot be used in a function that returns a value, so a missing window is thrown
  // instead, and GoogleTest reports the exception as a failure of the running test.
  frmProgress& Progress() {
    frmProgress* progress = window.ProgressWindow();
    if (progress == nullptr) throw std::runtime_error("no progress window");
    return *progress;
  }

  // What the pieces were cut from, and so what a complete join must give back. Empty until
  // SplitFolder has run.
  std::string source_;
};

// One join and the complete log it should leave. The lines are compared as a whole list, so an
// extra, missing or reordered line fails the case too.
struct LanguageCase {
  const char* lang;
  bool checksums;
  QStringList lines;  // %1 is the split folder
};

class JoinLanguageTest : public JoinWindowTest,
                         public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(JoinLanguageTest, AJoinLogsEveryPieceTheCheckAndTheJoinedFileAndEndsOnOk) {
  // The fixture's window exists already at this point, so the cases expect the log to follow a
  // locale that was set after the window was made.
  SessionLocale locale{GetParam().lang};
  const std::string folder = SplitFolder(3, 1000, 500, GetParam().checksums);
  window.Join(QString::fromStdString(folder + "/JoinFile.bat"));

  // The streamed text is evaluated only when the assertion fails, that is when a message exists,
  // so indexing the list is fine here.
  ASSERT_TRUE(services.messages.empty()) << services.messages[0].text.toStdString();
  EXPECT_EQ(ReadFile(folder + "/" + kTitle), source_);
  QStringList expected = GetParam().lines;
  // In each case only the last line holds %1; the others pass through unchanged.
  expected.replaceInStrings(QStringLiteral("%1"), QString::fromStdString(folder));
  EXPECT_EQ(Lines(Progress()), expected);
  // A finished run turns the button to OK and the panel to its status caption. An aborted one
  // keeps the captions of a run in progress, as JoinStopTest checks.
  EXPECT_EQ(Progress().cClose().Caption(), "&OK");
  EXPECT_EQ(Progress().LinuxFrame().Caption(), "Log _ status");
  EXPECT_FALSE(window.isHidden()) << "the main window stays as it was";
}

// Without SHA256SUMS the log's last check speaks of lengths only; with it, the first line names
// the checksum file and the check covers each piece and the joined file.
INSTANTIATE_TEST_SUITE_P(
    Languages, JoinLanguageTest,
    ::testing::Values(
        LanguageCase{"en_US.UTF-8",
                     false,
                     {"Joining 3 split files into 报告 final.bin . . .",
                      "Split file 001  joined  1000 Bytes", "Split file 002  joined  1000 Bytes",
                      "Split file 003  joined  500 Bytes",
                      "All 3 split files have the lengths the split writes",
                      "Joined file 报告 final.bin created in %1"}},
        LanguageCase{"en_US.UTF-8",
                     true,
                     {"Joining 3 split files into 报告 final.bin, checked against SHA256SUMS . . .",
                      "Split file 001  joined  1000 Bytes", "Split file 002  joined  1000 Bytes",
                      "Split file 003  joined  500 Bytes",
                      "Every piece and the joined file match SHA256SUMS",
                      "Joined file 报告 final.bin created in %1"}},
        LanguageCase{"zh_CN.UTF-8",
                     true,
                     {QString::fromUtf8(
                          "正在合并 3 个分割文件为 报告 final.bin，并以 SHA256SUMS 校验 . . ."),
                      QString::fromUtf8("分割文件 001  已合并  1000 字节"),
                      QString::fromUtf8("分割文件 002  已合并  1000 字节"),
                      QString::fromUtf8("分割文件 003  已合并  500 字节"),
                      QString::fromUtf8("每个分割文件及合并后的文件均与 SHA256SUMS 相符"),
                      QString::fromUtf8("合并后的文件 报告 final.bin 已创建于 %1")}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
      // GoogleTest needs a distinct name for each case. The first letter of the locale and the
      // checksums flag give English, EnglishChecked and ChineseChecked; another locale starting
      // with something other than e would also be called Chinese.
      return std::string(info.param.lang[0] == 'e' ? "English" : "Chinese") +
             (info.param.checksums ? "Checked" : "");
    });

// One way to spoil a good split folder, and how the join should report it.
struct StopCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  bool checksums;
  // Spoils the folder that SplitFolder made.
  std::function<void(const std::string& folder)> spoil;
  const char* told;  // what the message says, with the folder for %1
  bool logged;       // the run had begun: its log ends with the abort line
};

class JoinStopTest : public JoinWindowTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(JoinStopTest, AJoinThatStopsShowsOneMessageNamingTheProblemAndWritesNothing) {
  SessionLocale locale{"en_US.UTF-8"};
  const std::string folder = SplitFolder(3, 1000, 500, GetParam().checksums);
  GetParam().spoil(folder);
  // Listed after the spoiling, so that the damage itself belongs to the expected state: in
  // ExistingOutput the file in the way is already in this list.
  const std::vector<std::string> before = test_support::Entries(folder);
  // Here the folder itself is handed over, not its batch file as in JoinLanguageTest, so both ways
  // of naming a join are used.
  window.Join(QString::fromStdString(folder));

  ASSERT_EQ(services.messages.size(), 1u);
  QString told = QString::fromUtf8(GetParam().told);
  told.replace(QStringLiteral("%1"), QString::fromStdString(folder));
  EXPECT_EQ(services.messages[0].text, told);
  EXPECT_EQ(services.messages[0].title, "Join the pieces");
  EXPECT_EQ(services.messages[0].icon, platform::MessageIcon::kError);
  EXPECT_EQ(test_support::Entries(folder), before) << "nothing written, no temporary left";
  // A join refused before its run begins has no log to belong to, so its message belongs to the
  // main window. The checks after this block need the progress window and would fail for such a
  // case.
  if (!GetParam().logged) {
    EXPECT_EQ(window.ProgressWindow(), nullptr) << "a join refused at once opens no log";
    EXPECT_EQ(services.messages[0].owner, &window);
    return;
  }
  ASSERT_NE(window.ProgressWindow(), nullptr);
  EXPECT_EQ(services.messages[0].owner, window.ProgressWindow());
  const QStringList lines = Lines(Progress());
  // Guards the index size() - 2 below: the problem is the last line but one, the abort line the
  // last.
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[lines.size() - 2], told);
  EXPECT_EQ(lines.last(), "Join Aborted");
  EXPECT_EQ(Progress().cClose().Caption(), "&Cancel") << "closing it still ends the program";
  EXPECT_EQ(Progress().LinuxFrame().Caption(), "Joining files in progress; Please wait . . .");
}

// The ASSERT leaves only this helper when it fails. The test is marked as failed but carries on
// after the call.
void Remove(const std::string& path) { ASSERT_EQ(::unlink(path.c_str()), 0) << path; }

// The first three cases are problems in the pieces that stop a run already logged; the last three
// are refused before a log opens. PieceCutShort takes a single byte from 1000, and the checksum
// case keeps the length at 500, so only the checksum can tell it from a good piece.
INSTANTIATE_TEST_SUITE_P(
    Stops, JoinStopTest,
    ::testing::Values(
        StopCase{"MissingPiece", false, [](const std::string& f) { Remove(f + "/SplitFile.002"); },
                 "The piece %1/SplitFile.002 is missing", true},
        StopCase{"PieceCutShort", false,
                 [](const std::string& f) { ::truncate((f + "/SplitFile.002").c_str(), 999); },
                 "The piece %1/SplitFile.002 holds 999 bytes where 1000 were expected; nothing "
                 "was joined",
                 true},
        StopCase{
            "PieceThatDoesNotMatchItsChecksum", true,
            [](const std::string& f) { WriteFile(f + "/SplitFile.003", std::string(500, 'x')); },
            "The piece %1/SplitFile.003 does not match its checksum in SHA256SUMS; nothing "
            "was joined",
            true},
        StopCase{"ExistingOutput", false,
                 [](const std::string& f) { WriteFile(f + "/" + kTitle, "mine"); },
                 "%1/报告 final.bin already exists; nothing was written", false},
        StopCase{"PieceBeyondTheLast", false,
                 [](const std::string& f) { WriteFile(f + "/SplitFile.004", "more"); },
                 "The piece %1/SplitFile.004 follows the last one JoinFile.bat names; nothing "
                 "was joined",
                 false},
        StopCase{"NoBatchFile", false, [](const std::string& f) { Remove(f + "/JoinFile.bat"); },
                 "File not found (opening '%1/JoinFile.bat': No such file or directory)", false}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

TEST_F(JoinWindowTest, ABatchFileThatIsNoJoinIsRefusedWithItsName) {
  SessionLocale locale{"en_US.UTF-8"};
  const std::string folder = sources / "elsewhere";
  ::mkdir(folder.c_str(), 0755);
  // The name differs from JoinFile.bat in case only, and the content is a batch file without any
  // join. The message has to give the path just as it was asked for.
  WriteFile(folder + "/joinfile.BAT", "@echo off\r\necho hello\r\n");
  window.Join(QString::fromStdString(folder + "/joinfile.BAT"));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_TRUE(services.messages[0].text.contains(QString::fromStdString(folder + "/joinfile.BAT")))
      << services.messages[0].text.toStdString();
  window.Join(QString::fromStdString(sources / "nothing here"));
  // The messages add up over the test, so the second refusal is found at index 1.
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].text,
            QString::fromStdString("There is no " + sources / "nothing here"));
}

TEST_F(JoinWindowTest, ThePanelsCaptionTellsTheShareDoneWhileAJoinGoesOn) {
  SessionLocale locale{"en_US.UTF-8"};
  // Created before the join so that it is in place when the first share is shown.
  const CaptionShares caption(window,
                              QStringLiteral("Joining files in progress; Please wait . . ."));
  // This has to stay a reference: it is bound before the join, and the list fills while the join
  // runs.
  const std::vector<int>& shares = caption.seen();
  // Two pieces of 12 MB, each copied in three blocks with the window live in between.
  const std::string folder = SplitFolder(2, 12 << 20, 12 << 20);
  window.Join(QString::fromStdString(folder));
  ASSERT_TRUE(services.messages.empty());
  ASSERT_FALSE(shares.empty()) << "the caption never told the share done";
  EXPECT_LT(shares.front(), 100) << "it told the share before the join was done";
  // Repeated values pass, but a share that falls back fails.
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  EXPECT_EQ(Progress().LinuxFrame().Caption(), "Log _ status");
}

TEST_F(JoinWindowTest, ClosingTheLogWhileAJoinGoesOnEndsTheProgram) {
  const std::string folder = SplitFolder(2, 12 << 20, 12 << 20);
  QTimer closer;
  // The timer repeats with no delay, so it tries again on each turn of the event loop until the
  // progress window exists. One program end is expected however often it fires afterwards.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (frmProgress* progress = window.ProgressWindow()) progress->close();
  });
  closer.start(0);
  window.Join(QString::fromStdString(folder));
  EXPECT_EQ(services.programEnds, 1);
}

TEST_F(JoinWindowTest, AJoinAskedForDuringASplitFollowsItInTheSameLog) {
  SessionLocale locale{"en_US.UTF-8"};
  const std::string folder = SplitFolder(3, 1000, 500);
  QTimer asker;
  // With a repeating timer, each yield of the split would ask for another join.
  asker.setSingleShot(true);
  QObject::connect(&asker, &QTimer::timeout, [&] {
    window.Join(QString::fromStdString(folder));
    EXPECT_TRUE(services.messages.empty()) << "it waits rather than refuses";
  });
  // The split yields between its steps; the join is asked for at the first of them.
  Prepare(SourceFile(3 << 20), "1", 2);
  // Started before the click, because the click returns only when the split and the join waiting
  // behind it are done. The checks that follow it therefore wait for nothing.
  asker.start(0);
  Click(window.cSplit());
  ASSERT_TRUE(services.messages.empty());
  const QStringList lines = Lines(Progress());
  const auto joining = std::find(lines.begin(), lines.end(),
                                 QStringLiteral("Joining 3 split files into 报告 final.bin . . ."));
  ASSERT_NE(joining, lines.end()) << lines.join('\n').toStdString();
  EXPECT_GT(joining - lines.begin(),
            lines.indexOf(QStringLiteral("Split process completed successfully")));
  EXPECT_EQ(ReadFile(folder + "/" + kTitle), source_);
}

// As a file manager starts it: no main window, the log alone, until the program is started again
// with nothing to open, which shows the main window.
TEST(JoinAlone, TheLogStandsAloneUntilTheProgramIsStartedAgain) {
  // The order of these declarations matters: they are destroyed in reverse, so the window goes
  // before the services it uses, and those go before the folder.
  test_support::TempFolder applicationFolder;
  StandInServices services{applicationFolder.path()};
  frmSplit window;
  const std::string folder = applicationFolder / "SplitFile1";
  ::mkdir(folder.c_str(), 0755);
  // One piece that is the whole file, so the joined file must read abc again.
  WriteFile(folder + "/SplitFile.001", "abc");
  test_support::WriteJoinBatchFile(platform::Folder::Open(folder), 1, kTitle);
  window.Join(QString::fromStdString(folder));
  ASSERT_NE(window.ProgressWindow(), nullptr);
  EXPECT_TRUE(window.ProgressWindow()->isVisible());
  EXPECT_EQ(window.ProgressWindow()->parentWidget(), nullptr) << "it belongs to no hidden window";
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(ReadFile(folder + "/" + kTitle), "abc");
  // No value means that the program was started again without a file to open.
  window.AskedAgain(std::nullopt);
  EXPECT_TRUE(window.isVisible());
  window.ProgressWindow()->close();
  // Delivers what the close left pending while the window and the services still exist.
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace app::testing
