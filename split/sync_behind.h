#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "system/folder.h"

namespace split {

// Pieces too short to have their write-back started one by one (a system call for each, where a
// piece may be a single byte) are left to one sync of the file system that waits for them all.
// While a run writes many of them, the file system is synced again and again beside it, one sync
// at a time, so that this last wait finds little left to write. These syncs are a head start
// only: each goes through an opening of the folder of its own, so that a failure they meet is
// still told to the run's last sync, and none is ever waited for.
class SyncBehind {
 public:
  explicit SyncBehind(const platform::Folder& folder) : folder_(folder) {}

  // Told after every piece of `bytes` bytes is written.
  void PieceWritten(std::uint64_t bytes);

 private:
  const platform::Folder& folder_;
  std::shared_ptr<std::atomic<bool>> syncing_ = std::make_shared<std::atomic<bool>>(false);
  std::uint64_t pieces_ = 0;  // since the last sync began
  std::uint64_t bytes_ = 0;
};

}  // namespace split
