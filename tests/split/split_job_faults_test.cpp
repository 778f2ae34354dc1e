#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "split/join_batch.h"
#include "system/files.h"
#include "tests/split/split_job_fixture.h"
#include "tests/support/same_bytes.h"
#include "tests/support/small_file_system.h"

namespace {

using split::SizeUnit;
using test_support::Entries;
using test_support::Exists;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::SameBytes;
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

constexpr std::size_t kPiece = 100 * 1024;               // the size text "100" in KB
constexpr std::size_t kSourceLength = 4 * kPiece + 100;  // four full pieces and a short one
constexpr std::size_t kShortPiece = 1024;
constexpr std::size_t kManyShortPieces = 100 * kShortPiece;
// Pieces this long are copied in more than one block, with a yield in between.
constexpr std::size_t kLongPiece = platform::kCopyBlockSize + 1024 * 1024;
// Room for two pieces and a half: less than the source needs.
constexpr std::size_t kSmallRoom = 256 * 1024;

class FaultRun;

// What stands in the place of the first piece the run did not log.
struct Leftover {
  enum class Kind { Nothing, PartOfThePiece, SomeoneElsesFile };
  Kind kind = Kind::Nothing;
  long bytes = -1;           // a part's exact length; -1 for any length short of the piece
  const char* content = "";  // the other file's bytes
};

Leftover PartOfThePiece(long bytes = -1) { return {Leftover::Kind::PartOfThePiece, bytes}; }
Leftover SomeoneElsesFile(const char* content) {
  return {Leftover::Kind::SomeoneElsesFile, -1, content};
}

std::string NoPreparation(FaultRun&) { return ""; }
void NoStrike(FaultRun&) {}

struct FaultCase {
  const char* name;
  std::size_t piece = kPiece;  // a whole number of KB
  std::size_t sourceLength = kSourceLength;
  // Sets the fault up before the run; returns why it cannot be set up here, or "".
  std::function<std::string(FaultRun&)> prepare = NoPreparation;
  // The fault strikes in the given yield after the status line that starts with this.
  const char* strikeAfter = "";
  int strikeInYield = 1;
  std::function<void(FaultRun&)> strike = NoStrike;
  int folderNumber = 1;          // the SplitFile<N> the run makes or tries to make
  bool folderTakenAway = false;  // the run made its folder, wrote nothing into it and removed it
  int linesBeforeError;          // how many lines of a normal run come before the error entry
  int number;
  // The error description; "{src}" and "{dst}" stand for the source and the folder. Where the
  // kernel may copy in-kernel or fall back to plain writes, either of two descriptions is right.
  std::vector<std::string> descriptions;
  Leftover leftover = {};
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class FaultRun : public test_support::SplitJobTest, public testing::WithParamInterface<FaultCase> {
 public:
  std::string Expand(std::string text) const {
    const std::string folder = destination(GetParam().folderNumber);
    for (const auto& [key, value] :
         {std::pair<std::string, std::string>{"{src}", sourcePath()}, {"{dst}", folder}}) {
      for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
        text.replace(at, key.size(), value);
      }
    }
    return text;
  }

  // The log of a run that nothing disturbs.
  std::vector<std::string> UndisturbedLog() const {
    const auto& c = GetParam();
    std::vector<std::string> log = {"Creating Destination folder for Split files . . .",
                                    Expand("{dst}/  created"), "Determining Split file size . . ."};
    for (std::size_t offset = 0, number = 1; offset < c.sourceLength; offset += c.piece, ++number) {
      log.push_back("Split file " + split::PieceNumberText(static_cast<int>(number)) +
                    "  created  " + std::to_string(std::min(c.piece, c.sourceLength - offset)) +
                    " Bytes");
    }
    log.push_back("Creating Batch to join splitted files");
    log.push_back("Split process completed successfully");
    return log;
  }

