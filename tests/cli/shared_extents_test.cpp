// On a copy-on-write file system the kernel's copy shares the source's extents instead of moving
// bytes: split and join of a 256 MiB file on loop-mounted XFS (with reflink) and btrfs images
// leave pieces and joined files whose every extent is shared, with every byte where it belongs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "split/join_batch.h"
#include "tests/support/run_program.h"
#include "tests/support/small_file_system.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::PatternBytes;
using test_support::RunProgram;
using test_support::TempFolder;

constexpr std::uint64_t kMiB = 1 << 20;
constexpr std::uint64_t kSourceLength = 256 * kMiB;
// 12 full pieces and a shorter last one, all on block boundaries, as a reflink needs.
constexpr std::uint64_t kPieceMiB = 20;
constexpr std::int64_t kPieces = 13;

// The machine's own tools (mkfs.xfs, mount), which live in the system folders.
std::string FindProgram(const std::string& name) {
  for (const char* folder : {"/usr/sbin", "/sbin", "/usr/bin", "/bin"}) {
    const std::string path = std::string(folder) + "/" + name;
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return "";
}

// "" when the file's extents cover its whole length and every one of them is shared with another
// file, or what is not.
std::string UnsharedPart(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot open " + path + ": " + std::strerror(errno);
  struct stat info {};
  ::fstat(fd, &info);
  const auto length = static_cast<std::uint64_t>(info.st_size);
  constexpr std::size_t kAtOnce = 256;
  const std::size_t bytes = sizeof(fiemap) + kAtOnce * sizeof(fiemap_extent);
  const auto storage = std::make_unique<std::uint64_t[]>(bytes / sizeof(std::uint64_t) + 1);
  auto* map = reinterpret_cast<fiemap*>(storage.get());
  std::uint64_t covered = 0;
  std::string problem;
  for (bool last = false; !last && problem.empty();) {
    std::memset(map, 0, bytes);
    map->fm_start = covered;
    map->fm_length = FIEMAP_MAX_OFFSET;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = kAtOnce;
    if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0) {
      problem = std::string("FIEMAP refused: ") + std::strerror(errno);
      break;
    }
    if (map->fm_mapped_extents == 0) break;
    for (std::uint32_t i = 0; i < map->fm_mapped_extents; ++i) {
      const fiemap_extent& extent = map->fm_extents[i];
      if (extent.fe_logical > covered) {
        problem = "a hole at " + std::to_string(covered);
        break;
      }
      if ((extent.fe_flags & FIEMAP_EXTENT_SHARED) == 0) {
        problem = "the extent at " + std::to_string(extent.fe_logical) + " (" +
                  std::to_string(extent.fe_length) + " bytes) is not shared";
        break;
      }
      covered = extent.fe_logical + extent.fe_length;
      last = (extent.fe_flags & FIEMAP_EXTENT_LAST) != 0;
    }
  }
  ::close(fd);
  if (problem.empty() && covered < length) {
    problem = "only " + std::to_string(covered) + " of " + std::to_string(length) + " bytes mapped";
  }
  return problem.empty() ? "" : path + ": " + problem;
}

// The source's MiB blocks each differ, and so do their 4 KiB blocks: each carries its number, so a
// piece cut or joined at the wrong place shows.
std::string SourceBlock(std::uint64_t index) {
  static const std::string pattern = PatternBytes(kMiB);
  std::string block = pattern;
  for (std::uint64_t at = 0; at < kMiB; at += 4096) {
    const std::uint64_t number = index * kMiB + at;
    std::memcpy(block.data() + at, &number, sizeof number);
  }
  return block;
}

