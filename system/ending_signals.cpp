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

// The marks: read by a signal handler, so lock-free atomics for the folders and fixed buffers for
// the names. A name is written only while its folder reads kTaking, and changes only after the
// mark was cleared, which the thread that runs the job alone does.
constexpr int kFree = -1;
constexpr int kTaking = -2;
struct Mark {
  std::atomic<int> folder{kFree};
  char name[NAME_MAX + 1];
};
Mark marks[kMostUnfinishedFiles];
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

// How many holds are open on all threads, and the status the process ends with once it is
// ending. Both sides store first and load second, in sequential order, so that either the last
// hold to go sees the ending or the ending sees no hold and ends the process itself.
constexpr int kNotEnding = -1;
std::atomic<int> holds{0};
std::atomic<int> endStatus{kNotEnding};
// This thread's holds: only a thread's outermost hold may find the process ending.
thread_local int holdsHere = 0;

void RemoveUnfinished() noexcept {
  for (Mark& mark : marks) {
    const int folder = mark.folder.exchange(kFree);
    if (folder >= 0) ::unlinkat(folder, mark.name, 0);
  }
}

// A thread that may not go on while the process ends: the last hold's thread ends it.
[[noreturn]] void WaitForTheEnd() noexcept {
  for (;;) ::pause();
}

// Whether a thread has begun removing the marked files and ending the process.
std::atomic<bool> removing{false};

// Only one thread ends the process: a second one (the signal handler on the writing thread while
// a hold on another thread ends it, say) would _exit while the first still removes files.
[[noreturn]] void EndNow() noexcept {
  // A signal that came into this thread now would wait in its handler for this very removal.
  const sigset_t signals = EndingSignals();
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  if (removing.exchange(true)) WaitForTheEnd();
  RemoveUnfinished();
  ::_exit(endStatus.load());
}

// Asks for the end with `status` (the first ask decides it); false while holds are open.
bool AskToEnd(int status) noexcept {
  int none = kNotEnding;
  endStatus.compare_exchange_strong(none, status);
  return holds.load() == 0;
}

pid_t ThisThread() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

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
  if (AskToEnd(128 + signal)) EndNow();
}

}  // namespace

EndingSignalsDeferred::EndingSignalsDeferred() noexcept {
  holds.fetch_add(1);
  if (holdsHere++ > 0 || endStatus.load() == kNotEnding) return;
  // Ending already: nothing may be created now. The last hold to go ends the process.
  --holdsHere;
  if (holds.fetch_sub(1) == 1) EndNow();
  WaitForTheEnd();
}

EndingSignalsDeferred::~EndingSignalsDeferred() {
  --holdsHere;
  if (holds.fetch_sub(1) == 1 && endStatus.load() != kNotEnding) EndNow();
}

void MarkUnfinished(const Folder& folder, const char* name) noexcept {
  for (Mark& mark : marks) {
    // Looked at before it is taken, so that the marks in use cost a read each, not a write.
    int free = kFree;
    if (mark.folder.load() != kFree || !mark.folder.compare_exchange_strong(free, kTaking)) {
      continue;
    }
    // A longer name could not have been created.
    std::strncpy(mark.name, name, NAME_MAX);
    mark.name[NAME_MAX] = '\0';
    mark.folder.store(folder.descriptor());
    return;
  }
  // Never reached: no run keeps more files unfinished than there are marks.
}

void ClearUnfinished(const Folder& folder, const char* name) noexcept {
  // The files may be removed by another thread than this one: a mark cleared while that thread
  // is at it would keep this file and remove an earlier one, a gap among a run's pieces. So a
  // mark is cleared before the end begins, or not at all.
  const EndingSignalsDeferred deferred;
  for (Mark& mark : marks) {
    if (mark.folder.load() == folder.descriptor() && std::strcmp(mark.name, name) == 0) {
      mark.folder.store(kFree);
      return;
    }
  }
}

void EndProcessNow(int status) noexcept {
  if (AskToEnd(status)) EndNow();
  WaitForTheEnd();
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
