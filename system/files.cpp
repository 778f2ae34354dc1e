#include "system/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "system/error.h"
#include "system/folder.h"

namespace platform {

std::string FileNameOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool IsOrdinaryFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

[[noreturn]] void ThrowFolderCreationFailed(int error, const std::string& path) {
  switch (error) {
    case ENOENT: throw SystemError(errors::kPathNotFound, error, "creating folder", path);
    // A plain file in the way: the classic "Path/File access error" of a folder creation.
    case EEXIST: throw SystemError(errors::kPathFileAccessError, error, "creating folder", path);
    default: throw SystemError(error, "creating folder", path);
  }
}

}  // namespace

bool CreateFolderUnlessTaken(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return true;
  const int error = errno;
  if (error == EEXIST && FolderExists(path)) return false;
  ThrowFolderCreationFailed(error, path);
}

namespace {

constexpr int kReadingFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
constexpr int kCreatingFlags = O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY;

}  // namespace

namespace {

// Opens `name` (in `dir`) read-only. The opening is first tried without blocking, so that a FIFO
// cannot hang it; a file under a lease refuses that at once (EWOULDBLOCK) while its holder is
// asked to let go. Such a file is opened again blocking, through a handle that names no more
// than the file itself, once that handle shows a regular file: the wait is for the holder, never
// for a writer to a FIFO put in its place.
int OpenForReadingAt(int dir, const char* name, int extraFlags) {
  const int fd = ::openat(dir, name, kReadingFlags | extraFlags);
  if (fd >= 0 || errno != EWOULDBLOCK) return fd;
  const int handle = ::openat(dir, name, O_PATH | O_CLOEXEC | extraFlags);
  if (handle < 0) return -1;
  struct stat info {};
  int reopened = -1;
  int error = EWOULDBLOCK;
  if (::fstat(handle, &info) == 0 && S_ISREG(info.st_mode)) {
    const std::string self = "/proc/self/fd/" + std::to_string(handle);
    do {
      reopened = ::open(self.c_str(), (kReadingFlags & ~O_NONBLOCK));
    } while (reopened < 0 && errno == EINTR);
    if (reopened < 0) error = errno;
  }
  ::close(handle);
  errno = error;
  return reopened;
}

}  // namespace

File File::OpenForReading(const std::string& path) {
  return Checked(OpenForReadingAt(AT_FDCWD, path.c_str(), 0), path);
}

File File::OpenForReadingIn(const Folder& folder, const std::string& name) {
  const std::string path = folder.PathOf(name);
  const int fd = OpenForReadingAt(folder.descriptor(), name.c_str(), O_NOFOLLOW);
  if (fd < 0 && errno == ELOOP) {
    throw ClassicError(errors::kFileNotFound,
                       "opening '" + path + "': a symbolic link, not an ordinary file");
  }
  return Checked(fd, path);
}

// Takes a descriptor just opened for reading, refusing anything but a regular file.
File File::Checked(int fd, const std::string& path) {
  if (fd < 0) throw SystemError(errno, "opening", path);
  File file(fd, path);
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw SystemError(errno, "opening", path);
  if (!S_ISREG(info.st_mode)) {
    throw ClassicError(errors::kFileNotFound, "opening '" + path + "': not an ordinary file");
  }
  file.lengthWhenOpened_ = static_cast<std::uint64_t>(info.st_size);
  file.sparseWhenOpened_ =
      static_cast<std::uint64_t>(info.st_blocks) * 512 < file.lengthWhenOpened_;
  return file;
}

File File::CreateNewIn(const Folder& folder, const std::string& name) {
  const std::string path = folder.PathOf(name);
  const int fd = ::openat(folder.descriptor(), name.c_str(), kCreatingFlags | O_NOFOLLOW, 0666);
  if (fd < 0) throw SystemError(errno, "creating", path);
  return File(fd, path);
}