  // The plain files of the program folder, by name.
  std::map<std::string, std::string> PlainFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(programFolder())) {
      if (entry.is_regular_file()) files[entry.path().filename()] = ReadFile(entry.path());
    }
    return files;
  }

  FileSizeLimit limit;
  test_support::SmallFileSystem room;
};

TEST_P(FaultRun, LosesNothingLogsTheErrorAndWritesNoBatch) {
  const auto& c = GetParam();
  const std::string source = PatternBytes(c.sourceLength);
  const auto request = RequestFor(source, std::to_string(c.piece / 1024), SizeUnit::KB);
  if (const std::string missing = c.prepare(*this); !missing.empty()) GTEST_SKIP() << missing;
  const auto plainFilesBefore = PlainFiles();

  // The source as the fault leaves it; only a fault of its own may change it.
  std::optional<std::string> sourceAfterFault = source;
  bool struck = false;
  int yieldsAfterTheLine = 0;
  host_.onYield = [&] {
    if (struck || *c.strikeAfter == '\0' || host_.status.empty() ||
        !host_.status.back().starts_with(c.strikeAfter) || ++yieldsAfterTheLine < c.strikeInYield) {
      return;
    }
    struck = true;
    EXPECT_TRUE(SameBytes(ReadFile(sourcePath()), source)) << "the source before the fault";
    c.strike(*this);
    sourceAfterFault.reset();
    if (Exists(sourcePath())) sourceAfterFault = ReadFile(sourcePath());
  };

  EXPECT_EQ(job_.Run(request), split::SplitOutcome::Aborted);
  limit.Restore();
  EXPECT_EQ(struck, *c.strikeAfter != '\0');

  // The log: a normal run's first lines, the one error entry, "Split Aborted" last.
  const auto undisturbed = UndisturbedLog();
  ASSERT_GE(host_.status.size(), 2u);
  EXPECT_EQ(
      std::vector<std::string>(host_.status.begin(), host_.status.end() - 2),
      std::vector<std::string>(undisturbed.begin(), undisturbed.begin() + c.linesBeforeError));
  std::vector<std::string> entries;
  for (const auto& description : c.descriptions) {
    entries.push_back("Error: " + std::to_string(c.number) + "\r\n" + Expand(description) +
                      " at Filesplit");
  }
  EXPECT_THAT(host_.status.end()[-2], testing::AnyOfArray(entries));
  EXPECT_EQ(host_.status.back(), "Split Aborted");
  // The host hears last that the run ended, and why; never that it completed.
  ASSERT_FALSE(host_.events.empty());
  EXPECT_THAT(host_.events.back(), testing::StartsWith("aborted: "));
  EXPECT_THAT(host_.events, testing::Not(testing::Contains("completed")));

  // The source and every file that was there before are untouched.
  if (sourceAfterFault) {
    EXPECT_TRUE(SameBytes(ReadFile(sourcePath()), *sourceAfterFault)) << "the source";
  } else {
    EXPECT_FALSE(Exists(sourcePath()));
  }
  for (const auto& [name, bytes] : plainFilesBefore) {
    EXPECT_TRUE(Exists(programFolder() + "/" + name) &&
                SameBytes(ReadFile(programFolder() + "/" + name), bytes))
        << name;
  }

  const std::string folder = destination(c.folderNumber);
  if (c.folderTakenAway) {
    EXPECT_FALSE(Exists(folder)) << "a run that wrote nothing leaves no folder";
    return;
  }
  if (c.linesBeforeError < 2) {
    EXPECT_FALSE(std::filesystem::is_directory(folder)) << "no folder is made";
    EXPECT_FALSE(Exists(destination(c.folderNumber + 1))) << "and none is tried after it";
    return;
  }
  // Every piece the log reports is whole; after them stands only what the fault left.
  const auto logged = static_cast<int>(
      std::count_if(undisturbed.begin(), undisturbed.begin() + c.linesBeforeError,
                    [](const std::string& line) { return line.starts_with("Split file "); }));
  std::vector<std::string> expected;
  for (int piece = 1; piece <= logged; ++piece) {
    const std::string name = split::PieceName(piece);
    expected.push_back(name);
    EXPECT_TRUE(SameBytes(ReadFile(folder + "/" + name),
                          std::string_view(source).substr((piece - 1) * c.piece, c.piece)))
        << name;
  }
  const std::string next = folder + "/" + split::PieceName(logged + 1);
  switch (c.leftover.kind) {
    case Leftover::Kind::Nothing: break;
    case Leftover::Kind::PartOfThePiece: {
      expected.push_back(split::PieceName(logged + 1));
      const std::string part = ReadFile(next);
      EXPECT_LT(part.size(), c.piece);
      if (c.leftover.bytes >= 0) {
        EXPECT_EQ(part.size(), static_cast<std::size_t>(c.leftover.bytes));
      }
      EXPECT_TRUE(SameBytes(part, std::string_view(source).substr(logged * c.piece, part.size())))
          << "a part holds the start of its piece";
      break;
    }
    case Leftover::Kind::SomeoneElsesFile:
      expected.push_back(split::PieceName(logged + 1));
      EXPECT_EQ(ReadFile(next), c.leftover.content);
      break;
  }
  EXPECT_EQ(Entries(folder), expected) << "no piece beyond these and no " << split::kJoinBatchName;
}

