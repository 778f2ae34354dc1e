/*
 * Exercises file checks, opening, creation and range copying against real files, links, a FIFO and
 * a socket. The copy tests write a source whose bytes are also kept in memory, copy a range into a
 * newly created target, and compare the target with the same slice of those bytes. Sparse sources
 * add a second measure, the space the target takes up on disk. Source and target are placed on the
 * same or on different file systems, because that decides which way of copying runs.
 */
#include "system/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "system/error.h"
#include "system/folder.h"
#include "tests/support/holes_unknown.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::TempFolder;
using test_support::WriteFile;

// A new file named `name` in the folder at `folder`, as a run makes its files.
platform::File CreateIn(const std::string& folder, const std::string& name) {
  // The Folder is a temporary that is gone once this returns, so the File has to work without that
  // object.
  return platform::File::CreateNewIn(platform::Folder::Open(folder), name);
}

TEST(IsOrdinaryFile, FindsRegularFilesOnly) {
  TempFolder temp;
  WriteFile(temp / "plain", "x");
  WriteFile(temp / ".dot", "x");
  ASSERT_EQ(::mkdir((temp / "folder").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
  // Link targets are relative, so they resolve inside the temporary folder wherever it lies.
  ASSERT_EQ(::symlink("plain", (temp / "link").c_str()), 0);
  ASSERT_EQ(::symlink("folder", (temp / "folderlink").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", (temp / "dangling").c_str()), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = temp / "socket";
  // The address was zeroed and the copy stops one byte short, so the path stays NUL-terminated.
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  // Binding is what makes the socket's entry in the folder.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  for (const char* name : {"plain", "link", ".dot"}) {
    EXPECT_TRUE(platform::IsOrdinaryFile(temp / name)) << name;
  }
  for (const char* name : {"folder", "fifo", "folderlink", "dangling", "socket", "none"}) {
    EXPECT_FALSE(platform::IsOrdinaryFile(temp / name)) << name;
  }
  EXPECT_FALSE(platform::IsOrdinaryFile("/dev/null"));
  // With a slash at its end the path asks for a folder, so the lookup fails although the file is
  // there.
  EXPECT_FALSE(platform::IsOrdinaryFile(temp / "plain/"));
  ::close(sock);

  EXPECT_TRUE(platform::FolderExists(temp / "folder"));
  EXPECT_TRUE(platform::FolderExists(temp / "folderlink"));
  EXPECT_FALSE(platform::FolderExists(temp / "plain"));
  EXPECT_FALSE(platform::FolderExists(temp / "none"));
}

TEST(File, OpeningAFifoNeverBlocks) {
  TempFolder temp;
  ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
  try {
    // A plain blocking open of a FIFO waits for a writer. None comes here, so a regression would
    // show as a hang rather than a failed check.
    platform::File::OpenForReading(temp / "fifo");
    FAIL() << "a FIFO opened as a file";
  } catch (const platform::Error& error) {
    EXPECT_EQ(error.number(), platform::errors::kFileNotFound);
  }
}

TEST(File, CreateNewNeverOverwrites) {
  TempFolder temp;
  WriteFile(temp / "taken", "mine");
  try {
    CreateIn(temp.path(), "taken");
    FAIL() << "an existing file was opened for writing";
  } catch (const platform::Error& error) {
    EXPECT_EQ(error.number(), platform::errors::kFileAlreadyExists);
    EXPECT_EQ(error.description(),
              "File already exists (creating '" + (temp / "taken") + "': File exists)");
    EXPECT_EQ(error.source(), "Filesplit");
  }
  // An open that truncated the file before failing would show here.
  EXPECT_EQ(ReadFile(temp / "taken"), "mine");
}

TEST(File, ErrorsNameTheFileAndTheSystemsReason) {
  TempFolder temp;
  // Returns 0 when nothing is thrown, so a missing error shows as a wrong number. Exceptions of
  // other types pass through and fail the test.
  const auto numberOf = [](const auto& operation) {
    try {
      operation();
    } catch (const platform::Error& error) {
      return error.number();
    }
    return 0;
  };
  EXPECT_EQ(numberOf([&] { platform::File::OpenForReading(temp / "none"); }), 53);
  {
    // A folder taken away while a run still holds it: nothing can be made in it any more.
    ASSERT_EQ(::mkdir((temp / "gone").c_str(), 0755), 0);
    // Has to be opened before the rmdir, since afterwards the open itself would fail and creation
    // would not be tested.
    const platform::Folder gone = platform::Folder::Open(temp / "gone");
    ASSERT_EQ(::rmdir((temp / "gone").c_str()), 0);
    EXPECT_EQ(numberOf([&] { platform::File::CreateNewIn(gone, "x"); }), 53);
  }
  EXPECT_EQ(platform::SystemError(ENOSPC, "writing", "/x/y").description(),
            "Disk full (writing '/x/y': No space left on device)");
  EXPECT_EQ(platform::SystemError(ENOMEM, "reading", "/x").number(), 7);
}

class CopyRange : public testing::TestWithParam<const char*> {};

// Within one file system the kernel copies; from tmpfs to the temporary folder's file system it
// refuses and the buffered copy takes over. Both give the same bytes and the same blocks.
TEST_P(CopyRange, CopiesTheRangeInBlocks) {
  // Two folders, so that the target's name cannot collide with the source's.
  TempFolder sourceFolder;
  TempFolder targetFolder;
  std::string sourcePath = sourceFolder / "source";
  if (std::string(GetParam()) == "OtherFileSystem") {
    if (!platform::FolderExists("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
    // The process id keeps test programs running side by side from writing the same file.
    sourcePath = "/dev/shm/filesplit-copy-test-" + std::to_string(::getpid());
  }
  // Two whole blocks and a remainder, read from offset 100, so neither the start nor the end of
  // the range falls on a block boundary. The source is 100 bytes longer than the range and thus
  // ends exactly where the range does.
  const std::uint64_t length = 2 * platform::kCopyBlockSize + 12345;
  const std::string bytes = PatternBytes(length + 100);
  WriteFile(sourcePath, bytes);
  {
    const auto source = platform::File::OpenForReading(sourcePath);
    auto target = CreateIn(targetFolder.path(), "target");
    std::vector<std::uint64_t> blocks;
    platform::CopyRange(source, 100, length, target,
                        [&](const platform::CopiedBlock& block) { blocks.push_back(block.end); });
    target.Close();
    // Ends count from the start of the range, not of the source: the first is one block, not one
    // block plus 100. The last 12345 bytes are not reported through the callback.
    EXPECT_EQ(blocks,
              (std::vector<std::uint64_t>{platform::kCopyBlockSize, 2 * platform::kCopyBlockSize}));
  }
  // This source lies outside the temporary folders, which therefore do not remove it.
  if (sourcePath.starts_with("/dev/shm/")) ::unlink(sourcePath.c_str());
  // Compared inside EXPECT_TRUE so that a mismatch does not print several MiB.
  EXPECT_TRUE(ReadFile(targetFolder / "target") == bytes.substr(100, length));
}

INSTANTIATE_TEST_SUITE_P(FileSystems, CopyRange,
                         testing::Values("SameFileSystem", "OtherFileSystem"),
                         [](const auto& info) { return std::string(info.param); });

// A folder of its own in /dev/shm (tmpfs), or in the temporary folder's file system.
class ScratchFolder {
 public:
  explicit ScratchFolder(bool onTmpfs) : onTmpfs_(onTmpfs) {
    if (!onTmpfs) return;
    std::string pattern = "/dev/shm/filesplit-sparse-XXXXXX";
    // shm_ is set only on success, so an empty shm_ means the temporary folder is in use.
    if (::mkdtemp(pattern.data()) != nullptr) shm_ = pattern;
  }
  ~ScratchFolder() {
    if (!shm_.empty()) std::filesystem::remove_all(shm_);
  }
  // False only when tmpfs was asked for and no folder could be made there. The tests skip then, as
  // path() would quietly name the other file system.
  bool ready() const { return shm_.empty() == !onTmpfs_; }
  std::string operator/(std::string_view name) const { return path() + "/" + std::string(name); }
  const std::string& path() const { return shm_.empty() ? temp_.path() : shm_; }

 private:
  bool onTmpfs_ = false;
  TempFolder temp_;
  std::string shm_;
};

struct Extent {
  std::uint64_t at;
  std::uint64_t length;
};

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;

// A source of holes between data, one of them at its end, and a data run longer than a block.
constexpr std::uint64_t kSparseLength = 2 * platform::kCopyBlockSize + 3 * kMiB;
// In order and without overlap. The gaps between and after these extents are the holes, the first
// running from 64 KiB to 5 MiB.
const std::vector<Extent> kSparseData = {{0, 64 * kKiB},
                                         {5 * kMiB, platform::kCopyBlockSize + 100 * kKiB}};

// Writes the sparse source and returns the bytes it reads as.
std::string WriteSparse(const std::string& path) {
  // Starts as zeros because that is what holes read as; only the data extents are replaced.
  std::string bytes(kSparseLength, '\0');
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  EXPECT_GE(fd, 0) << path;
  for (const auto& extent : kSparseData) {
    // The offset serves as the seed, so the two extents hold different bytes and a copy from the
    // wrong one shows.
    const std::string data = PatternBytes(extent.length, static_cast<unsigned>(extent.at));
    bytes.replace(extent.at, extent.length, data);
    EXPECT_EQ(::pwrite(fd, data.data(), data.size(), static_cast<off_t>(extent.at)),
              static_cast<ssize_t>(data.size()));
  }
  // Extends the file to its full length without writing, which leaves the hole at the end.
  EXPECT_EQ(::ftruncate(fd, kSparseLength), 0);
  ::close(fd);
  return bytes;
}

// Sums the overlap of the range with each data extent. For offset 32 KiB and length 6 MiB the
// first extent gives 64 - 32 = 32 KiB; a range of 2 MiB from 1 MiB touches none and gives 0.
std::uint64_t DataWithin(std::uint64_t offset, std::uint64_t length) {
  std::uint64_t data = 0;
  for (const auto& extent : kSparseData) {
    const std::uint64_t from = std::max(offset, extent.at);
    const std::uint64_t to = std::min(offset + length, extent.at + extent.length);
    if (to > from) data += to - from;
  }
  return data;
}

struct Stored {
  std::uint64_t length;
  std::uint64_t allocated;
};

Stored StoredSize(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // On Linux st_blocks counts units of 512 bytes, whatever block size the file system uses.
  return {static_cast<std::uint64_t>(info.st_size),
          static_cast<std::uint64_t>(info.st_blocks) * 512};
}

struct SparseCase {
  const char* name;
  bool sourceOnTmpfs;
  bool targetOnTmpfs;  // a target on another file system than the source's takes the buffered copy
};

class SparseCopy : public testing::TestWithParam<SparseCase> {};

// Holes are not read: they become holes of the target, which still holds exactly the source's
// bytes and its full length, a hole at its end included.
TEST_P(SparseCopy, KeepsTheHolesAndTheBytes) {
  const auto& c = GetParam();
  const ScratchFolder sourceFolder(c.sourceOnTmpfs);
  const ScratchFolder targetFolder(c.targetOnTmpfs);
  if (!sourceFolder.ready() || !targetFolder.ready()) GTEST_SKIP() << "no /dev/shm";
  const std::string bytes = WriteSparse(sourceFolder / "source");
  // A file system that stores holes as zeros gives a full-sized source. The space check is skipped
  // there, while bytes and lengths are still compared.
  const bool holesKept = StoredSize(sourceFolder / "source").allocated < kSparseLength / 2;

  const struct {
    std::uint64_t offset;
    std::uint64_t length;
  } ranges[] = {
      {0, kSparseLength},                                    // the whole file, ending in a hole
      {32 * kKiB, 6 * kMiB},                                 // data, a hole, data
      {1 * kMiB, 2 * kMiB},                                  // inside a hole
      {5 * kMiB + 10, kSparseLength - 5 * kMiB - 2 * kMiB},  // data, then a hole short of the end
  };
  for (const auto& range : ranges) {
    SCOPED_TRACE(testing::Message() << "bytes " << range.offset << " + " << range.length);
    // The offsets differ between ranges, so the names do too; creating a name twice would fail.
    const std::string targetName = "target" + std::to_string(range.offset);
    const std::string targetPath = targetFolder / targetName;
    std::vector<platform::CopiedBlock> blocks;
    {
      const auto source = platform::File::OpenForReading(sourceFolder / "source");
      auto target = CreateIn(targetFolder.path(), targetName);
      const auto last =
          platform::CopyRange(source, range.offset, range.length, target,
                              [&](const platform::CopiedBlock& block) { blocks.push_back(block); });
      // The callback is not told of the final block, so it is added here to make the list
      // complete.
      blocks.push_back(last);
      target.Close();
    }
    // The blocks the caller was told of, and the last one returned, cover the range in order.
    std::uint64_t end = 0;
    for (const auto& block : blocks) {
      // Each block has to begin where the one before it ended, which rules out gaps, overlaps and
      // reordering.
      EXPECT_EQ(block.end, end + block.length);
      // The size limit holds for data alone; a hole may be reported whole, however long.
      EXPECT_TRUE(block.hole || block.length <= platform::kCopyBlockSize);
      end = block.end;
    }
    EXPECT_EQ(end, range.length);
    EXPECT_TRUE(ReadFile(targetPath) == bytes.substr(range.offset, range.length));
    const Stored stored = StoredSize(targetPath);
    EXPECT_EQ(stored.length, range.length);
    if (holesKept) {
      // The 64 KiB leave room for rounding, since space is allocated in whole file system blocks
      // and a range may start in the middle of one, as at 5 MiB + 10.
      EXPECT_LE(stored.allocated, DataWithin(range.offset, range.length) + 64 * kKiB);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FileSystems, SparseCopy,
                         testing::Values(SparseCase{"SameFileSystem", false, false},
                                         SparseCase{"Tmpfs", true, true},
                                         SparseCase{"OtherFileSystem", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the file system cannot tell where the holes are, the whole range is copied as data.
TEST(CopyRange, WithoutWordOfTheHolesCopiesThemAsData) {
  TempFolder temp;
  const std::string bytes = WriteSparse(temp / "source");
  const test_support::HolesUnknown unknown;
  {
    const auto source = platform::File::OpenForReading(temp / "source");
    auto target = CreateIn(temp.path(), "target");
    // The source ends in a hole, so a last block reported as data shows that the holes went
    // unrecognised.
    EXPECT_FALSE(platform::CopyRange(source, 0, kSparseLength, target).hole);
    target.Close();
  }
  EXPECT_TRUE(ReadFile(temp / "target") == bytes);
  EXPECT_EQ(StoredSize(temp / "target").length, kSparseLength);
}

TEST(CopyRange, ASourceThatEndsEarlyIsAnErrorNotPadding) {
  TempFolder temp;
  WriteFile(temp / "source", "0123456789");
  const auto source = platform::File::OpenForReading(temp / "source");
  auto target = CreateIn(temp.path(), "target");
  try {
    // Only 6 of the 10 bytes asked for exist after offset 4.
    platform::CopyRange(source, 4, 10, target);
    FAIL() << "copied past the end";
  } catch (const platform::Error& error) {
    EXPECT_EQ(error.number(), platform::errors::kInputPastEndOfFile);
  }
  // What was there is copied before the error, and the partial target stays. It is read while
  // still open, so the bytes must already have left the program's own buffers.
  EXPECT_EQ(ReadFile(temp / "target"), "456789");
}

}  // namespace
