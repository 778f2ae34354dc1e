/*
 * Moves the calling thread into its own mount namespace, then mounts and detaches tmpfs file
 * systems there. UsePrivateMounts has to come first, or the mounts show in the namespace the test
 * started in. Failures come back as text.
 */
#include "tests/support/private_mounts.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace test_support {

namespace {

// Reads errno, so call it right after the failing call.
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

std::string MountEmptyFileSystem(const std::string& folder, bool readOnly) {
  const unsigned long flags = MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", flags, "size=256m") != 0) {
    return Reason("mounting a tmpfs on " + folder);
  }
  return {};
}

// Detaching works even while files there are open.
void Unmount(const std::string& folder) { ::umount2(folder.c_str(), MNT_DETACH); }

}  // namespace test_support
