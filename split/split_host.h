#pragma once

#include <cstdint>
#include <string>

#include "split/refusal.h"

namespace platform {
class Error;
class Folder;
}  // namespace platform

namespace split {

// What the split job tells of its run, in its own words; the windowed program and the command
// line each turn it into what their user sees.
//
// A run is either refused (Refused, once, and nothing else), or it starts (RunStarting) and then
// logs status lines, yields and reports progress until it ends in Completed or Aborted.
class SplitHost {
 public:
  virtual ~SplitHost() = default;

  // The inputs were refused; nothing was created.
  virtual void Refused(Refusal reason) = 0;
  // The inputs passed and the run begins; a failure raises platform::Error and aborts the run.
  virtual void RunStarting() = 0;
  // Appends one entry at the end of the status log.
  virtual void AppendStatus(const std::string& line) = 0;
  // Lets pending events run; handlers run inside it.
  virtual void Yield() = 0;
  // Told over and over while the run waits for its pieces to reach the disk, which takes as long
  // as the disk needs: seconds, or minutes for gigabytes on a slow USB stick. A host with windows
  // keeps them live here; it is no yield of the run's and changes none of its status lines.
  virtual void WaitingForTheDisk() {}
  // Bytes of the source written so far, told just before every yield of the copy.
  virtual void ReportProgress(std::uint64_t /*done*/, std::uint64_t /*total*/) {}
  // Piece `number` is whole and closed in `folder`, for a host that reads the pieces as they
  // come, while the next ones are copied. A platform::Error raised here aborts the run.
  virtual void PieceWritten(const platform::Folder& /*folder*/, std::int32_t /*number*/) {}
  // The run's folder once every piece is written, just before the one sync that waits for them,
  // for a host that writes more files beside them: written here and closed unsynced
  // (platform::PublishedFile::CloseUnsynced), they reach the disk in that same wait. A
  // platform::Error raised here aborts the run like any other failure.
  virtual void AllPiecesWritten(const platform::Folder& /*folder*/, std::int32_t /*pieceCount*/) {}
  // The same folder once the pieces, and whatever the host wrote beside them, are on the disk,
  // before JoinFile.bat gets its name: the host names its files here, and JoinFile.bat, named
  // last, then means that they are there too. A platform::Error raised here aborts the run.
  virtual void PiecesOnDisk(const platform::Folder& /*folder*/, std::int32_t /*pieceCount*/) {}
  // Every piece and JoinFile.bat are written and the last status line is logged.
  virtual void Completed() = 0;
  // The run stopped at `cause`, after its error entry and "Split Aborted" were logged.
  virtual void Aborted(const platform::Error& /*cause*/) {}
};

}  // namespace split
