// Ending filesplit-cli with a signal while it writes: only whole files stay behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "split/join_batch.h"
#include "system/published_file.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/running_program.h"
#include "tests/support/same_bytes.h"

namespace {

using test_support::CliTest;
using test_support::DescribeStatus;
using test_support::Entries;
using test_support::Exists;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::RunningProgram;
using test_support::SameBytes;
using test_support::WriteFile;

constexpr std::size_t kMiB = 1 << 20;
// Pieces of 10 MiB are copied in three blocks: there is time to catch the program inside one.
constexpr std::size_t kPiece = 10 * kMiB;
// Ten full pieces and a short eleventh, long enough for a run to be caught at work.
constexpr std::size_t kSourceLength = 10 * kPiece + 12345;

// Gives 0 for a file that is not there, so the polling conditions below can treat "not yet
// created" and "still empty" alike.
std::uint64_t SizeOf(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

// Takes the prefix and suffix from the program's own header, so the tests follow a change of
// either. Only a join's temporaries count, not those of a split.
bool IsTemporary(const std::string& name) {
  return name.starts_with(platform::TemporaryPrefix("join")) &&
         name.ends_with(platform::kTemporarySuffix);
}

std::vector<std::string> Temporaries(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& name : Entries(folder)) {
    if (IsTemporary(name)) found.push_back(name);
  }
  return found;
}

class CliEndingTest : public CliTest {
 protected:
  // Returns while the program is still running, unlike Cli, which hands back a finished result;
  // the caller has to wait for it.
  RunningProgram Start(const std::vector<std::string>& arguments) {
    return RunningProgram(FILESPLIT_CLI, arguments, temp_.path());
  }
  // Splits the long source into SplitFile1 with a run nobody stops.
  void SplitWhole() {
    WriteFile(at("long.bin"), source_);
    ASSERT_EQ(Cli({"split", "long.bin", "10", "MB"}).exitCode, 0);
  }
  const std::string source_ = PatternBytes(kSourceLength);
};

class SplitEndedBySignal : public CliEndingTest, public testing::WithParamInterface<int> {};

TEST_P(SplitEndedBySignal, TakesAwayThePieceItWasWritingAndEndsWith128PlusTheSignal) {
  const int signal = GetParam();
  WriteFile(at("long.bin"), source_);
  const std::string folder = at("SplitFile1");
  auto split = Start({"split", "long.bin", "10", "MB"});
  // Caught inside a piece: the newest piece holds some of its bytes but not all.
  int inside = 0;
  // The condition is tried again and again while the split runs. It counts the names up from 1 to
  // find the newest piece, and leaves that number in inside for the checks after the stop.
  ASSERT_TRUE(split.StopWhen([&] {
    for (int n = 1; Exists(folder + "/" + split::PieceName(n)); ++n) inside = n;
    const auto bytes = inside > 0 ? SizeOf(folder + "/" + split::PieceName(inside)) : 0;
    return inside > 0 && bytes > 0 && bytes < kPiece;
  })) << "the split ended before it was caught inside a piece";
  // The split is stopped at this point, so the signal reaches it in the very state the condition
  // saw.
  split.SignalAndGoOn(signal);
  const int status = split.Wait();
  // The program must exit by itself, not die of the signal, since only then could it clean up. Its
  // status follows the shell's convention: SIGINT, which is 2, gives 130.
  ASSERT_TRUE(WIFEXITED(status)) << DescribeStatus(status);
  EXPECT_EQ(WEXITSTATUS(status), 128 + signal);

  std::vector<std::string> whole;
  // The pieces before the one cut off must be complete: piece 3, for instance, starts at 2 * 10
  // MiB in the source.
  for (int n = 1; n < inside; ++n) {
    whole.push_back(split::PieceName(n));
    EXPECT_TRUE(SameBytes(ReadFile(folder + "/" + split::PieceName(n)),
                          std::string_view(source_).substr((n - 1) * kPiece, kPiece)))
        << split::PieceName(n);
  }
  EXPECT_EQ(Entries(folder), whole) << "the piece cut off and no " << split::kJoinBatchName;
}

// Short pieces are created a few ahead of the one being written: a signal takes those away
// too, and the list of checksums being written, so that only whole pieces stay, without a gap.
TEST_P(SplitEndedBySignal, AmongManyShortPiecesLeavesOnlyWholePiecesFromTheFirstOn) {
  const int signal = GetParam();
  // One byte to a piece gives 200000 pieces, so the run is far from its end when piece 500
  // appears.
  const std::string source = PatternBytes(200000);
  WriteFile(at("short.bin"), source);
  const std::string folder = at("SplitFile1");
  auto split = Start({"split", "--checksum", "short.bin", "1", "Bytes"});
  ASSERT_TRUE(split.StopWhen([&] { return Exists(folder + "/" + split::PieceName(500)); }))
      << "the split ended before it was caught";
  split.SignalAndGoOn(signal);
  const int status = split.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << DescribeStatus(status);
  EXPECT_EQ(WEXITSTATUS(status), 128 + signal);

  const auto entries = Entries(folder);
  // Fewer than 500 may be left, because pieces created ahead of the writing are taken away again;
  // 400 leaves room for that.
  ASSERT_GE(entries.size(), 400u);
  ASSERT_LT(entries.size(), source.size()) << "the split ended before the signal came";
  std::vector<std::string> whole;
  // The number of entries decides which names are expected. If 001, 002 and 004 were left, three
  // entries would call for 001 to 003, so 003 would be missing and 004 extra. A leftover list or
  // temporary shows up as extra in the same way.
  for (std::size_t n = 1; n <= entries.size(); ++n) {
    whole.push_back(split::PieceName(static_cast<std::int64_t>(n)));
  }
  // set_difference needs both ranges sorted alike, and the order of the numbers is not the order
  // of the text once the names differ in length.
  std::sort(whole.begin(), whole.end());
  // Of hundreds of names, only those on one side tell what went wrong.
  std::vector<std::string> extra, missing;
  std::ranges::set_difference(entries, whole, std::back_inserter(extra));
  std::ranges::set_difference(whole, entries, std::back_inserter(missing));
  ASSERT_EQ(extra, std::vector<std::string>{}) << "pieces from the first on, and nothing else";
  ASSERT_EQ(missing, std::vector<std::string>{}) << "pieces from the first on, without a gap";
  for (std::size_t n = 1; n <= entries.size(); ++n) {
    const std::string name = split::PieceName(static_cast<std::int64_t>(n));
    // Piece n holds just byte n - 1 of the source; an empty piece created ahead would fail here.
    EXPECT_EQ(ReadFile(folder + "/" + name), source.substr(n - 1, 1)) << name;
  }
}

class JoinEndedBySignal : public CliEndingTest, public testing::WithParamInterface<int> {};

// Stops a join of SplitFile1 while the joined bytes are on their way.
bool StopInsideTheJoin(RunningProgram& join, const std::string& folder, const std::string& title) {
  // Exactly one temporary, not yet full, and no file under the title: the join has begun to write
  // but has published nothing.
  return join.StopWhen([&] {
    const auto temporaries = Temporaries(folder);
    if (temporaries.size() != 1 || Exists(folder + "/" + title)) return false;
    const auto bytes = SizeOf(folder + "/" + temporaries.front());
    return bytes > 0 && bytes < kSourceLength;
  });
}

TEST_P(JoinEndedBySignal, LeavesNothingUnderTheTitleAndNoTemporary) {
  const int signal = GetParam();
  SplitWhole();
  const std::string folder = at("SplitFile1");
  // Taken before the join, so that whatever it adds to or removes from the folder shows in the
  // comparison at the end.
  const auto before = Entries(folder);
  auto join = Start({"join", "SplitFile1"});
  ASSERT_TRUE(StopInsideTheJoin(join, folder, "long.bin")) << "the join ended before";
  join.SignalAndGoOn(signal);
  const int status = join.Wait();
  // SIGKILL cannot be caught, so the wait status reports a death by signal and not an exit code.
  if (signal == SIGKILL) {
    EXPECT_TRUE(WIFSIGNALED(status)) << DescribeStatus(status);
  } else {
    ASSERT_TRUE(WIFEXITED(status)) << DescribeStatus(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
  }

  EXPECT_FALSE(Exists(folder + "/long.bin"));
  const auto temporaries = Temporaries(folder);
  // Killed outright, it cannot clean up: at most its temporary stays, named for what it is.
  EXPECT_EQ(temporaries.size(), signal == SIGKILL ? 1u : 0u);
  auto after = Entries(folder);
  // The temporary was counted above. Without it, the folder must look the same after each of the
  // signals, SIGKILL included.
  std::erase_if(after, IsTemporary);
  EXPECT_EQ(after, before);

  // The next join takes the leftover away and joins as if nothing had been.
  const auto again = Cli({"join", "SplitFile1"});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_TRUE(SameBytes(ReadFile(folder + "/long.bin"), source_));
  EXPECT_EQ(Temporaries(folder), std::vector<std::string>{});
}

// SIGKILL is not among the split's signals, as it would leave no chance to remove the unfinished
// piece. The generator names the tests after the signals, such as INT or TERM.
INSTANTIATE_TEST_SUITE_P(Signals, SplitEndedBySignal, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });
INSTANTIATE_TEST_SUITE_P(Signals, JoinEndedBySignal,
                         testing::Values(SIGINT, SIGTERM, SIGHUP, SIGKILL),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// The counterpart of the cleanup after a kill: a temporary may be removed only when the join that
// made it is gone. A stopped process still counts as running.
TEST_F(CliEndingTest, AJoinNeverTakesTheTemporaryOfAJoinStillRunning) {
  SplitWhole();
  const std::string folder = at("SplitFile1");
  auto first = Start({"join", "SplitFile1"});
  ASSERT_TRUE(StopInsideTheJoin(first, folder, "long.bin")) << "the join ended before";
  const auto running = Temporaries(folder);

  // Writes to the same folder under another name, so the second join comes across the first one's
  // temporary without competing for its title.
  const auto second = Cli({"join", "--output", "SplitFile1/copy.bin", "SplitFile1"});
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(Temporaries(folder), running) << "the stopped join's temporary is still its own";

  // Only wakes the first join, which must then finish as if it had never been stopped.
  first.Signal(SIGCONT);
  const int status = first.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << DescribeStatus(status);
  EXPECT_TRUE(SameBytes(ReadFile(folder + "/long.bin"), source_));
  EXPECT_TRUE(SameBytes(ReadFile(folder + "/copy.bin"), source_));
  EXPECT_EQ(Temporaries(folder), std::vector<std::string>{});
}

TEST_F(CliEndingTest, ManySplitsStartedTogetherInOneFolderAllSucceedInFoldersOfTheirOwn) {
  constexpr int kSplits = 16;
  const std::string source = PatternBytes(3000);
  WriteFile(at("a.bin"), source);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<RunningProgram> splits;
    // The splits run side by side and compete for the next free folder number. All are waited for
    // before the next round, which then starts with 16 or 32 folders already there.
    for (int i = 0; i < kSplits; ++i) splits.push_back(Start({"split", "a.bin", "1"}));
    for (auto& split : splits) {
      const int status = split.Wait();
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << DescribeStatus(status);
    }
  }
  std::vector<std::string> folders;
  // Three rounds of 16 must leave exactly SplitFile1 to SplitFile48: no number skipped, and none
  // shared by two runs.
  for (int n = 1; n <= 3 * kSplits; ++n) folders.push_back("SplitFile" + std::to_string(n));
  auto entries = Entries(temp_.path());
  std::erase(entries, "a.bin");
  // Entries are compared in text order, where SplitFile10 comes before SplitFile2.
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(entries, folders);
  for (const auto& name : folders) {
    EXPECT_EQ(Entries(at(name)), (std::vector<std::string>{"JoinFile.bat", "SplitFile.001",
                                                           "SplitFile.002", "SplitFile.003"}))
        << name;
    // The third piece is the rest from byte 2048 on, 952 bytes. It would be wrong if two runs had
    // mixed their pieces or one had stopped early.
    EXPECT_EQ(ReadFile(at(name + "/SplitFile.003")), source.substr(2048)) << name;
  }
}

}  // namespace
