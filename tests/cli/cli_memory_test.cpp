// How much memory a join takes: real filesplit-cli processes, their peak resident size measured
// by the kernel, and under a limit on their address space.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "split/join_batch.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::TempFolder;
using test_support::WriteFile;

struct MeasuredRun {
  int exitCode = -1;  // -1 when the process did not exit normally
  std::string err;
  std::uint64_t peakBytes = 0;  // the most memory the process held resident
};

// Runs filesplit-cli in `folder`, with at most `addressSpace` bytes of address space when that is
// above 0, and takes its peak resident size from its own usage, not that of earlier children.
MeasuredRun RunMeasured(const std::vector<std::string>& arguments, const std::string& folder,
                        rlim_t addressSpace = 0) {
  TempFolder capture;
  const std::string errPath = capture / "err";
  std::vector<char*> argv = {const_cast<char*>(FILESPLIT_CLI)};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open("/dev/null", O_WRONLY);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (addressSpace > 0) {
      const rlimit limit{addressSpace, addressSpace};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(127);
    }
    ::execv(FILESPLIT_CLI, argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  MeasuredRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadFile(errPath);
  run.peakBytes = static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
  return run;
}

// A file of `length` bytes that holds none of them on disk: every byte reads as NUL.
void WriteSparseFile(const std::string& path, off_t length) {
  WriteFile(path, "");
  ASSERT_EQ(::truncate(path.c_str(), length), 0);
}

// A folder whose JoinFile.bat names `pieces` pieces, of which only the first is there: the join
// is the only process measured, and stops before the second piece when it gets that far.
std::string FolderOfPieces(const TempFolder& temp, const std::string& name, std::int64_t pieces) {
  const std::string folder = temp / name;
  ::mkdir(folder.c_str(), 0755);
  WriteFile(folder + "/" + split::kJoinBatchName,
            split::BuildJoinCommand(pieces, "a.zip") + "\r\n");
  WriteFile(folder + "/" + split::PieceName(1), "x");
  return folder;
}

// SHA256SUMS is read line by line, and only the pieces' and the joined file's digests kept: a
// list of any length, or a line of any length, costs a join no more memory than a short one.
TEST(JoinMemory, Sha256sumsOfAnyLengthIsReadInBoundedMemory) {
  TempFolder temp;
  const std::string sums = FolderOfPieces(temp, "pieces", 1) + "/SHA256SUMS";
  const auto plain = RunMeasured({"join", "--output", "plain", "pieces"}, temp.path());
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  struct Case {
    std::string what;
    // Builds nothing large in this process: a child's peak counts what it held when forked.
    std::function<void()> write;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"a line of 1 GiB", [&] { WriteSparseFile(sums, off_t{1} << 30); },
       "filesplit-cli: line 1 of SHA256SUMS is longer than any that split writes\n"},
      {"80 MB of lines for other files",
       [&] {
         const std::string digest(64, 'a');
         std::ofstream others(sums);
         for (int line = 0; line < 1'000'000; ++line) {
           others << digest << "  other file " << line << '\n';
         }
       },
       "filesplit-cli: SHA256SUMS holds no checksum of the piece SplitFile.001\n"},
  };
  for (const auto& c : cases) {
    ::unlink(sums.c_str());
    c.write();
    const auto run = RunMeasured({"join", "--output", "out", "pieces"}, temp.path());
    EXPECT_EQ(run.exitCode, 2) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    EXPECT_LT(run.peakBytes, plain.peakBytes + (16u << 20))
        << c.what << ": " << run.peakBytes << " bytes at the peak, " << plain.peakBytes
        << " for a join without SHA256SUMS";
  }
}

// Whatever runs out of memory, filesplit-cli ends with one line and status 1, never an abort.
TEST(JoinMemory, AJoinThatRunsOutOfMemoryEndsWithOneLine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space at start, so a process "
                  "under it cannot run with a lower RLIMIT_AS";
#endif
  constexpr rlim_t kAddressSpace = 64u << 20;
  TempFolder temp;
  struct Case {
    std::string what;
    std::int64_t pieces;  // in JoinFile.bat
    std::string sums;     // a sparse SHA256SUMS of this many bytes when empty
    int exitCode;
    std::string err;
  };
  // The digests of 1.5 million pieces take 96 MB, more than the limit allows.
  constexpr std::int64_t kManyPieces = 1'500'000;
  const std::vector<Case> cases = {
      {"a sparse SHA256SUMS of 8 GiB", 1, "", 2,
       "filesplit-cli: line 1 of SHA256SUMS is longer than any that split writes\n"},
      {"the digest of the last of millions of pieces", kManyPieces,
       std::string(64, 'a') + "  " + split::PieceName(kManyPieces) + "\n", 1,
       "filesplit-cli: out of memory\n"},
  };
  int number = 0;
  for (const auto& c : cases) {
    const std::string name = "pieces" + std::to_string(++number);
    const std::string sums = FolderOfPieces(temp, name, c.pieces) + "/SHA256SUMS";
    if (c.sums.empty()) {
      WriteSparseFile(sums, off_t{8} << 30);
    } else {
      WriteFile(sums, c.sums);
    }
    const auto run = RunMeasured({"join", "--output", "out", name}, temp.path(), kAddressSpace);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    EXPECT_EQ(test_support::Entries(temp.path()).size(), static_cast<std::size_t>(number))
        << c.what << ": only the folders of pieces, nothing joined, no temporary file";
  }
  // Without the limit the same join gets as far as the piece that is not there.
  const auto unlimited = RunMeasured({"join", "--output", "out", "pieces2"}, temp.path());
  EXPECT_EQ(unlimited.err, "filesplit-cli: the piece pieces2/SplitFile.002 is missing\n");
}

}  // namespace
