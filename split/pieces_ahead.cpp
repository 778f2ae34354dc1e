#include "split/pieces_ahead.h"

#include <chrono>

#include "split/join_batch.h"

namespace split {

namespace {

// Creating a piece takes tens of microseconds: a taker that waits for one spins this long
// before it sleeps, which spares both threads a system call for each piece.
constexpr auto kSpinFor = std::chrono::microseconds(50);

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

PiecesAhead::PiecesAhead(const platform::Folder& folder, std::int32_t last)
    : folder_(folder), last_(last), ready_(kAhead) {
  creator_ = std::thread([this] { CreatePieces(); });
}

PiecesAhead::~PiecesAhead() {
  stopping_ = true;
  {
    const std::lock_guard lock(mutex_);
    changed_.notify_all();
  }
  creator_.join();
  for (auto& piece : ready_) {
    if (piece) piece->Remove();
  }
}

void PiecesAhead::CreatePieces() {
  for (std::int32_t number = 1; number <= last_; ++number) {
    WaitForRoom(number);
    if (stopping_) return;
    std::unique_ptr<platform::UnfinishedFile> piece;
    std::exception_ptr failure;
    try {
      piece = std::make_unique<platform::UnfinishedFile>(folder_, PieceName(number));
    } catch (...) {
      failure = std::current_exception();
    }
    ready_[number % kAhead] = std::move(piece);
    failure_ = failure;
    created_ = number;
    if (takerAsleep_) {
      const std::lock_guard lock(mutex_);
      changed_.notify_all();
    }
    if (failure) return;
  }
}

// A full window waits until half of it is taken, so that a creator ahead of the run wakes once
// for many pieces rather than once for each.
void PiecesAhead::WaitForRoom(std::int32_t number) {
  if (number - taken_ <= kAhead) return;
  std::unique_lock lock(mutex_);
  creatorAsleep_ = true;
  changed_.wait(lock, [&] { return stopping_ || number - taken_ <= kAhead / 2; });
  creatorAsleep_ = false;
}

void PiecesAhead::WaitForPiece(std::int32_t number) {
  const auto spinUntil = std::chrono::steady_clock::now() + kSpinFor;
  while (created_ < number) {
    if (std::chrono::steady_clock::now() < spinUntil) {
      Pause();
      continue;
    }
    std::unique_lock lock(mutex_);
    takerAsleep_ = true;
    changed_.wait(lock, [&] { return created_ >= number; });
    takerAsleep_ = false;
  }
}

std::unique_ptr<platform::UnfinishedFile> PiecesAhead::Take(std::int32_t number) {
  WaitForPiece(number);
  if (created_ == number && failure_) std::rethrow_exception(failure_);
  auto piece = std::move(ready_[number % kAhead]);
  taken_ = number;
  if (creatorAsleep_ && created_ + 1 - number <= kAhead / 2) {
    const std::lock_guard lock(mutex_);
    changed_.notify_all();
  }
  return piece;
}

}  // namespace split
