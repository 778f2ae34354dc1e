#include "tests/support/read_only_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tests/support/small_file_system.h"

namespace test_support {

namespace {

constexpr std::size_t kRoom = 64 * 1024;  // nothing is ever written there

}  // namespace

// path_ is built from parent_, which is declared first and so already exists.
ReadOnlyFolder::ReadOnlyFolder() : path_(parent_ / "program") {
  if (::mkdir(path_.c_str(), 0755) != 0) {
    whyNot_ = std::string("mkdir: ") + std::strerror(errno);
    return;
  }
  if (::geteuid() == 0) {
    whyNot_ = MountReadOnly();
  } else if (::chmod(path_.c_str(), 0555) != 0) {
    whyNot_ = std::string("chmod 0555: ") + std::strerror(errno);
  }
  // Tries the outcome itself, since a process with extra privileges can write despite mode 0555.
  if (whyNot_.empty() && ::access(path_.c_str(), W_OK) == 0) {
    whyNot_ = "the folder stays writable for this process";
  }
}

std::string ReadOnlyFolder::MountReadOnly() {
  if (std::string why = UsePrivateMounts(); !why.empty()) return "root, but " + why;
  return readOnlyRoom_.Mount(path_, kRoom, /*readOnly=*/true);
}

// Gives the owner write permission back before the members go. readOnlyRoom_, declared last, is
// destroyed first, so the mount is gone before parent_ is.
ReadOnlyFolder::~ReadOnlyFolder() { ::chmod(path_.c_str(), 0700); }

}  // namespace test_support
