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

// A file created on another thread (a run's pieces made ahead of it): a signal that comes while
// that thread holds the signals back ends the process only when the file is marked, and takes it
// away with the rest.
TEST_P(EndingSignal, ThatComesWhileAnotherThreadCreatesAFileTakesThatFileAwayToo) {
  const int signal = GetParam();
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
    ::raise(signal);
    creator.join();
    ::_exit(99);
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
  EXPECT_FALSE(Exists(temp / "made here"));
  EXPECT_FALSE(Exists(temp / "made there"));
}

// Ending on purpose (the window's Exit) waits for a creation under way on another thread too.
TEST(EndProcessNow, RemovesEveryUnfinishedFileAndEndsWithTheStatusGiven) {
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
    platform::EndProcessNow(7);
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_FALSE(Exists(temp / "made here"));
  EXPECT_FALSE(Exists(temp / "made there"));
}

// A signal that comes while the signals are deferred waits until the file is marked, and then
// still takes it away; one that reaches another thread (a window's) is handed on and waits too.
TEST_P(EndingSignal, ThatComesWhileTheSignalsAreDeferredStillFindsTheFileMarked) {
  const int signal = GetParam();
  for (const bool fromAnotherThread : {false, true}) {
    TempFolder temp;
    const int status = InChild([&] {
      const auto folder = platform::Folder::Open(temp.path());
      std::optional<platform::EndingSignalsDeferred> deferred;
      deferred.emplace();
      if (fromAnotherThread) {
        std::thread([signal] { ::raise(signal); }).join();
      } else {
        ::raise(signal);
      }
      platform::UnfinishedFile piece(folder, "piece");
      deferred.reset();
      ::_exit(99);
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal) << fromAnotherThread;
    EXPECT_FALSE(Exists(temp / "piece")) << fromAnotherThread;
  }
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