std::string ReadAt(int fd, std::uint64_t offset, std::uint64_t length) {
  std::string bytes(length, '\0');
  std::uint64_t got = 0;
  while (got < length) {
    const ssize_t n = ::pread(fd, bytes.data() + got, length - got, offset + got);
    if (n <= 0) break;
    got += static_cast<std::uint64_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

// "" when `path` holds the source's bytes from `offset` on, `length` of them, or where not.
std::string DifferenceFromSource(const std::string& path, std::uint64_t offset,
                                 std::uint64_t length) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot open " + path;
  std::string problem;
  struct stat info {};
  ::fstat(fd, &info);
  if (static_cast<std::uint64_t>(info.st_size) != length) {
    problem =
        path + " holds " + std::to_string(info.st_size) + " bytes, not " + std::to_string(length);
  }
  for (std::uint64_t done = 0; problem.empty() && done < length; done += kMiB) {
    // Offsets and lengths here are whole MiB.
    if (ReadAt(fd, done, kMiB) != SourceBlock((offset + done) / kMiB)) {
      problem = path + " differs from the source in the MiB at " + std::to_string(done);
    }
  }
  ::close(fd);
  return problem;
}

bool RealClientsRequired() {
  const char* required = std::getenv("FILESPLIT_REQUIRE_REAL_CLIENTS");
  return required != nullptr && std::string(required) == "1";
}

struct FileSystemCase {
  const char* name;
  const char* mkfs;
  std::vector<std::string> options;
};

void PrintTo(const FileSystemCase& kind, std::ostream* out) { *out << kind.name; }

class SharedExtents : public testing::TestWithParam<FileSystemCase> {
 protected:
  void SetUp() override {
    if (const std::string why = Mount(); !why.empty()) {
      if (RealClientsRequired()) FAIL() << why;
      GTEST_SKIP() << why;
    }
  }
  void TearDown() override {
    // Unmounted before the temporary folder goes; a file a failed check left open must not keep
    // it, so it is detached when a plain unmount is refused.
    if (mounted_ && ::umount2(mountPoint_.c_str(), 0) != 0) {
      ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }
  }

  // Makes the image and mounts it on mountPoint_; "" or why it cannot be done here.
  std::string Mount() {
    const FileSystemCase& kind = GetParam();
    if (::geteuid() != 0) return "loop-mounting a file system image needs root";
    const std::string mkfs = FindProgram(kind.mkfs);
    const std::string mount = FindProgram("mount");
    if (mkfs.empty())
      return std::string(kind.mkfs) + " is missing (scripts/install-dependencies.sh)";
    if (mount.empty()) return "mount is missing";
    // The mount is seen by this test and its programs only, and goes with them however they end.
    if (std::string why = test_support::UsePrivateMounts(); !why.empty()) return why;

    const std::string image = temp_ / "image";
    test_support::WriteFile(image, "");
    // Sparse: room for the source and, were nothing shared, a copy of it twice over.
    if (::truncate(image.c_str(), static_cast<off_t>(1536 * kMiB)) != 0) {
      return std::string("cannot size the image: ") + std::strerror(errno);
    }
    std::vector<std::string> arguments = kind.options;
    arguments.push_back(image);
    if (const auto made = RunProgram(mkfs, arguments, temp_.path()); made.exitCode != 0) {
      return std::string(kind.mkfs) + " failed: " + made.err;
    }
    ::mkdir(mountPoint_.c_str(), 0755);
    const auto mounted = RunProgram(mount, {"-o", "loop", image, mountPoint_}, temp_.path());
    if (mounted.exitCode != 0) return "mount -o loop was refused: " + mounted.err;
    mounted_ = true;
    return "";
  }

  void WriteSource(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    for (std::uint64_t block = 0; block < kSourceLength / kMiB; ++block) {
      const std::string bytes = SourceBlock(block);
      ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    ASSERT_EQ(::fsync(fd), 0);
    ::close(fd);
  }

  std::string on(const std::string& name) const { return mountPoint_ + "/" + name; }

  TempFolder temp_;
  const std::string mountPoint_ = temp_ / "mounted";
  bool mounted_ = false;
};

TEST_P(SharedExtents, SplitAndJoinShareTheSourcesExtentsAndKeepEveryByte) {
  const std::string source = on("source.bin");
  WriteSource(source);
  ASSERT_FALSE(HasFatalFailure());
  const auto split = RunProgram(
      FILESPLIT_CLI,
      {"split", "--checksum", "--into", mountPoint_, source, std::to_string(kPieceMiB), "MB"},
      mountPoint_);
  ASSERT_EQ(split.exitCode, 0) << split.err;
  const std::string folder = on("SplitFile1");

  for (std::int64_t number = 1; number <= kPieces; ++number) {
    const std::string piece = folder + "/" + split::PieceName(number);
    const std::uint64_t offset = static_cast<std::uint64_t>(number - 1) * kPieceMiB * kMiB;
    const std::uint64_t length = std::min(kPieceMiB * kMiB, kSourceLength - offset);
    EXPECT_EQ(UnsharedPart(piece), "");
    EXPECT_EQ(DifferenceFromSource(piece, offset, length), "");
  }

  // Checked against the SHA256SUMS that split wrote, and then without it.
  const auto checked =
      RunProgram(FILESPLIT_CLI, {"join", "--output", on("checked.bin"), folder}, mountPoint_);
  ASSERT_EQ(checked.exitCode, 0) << checked.err;
  ASSERT_EQ(::unlink((folder + "/SHA256SUMS").c_str()), 0);
  const auto plain =
      RunProgram(FILESPLIT_CLI, {"join", "--output", on("plain.bin"), folder}, mountPoint_);
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  for (const std::string& joined : {on("checked.bin"), on("plain.bin")}) {
    EXPECT_EQ(UnsharedPart(joined), "");
    EXPECT_EQ(DifferenceFromSource(joined, 0, kSourceLength), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    CopyOnWrite, SharedExtents,
    testing::Values(FileSystemCase{"Xfs", "mkfs.xfs", {"-q", "-m", "reflink=1"}},
                    FileSystemCase{"Btrfs", "mkfs.btrfs", {"-q"}}),
    [](const testing::TestParamInfo<FileSystemCase>& info) { return info.param.name; });

}  // namespace
