// Thousands of random user events at the three windows: nothing crashes, no run starts inside
// another, every folder holds one whole run or one cut short, and every button comes back to rest
// once the pointer has left it. The seed is fixed; FILESPLIT_MONKEY_SEED replays another one and
// FILESPLIT_MONKEY_EVENTS sets how many events are sent.
#include "tests/app/monkey.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <map>

#include "tests/app/window_fixture.h"

namespace app::testing {
namespace {

constexpr std::uint32_t kSeed = 20240611;
constexpr int kEvents = 5000;

std::uint32_t SeedFromEnvironment() {
  bool ok = false;
  const uint seed = qEnvironmentVariable("FILESPLIT_MONKEY_SEED").toUInt(&ok);
  return ok ? seed : kSeed;
}

int EventsFromEnvironment() {
  bool ok = false;
  const int events = qEnvironmentVariableIntValue("FILESPLIT_MONKEY_EVENTS", &ok);
  return ok && events > 0 ? events : kEvents;
}

class MonkeyTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    QGuiApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override { QGuiApplication::setQuitOnLastWindowClosed(true); }

  // Small sources in 1 KB pieces end after a few yields; the bigger first one lets events land in
  // the middle of a run.
  std::vector<std::string> Sources() {
    std::vector<std::string> paths;
    sourceBytes_.clear();
    const std::pair<const char*, std::size_t> files[] = {
        {"long.bin", 160 * 1024}, {"one.txt", 700},   {"two.bin", 1500},
        {"three.dat", 2500},      {"four.bin", 4096}, {"five.bin", 5000},
    };
    for (const auto& [name, length] : files) {
      paths.push_back(SourceFile(length, name));
      sourcesByTitle_[name] = test_support::ReadFile(paths.back());
      sourceBytes_.push_back(sourcesByTitle_[name]);
    }
    return paths;
  }

  std::map<std::string, std::string> sourcesByTitle_;
  std::vector<std::string> sourceBytes_;
};

TEST_F(MonkeyTest, ThousandsOfRandomEventsLeaveNoRunNestedNoFolderBrokenAndEveryButtonAtRest) {
  Monkey monkey(window, services,
                {.seed = SeedFromEnvironment(),
                 .events = EventsFromEnvironment(),
                 .applicationFolder = applicationFolder.path(),
                 .sources = Sources(),
                 .sourceBytes = sourceBytes_});
  monkey.Run();
  if (monkey.faults().isEmpty()) monkey.FinalCheck();
  std::printf("%s\n", qPrintable(monkey.Summary()));
  for (const QString& fault : monkey.faults()) ADD_FAILURE() << fault.toStdString();
  ASSERT_TRUE(monkey.faults().isEmpty());

  // Every folder on disk was made by a run the logs told of, and holds what that run wrote.
  const std::map<int, SplitRunWatch::LoggedRun>& runs = monkey.watch().runs();
  const QDir folder(QString::fromStdString(applicationFolder.path()));
  static const QRegularExpression folderName(QStringLiteral("^SplitFile(\\d+)$"));
  int folders = 0;
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const auto match = folderName.match(entry.fileName());
    if (!match.hasMatch()) continue;
    ++folders;
    SCOPED_TRACE(entry.fileName().toStdString());
    const FolderVerdict verdict = CheckSplitFolder(entry.filePath().toStdString(), sourcesByTitle_);
    EXPECT_EQ(verdict.fault, QString());
    const auto run = runs.find(match.captured(1).toInt());
    ASSERT_NE(run, runs.end()) << "a folder no run logged";
    if (run->second.completed) {
      EXPECT_TRUE(verdict.completed) << "logged complete, no batch file";
    }
    if (run->second.aborted) {
      EXPECT_FALSE(verdict.completed) << "logged aborted, yet complete";
    }
    // The pieces the log told of are on disk as told; a log cut short tells fewer.
    ASSERT_LE(run->second.pieceSizes.size(), verdict.pieceSizes.size());
    for (std::size_t piece = 0; piece < run->second.pieceSizes.size(); ++piece) {
      EXPECT_EQ(run->second.pieceSizes[piece], verdict.pieceSizes[piece]) << "piece " << piece + 1;
    }
  }
  EXPECT_EQ(folders, static_cast<int>(runs.size())) << "a run logged a folder that is not there";
}

}  // namespace
}  // namespace app::testing
