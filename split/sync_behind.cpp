#include "split/sync_behind.h"

#include <system_error>
#include <thread>

#include "system/error.h"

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
  // A head start that cannot be had (no descriptor or no thread to spare) is only missed.
  try {
    syncing_->store(true);
    std::thread([folder = folder_.Reopen(), syncing = syncing_] {
      try {
        folder.SyncFileSystem();
      } catch (const platform::Error&) {
        // The run's last sync meets the same failure, and tells it.
      }
      syncing->store(false);
    }).detach();
  } catch (const platform::Error&) {
    syncing_->store(false);
  } catch (const std::system_error&) {
    syncing_->store(false);
  }
}

}  // namespace split
