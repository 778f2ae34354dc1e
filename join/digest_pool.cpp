#include "join/digest_pool.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "join/sha256.h"
#include "system/error.h"

namespace join {

namespace {

// Pieces waiting for a thread at most: enough to keep every core busy, few enough that a split
// or join of a million small pieces never lists them all.
constexpr std::int64_t kWaitingPieces = 1024;

}  // namespace

DigestPool::DigestPool(ReadPiece read, TakeDigest take, unsigned workers)
    : read_(std::move(read)), take_(std::move(take)) {
  if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());
  // Short of memory or of threads, the digests are taken by the threads there are: the whole
  // file's thread and one worker are enough.
  try {
    threads_.emplace_back([this] { DigestWhole(); });
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { DigestPieces(); });
  } catch (const std::system_error& error) {
    if (threads_.size() < 2) {
      Stop();
      throw platform::ClassicError(platform::errors::kOutOfMemory,
                                   std::string("starting the checksums' threads: ") + error.what());
    }
  }
}

DigestPool::~DigestPool() { Stop(); }

void DigestPool::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void DigestPool::Add(std::int64_t number) {
  std::unique_lock lock(mutex_);
  // Behind by more than the list holds: the copy waits for the digests, which is then all the
  // run can do faster.
  changed_.wait(lock, [&] {
    return (static_cast<std::int64_t>(waiting_.size()) < kWaitingPieces &&
            number - wholeAt_ <= kWaitingPieces) ||
           stopping_ || failure_;
  });
  waiting_.push_back(number);
  added_ = number;
  lock.unlock();
  changed_.notify_all();
}

void DigestPool::Fail(std::exception_ptr failure) {
  {
    const std::lock_guard lock(mutex_);
    if (!failure_) failure_ = failure;
  }
  changed_.notify_all();
}

void DigestPool::DigestPieces() {
  for (;;) {
    std::int64_t number = 0;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return !waiting_.empty() || finishing_ || stopping_ || failure_; });
      if (stopping_ || failure_ || waiting_.empty()) return;
      number = waiting_.front();
      waiting_.pop_front();
      ++busy_;
    }
    changed_.notify_all();
    try {
      Sha256 digest;
      read_(number, [&](std::string_view block) { digest.Update(block); });
      const std::string hex = digest.HexDigest();
      const std::lock_guard lock(mutex_);
      take_(number, hex);
      --busy_;
    } catch (...) {
      {
        const std::lock_guard lock(mutex_);
        --busy_;
      }
      Fail(std::current_exception());
    }
    changed_.notify_all();
  }
}

void DigestPool::DigestWhole() {
  try {
    Sha256 whole;
    for (std::int64_t next = 1;; ++next) {
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return added_ >= next || finishing_ || stopping_ || failure_; });
        if (stopping_ || failure_) return;
        if (added_ < next) break;  // finishing, and every piece added is in
      }
      read_(next, [&](std::string_view block) { whole.Update(block); });
      {
        const std::lock_guard lock(mutex_);
        wholeAt_ = next;
      }
      changed_.notify_all();
    }
    const std::string digest = whole.HexDigest();
    {
      const std::lock_guard lock(mutex_);
      wholeDigest_ = digest;
    }
    changed_.notify_all();
  } catch (...) {
    Fail(std::current_exception());
  }
}

std::string DigestPool::Finish(const std::function<void()>& waiting) {
  std::unique_lock lock(mutex_);
  finishing_ = true;
  changed_.notify_all();
  const auto done = [this] {
    return failure_ ||
           (waiting_.empty() && busy_ == 0 && wholeAt_ == added_ && !wholeDigest_.empty());
  };
  while (!changed_.wait_for(lock, std::chrono::milliseconds(100), done)) {
    lock.unlock();
    waiting();
    lock.lock();
  }
  if (failure_) std::rethrow_exception(failure_);
  return wholeDigest_;
}

}  // namespace join
