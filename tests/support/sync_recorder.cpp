// Preloaded into a program under test (LD_PRELOAD), this writes down, in the order they happen,
// the calls that decide what a power cut can leave on the disk: files created, write-back
// started, data and folders synced, names given. Each call is passed on to the C library
// unchanged. The lines go to the file named by FILESPLIT_SYNC_LOG, one a call:
//   create PATH | writeback PATH | fdatasync PATH | fsync PATH | syncfs PATH
//   link FROM TO | rename FROM TO
// where a path is the one the descriptor or the folder descriptor stands for. A file made with
// no name (O_TMPFILE) is created, for the disk, when it is linked to its first name, so that
// link is written down as its create. When
// FILESPLIT_SYNC_KILL_AT is set, the first call whose line holds that text kills the program
// with SIGKILL right after it, as a power cut or an OOM kill would stop it there.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "tests/support/unnamed_links.h"

namespace {

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

std::string PathOf(int fd) {
  if (fd == AT_FDCWD) {
    char cwd[PATH_MAX];
    return ::getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?";
  }
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "?";
}

std::string PathAt(int dir, const char* name) {
  return name[0] == '/' ? name : PathOf(dir) + "/" + name;
}

void Record(const std::string& line) {
  static const int log = [] {
    const char* path = ::getenv("FILESPLIT_SYNC_LOG");
    using Open = int (*)(int, const char*, int, ...);
    static const Open open = Next<Open>("openat");
    return path ? open(AT_FDCWD, path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
  }();
  if (log < 0) return;
  const int saved = errno;
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t written = ::write(log, text.data(), text.size());
  const char* killAt = ::getenv("FILESPLIT_SYNC_KILL_AT");
  if (killAt != nullptr && line.find(killAt) != std::string::npos) ::raise(SIGKILL);
  errno = saved;
}

int OpenedAt(int dir, const char* name, int flags, int fd) {
  if (fd >= 0 && (flags & O_CREAT) != 0) Record("create " + PathAt(dir, name));
  return fd;
}

}  // namespace

extern "C" {

int openat(int dir, const char* name, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const auto mode = static_cast<mode_t>(va_arg(rest, int));
  va_end(rest);
  using Open = int (*)(int, const char*, int, ...);
  static const Open next = Next<Open>("openat");
  return OpenedAt(dir, name, flags, next(dir, name, flags, mode));
}

// The same function under its large-file name, which 64-bit systems give it too.
int openat64(int dir, const char* name, int flags, ...) __attribute__((alias("openat")));

int open(const char* name, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const auto mode = static_cast<mode_t>(va_arg(rest, int));
  va_end(rest);
  using Open = int (*)(const char*, int, ...);
  static const Open next = Next<Open>("open");
  return OpenedAt(AT_FDCWD, name, flags, next(name, flags, mode));
}

int sync_file_range(int fd, off64_t offset, off64_t length, unsigned int flags) {
  static const auto next = Next<int (*)(int, off64_t, off64_t, unsigned int)>("sync_file_range");
  Record("writeback " + PathOf(fd));
  return next(fd, offset, length, flags);
}

int fdatasync(int fd) {
  static const auto next = Next<int (*)(int)>("fdatasync");
  const int result = next(fd);
  Record("fdatasync " + PathOf(fd));
  return result;
}

int fsync(int fd) {
  static const auto next = Next<int (*)(int)>("fsync");
  const int result = next(fd);
  Record("fsync " + PathOf(fd));
  return result;
}

int syncfs(int fd) {
  static const auto next = Next<int (*)(int)>("syncfs");
  const int result = next(fd);
  Record("syncfs " + PathOf(fd));
  return result;
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  const bool unnamed =
      test_support::LinksADescriptor(from, flags) || test_support::LinksThroughProc(fromDir, from);
  const std::string line = unnamed ? "create " + PathAt(toDir, to)
                                   : "link " + PathAt(fromDir, from) + " " + PathAt(toDir, to);
  const int result = next(fromDir, from, toDir, to, flags);
  if (result == 0) Record(line);
  return result;
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  static const auto next =
      Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  const std::string line = "rename " + PathAt(fromDir, from) + " " + PathAt(toDir, to);
  const int result = next(fromDir, from, toDir, to, flags);
  if (result == 0) Record(line);
  return result;
}

}  // extern "C"
