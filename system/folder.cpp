/*
 * Owns a directory descriptor and works through it, keeping the path for messages, PathOf and
 * RemoveIfEmpty. The opening calls throw on failure, so a Folder starts out with a valid
 * descriptor. A move leaves -1 behind, which the destructor and the move assignment take as
 * nothing to close.
 */
#include "system/folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "system/error.h"

namespace platform {

Folder Folder::OpenWith(const std::string& path, int extraFlags) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | extraFlags);
  if (fd < 0) throw SystemError(errno, "opening folder", path);
  return Folder(fd, path);
}

Folder Folder::Open(const std::string& path) { return OpenWith(path, 0); }

Folder Folder::OpenWithoutFollowing(const std::string& path) { return OpenWith(path, O_NOFOLLOW); }

Folder Folder::Duplicate() const {
  // The duplicate shares one open file description with fd_, including the position of a directory
  // listing, yet each descriptor is closed on its own.
  const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) throw SystemError(errno, "opening folder", path_);
  return Folder(fd, path_);
}

Folder Folder::Reopen() const {
  // Resolving "." against fd_ reaches the held folder even if path_ now names something else.
  const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw SystemError(errno, "opening folder", path_);
  return Folder(fd, path_);
}

Folder::Folder(Folder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

Folder::~Folder() {
  if (fd_ >= 0) ::close(fd_);
}

std::string Folder::PathOf(const std::string& name) const {
  // The root already ends in a slash: for "a", "/" gives "/a" and "/x" gives "/x/a".
  return path_ == "/" ? "/" + name : path_ + "/" + name;
}

bool Folder::Holds(const std::string& name) const {
  struct stat info {};
  return ::fstatat(fd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

void Folder::Sync() const {
  while (::fsync(fd_) != 0) {
    // Some file systems cannot sync a folder (EINVAL); their entries are written in their own time.
    if (errno == EINVAL) return;
    if (errno != EINTR) throw SystemError(errno, "writing", path_);
  }
}

void Folder::SyncFileSystem() const {
  if (::syncfs(fd_) != 0) throw SystemError(errno, "writing", path_);
}

void Folder::RemoveIfEmpty() const noexcept {
  struct stat byPath {};
  struct stat held {};
  // lstat does not follow a link at the path, so a link put there shows its own inode and is left
  // alone.
  if (::lstat(path_.c_str(), &byPath) != 0 || ::fstat(fd_, &held) != 0 ||
      byPath.st_dev != held.st_dev || byPath.st_ino != held.st_ino) {
    return;
  }
  ::rmdir(path_.c_str());
}

}  // namespace platform