std::optional<File> File::CreateUnnamedIn(const Folder& folder, const std::string& name) {
  const int fd =
      ::openat(folder.descriptor(), ".", O_RDWR | O_TMPFILE | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return std::nullopt;
  return File(fd, folder.PathOf(name));
}

bool File::NameIn(const Folder& folder, const std::string& name,
                  std::atomic<bool>& descriptorLinkable) const {
  // The descriptor itself where the kernel lets it be linked: from 6.10 it lets the file's
  // opener, before only a privileged process. Its link in /proc costs a walk through /proc.
  if (descriptorLinkable.load(std::memory_order_relaxed) &&
      ::linkat(fd_, "", folder.descriptor(), name.c_str(), AT_EMPTY_PATH) == 0) {
    return true;
  }
  // Made on the stack: this runs for every short piece.
  char self[32];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
  if (::linkat(AT_FDCWD, self, folder.descriptor(), name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    return false;
  }
  // The same file took the same name this way, so the kernel refused only the descriptor's link.
  descriptorLinkable.store(false, std::memory_order_relaxed);
  return true;
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      lengthWhenOpened_(other.lengthWhenOpened_),
      sparseWhenOpened_(other.sparseWhenOpened_) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    lengthWhenOpened_ = other.lengthWhenOpened_;
    sparseWhenOpened_ = other.sparseWhenOpened_;
  }
  return *this;
}

File::~File() {
  if (fd_ >= 0) ::close(fd_);
}

std::uint64_t File::Length() const { return Stamp().length; }

void File::EnsureReaches(std::uint64_t end) const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) throw SystemError(errno, "reading", path_);
  if (info.st_nlink == 0) {
    throw ClassicError(errors::kFileNotFound, "reading '" + path_ + "': the file was removed");
  }
  if (static_cast<std::uint64_t>(info.st_size) < end) {
    throw ClassicError(errors::kInputPastEndOfFile,
                       "reading '" + path_ + "': the file became shorter");
  }
}

bool FileStamp::operator==(const FileStamp& other) const {
  const auto same = [](const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  };
  return length == other.length && same(modified, other.modified) && same(changed, other.changed);
}

FileStamp File::Stamp() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) throw SystemError(errno, "reading", path_);
  return {static_cast<std::uint64_t>(info.st_size), info.st_mtim, info.st_ctim};
}

std::size_t File::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) const {
  for (;;) {
    const ssize_t got = ::pread(fd_, buffer, size, static_cast<off_t>(offset));
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw SystemError(errno, "reading", path_);
  }
}

bool File::HasBytesAt(std::uint64_t offset) const {
  char byte = 0;
  return ReadAt(offset, &byte, 1) > 0;
}

void File::StartWriteBack(std::uint64_t offset, std::uint64_t length) const {
  ::sync_file_range(fd_, static_cast<off64_t>(offset), static_cast<off64_t>(length),
                    SYNC_FILE_RANGE_WRITE);
}

void File::SyncData() {
  while (::fdatasync(fd_) != 0) {
    // EINVAL: a file that cannot be synced, such as a pipe; there is nothing to wait for.
    if (errno == EINVAL) return;
    if (errno != EINTR) throw SystemError(errno, "writing", path_);
  }
}

void File::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw SystemError(errno, "writing", path_);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void File::Close() {
  const int fd = std::exchange(fd_, -1);
  // Linux releases the descriptor even when close fails, so it is never retried.
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) throw SystemError(errno, "closing", path_);
}

namespace {

// copy_file_range refuses some pairs of files (other file systems, older kernels, special
// files); those fall back to plain reads and writes.
bool KernelCopyUnsupported(int error) {
  return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP ||
         error == EBADF || error == ETXTBSY;
}

[[noreturn]] void ThrowSourceEnded(const File& source) {
  throw ClassicError(errors::kInputPastEndOfFile,
                     "reading '" + source.path() + "': the file ended early");
}

// Copies one block in the kernel. Returns false when the kernel cannot copy these files.
bool KernelCopyBlock(const File& source, std::uint64_t& offset, std::uint64_t length,
                     File& target) {
  while (length > 0) {
    auto from = static_cast<loff_t>(offset);
    const ssize_t copied =
        ::copy_file_range(source.descriptor(), &from, target.descriptor(), nullptr, length, 0);
    if (copied < 0) {
      if (errno == EINTR) continue;
      if (KernelCopyUnsupported(errno)) return false;
      throw SystemError(errno, "copying '" + source.path() + "' to", target.path());
    }
    if (copied == 0) ThrowSourceEnded(source);
    offset += static_cast<std::uint64_t>(copied);
    length -= static_cast<std::uint64_t>(copied);
  }
  return true;
}

void BufferedCopyBlock(const File& source, std::uint64_t& offset, std::uint64_t length,
                       File& target, char* buffer) {
  while (length > 0) {
    const std::size_t got = source.ReadAt(offset, buffer, static_cast<std::size_t>(length));
    if (got == 0) ThrowSourceEnded(source);
    target.Write(std::string_view(buffer, got));
    offset += got;
    length -= got;
  }
}

// Where the source's data and holes lie, asked of the file system as the copy goes. One that
// cannot tell (EINVAL) has the whole file taken as data, as one without holes is.
class HoleMap {
 public:
  explicit HoleMap(const File& source) : source_(source), asking_(source.SparseWhenOpened()) {}

