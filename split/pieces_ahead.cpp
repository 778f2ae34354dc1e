#include "split/pieces_ahead.h"

#include "split/join_batch.h"

namespace split {

PiecesAhead::PiecesAhead(const platform::Folder& folder, std::int32_t last)
    : folder_(folder), last_(last), ready_(kAhead) {
  creator_ = std::thread([this] { CreatePieces(); });
}

PiecesAhead::~PiecesAhead() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  creator_.join();
  for (auto& piece : ready_) {
    if (piece) piece->Remove();
  }
}

void PiecesAhead::CreatePieces() {
  std::unique_lock lock(mutex_);
  while (created_ < last_) {
    // A full window waits until half of it is taken, so that the two threads wake each other
    // once for many pieces rather than once for each.
    if (created_ - taken_ >= kAhead) {
      changed_.wait(lock, [this] { return stopping_ || created_ - taken_ <= kAhead / 2; });
    }
    if (stopping_) return;
    const std::int32_t number = created_ + 1;
    lock.unlock();
    std::unique_ptr<platform::UnfinishedFile> piece;
    std::exception_ptr failure;
    try {
      piece = std::make_unique<platform::UnfinishedFile>(folder_, PieceName(number));
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    created_ = number;
    ready_[number % kAhead] = std::move(piece);
    failure_ = failure;
    changed_.notify_all();
    if (failure) return;
  }
}

std::unique_ptr<platform::UnfinishedFile> PiecesAhead::Take(std::int32_t number) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return created_ >= number; });
  if (created_ == number && failure_) std::rethrow_exception(failure_);
  taken_ = number;
  if (created_ - taken_ == kAhead / 2) changed_.notify_all();
  return std::move(ready_[number % kAhead]);
}

}  // namespace split
