// What a power cut, or a kill, can leave of a split or a join: the calls that put their files on
// the disk, written down in order by a recorder preloaded into the real filesplit-cli.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "tests/cli/cli_fixture.h"

namespace {

using test_support::Entries;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::WriteFile;

constexpr std::size_t kMiB = 1 << 20;

class DurabilityTest : public test_support::CliTest {
 protected:
  // Runs filesplit-cli with the recorder and returns the calls it made on files in the test's
  // folder, each temporary's random letters as XXXXXX and the folder as "F".
  std::vector<std::string> Recorded(const std::vector<std::string>& arguments,
                                    const std::string& killAt = "") {
    const std::string log = at("calls.log");
    std::remove(log.c_str());
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    test_support::ProgramOptions options;
    options.environment = {
        std::string("LD_PRELOAD=") + FILESPLIT_SYNC_RECORDER, "FILESPLIT_SYNC_LOG=" + log,
        // The recorder comes before the sanitizer's runtime, which is only a question of order.
        std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":verify_asan_link_order=0"};
    if (!killAt.empty()) options.environment.push_back("FILESPLIT_SYNC_KILL_AT=" + killAt);
    result_ = Cli(arguments, options);

    const std::regex temporary(R"(\.filesplit-(\w+)-[A-Za-z0-9]{6}\.partial)");
    std::vector<std::string> calls;
    std::istringstream lines(ReadFile(log));
    for (std::string line; std::getline(lines, line);) {
      if (line.find(temp_.path()) == std::string::npos || line.ends_with("calls.log")) {
        continue;
      }
      for (auto at = line.find(temp_.path()); at != std::string::npos;
           at = line.find(temp_.path())) {
        line.replace(at, temp_.path().size(), "T");
      }
      calls.push_back(std::regex_replace(line, temporary, ".filesplit-$1-XXXXXX.partial"));
    }
    return calls;
  }

  test_support::ProgramResult result_;
};

TEST_F(DurabilityTest, SplitPutsThePiecesOnTheDiskBeforeAnyFileThatVouchesForThem) {
  WriteFile(at("a.bin"), PatternBytes(3 * kMiB + 1));
  const auto calls = Recorded({"split", "--checksum", "a.bin", "1", "MB"});
  ASSERT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_THAT(
      calls,
      testing::ElementsAre(
          // A piece of a megabyte or more starts on its way to the disk once it is written.
          "create T/SplitFile1/SplitFile.001", "writeback T/SplitFile1/SplitFile.001",
          // The list of checksums is written, under a hidden name, as the pieces come.
          "create T/SplitFile1/.filesplit-sums-XXXXXX.partial", "create T/SplitFile1/SplitFile.002",
          "writeback T/SplitFile1/SplitFile.002", "create T/SplitFile1/SplitFile.003",
          "writeback T/SplitFile1/SplitFile.003", "create T/SplitFile1/SplitFile.004",
          // JoinFile.bat is written under a hidden name too, before the wait.
          "create T/SplitFile1/.filesplit-batch-XXXXXX.partial",
          // One wait for them all (the pieces, the list and the batch file's bytes), before
          // anything names them.
          "syncfs T/SplitFile1",
          // Then each file that vouches for them gets its name, on the disk before the next.
          "link T/SplitFile1/.filesplit-sums-XXXXXX.partial T/SplitFile1/SHA256SUMS",
          "fsync T/SplitFile1",
          // JoinFile.bat comes last: its name means a whole run.
          "link T/SplitFile1/.filesplit-batch-XXXXXX.partial T/SplitFile1/JoinFile.bat",
          "fsync T/SplitFile1"));
  EXPECT_EQ(Entries(at("SplitFile1")),
            (std::vector<std::string>{"JoinFile.bat", "SHA256SUMS", "SplitFile.001",
                                      "SplitFile.002", "SplitFile.003", "SplitFile.004"}));
}

TEST_F(DurabilityTest, JoinSyncsTheJoinedFileBeforeItTakesItsName) {
  WriteFile(at("a.bin"), PatternBytes(2500));
  ASSERT_EQ(Cli({"split", "a.bin", "1", "KB"}).exitCode, 0);
  const auto calls = Recorded({"join", "SplitFile1"});
  ASSERT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_THAT(calls, testing::ElementsAre(
                         "create T/SplitFile1/.filesplit-join-XXXXXX.partial",
                         "fdatasync T/SplitFile1/.filesplit-join-XXXXXX.partial",
                         "link T/SplitFile1/.filesplit-join-XXXXXX.partial T/SplitFile1/a.bin",
                         "fsync T/SplitFile1"));
  EXPECT_EQ(ReadFile(at("SplitFile1/a.bin")), PatternBytes(2500));
}

// Pieces too small for write-back of their own are synced behind the run; those syncs are a head
// start only, and one sync still comes after the last piece, before any file vouches for it.
TEST_F(DurabilityTest, ManySmallPiecesHaveOneSyncAfterTheLastOfThem) {
  WriteFile(at("a.bin"), PatternBytes(600));
  const auto calls = Recorded({"split", "a.bin", "1", "Bytes"});
  ASSERT_EQ(result_.exitCode, 0) << result_.err;
  const auto find = [&](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call);
  };
  const auto lastPiece = find("create T/SplitFile1/SplitFile.600");
  const auto batch =
      find("link T/SplitFile1/.filesplit-batch-XXXXXX.partial T/SplitFile1/JoinFile.bat");
  ASSERT_NE(lastPiece, calls.end());
  ASSERT_NE(batch, calls.end());
  ASSERT_LT(lastPiece, batch);
  EXPECT_NE(std::find(lastPiece, batch, "syncfs T/SplitFile1"), batch)
      << "no sync between the last piece and JoinFile.bat's name";
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& call) { return call.starts_with("writeback"); }),
            0)
      << "one-byte pieces each had their write-back started";
}

