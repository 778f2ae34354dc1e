#pragma once

// How the process ends when it is told to end. A file being written is marked unfinished for as
// long as a cut-off copy of it could pass for a whole one; whatever ends the process on purpose
// (EndProcessNow, or SIGINT, SIGTERM or SIGHUP once InstallEndingSignalHandlers ran) removes the
// marked files first, so that only whole files stay behind.
namespace platform {

class Folder;

// How many files may be marked unfinished at once: a run's pieces made ahead of the one being
// written, that piece, and the files that vouch for them.
inline constexpr int kMostUnfinishedFiles = 72;

// Holds back SIGINT, SIGTERM and SIGHUP while it lives, on any thread: an ending that comes
// meanwhile only notes itself, and ends the process when the last hold goes, so a file is never
// created without its mark, nor its mark cleared with the file half dealt with. A hold begun
// once the process is ending ends it at once, before anything is created. Unlike a signal mask
// it costs no system call, which counts where a run creates a million small pieces.
class EndingSignalsDeferred {
 public:
  EndingSignalsDeferred() noexcept;
  ~EndingSignalsDeferred();
  EndingSignalsDeferred(const EndingSignalsDeferred&) = delete;
  EndingSignalsDeferred& operator=(const EndingSignalsDeferred&) = delete;
};

// Marks `name` in `folder` as unfinished; the folder must stay open until the mark is cleared.
// Call with the ending signals deferred, right after creating the file. Any thread may mark; the
// marks are cleared by the thread that runs the job.
void MarkUnfinished(const Folder& folder, const char* name) noexcept;
// `name` in `folder` is finished, or dealt with otherwise: an ending process leaves it alone.
// Once the process is ending the mark stays, and the caller waits for the end or brings it.
void ClearUnfinished(const Folder& folder, const char* name) noexcept;

// Removes the marked files and ends the process with `status`, once no file is between its
// creation and its mark. For the thread that runs the job, outside a hold.
[[noreturn]] void EndProcessNow(int status) noexcept;

// From now on SIGINT, SIGTERM and SIGHUP remove the unfinished files and end the process at once
// with the status 128 + the signal's number, as a shell reports a process a signal ended. Call
// it from the thread that runs the job; a signal that reaches another thread is handed on to
// this one.
void InstallEndingSignalHandlers();

}  // namespace platform