  struct Span {
    bool hole;
    std::uint64_t end;  // where the data or the hole that starts at the place asked about ends
  };

  // What is at `at`, in a copy that must reach `end`.
  Span At(std::uint64_t at, std::uint64_t end) {
    if (!asking_) return {false, kNoEnd};
    if (at < known_.end && at >= knownFrom_) return known_;
    knownFrom_ = at;
    const off_t data = ::lseek(source_.descriptor(), static_cast<off_t>(at), SEEK_DATA);
    if (data > static_cast<off_t>(at)) {
      known_ = {true, static_cast<std::uint64_t>(data)};
    } else if (data == static_cast<off_t>(at)) {
      const off_t hole = ::lseek(source_.descriptor(), static_cast<off_t>(at), SEEK_HOLE);
      // No hole after all (a file cut short since): the copy finds where it ends.
      if (hole < 0 && errno == ENXIO) return known_ = {false, kNoEnd};
      if (hole < 0) return GiveUp();
      known_ = {false, std::max(static_cast<std::uint64_t>(hole), at + 1)};
    } else if (errno == ENXIO) {
      // A hole to the end of the file: the copy's end must still be in it, or the source ended
      // early and the hole would be padding.
      if (source_.Length() < end) ThrowSourceEnded(source_);
      known_ = {true, kNoEnd};
    } else {
      return GiveUp();
    }
    return known_;
  }

 private:
  static constexpr std::uint64_t kNoEnd = std::numeric_limits<std::uint64_t>::max();

  Span GiveUp() {
    if (errno != EINVAL) throw SystemError(errno, "reading", source_.path());
    asking_ = false;
    return {false, kNoEnd};
  }

  const File& source_;
  bool asking_;
  std::uint64_t knownFrom_ = 0;
  Span known_{false, 0};
};

// Moves the target's position over a hole; the bytes there read as zeros.
off_t SkipInTarget(File& target, std::uint64_t length) {
  const off_t at = ::lseek(target.descriptor(), static_cast<off_t>(length), SEEK_CUR);
  if (at < 0) throw SystemError(errno, "writing", target.path());
  return at;
}

// A hole at the end of the copy leaves the target short of it until it is given its length.
void ReachInTarget(File& target, off_t end) {
  if (target.Length() >= static_cast<std::uint64_t>(end)) return;
  if (::ftruncate(target.descriptor(), end) != 0)
    throw SystemError(errno, "writing", target.path());
}

}  // namespace

CopiedBlock CopyRange(const File& source, std::uint64_t offset, std::uint64_t length, File& target,
                      const std::function<void(const CopiedBlock& done)>& betweenBlocks) {
  HoleMap holes(source);
  bool kernelCopy = true;
  std::unique_ptr<char[]> buffer;
  CopiedBlock block;
  off_t targetEnd = -1;
  while (block.end < length) {
    std::uint64_t position = offset + block.end;
    // Holes go in blocks as data does, so the caller hears of the progress through them too.
    const HoleMap::Span span = holes.At(position, offset + length);
    const std::uint64_t step = std::min({kCopyBlockSize, length - block.end, span.end - position});
    if (span.hole) {
      targetEnd = SkipInTarget(target, step);
    } else {
      if (kernelCopy) kernelCopy = KernelCopyBlock(source, position, step, target);
      if (!kernelCopy) {
        if (!buffer) buffer = std::make_unique_for_overwrite<char[]>(kCopyBlockSize);
        BufferedCopyBlock(source, position, offset + block.end + step - position, target,
                          buffer.get());
      }
    }
    block = {block.end + step, step, span.hole};
    if (block.end < length && betweenBlocks) betweenBlocks(block);
  }
  if (block.hole) ReachInTarget(target, targetEnd);
  return block;
}

}  // namespace platform