// Killed anywhere before JoinFile.bat has its name, a split leaves no JoinFile.bat, nor a
// SHA256SUMS cut off: only whole pieces and at most a hidden temporary.
TEST_F(DurabilityTest, AKilledSplitLeavesNoJoinFileAndNoCutOffList) {
  struct Case {
    const char* killAt;
    std::vector<std::string> names;  // the folder's visible files afterwards
  };
  const std::vector<std::string> pieces = {"SplitFile.001", "SplitFile.002", "SplitFile.003"};
  const std::vector<Case> cases = {
      {"create T/SplitFile1/SplitFile.003", pieces},
      {"create T/SplitFile1/.filesplit-sums", {"SplitFile.001"}},
      {"create T/SplitFile1/.filesplit-batch", pieces},
      {"syncfs", pieces},
      {"link T/SplitFile1/.filesplit-sums",
       {"SHA256SUMS", "SplitFile.001", "SplitFile.002", "SplitFile.003"}},
      {"fsync T/SplitFile1", {"SHA256SUMS", "SplitFile.001", "SplitFile.002", "SplitFile.003"}},
  };
  WriteFile(at("a.bin"), PatternBytes(2500));
  for (const auto& c : cases) {
    // The recorder sees the real path; the case names it by the test's folder.
    std::string killAt = c.killAt;
    if (const auto folder = killAt.find(" T/"); folder != std::string::npos) {
      killAt.replace(folder + 1, 1, temp_.path());
    }
    Recorded({"split", "--checksum", "a.bin", "1", "KB"}, killAt);
    EXPECT_EQ(result_.exitCode, -1) << c.killAt << ": the recorder kills it";
    std::vector<std::string> visible;
    for (const auto& name : Entries(at("SplitFile1"))) {
      if (!name.starts_with(".filesplit-")) visible.push_back(name);
    }
    EXPECT_EQ(visible, c.names) << c.killAt;
    std::filesystem::remove_all(at("SplitFile1"));
  }
}

}  // namespace