std::string PlainFileWhereTheFolderGoes(FaultRun& t) {
  test_support::WriteFile(t.destination(1), "mine");
  return "";
}

// The search passes over folders only, so the file in the way is the one after them.
std::string PlainFileAfterAFolder(FaultRun& t) {
  ::mkdir(t.destination(1).c_str(), 0755);
  test_support::WriteFile(t.destination(2), "mine");
  return "";
}

std::string ProgramFolderNotWritable(FaultRun& t) {
  if (::geteuid() == 0) {
    return "running as root (as CI does), which may write into any folder; the read-only file "
           "system case makes the folder creation fail there";
  }
  ::chmod(t.programFolder().c_str(), 0555);
  return "";
}

std::string ProgramFolderOnAReadOnlyFileSystem(FaultRun& t) {
  return t.room.Mount(t.programFolder(), kSmallRoom, /*readOnly=*/true);
}

std::string ProgramFolderWithLittleRoom(FaultRun& t) {
  return t.room.Mount(t.programFolder(), kSmallRoom);
}

// Room for every piece, so that the disk fills up only when a fault fills it.
std::string ProgramFolderWithRoomForThePieces(FaultRun& t) {
  return t.room.Mount(t.programFolder(), 4 * kSmallRoom);
}

void FillTheRoom(FaultRun& t) { ASSERT_TRUE(test_support::FillUp(t.programFolder())); }

std::string SourceUnreadable(FaultRun& t) {
  if (::geteuid() == 0) return "running as root (as CI does), which may read any file";
  ::chmod(t.sourcePath().c_str(), 0);
  return "";
}

// Rewrites the source's first byte in place, after its piece was written.
void RewriteTheFirstByte(FaultRun& t) {
  const int fd = ::open(t.sourcePath().c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, "#", 1, 0), 1);
  ::close(fd);
}

