#include "split/pieces_ahead.h"

#include <chrono>

#include "split/join_batch.h"

namespace split {

namespace {

// Two creators keep the folder's lock busy; a third mostly waits for it.
constexpr int kCreators = 2;

// Creating a piece takes tens of microseconds: a taker that waits for one spins this long
// before it sleeps, which spares both sides a system call for each piece.
constexpr auto kSpinFor = std::chrono::microseconds(50);

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

PiecesAhead::PiecesAhead(const platform::Folder& folder, std::int32_t last)
    : folder_(folder), last_(last), slots_(kAhead) {
  try {
    for (int i = 0; i < kCreators; ++i) creators_.emplace_back([this] { CreatePieces(); });
  } catch (...) {
    if (creators_.empty()) throw;
    // One creator is enough to go on.
  }
}

PiecesAhead::~PiecesAhead() {
  stopping_ = true;
  {
    const std::lock_guard lock(mutex_);
    changed_.notify_all();
  }
  for (auto& creator : creators_) creator.join();
  for (auto& slot : slots_) {
    if (slot.piece) slot.piece->Remove();
  }
}

void PiecesAhead::CreatePieces() {
  while (const std::int32_t number = Claim()) {
    Slot& slot = slots_[number % kAhead];
    try {
      slot.piece = std::make_unique<platform::UnfinishedFile>(folder_, PieceName(number));
    } catch (...) {
      slot.failure = std::current_exception();
      stopping_ = true;
    }
    slot.number = number;
    WakeIfAsleep(takerAsleep_);
    // The other creator may wait for room that will never come.
    if (slot.failure) WakeIfAsleep(creatorsAsleep_);
  }
}

// A full window waits until half of it is taken, so that a creator ahead of the run wakes once
// for many pieces rather than once for each.
std::int32_t PiecesAhead::Claim() {
  std::int32_t claimed = claimed_;
  for (;;) {
    if (stopping_ || claimed >= last_) return 0;
    if (claimed + 1 - taken_ > kAhead) {
      std::unique_lock lock(mutex_);
      ++creatorsAsleep_;
      changed_.wait(lock, [&] { return stopping_ || claimed_ + 1 - taken_ <= kAhead / 2; });
      --creatorsAsleep_;
      claimed = claimed_;
      continue;
    }
    if (claimed_.compare_exchange_weak(claimed, claimed + 1)) return claimed + 1;
  }
}

void PiecesAhead::WaitForPiece(std::int32_t number) {
  const std::atomic<std::int32_t>& ready = slots_[number % kAhead].number;
  const auto spinUntil = std::chrono::steady_clock::now() + kSpinFor;
  while (ready != number) {
    if (std::chrono::steady_clock::now() < spinUntil) {
      Pause();
      continue;
    }
    std::unique_lock lock(mutex_);
    takerAsleep_ = true;
    changed_.wait(lock, [&] { return ready == number; });
    takerAsleep_ = false;
  }
}

template <typename Count>
void PiecesAhead::WakeIfAsleep(const std::atomic<Count>& asleep) {
  if (asleep == Count{}) return;
  const std::lock_guard lock(mutex_);
  changed_.notify_all();
}

std::unique_ptr<platform::UnfinishedFile> PiecesAhead::Take(std::int32_t number) {
  WaitForPiece(number);
  Slot& slot = slots_[number % kAhead];
  if (slot.failure) std::rethrow_exception(slot.failure);
  auto piece = std::move(slot.piece);
  taken_ = number;
  if (claimed_ + 1 - number <= kAhead / 2) WakeIfAsleep(creatorsAsleep_);
  return piece;
}

}  // namespace split
