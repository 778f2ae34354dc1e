#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "tests/split/split_job_fixture.h"

namespace {

using test_support::Exists;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::SplitJobTest;

// Keeps a lower file size limit in force until the end of the test, with SIGXFSZ ignored so that
// a write past it fails instead of ending the process.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    Restore();
    std::signal(SIGXFSZ, previousHandler_);
  }
  void Lower(rlim_t bytes) {
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  void Restore() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

struct FaultCase {
  const char* name;
  // What happens to the files during the yield after the first piece.
  std::function<void(const test_support::SplitJobTest&, FileSizeLimit&)> fault;
  // The description of the error entry; "{src}" and "{dst}" stand for the source and the folder.
  int number;
  const char* description;
  // How much of the second piece is on disk after the fault, or -1 for none at all.
  long secondPieceBytes;
};

class FaultMidRun : public test_support::SplitJobTest,
                    public testing::WithParamInterface<FaultCase> {
 protected:
  std::string Expand(std::string text) const {
    for (const auto& [key, value] :
         {std::pair<std::string, std::string>{"{src}", sourcePath()}, {"{dst}", destination()}}) {
      for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
        text.replace(at, key.size(), value);
      }
    }
    return text;
  }
};

TEST_P(FaultMidRun, KeepsThePiecesSoFarLogsTheErrorAndWritesNoBatch) {
  const auto& c = GetParam();
  const std::string source = PatternBytes(3000);
  const auto request = RequestFor(source, "1", 1);
  FileSizeLimit limit;
  host_.onYield = [&] {
    if (host_.status.size() == 4) c.fault(*this, limit);  // just after "Split file 001"
  };

  EXPECT_EQ(job_.Run(request), split::SplitOutcome::Aborted);
  limit.Restore();

  ASSERT_GE(host_.status.size(), 2u);
  EXPECT_EQ(host_.status.back(), "Split Aborted");
  EXPECT_EQ(host_.status.end()[-2], "Error: " + std::to_string(c.number) + "\r\n" +
                                        Expand(c.description) + " at Filesplit");
  EXPECT_EQ(host_.status.end()[-3], "Split file 001  created  1024 Bytes");
  EXPECT_EQ(ReadFile(piecePath("SplitFile.001")), source.substr(0, 1024));
  // A piece being written when the fault came may stay partly written; a file that was there
  // already is never touched.
  if (c.secondPieceBytes >= 0) {
    EXPECT_EQ(ReadFile(piecePath("SplitFile.002")).size(),
              static_cast<std::size_t>(c.secondPieceBytes));
  } else {
    EXPECT_FALSE(Exists(piecePath("SplitFile.002")));
  }
  EXPECT_FALSE(Exists(piecePath("SplitFile.003")));
  EXPECT_FALSE(Exists(piecePath("JoinFile.bat")));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultMidRun,
    testing::Values(
        FaultCase{"SourceRemoved", [](const auto& t, auto&) { ::unlink(t.sourcePath().c_str()); },
                  53, "File not found (reading '{src}': the file was removed)", -1},
        FaultCase{"SourceShrunk",
                  [](const auto& t, auto&) { ::truncate(t.sourcePath().c_str(), 1500); }, 62,
                  "Input past end of file (reading '{src}': the file became shorter)", -1},
        FaultCase{"WriteFailsMidPiece", [](const auto&, auto& limit) { limit.Lower(100); }, 75,
                  "Path/File access error (copying '{src}' to '{dst}/SplitFile.002': File too "
                  "large)",
                  100},
        FaultCase{"PieceNameTaken",
                  [](const auto& t, auto&) {
                    test_support::WriteFile(t.piecePath("SplitFile.002"), "someone else's");
                  },
                  58, "File already exists (creating '{dst}/SplitFile.002': File exists)",
                  static_cast<long>(std::string_view("someone else's").size())}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST_F(SplitJobTest, AClickOnSplitDuringARunDoesNothing) {
  const auto request = RequestFor(PatternBytes(3000), "1", 1);
  std::vector<split::SplitOutcome> nested;
  host_.onYield = [&] {
    const auto before = host_.events.size();
    nested.push_back(job_.Run(request));
    EXPECT_EQ(host_.events.size(), before) << "the nested click must leave no trace";
  };
  EXPECT_EQ(job_.Run(request), split::SplitOutcome::Completed);
  EXPECT_EQ(nested, std::vector<split::SplitOutcome>(5, split::SplitOutcome::Busy));
  EXPECT_FALSE(Exists(destination(2)));
  EXPECT_FALSE(job_.running());
  EXPECT_EQ(job_.Run(request), split::SplitOutcome::Completed) << "a later click runs again";
}

TEST_F(SplitJobTest, InputsChangedDuringARunReachOnlyTheNextRun) {
  auto request = RequestFor(PatternBytes(3000), "1", 1);
  host_.onYield = [&] {
    request.sourceTitle = "other.zip";
    request.sizeText = "2";
  };
  ASSERT_EQ(job_.Run(request), split::SplitOutcome::Completed);
  EXPECT_EQ(host_.status.at(3), "Split file 001  created  1024 Bytes");
  EXPECT_TRUE(ReadFile(piecePath("JoinFile.bat")).ends_with("  \"a.zip\"\r\nExit\r\n"));
}

}  // namespace
