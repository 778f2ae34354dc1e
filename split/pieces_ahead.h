#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "system/ending_signals.h"
#include "system/folder.h"
#include "system/unfinished_file.h"

namespace split {

// Creating a file is most of what a piece of a few bytes costs, and the file system does it
// under the folder's lock, apart from the copy into the piece before. So a run of many short
// pieces has its pieces created by a thread of their own, a few ahead of the one being written,
// each marked unfinished from the moment it exists. A piece not taken when the run ends goes
// again, as if it had never been made; a creation that failed fails the run when the run takes
// that piece.
class PiecesAhead {
 public:
  // A run that makes fewer pieces than this creates them as it writes them.
  static constexpr std::int32_t kWorthFrom = 64;

  // Starts creating pieces 1 to `last` in `folder`, which must outlive this object. Throws
  // std::system_error when no thread can be had.
  PiecesAhead(const platform::Folder& folder, std::int32_t last);
  ~PiecesAhead();
  PiecesAhead(const PiecesAhead&) = delete;
  PiecesAhead& operator=(const PiecesAhead&) = delete;

  // Piece `number`, the one after the last taken, once it is created; or the failure its
  // creation met.
  std::unique_ptr<platform::UnfinishedFile> Take(std::int32_t number);

 private:
  // The pieces made and not yet taken, besides the one being written and those that vouch for
  // the run, each hold one of the process's unfinished marks.
  static constexpr std::int32_t kAhead = platform::kMostUnfinishedFiles - 8;

  void CreatePieces();
  void WaitForRoom(std::int32_t number);
  void WaitForPiece(std::int32_t number);

  const platform::Folder& folder_;
  const std::int32_t last_;
  // Piece n waits in ready_[n % kAhead] from its creation until it is taken; the counts say
  // which slots are full. A thread that finds nothing to do spins a moment and then sleeps on
  // the mutex, telling the other that it does.
  std::vector<std::unique_ptr<platform::UnfinishedFile>> ready_;
  std::atomic<std::int32_t> created_ = 0;  // made, or tried: the last one may have failed
  std::atomic<std::int32_t> taken_ = 0;
  std::exception_ptr failure_;  // what creating piece created_ met
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::atomic<bool> takerAsleep_ = false;
  std::atomic<bool> creatorAsleep_ = false;
  std::thread creator_;
};

}  // namespace split
