#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "system/ending_signals.h"
#include "system/files.h"
#include "system/folder.h"
#include "system/unfinished_file.h"

namespace split {

// Creating a file is most of what a piece of a few bytes costs, and the file system does only
// part of it under the folder's lock. So a run of many short pieces has its pieces made (created,
// written and closed) by threads of their own, a few ahead of the one the run takes. Each is
// created with no name and written, then named and marked unfinished, so that only its name
// waits for the folder's lock; where the file system makes no unnamed files, each is created by
// its name and marked from the moment it exists. A piece not taken when the run ends goes again,
// as if it had never been made; a failure making one is the run's when the run takes that piece.
class PiecesAhead {
 public:
  // Whether a run of `length` bytes in pieces of `pieceSize` has enough of them to make ahead;
  // a run of fewer creates them as it writes them.
  static bool WorthIt(std::uint64_t length, std::uint64_t pieceSize);

  // A piece as the run takes it.
  struct Made {
    std::unique_ptr<platform::UnfinishedFile> piece;  // none when its creation failed
    std::vector<platform::CopiedBlock> between;       // the blocks before the last, as copied
    std::exception_ptr failure;                       // what its creation or its copy met
  };

  // Starts making the pieces of `pieceSize` bytes of `source` (`length` bytes), numbered from 1,
  // in `folder`; both must outlive this object. Throws std::system_error when no thread can be
  // had.
  PiecesAhead(const platform::Folder& folder, const platform::File& source, std::uint64_t length,
              std::uint64_t pieceSize);
  ~PiecesAhead();
  PiecesAhead(const PiecesAhead&) = delete;
  PiecesAhead& operator=(const PiecesAhead&) = delete;

  // Piece `number`, the one after the last taken, once it is made or has failed.
  Made Take(std::int32_t number);

 private:
  // The pieces made and not yet taken, besides the one being written and those that vouch for
  // the run, each hold one of the process's unfinished marks. 64 of them keep the makers busy
  // through a pause of the run's thread of a millisecond or two, such as a repaint of the
  // window.
  static constexpr std::int32_t kAhead = platform::kMostUnfinishedFiles - 8;

  // A piece made, or the failure met making it, waiting to be taken.
  struct Slot {
    Made made;
    std::atomic<std::int32_t> number = 0;  // which piece is in here; set last
  };

  void MakePieces();
  void Make(std::int32_t number, Made& made);
  // Makes the piece `name` written by `copy` before it has a name, so that the file system does
  // less of its creation under the folder's lock; false, with nothing made, when the folder
  // cannot have it so.
  bool MakeUnnamed(const std::string& name, const std::function<void(platform::File&)>& copy,
                   Made& made);
  // The next piece to create, once there is room for it; 0 when there is none to create.
  std::int32_t Claim();
  void WaitForPiece(std::int32_t number);
  // Wakes the sleepers when `asleep` says there are any.
  void WakeIfAsleep(const std::atomic<int>& asleep);

  const platform::Folder& folder_;
  const platform::File& source_;
  const std::uint64_t length_;
  const std::uint64_t pieceSize_;
  const std::int32_t last_;  // the last piece to make: the run's last, or the last it can number
  // Piece n waits in slots_[n % kAhead] from its creation until it is taken. A thread that finds
  // nothing to do spins a moment (the taker) or sleeps on the mutex, saying so.
  std::vector<Slot> slots_;
  std::atomic<std::int32_t> claimed_ = 0;
  std::atomic<std::int32_t> taken_ = 0;
  std::atomic<bool> stopping_ = false;            // the run ended, or a creation failed
  std::atomic<bool> unnamedWorks_ = true;         // until the folder's file system says otherwise
  std::atomic<bool> descriptorsLinkable_ = true;  // until the kernel refuses to link one
  std::mutex mutex_;
  std::condition_variable changed_;
  std::atomic<int> takerAsleep_ = 0;   // 1 while the taker waits for a piece
  std::atomic<int> makersAsleep_ = 0;  // how many makers wait for room
  std::vector<std::thread> makers_;
};

}  // namespace split
