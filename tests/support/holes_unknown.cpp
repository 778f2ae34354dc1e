// Stands in for the C library's lseek in the test program it is linked into, and passes every
// call on but the seeks for data and holes while a HolesUnknown says so.
#include "tests/support/holes_unknown.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace test_support {

namespace {

std::atomic<bool> unknown{false};

}  // namespace

HolesUnknown::HolesUnknown() { unknown = true; }

HolesUnknown::~HolesUnknown() { unknown = false; }

}  // namespace test_support

extern "C" off_t lseek(int fd, off_t offset, int whence) {
  static const auto next =
      reinterpret_cast<off_t (*)(int, off_t, int)>(::dlsym(RTLD_NEXT, "lseek"));
  if (test_support::unknown && (whence == SEEK_DATA || whence == SEEK_HOLE)) {
    errno = EINVAL;
    return -1;
  }
  return next(fd, offset, whence);
}
