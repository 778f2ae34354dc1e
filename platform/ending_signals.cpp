#include "platform/ending_signals.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/folder.h"

namespace platform {

namespace {

// The mark: read by a signal handler, so a lock-free atomic for the folder and a fixed buffer
// for the name, which is only written while the folder reads -1.
std::atomic<int> markedFolder{-1};
char markedName[NAME_MAX + 1];
static_assert(std::atomic<int>::is_always_lock_free);

sigset_t EndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  return signals;
}

// The thread that installed the handlers: the one that writes the files and blocks the ending
// signals around each creation and mark.
std::atomic<pid_t> endingThread{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

pid_t ThisThread() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

extern "C" void EndOnSignal(int signal) {
  // The kernel gives a signal sent to the process to any thread that does not block it, and
  // other threads (the windows' own) never block these. Only the writing thread's block keeps a
  // file from being created unmarked, so the signal is handed on to it, to wait for its block.
  const pid_t writer = endingThread.load();
  if (writer != 0 && writer != ThisThread()) {
    const int savedErrno = errno;
    ::syscall(SYS_tgkill, ::getpid(), writer, signal);
    errno = savedErrno;
    return;
  }
  RemoveUnfinished();
  ::_exit(128 + signal);
}

}  // namespace

EndingSignalsBlocked::EndingSignalsBlocked() {
  const sigset_t signals = EndingSignals();
  ::pthread_sigmask(SIG_BLOCK, &signals, &saved_);
}

EndingSignalsBlocked::~EndingSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

void MarkUnfinished(const Folder& folder, const char* name) noexcept {
  markedFolder.store(-1);
  // A longer name could not have been created.
  std::strncpy(markedName, name, NAME_MAX);
  markedName[NAME_MAX] = '\0';
  markedFolder.store(folder.descriptor());
}

void ClearUnfinished() noexcept { markedFolder.store(-1); }

void RemoveUnfinished() noexcept {
  const int folder = markedFolder.exchange(-1);
  if (folder >= 0) ::unlinkat(folder, markedName, 0);
}

void InstallEndingSignalHandlers() {
  endingThread.store(ThisThread());
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  // A second ending signal waits for the first one's handler, which never returns.
  action.sa_mask = EndingSignals();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (::sigaction(signal, &action, nullptr) != 0) {
      throw std::system_error(errno, std::generic_category(), "installing a signal handler");
    }
  }
}

}  // namespace platform
