#include "system/ending_signals.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "system/folder.h"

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

// The thread that installed the handlers: the one that writes the files and defers the ending
// signals around each creation and mark.
std::atomic<pid_t> endingThread{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

// How many holds are open, and the ending signal that came during one. Both sides store first
// and load second, in sequential order, so that either the last hold to go sees the signal or
// the handler sees no hold and ends the process itself.
std::atomic<int> holds{0};
std::atomic<int> deferredSignal{0};

pid_t ThisThread() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

[[noreturn]] void EndWith(int signal) noexcept {
  RemoveUnfinished();
  ::_exit(128 + signal);
}

extern "C" void EndOnSignal(int signal) {
  // The kernel gives a signal sent to the process to any thread, and other threads (the
  // windows' own) hold nothing back. Only the writing thread knows whether a file is between its
  // creation and its mark, so the signal is handed on to it.
  const pid_t writer = endingThread.load();
  if (writer != 0 && writer != ThisThread()) {
    const int savedErrno = errno;
    ::syscall(SYS_tgkill, ::getpid(), writer, signal);
    errno = savedErrno;
    return;
  }
  int none = 0;
  deferredSignal.compare_exchange_strong(none, signal);
  if (holds.load() > 0) return;
  EndWith(deferredSignal.load());
}

}  // namespace

EndingSignalsDeferred::EndingSignalsDeferred() noexcept { holds.fetch_add(1); }

EndingSignalsDeferred::~EndingSignalsDeferred() {
  if (holds.fetch_sub(1) == 1) {
    if (const int signal = deferredSignal.load(); signal != 0) EndWith(signal);
  }
}

void MarkUnfinished(const Folder& folder, const char* name) noexcept {
  markedFolder.store(-1);
  // A longer name could not have been created.
  std::strncpy(markedName, name, NAME_MAX);
  markedName[NAME_MAX] = '\0';
  markedFolder.store(folder.descriptor());
}

void ClearUnfinished(const Folder& folder, const char* name) noexcept {
  // Only this thread writes the mark, so it reads it without a race.
  if (markedFolder.load() == folder.descriptor() && std::strcmp(markedName, name) == 0) {
    markedFolder.store(-1);
  }
}

void RemoveUnfinished() noexcept {
  const int folder = markedFolder.exchange(-1);
  if (folder >= 0) ::unlinkat(folder, markedName, 0);
}

void InstallEndingSignalHandlers() {
  endingThread.store(ThisThread());
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  // A second ending signal waits for the first one's handler. A handler that only noted its
  // signal returns, and the system call it came into goes on rather than failing.
  action.sa_mask = EndingSignals();
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (::sigaction(signal, &action, nullptr) != 0) {
      throw std::system_error(errno, std::generic_category(), "installing a signal handler");
    }
  }
}

}  // namespace platform
