#include "tests/support/small_file_system.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace test_support {

SmallFileSystem::~SmallFileSystem() {
  // Detached, so that a file a failed test left open cannot keep the mount in place.
  if (!mountedOn_.empty()) ::umount2(mountedOn_.c_str(), MNT_DETACH);
}

std::string SmallFileSystem::Mount(const std::string& folder, std::size_t bytes, bool readOnly) {
  if (::geteuid() != 0) return "mounting a small file system needs root";
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (::mount("tmpfs", folder.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, options.c_str()) != 0) {
    return std::string("mounting a small file system was refused: ") + std::strerror(errno);
  }
  mountedOn_ = folder;
  return "";
}

bool FillUp(const std::string& folder) {
  const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  const std::vector<char> block(4096, 'f');
  ssize_t written = 0;
  while ((written = ::write(fd, block.data(), block.size())) > 0) {
  }
  const bool full = written < 0 && errno == ENOSPC;
  ::close(fd);
  return full;
}

}  // namespace test_support
