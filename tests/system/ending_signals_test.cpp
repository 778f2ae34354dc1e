// The unfinished file and the ending signals, in a child process that a real signal ends.
#include "system/ending_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "system/error.h"
#include "system/folder.h"
#include "system/unfinished_file.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::Exists;
using test_support::ReadFile;
using test_support::TempFolder;

// Runs `body` in a child process with the ending handlers installed; its wait status.
int InChild(const std::function<void()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    platform::InstallEndingSignalHandlers();
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

class EndingSignal : public testing::TestWithParam<int> {};

TEST_P(EndingSignal, RemovesTheUnfinishedFileAndExitsWith128PlusTheSignal) {
  const int signal = GetParam();
  TempFolder temp;
  const int status = InChild([&] {
    const auto folder = platform::Folder::Open(temp.path());
    platform::UnfinishedFile finished(folder, "finished");
    finished.file().Write("whole");
    finished.Finish();
    // Several files may be unfinished at once: all of them go.
    platform::UnfinishedFile earlier(folder, "unfinished earlier");
    earlier.file().Write("part");
    // Left as the error path leaves it: the file stays, unmarked.
    {
      platform::UnfinishedFile failed(folder, "failed");
      failed.file().Write("part");
    }
    platform::UnfinishedFile cut(folder, "cut off");
    cut.file().Write("part");
    ::raise(signal);
    ::_exit(99);
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
  EXPECT_EQ(ReadFile(temp / "finished"), "whole");
  EXPECT_TRUE(Exists(temp / "failed"));
  EXPECT_FALSE(Exists(temp / "cut off"));
  EXPECT_FALSE(Exists(temp / "unfinished earlier"));
}

// A file created on another thread (a run's pieces made ahead of it): an ending that comes while
// that thread holds the signals back, a signal or Exit, ends the process only once the file is
// marked, and takes it away with the rest.
TEST(EndingWhileAnotherThreadCreatesAFile, TakesThatFileAwayTooAndEndsWithItsStatus) {
  struct Case {
    const char* name;
    void (*end)();
    int status;
  };
  const Case cases[] = {
      {"SIGINT", [] { ::raise(SIGINT); }, 128 + SIGINT},
      {"SIGTERM", [] { ::raise(SIGTERM); }, 128 + SIGTERM},
      {"Exit", [] { platform::EndProcessNow(7); }, 7},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    const int status = InChild([&] {
      const auto folder = platform::Folder::Open(temp.path());
      platform::UnfinishedFile here(folder, "made here");
      std::atomic<bool> holding = false;
      std::optional<platform::UnfinishedFile> there;
      std::thread creator([&] {
        const platform::EndingSignalsDeferred deferred;
        holding = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        there.emplace(folder, "made there");
      });
      while (!holding) std::this_thread::yield();
      c.end();
      creator.join();
      ::_exit(99);
    });
    ASSERT_TRUE(WIFEXITED(status)) << c.name << ": " << status;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.name;
    EXPECT_FALSE(Exists(temp / "made here")) << c.name;
    EXPECT_FALSE(Exists(temp / "made there")) << c.name;
  }
}

// The pieces of a run are finished in order. Had a piece finished after the ending stayed, while
// the thread that ends the process removed an earlier one, the run would leave a gap.
TEST(FinishingAFileWhileAnotherThreadEndsTheProcess, LeavesItToGoWithTheOthers) {
  TempFolder temp;
  const int status = InChild([&] {
    const auto folder = platform::Folder::Open(temp.path());
    platform::UnfinishedFile taken(folder, "taken");
    std::atomic<bool> holding = false;
    std::thread creator([&] {
      const platform::EndingSignalsDeferred deferred;
      holding = true;
      // Long enough for the finish below to come first; the process ends as this hold goes.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    while (!holding) std::this_thread::yield();
    ::raise(SIGTERM);
    taken.Finish();
    creator.join();
    ::_exit(99);
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  EXPECT_FALSE(Exists(temp / "taken"));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST(UnfinishedFile, RemoveTakesItAwayAndALinkAtTheNameIsNeverFollowed) {
  TempFolder temp;
  const auto folder = platform::Folder::Open(temp.path());
  {
    platform::UnfinishedFile batch(folder, "batch");
    batch.file().Write("cut");
    batch.Remove();
  }
  EXPECT_FALSE(Exists(temp / "batch"));
  test_support::WriteFile(temp / "theirs", "theirs");
  ASSERT_EQ(::symlink("theirs", (temp / "link").c_str()), 0);
  try {
    platform::UnfinishedFile through(folder, "link");
    FAIL() << "created through a link";
  } catch (const platform::Error& error) {
    EXPECT_EQ(error.number(), platform::errors::kFileAlreadyExists);
  }
  EXPECT_EQ(ReadFile(temp / "theirs"), "theirs");
}

}  // namespace
