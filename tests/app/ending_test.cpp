// Ending the program in the middle of a split, for real: the process goes at once, the pieces
// written so far stay whole, a piece cut off is taken away, and no batch file is written.
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>
#include <tuple>

#include "split/join_batch.h"
#include "system/ending_signals.h"
#include "system/files.h"
#include "tests/app/window_fixture.h"
#include "tests/support/held_disk.h"

namespace app::testing {
namespace {

struct Ending {
  const char* how;
  // Presses the button that ends the program while the run yields, or tells it to end.
  std::function<void(frmSplit&)> press;
  int status = 0;  // the process's exit status
};

// A signal to one thread of the program other than the one that runs the split.
void SignalAnotherThread(int signal) {
  std::thread([signal] {
    ::syscall(SYS_tgkill, ::getpid(), ::syscall(SYS_gettid), signal);
  }).join();
}

// Where in the run the button is pressed.
struct Moment {
  const char* name;
  const char* sizeText;
  int unit;  // 1 KB, 2 MB
  std::size_t pieceSize;
  int pieces;  // of the source, all full
  // Whether the run, seen in a yield, has come to the moment.
  std::function<bool(frmSplit&, const std::string& folder)> reached;
  int piecesLeft;  // at least this many stay; -1 for exactly the pieces before the cut-off one
  bool holdTheDisk = false;  // the disk holds the run back once every piece is written
};

std::uint64_t SizeOf(const std::string& path) {
  std::error_code missing;
  const auto size = std::filesystem::file_size(path, missing);
  return missing ? 0 : size;
}

const Moment kBetweenPieces{.name = "BetweenPieces",
                            .sizeText = "1",
                            .unit = 1,
                            .pieceSize = 1024,
                            .pieces = 64,
                            .reached =
                                [](frmSplit& window, const std::string&) {
                                  const frmProgress* progress = window.ProgressWindow();
                                  return progress != nullptr &&
                                         progress->lstProgress().count() >= 6;
                                },
                            .piecesLeft = 3};
// Pieces of 10 MiB and more are copied in blocks, with a yield after each: the second piece is
// caught there with one block of it on disk.
const Moment kInsideALongPiece{.name = "InsideALongPiece",
                               .sizeText = "10",
                               .unit = 2,
                               .pieceSize = 10 << 20,
                               .pieces = 3,
                               .reached =
                                   [](frmSplit&, const std::string& folder) {
                                     return SizeOf(folder + "/" + split::PieceName(2)) >=
                                            platform::kCopyBlockSize;
                                   },
                               .piecesLeft = -1};

// Every piece is written and the run waits for the disk, which takes its time: the pieces stay,
// and no JoinFile.bat says they are whole.
const Moment kWhileTheDiskCatchesUp{
    .name = "WhileTheDiskCatchesUp",
    .sizeText = "1",
    .unit = 1,
    .pieceSize = 1024,
    .pieces = 4,
    .reached = [](frmSplit&, const std::string&) { return test_support::HeldDisk::Waiting(); },
    .piecesLeft = 4,
    .holdTheDisk = true};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.how; }
void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class EndingDuringASplit : public ::testing::TestWithParam<std::tuple<Ending, Moment>> {};

// The child process of a death test starts this test again from the top (a plain fork would
// inherit Qt's painting threads stopped for good), so the folder the parent made reaches it
// through the environment.
class SharedFolder {
 public:
  SharedFolder() {
    if (InChild()) {
      path_ = qEnvironmentVariable(kVariable).toStdString();
    } else {
      folder_.emplace();
      path_ = folder_->path();
      qputenv(kVariable, QByteArray::fromStdString(path_));
    }
  }
  ~SharedFolder() {
    if (!InChild()) qunsetenv(kVariable);
  }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
  static bool InChild() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }

 private:
  static constexpr const char* kVariable = "FILESPLIT_ENDING_TEST_FOLDER";
  std::optional<test_support::TempFolder> folder_;
  std::string path_;
};

