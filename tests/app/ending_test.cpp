// Ending the program in the middle of a split, for real: the process goes at once, the pieces
// written so far stay whole, and no batch file is written.
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "split/join_batch.h"
#include "tests/app/window_fixture.h"

namespace app::testing {
namespace {

constexpr int kPieces = 64;
constexpr int kPieceSize = 1024;

struct Ending {
  const char* how;
  // Presses the button that ends the program while the run yields.
  std::function<void(frmSplit&)> press;
};

class EndingDuringASplit : public ::testing::TestWithParam<Ending> {};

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

// Runs in the child process of the death test: a split that some button stops after the third
// piece.
[[noreturn]] void SplitUntilStopped(const Ending& ending, const std::string& programFolder,
                                    const std::string& source) {
  StandInServices services(programFolder);
  platform::TheServices().endProgram = platform::RealServices().endProgram;
  frmSplit window;
  window.Show();
  services.fileChoices.push_back(QString::fromStdString(source));
  QTest::mouseClick(&window.cBrowse(), Qt::LeftButton);
  QTest::keyClicks(&window.txtSize(), "1");
  QTimer stopper;
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    frmProgress* progress = window.ProgressWindow();
    if (progress != nullptr && progress->lstProgress().count() >= 6) ending.press(window);
  });
  stopper.start(0);
  QTest::mouseClick(&window.cSplit(), Qt::LeftButton);
  std::_Exit(3);  // the run went to its end: nothing stopped it
}

TEST_P(EndingDuringASplit, EndsTheProcessWithTheFinishedPiecesWholeAndNoBatchFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const SharedFolder shared;
  const std::string programFolder = shared / "program";
  const std::string source = shared / "long.bin";
  if (!SharedFolder::InChild()) {
    std::filesystem::create_directory(programFolder);
    test_support::WriteFile(source, test_support::PatternBytes(kPieces * kPieceSize));
  }

  EXPECT_EXIT(SplitUntilStopped(GetParam(), programFolder, source), ::testing::ExitedWithCode(0),
              "");

  const std::string folder = programFolder + "/SplitFile1";
  const std::string bytes = test_support::ReadFile(source);
  int written = 0;
  while (test_support::Exists(folder + "/SplitFile." + split::PieceNumberText(written + 1))) {
    ++written;
  }
  EXPECT_GE(written, 3);
  EXPECT_LT(written, kPieces) << "the run went on after the program ended";
  for (int piece = 1; piece <= written; ++piece) {
    SCOPED_TRACE(piece);
    EXPECT_EQ(test_support::ReadFile(folder + "/SplitFile." + split::PieceNumberText(piece)),
              bytes.substr((piece - 1) * kPieceSize, kPieceSize));
  }
  EXPECT_FALSE(test_support::Exists(folder + "/JoinFile.bat"));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EndingDuringASplit,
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
               }}),
    [](const auto& info) { return std::string(info.param.how); });

}  // namespace
}  // namespace app::testing
