/*
 * Keeps a folder's open descriptor, handed on by moves and closed by its last owner, beside the
 * path it was opened by. Entries are looked up through the descriptor, so Holds still asks the
 * same folder after a rename, while PathOf only joins text.
 */
#include "platform/folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/error.h"

namespace platform {

Folder Folder::OpenWith(const std::string& path, int extraFlags) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | extraFlags);
  if (fd < 0) throw SystemError(errno, "opening folder", path);
  return Folder(fd, path);
}

Folder Folder::Open(const std::string& path) { return OpenWith(path, 0); }

// O_NOFOLLOW refuses a link only as the path's last part; links earlier in it are still followed.
Folder Folder::OpenWithoutFollowing(const std::string& path) { return OpenWith(path, O_NOFOLLOW); }

Folder::Folder(Folder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
  // Without this test, a self-move would close the descriptor it goes on holding.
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
  return path_ == "/" ? "/" + name : path_ + "/" + name;
}

bool Folder::Holds(const std::string& name) const {
  struct stat info {};
  // A symbolic link counts as an entry itself, even when its target is gone.
  return ::fstatat(fd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace platform
