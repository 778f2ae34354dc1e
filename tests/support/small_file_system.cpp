#include "tests/support/small_file_system.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace test_support {

namespace {

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::string UsePrivateMounts() {
  if (::unshare(CLONE_NEWNS) != 0) return Reason("no mount namespace of its own");
  // Without this a mount would spread back into the namespace the test was started in.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return Reason("making the mounts private");
  }
  return {};
}

SmallFileSystem::~SmallFileSystem() {
  // Detached, so that a file a failed test left open cannot keep the mount in place.
  if (!mountedOn_.empty()) ::umount2(mountedOn_.c_str(), MNT_DETACH);
}

std::string SmallFileSystem::Mount(const std::string& folder, std::size_t bytes, bool readOnly) {
  if (::geteuid() != 0) return "mounting a small file system needs root";
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  const unsigned long flags = MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", flags, options.c_str()) != 0) {
    return Reason("mounting a small file system on " + folder + " was refused");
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
