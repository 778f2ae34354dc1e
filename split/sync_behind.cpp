#include "split/sync_behind.h"

#include <thread>

#include "platform/error.h"

namespace split {

namespace {

// A sync for fewer pieces would cost more than it saves: each one also flushes the disk's cache.
constexpr std::uint64_t kPiecesPerSync = 250;
constexpr std::uint64_t kBytesPerSync = 64 << 20;

}  // namespace

void SyncBehind::PieceWritten(std::uint64_t bytes) {
  ++pieces_;
  bytes_ += bytes;
  if ((pieces_ < kPiecesPerSync && bytes_ < kBytesPerSync) || syncing_->load()) return;
  pieces_ = 0;
  bytes_ = 0;
  syncing_->store(true);
  std::thread([folder = folder_.Reopen(), syncing = syncing_] {
    try {
      folder.SyncFileSystem();
    } catch (const platform::Error&) {
      // The run's last sync meets the same failure, and tells it.
    }
    syncing->store(false);
  }).detach();
}

}  // namespace split
