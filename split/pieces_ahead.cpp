#include "split/pieces_ahead.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <string>

#include "split/join_batch.h"

namespace split {

namespace {

// Three makers keep the folder's lock busy while each copies into its last piece and closes it; a
// fourth mostly waits for the lock.
constexpr int kMakers = 3;

// Creating a piece takes tens of microseconds: a taker that waits for one spins this long
// before it sleeps, which spares both sides a system call for each piece.
constexpr auto kSpinFor = std::chrono::microseconds(50);

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// The pieces a run of `length` bytes cuts: one at least, the last one short.
std::uint64_t PieceCount(std::uint64_t length, std::uint64_t pieceSize) {
  return length == 0 ? 1 : (length - 1) / pieceSize + 1;
}

// A run that makes fewer pieces spends more on the threads than it saves.
constexpr std::uint64_t kWorthFrom = 64;

}  // namespace

bool PiecesAhead::WorthIt(std::uint64_t length, std::uint64_t pieceSize) {
  return PieceCount(length, pieceSize) >= kWorthFrom;
}

PiecesAhead::PiecesAhead(const platform::Folder& folder, const platform::File& source,
                         std::uint64_t length, std::uint64_t pieceSize)
    : folder_(folder),
      source_(source),
      length_(length),
      pieceSize_(pieceSize),
      // The run fails at the piece past the last number it can give.
      last_(static_cast<std::int32_t>(
          std::min<std::uint64_t>(PieceCount(length, pieceSize), INT32_MAX))),
      slots_(kAhead) {
  try {
    for (int i = 0; i < kMakers; ++i) makers_.emplace_back([this] { MakePieces(); });
  } catch (...) {
    if (makers_.empty()) throw;
    // One maker is enough to go on.
  }
}

PiecesAhead::~PiecesAhead() {
  stopping_ = true;
  {
    const std::lock_guard lock(mutex_);
    changed_.notify_all();
  }
  for (auto& maker : makers_) maker.join();
  for (auto& slot : slots_) {
    if (slot.made.piece) slot.made.piece->Remove();
  }
}

void PiecesAhead::MakePieces() {
  while (const std::int32_t number = Claim()) {
    Slot& slot = slots_[number % kAhead];
    slot.made = {};
    Make(number, slot.made);
    // Once its number is set, the slot is the taker's.
    const bool failed = static_cast<bool>(slot.made.failure);
    if (failed) stopping_ = true;
    slot.number = number;
    WakeIfAsleep(takerAsleep_);
    // The other makers may wait for room that will never come.
    if (failed) WakeIfAsleep(makersAsleep_);
  }
}

void PiecesAhead::Make(std::int32_t number, Made& made) {
  const std::uint64_t offset = static_cast<std::uint64_t>(number - 1) * pieceSize_;
  const auto copy = [&](platform::File& file) {
    platform::CopyRange(source_, offset, std::min(pieceSize_, length_ - offset), file,
                        [&](const platform::CopiedBlock& block) { made.between.push_back(block); });
  };
  try {
    const std::string name = PieceName(number);
    if (unnamedWorks_ && MakeUnnamed(name, copy, made)) return;
    made.piece = std::make_unique<platform::UnfinishedFile>(folder_, name);
    copy(made.piece->file());
    made.piece->file().Close();
  } catch (...) {
    made.failure = std::current_exception();
  }
}

bool PiecesAhead::MakeUnnamed(const std::string& name,
                              const std::function<void(platform::File&)>& copy, Made& made) {
  std::optional<platform::File> unnamed = platform::File::CreateUnnamedIn(folder_, name);
  if (!unnamed) {
    // This folder's file system makes no unnamed files: the rest are created by name.
    unnamedWorks_ = false;
    return false;
  }
  std::exception_ptr copyFailure;
  try {
    copy(*unnamed);
  } catch (...) {
    copyFailure = std::current_exception();
  }
  // Cut off by a failure, the piece still gets its name, as one created by its name would have
  // kept what was written.
  made.piece =
      platform::UnfinishedFile::Naming(folder_, name, std::move(*unnamed), descriptorsLinkable_);
  if (copyFailure) std::rethrow_exception(copyFailure);
  if (!made.piece) {
    // Nor can it name them (neither by descriptor nor through /proc): the same.
    unnamedWorks_ = false;
    made.between.clear();
    return false;
  }
  made.piece->file().Close();
  return true;
}

// A full window waits until half of it is taken, so that a maker ahead of the run wakes once
// for many pieces rather than once for each.
std::int32_t PiecesAhead::Claim() {
  std::int32_t claimed = claimed_;
  for (;;) {
    if (stopping_ || claimed >= last_) return 0;
    if (claimed + 1 - taken_ > kAhead) {
      std::unique_lock lock(mutex_);
      ++makersAsleep_;
      changed_.wait(lock, [&] { return stopping_ || claimed_ + 1 - taken_ <= kAhead / 2; });
      --makersAsleep_;
      claimed = claimed_;
      continue;
    }
    if (claimed_.compare_exchange_weak(claimed, claimed + 1)) return claimed + 1;
  }
}

void PiecesAhead::WaitForPiece(std::int32_t number) {
  const std::atomic<std::int32_t>& ready = slots_[number % kAhead].number;
  if (ready == number) return;
  const auto spinUntil = std::chrono::steady_clock::now() + kSpinFor;
  while (ready != number) {
    if (std::chrono::steady_clock::now() < spinUntil) {
      Pause();
      continue;
    }
    std::unique_lock lock(mutex_);
    takerAsleep_ = 1;
    changed_.wait(lock, [&] { return ready == number; });
    takerAsleep_ = 0;
  }
}

void PiecesAhead::WakeIfAsleep(const std::atomic<int>& asleep) {
  if (asleep == 0) return;
  const std::lock_guard lock(mutex_);
  changed_.notify_all();
}

PiecesAhead::Made PiecesAhead::Take(std::int32_t number) {
  WaitForPiece(number);
  Made made = std::move(slots_[number % kAhead].made);
  taken_ = number;
  if (claimed_ + 1 - number <= kAhead / 2) WakeIfAsleep(makersAsleep_);
  return made;
}

}  // namespace split