// Runs in the child process of the death test: a split that some button stops at the moment.
[[noreturn]] void SplitUntilStopped(const Ending& ending, const Moment& moment,
                                    const std::string& programFolder, const std::string& source) {
  std::optional<test_support::HeldDisk> disk;
  if (moment.holdTheDisk) disk.emplace();
  StandInServices services(programFolder);
  platform::TheServices().endProgram = platform::RealServices().endProgram;
  platform::InstallEndingSignalHandlers();  // as the program's start does
  frmSplit window;
  window.Show();
  services.fileChoices.push_back(QString::fromStdString(source));
  QTest::mouseClick(&window.cBrowse(), Qt::LeftButton);
  QTest::keyClicks(&window.txtSize(), moment.sizeText);
  window.cboSize().setCurrentIndex(moment.unit);
  QTimer stopper;
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    if (moment.reached(window, programFolder + "/SplitFile1")) ending.press(window);
  });
  stopper.start(0);
  QTest::mouseClick(&window.cSplit(), Qt::LeftButton);
  std::_Exit(3);  // the run went to its end: nothing stopped it
}

TEST_P(EndingDuringASplit, EndsTheProcessLeavingOnlyWholePiecesAndNoBatchFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto& [ending, moment] = GetParam();
  const SharedFolder shared;
  const std::string programFolder = shared / "program";
  const std::string source = shared / "long.bin";
  if (!SharedFolder::InChild()) {
    std::filesystem::create_directory(programFolder);
    test_support::WriteFile(source, test_support::PatternBytes(moment.pieces * moment.pieceSize));
  }

  EXPECT_EXIT(SplitUntilStopped(ending, moment, programFolder, source),
              ::testing::ExitedWithCode(ending.status), "");

  const std::string folder = programFolder + "/SplitFile1";
  const std::string bytes = test_support::ReadFile(source);
  int written = 0;
  while (test_support::Exists(folder + "/" + split::PieceName(written + 1))) ++written;
  if (moment.piecesLeft < 0) {
    EXPECT_EQ(written, 1) << "the piece cut off is taken away";
  } else {
    EXPECT_GE(written, moment.piecesLeft);
  }
  if (!moment.holdTheDisk) {
    EXPECT_LT(written, moment.pieces) << "the run went on after the program ended";
  }
  for (int piece = 1; piece <= written; ++piece) {
    SCOPED_TRACE(piece);
    EXPECT_TRUE(test_support::ReadFile(folder + "/" + split::PieceName(piece)) ==
                bytes.substr((piece - 1) * moment.pieceSize, moment.pieceSize))
        << "not its exact slice of the source";
  }
  EXPECT_EQ(test_support::Entries(folder).size(), static_cast<std::size_t>(written))
      << "nothing but the whole pieces, and no " << split::kJoinBatchName;
}

INSTANTIATE_TEST_SUITE_P(
    ButtonsAndMoments, EndingDuringASplit,
    ::testing::Combine(
        ::testing::Values(
            Ending{"Cancel",
                   [](frmSplit& window) {
                     QTest::mouseClick(&window.ProgressWindow()->cClose(), Qt::LeftButton);
                   }},
            Ending{"Exit",
                   [](frmSplit& window) { QTest::mouseClick(&window.cExit(), Qt::LeftButton); }},
            Ending{"CloseBox",
                   [](frmSplit& window) {
                     QTest::mouseClick(
                         window.ProgressWindow()->LinuxFrame().findChild<QWidget*>("Image9"),
                         Qt::LeftButton);
                   }},
            Ending{"Terminated", [](frmSplit&) { ::kill(::getpid(), SIGTERM); }, 128 + SIGTERM},
            Ending{"HungUpInAnotherThread", [](frmSplit&) { SignalAnotherThread(SIGHUP); },
                   128 + SIGHUP}),
        ::testing::Values(kBetweenPieces, kInsideALongPiece, kWhileTheDiskCatchesUp)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).how) + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace app::testing
