#pragma once

// How the process ends when it is told to end. A file being written is marked unfinished for as
// long as a cut-off copy of it could pass for a whole one; whatever ends the process on purpose
// (EndProgramNow, or SIGINT, SIGTERM or SIGHUP once InstallEndingSignalHandlers ran) removes the
// marked file first, so that only whole files stay behind.
namespace platform {

class Folder;

// Holds back SIGINT, SIGTERM and SIGHUP while it lives: an ending signal that comes meanwhile
// only notes itself, and ends the process when the outermost hold goes, so a file is never
// created without its mark, nor its mark cleared with the file half dealt with. Unlike a signal
// mask it costs no system call, which counts where a run creates a million small pieces.
class EndingSignalsDeferred {
 public:
  EndingSignalsDeferred() noexcept;
  ~EndingSignalsDeferred();
  EndingSignalsDeferred(const EndingSignalsDeferred&) = delete;
  EndingSignalsDeferred& operator=(const EndingSignalsDeferred&) = delete;
};

// Marks `name` in `folder` as the one unfinished file; the folder must stay open until the mark
// is cleared. Call with the ending signals deferred, right after creating the file. There is one
// mark for the whole process: a run writes one file at a time.
void MarkUnfinished(const Folder& folder, const char* name) noexcept;
// `name` in `folder` is finished, or dealt with otherwise: an ending process leaves it alone.
// A mark that another file took since stays, so that a run may finish one file while the next is
// already marked.
void ClearUnfinished(const Folder& folder, const char* name) noexcept;
// Removes the marked file, if any, and clears the mark. Safe inside a signal handler.
void RemoveUnfinished() noexcept;

// From now on SIGINT, SIGTERM and SIGHUP remove the unfinished file and end the process at once
// with the status 128 + the signal's number, as a shell reports a process a signal ended. Call
// it from the thread that writes the files; a signal that reaches another thread is handed on
// to this one.
void InstallEndingSignalHandlers();

}  // namespace platform
