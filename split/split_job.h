#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "split/piece_size.h"
#include "split/split_host.h"
#include "system/folder.h"

namespace split {

// The inputs of one run, taken once when it starts.
struct SplitRequest {
  std::string sourcePath;         // the file to split
  std::string sourceTitle;        // its name without folder, for JoinFile.bat
  PieceSize pieceSize;            // as read where it was typed
  std::string destinationParent;  // the folder in which SplitFile<N> is made
};

enum class SplitOutcome {
  Refused,    // the host told why, nothing created
  Completed,  // pieces and JoinFile.bat written
  Aborted,    // the error entry and "Split Aborted" logged
  Busy,       // another run was active; nothing done
};

// The destination's parent folder with its separator, trimmed, followed by "SplitFile".
std::string DestinationBase(std::string_view destinationParent);

// The split job of the split button: checks the inputs, then makes the SplitFile<N> folder, the
// pieces and JoinFile.bat, logging every step through the host.
class SplitJob {
 public:
  explicit SplitJob(SplitHost& host) : host_(host) {}

  // Runs one split to its end. While a run is active (it yields to the event loop, so a second
  // click can arrive) a further call does nothing and answers Busy.
  SplitOutcome Run(const SplitRequest& request);
  bool running() const { return running_; }

 private:
  // The steps of a run whose inputs passed, from the folder to JoinFile.bat.
  void RunSteps(const SplitRequest& request, std::uint64_t pieceSize);
  // Waits until every piece in `folder` is on the disk, the host told meanwhile.
  void WaitForThePieces(const platform::Folder& folder);
  // The pieces, then JoinFile.bat, into `folder`.
  void WritePieces(const SplitRequest& request, std::uint64_t pieceSize,
                   const platform::Folder& folder);
  platform::Folder CreateDestinationFolder(const std::string& destinationParent);
  // Logs the error entry and "Split Aborted", then tells the host the run is over.
  void Abort(const platform::Error& cause);

  SplitHost& host_;
  bool running_ = false;
};

}  // namespace split
