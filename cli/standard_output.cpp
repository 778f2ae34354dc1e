#include "cli/standard_output.h"

#include <stdio_ext.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/commands.h"

namespace cli {

namespace {

int firstFailure = 0;  // the errno of the first flush that failed

}  // namespace

void FlushStandardOutput() {
  if (std::fflush(stdout) != 0 && firstFailure == 0) firstFailure = errno;
}

int CloseStandardOutput(int status) {
  // An earlier flush may have failed already; the stream's error flag says that it happened.
  const bool failedBefore = std::ferror(stdout) != 0;
  const bool pending = ::__fpending(stdout) != 0;
  errno = 0;
  const bool closeFailed = std::fclose(stdout) != 0;
  // Started with standard output closed, a command that wrote nothing to it has not failed.
  const bool closedUnused = closeFailed && errno == EBADF && !pending;
  if (!failedBefore && (!closeFailed || closedUnused)) return status;
  const int reason = firstFailure != 0 ? firstFailure : closeFailed ? errno : 0;
  const std::string message =
      reason != 0 ? std::string("write error: ") + std::strerror(reason) : "write error";
  ExitWith(kExitFailed, message);
  return status == kExitDone ? kExitFailed : status;
}

}  // namespace cli
