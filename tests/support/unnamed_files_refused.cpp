// Stands in for the C library's openat and linkat in the test program it is linked into, and
// passes every call on but the creation of a file with no name, or the naming of one by its
// descriptor or through /proc, while an UnnamedFilesRefused says so.
#include "tests/support/unnamed_files_refused.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>

#include <atomic>
#include <cerrno>

#include "tests/support/unnamed_links.h"

namespace test_support {

namespace {

std::atomic<UnnamedFilesRefused::What> refused{UnnamedFilesRefused::What::Nothing};
std::atomic<int> named{0};

}  // namespace

UnnamedFilesRefused::UnnamedFilesRefused(What what) {
  named = 0;
  refused = what;
}

UnnamedFilesRefused::~UnnamedFilesRefused() { refused = What::Nothing; }

int UnnamedFilesRefused::Named() { return named; }

}  // namespace test_support

using test_support::UnnamedFilesRefused;

extern "C" {

int openat(int dir, const char* name, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const auto mode = static_cast<mode_t>(va_arg(rest, int));
  va_end(rest);
  static const auto next =
      reinterpret_cast<int (*)(int, const char*, int, ...)>(::dlsym(RTLD_NEXT, "openat"));
  if ((flags & O_TMPFILE) == O_TMPFILE &&
      test_support::refused == UnnamedFilesRefused::What::Creating) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return next(dir, name, flags, mode);
}

// The same function under its large-file name, which 64-bit systems give it too.
int openat64(int dir, const char* name, int flags, ...) __attribute__((alias("openat")));

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static const auto next = reinterpret_cast<int (*)(int, const char*, int, const char*, int)>(
      ::dlsym(RTLD_NEXT, "linkat"));
  using What = UnnamedFilesRefused::What;
  const What what = test_support::refused;
  const bool byDescriptor = test_support::LinksADescriptor(from, flags);
  const bool throughProc = test_support::LinksThroughProc(fromDir, from);
  // Both as the kernel answers: a descriptor it will not link, a path that is not there.
  if ((byDescriptor && (what == What::LinkingDescriptors || what == What::Naming)) ||
      (throughProc && (what == What::LinkingThroughProc || what == What::Naming))) {
    errno = ENOENT;
    return -1;
  }
  const int result = next(fromDir, from, toDir, to, flags);
  if (result == 0 && (byDescriptor || throughProc)) ++test_support::named;
  return result;
}

}  // extern "C"