void AppendToTheSource(FaultRun& t) {
  const int fd = ::open(t.sourcePath().c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "more", 4), 4);
  ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultRun,
    testing::Values(
        FaultCase{
            .name = "PlainFileWhereTheFolderGoes",
            .prepare = PlainFileWhereTheFolderGoes,
            .linesBeforeError = 1,
            .number = 75,
            .descriptions = {"Path/File access error (creating folder '{dst}': File exists)"}},
        FaultCase{
            .name = "PlainFileAfterAFolder",
            .prepare = PlainFileAfterAFolder,
            .folderNumber = 2,
            .linesBeforeError = 1,
            .number = 75,
            .descriptions = {"Path/File access error (creating folder '{dst}': File exists)"}},
        FaultCase{
            .name = "ProgramFolderNotWritable",
            .prepare = ProgramFolderNotWritable,
            .linesBeforeError = 1,
            .number = 70,
            .descriptions = {"Permission denied (creating folder '{dst}': Permission denied)"}},
        FaultCase{
            .name = "ProgramFolderOnAReadOnlyFileSystem",
            .prepare = ProgramFolderOnAReadOnlyFileSystem,
            .linesBeforeError = 1,
            .number = 70,
            .descriptions = {"Permission denied (creating folder '{dst}': Read-only file system)"}},
        FaultCase{.name = "SourceRemoved",
                  .strikeAfter = "Split file 001",
                  .strike = [](FaultRun& t) { ::unlink(t.sourcePath().c_str()); },
                  .linesBeforeError = 4,
                  .number = 53,
                  .descriptions = {"File not found (reading '{src}': the file was removed)"}},
        // The folder is made before the source is opened; a run that could not open it takes the
        // folder away again.
        FaultCase{.name = "SourceRemovedBeforeItIsOpened",
                  .strikeAfter = "Determining",
                  .strike = [](FaultRun& t) { ::unlink(t.sourcePath().c_str()); },
                  .folderTakenAway = true,
                  .linesBeforeError = 3,
                  .number = 53,
                  .descriptions = {"File not found (opening '{src}': No such file or directory)"}},
        FaultCase{.name = "SourceUnreadable",
                  .prepare = SourceUnreadable,
                  .folderTakenAway = true,
                  .linesBeforeError = 3,
                  .number = 70,
                  .descriptions = {"Permission denied (opening '{src}': Permission denied)"}},
        // Pieces of no one version of the source: the last one is written, but the run is not
        // complete and no JoinFile.bat says it is.
        FaultCase{.name = "SourceChangedInPlace",
                  .strikeAfter = "Split file 001",
                  .strike = RewriteTheFirstByte,
                  .linesBeforeError = 7,
                  .number = 75,
                  .descriptions = {"Path/File access error (reading '{src}': the file changed "
                                   "while it was split)"},
                  .leftover = PartOfThePiece(100)},
        FaultCase{.name = "SourceGrew",
                  .strikeAfter = "Split file 001",
                  .strike = AppendToTheSource,
                  .linesBeforeError = 7,
                  .number = 75,
                  .descriptions = {"Path/File access error (reading '{src}': the file changed "
                                   "while it was split)"},
                  .leftover = PartOfThePiece(100)},
        FaultCase{
            .name = "SourceShrunk",
            .strikeAfter = "Split file 001",
            .strike = [](FaultRun& t) { ::truncate(t.sourcePath().c_str(), kPiece + kPiece / 2); },
            .linesBeforeError = 4,
            .number = 62,
            .descriptions = {"Input past end of file (reading '{src}': the file became shorter)"}},
        // Nothing is padded: the piece being copied keeps what the source still had.
        FaultCase{.name = "SourceShrunkInsideALongPiece",
                  .piece = kLongPiece,
                  .sourceLength = 2 * kLongPiece,
                  .strikeAfter = "Determining",
                  .strikeInYield = 2,
                  .strike =
                      [](FaultRun& t) {
                        ::truncate(t.sourcePath().c_str(), platform::kCopyBlockSize + 1000);
                      },
                  .linesBeforeError = 3,
                  .number = 62,
                  .descriptions = {"Input past end of file (reading '{src}': the file ended "
                                   "early)"},
                  .leftover = PartOfThePiece(platform::kCopyBlockSize + 1000)},
        FaultCase{.name = "WriteFailsMidPiece",
                  .strikeAfter = "Split file 001",
                  .strike = [](FaultRun& t) { t.limit.Lower(100); },
                  .linesBeforeError = 4,
                  .number = 75,
                  .descriptions = {"Path/File access error (copying '{src}' to "
                                   "'{dst}/SplitFile.002': File too large)"},
                  .leftover = PartOfThePiece(100)},
        FaultCase{
            .name = "DiskFullMidPiece",
            .prepare = ProgramFolderWithLittleRoom,
            .linesBeforeError = 5,
            .number = 61,
            .descriptions = {"Disk full (copying '{src}' to '{dst}/SplitFile.003': No space left "
                             "on device)",
                             "Disk full (writing '{dst}/SplitFile.003': No space left on device)"},
            .leftover = PartOfThePiece()},
        FaultCase{.name = "PieceNameTaken",
                  .strikeAfter = "Split file 001",
                  .strike =
                      [](FaultRun& t) {
                        test_support::WriteFile(t.piecePath("SplitFile.002"), "someone else's");
                      },
                  .linesBeforeError = 4,
                  .number = 58,
                  .descriptions = {"File already exists (creating '{dst}/SplitFile.002': File "
                                   "exists)"},
                  .leftover = SomeoneElsesFile("someone else's")},
        // Many short pieces are created ahead of the one being written: a name taken there
        // fails the run when it gets to that piece, and the pieces made past it go again. The
        // name is past the most that can be made ahead of the first piece.
        FaultCase{.name = "PieceNameTakenAheadOfTheRun",
                  .piece = kShortPiece,
                  .sourceLength = kManyShortPieces,
                  .strikeAfter = "Split file 001",
                  .strike =
                      [](FaultRun& t) {
                        test_support::WriteFile(t.piecePath("SplitFile.090"), "someone else's");
                      },
                  .linesBeforeError = 3 + 89,
                  .number = 58,
                  .descriptions = {"File already exists (creating '{dst}/SplitFile.090': File "
                                   "exists)"},
                  .leftover = SomeoneElsesFile("someone else's")},
        // The source is looked at once for every 4 KiB of short pieces, before the piece
        // there is taken: the pieces made ahead of that one, whole or cut off, go again.
        FaultCase{.name = "SourceShrunkAmongManyShortPieces",
                  .piece = kShortPiece,
                  .sourceLength = kManyShortPieces,
                  .strikeAfter = "Split file 001",
                  .strike =
                      [](FaultRun& t) {
                        ::truncate(t.sourcePath().c_str(), 40 * kShortPiece + kShortPiece / 2);
                      },
                  .linesBeforeError = 3 + 40,
                  .number = 62,
                  .descriptions = {"Input past end of file (reading '{src}': the file became "
                                   "shorter)"}},
        // A link at a piece's name is never followed: the bytes would land where it points.
        FaultCase{.name = "PieceNameTakenByALink",
                  .prepare =
                      [](FaultRun& t) {
                        test_support::WriteFile(t.programFolder() + "/theirs", "their file");
                        return std::string();
                      },
                  .strikeAfter = "Split file 001",
                  .strike =
                      [](FaultRun& t) {
                        ::symlink((t.programFolder() + "/theirs").c_str(),
                                  t.piecePath("SplitFile.002").c_str());
                      },
                  .linesBeforeError = 4,
                  .number = 58,
                  .descriptions = {"File already exists (creating '{dst}/SplitFile.002': File "
                                   "exists)"},
                  .leftover = SomeoneElsesFile("their file")},
        FaultCase{.name = "BatchWriteFails",
                  .strikeAfter = "Creating Batch",
                  .strike = [](FaultRun& t) { t.limit.Lower(10); },
                  .linesBeforeError = 9,
                  .number = 75,
                  .descriptions = {"Path/File access error (writing '{dst}/JoinFile.bat': File "
                                   "too large)"}},
        FaultCase{
            .name = "DiskFullAtTheBatch",
            .prepare = ProgramFolderWithRoomForThePieces,
            .strikeAfter = "Creating Batch",
            .strike = FillTheRoom,
            .linesBeforeError = 9,
            .number = 61,
            .descriptions = {"Disk full (writing '{dst}/JoinFile.bat': No space left on device)"}}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// Files of /proc say they are empty and hold a page of text: splitting the length they say would
// lose it.
TEST_F(SplitJobTest, ASourceLongerThanItsLengthAbortsTheRun) {
  const std::string source = "/proc/self/status";
  ASSERT_TRUE(Exists(source));
  auto request = RequestFor("", "1", SizeUnit::KB);
  request.sourcePath = source;
  EXPECT_EQ(job_.Run(request), split::SplitOutcome::Aborted);
  ASSERT_GE(host_.status.size(), 2u);
  EXPECT_EQ(host_.status.end()[-2], "Error: 75\r\nPath/File access error (reading '" + source +
                                        "': the file is longer than its size) at Filesplit");
  EXPECT_EQ(Entries(destination(1)), std::vector<std::string>{"SplitFile.001"})
      << "the empty piece its length gave, and no JoinFile.bat";
}

// A holder of a write lease (as Samba holds its oplocks) is told when someone opens the file and
// has a while to let go; the run waits for it, as cat does, instead of failing at once.
TEST_F(SplitJobTest, ASourceUnderALeaseIsWaitedFor) {
  const std::string source = PatternBytes(3000);
  const auto request = RequestFor(source, "1", SizeUnit::KB);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    sigset_t leaseBreak;
    sigemptyset(&leaseBreak);
    sigaddset(&leaseBreak, SIGIO);
    ::sigprocmask(SIG_BLOCK, &leaseBreak, nullptr);
    const int fd = ::open(request.sourcePath.c_str(), O_WRONLY);
    const char leased = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0 ? 'y' : 'n';
    [[maybe_unused]] const ssize_t told = ::write(ready[1], &leased, 1);
    if (leased != 'y') ::_exit(2);
    const timespec patience{.tv_sec = 30, .tv_nsec = 0};
    if (::sigtimedwait(&leaseBreak, nullptr, &patience) != SIGIO) ::_exit(3);
    const timespec holdOn{.tv_sec = 0, .tv_nsec = 200'000'000};
    ::nanosleep(&holdOn, nullptr);
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
    ::_exit(0);
  }
  ::close(ready[1]);
  char leased = 'n';
  ASSERT_EQ(::read(ready[0], &leased, 1), 1);
  ::close(ready[0]);
  if (leased != 'y') {
    ::waitpid(holder, nullptr, 0);
    GTEST_SKIP() << "the temporary folder's file system takes no leases";
  }
  EXPECT_EQ(job_.Run(request), split::SplitOutcome::Completed)
      << ::testing::PrintToString(host_.status);
  int status = 0;
  ::waitpid(holder, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the holder was asked to let go";
  EXPECT_TRUE(SameBytes(ReadFile(piecePath("SplitFile.001")) +
                            ReadFile(piecePath("SplitFile.002")) +
                            ReadFile(piecePath("SplitFile.003")),
                        source));
}

TEST_F(SplitJobTest, AClickOnSplitDuringARunDoesNothing) {
  const auto request = RequestFor(PatternBytes(3000), "1", SizeUnit::KB);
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
  auto request = RequestFor(PatternBytes(3000), "1", SizeUnit::KB);
  host_.onYield = [&] {
    request.sourceTitle = "other.zip";
    request.pieceSize = std::uint64_t{2048};
  };
  ASSERT_EQ(job_.Run(request), split::SplitOutcome::Completed);
  EXPECT_EQ(host_.status.at(3), "Split file 001  created  1024 Bytes");
  EXPECT_TRUE(ReadFile(piecePath("JoinFile.bat")).ends_with("  \"a.zip\"\r\nExit\r\n"));
}

}  // namespace
