#include "join/digest_pool.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <system_error>

#include "join/file_blocks.h"
#include "join/sha256.h"
#include "platform/error.h"

namespace join {

namespace {

// Pieces waiting for a worker at most: enough to keep every core busy, few enough that a join of
// a million small pieces never holds a million tasks.
constexpr std::size_t kWaitingTasks = 1024;

// The whole file's digest reads at most this much at a time, so that it follows a long piece
// while it is still being copied.
constexpr std::uint64_t kWholeStep = 4u << 20;

}  // namespace

DigestPool::DigestPool(const platform::File& file, unsigned workers) : file_(file) {
  if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());
  // Short of memory or of threads, the checks go on with the workers there are: the whole
  // file's thread and one worker are enough.
  try {
    threads_.emplace_back([this] { HashWhole(); });
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { CheckPieces(); });
  } catch (const std::system_error& error) {
    if (threads_.size() < 2) {
      Stop();
      throw platform::SystemError(error.code().value(), "starting the checks of", file.path());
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

void DigestPool::Add(std::int64_t number, std::uint64_t offset, std::uint64_t length,
                     const JoinDigests::Digest& expected) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return tasks_.size() < kWaitingTasks || stopping_ || failure_; });
  tasks_.push_back({number, offset, length, &expected});
  written_ = std::max(written_, offset + length);
  lock.unlock();
  changed_.notify_all();
}

void DigestPool::Written(std::uint64_t end) {
  {
    const std::lock_guard lock(mutex_);
    written_ = std::max(written_, end);
  }
  changed_.notify_all();
}

void DigestPool::Fail(std::exception_ptr failure) {
  {
    const std::lock_guard lock(mutex_);
    if (!failure_) failure_ = failure;
  }
  changed_.notify_all();
}

void DigestPool::CheckPieces() {
  for (;;) {
    Task task{};
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !tasks_.empty() || stopping_ || failure_ || finishing_; });
      if (stopping_ || failure_ || tasks_.empty()) return;
      task = tasks_.front();
      tasks_.pop_front();
      ++busy_;
    }
    changed_.notify_all();
    bool matches = false;
    try {
      Sha256 digest;
      ForEachBlock(file_, task.offset, task.length,
                   [&](std::string_view block) { digest.Update(block); });
      const std::string hex = digest.HexDigest();
      matches = std::string_view(task.expected->data(), task.expected->size()) == hex;
    } catch (...) {
      Fail(std::current_exception());
    }
    {
      const std::lock_guard lock(mutex_);
      --busy_;
      if (!matches && !failure_ && (!firstMismatch_ || task.number < *firstMismatch_)) {
        firstMismatch_ = task.number;
      }
    }
    changed_.notify_all();
  }
}

void DigestPool::HashWhole() {
  try {
    Sha256 whole;
    std::uint64_t hashed = 0;
    for (;;) {
      std::uint64_t until = 0;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return written_ > hashed || finishing_ || stopping_ || failure_; });
        if (stopping_ || failure_) return;
        if (written_ == hashed) break;  // finishing, and every byte is hashed
        until = std::min(written_, hashed + kWholeStep);
      }
      ForEachBlock(file_, hashed, until - hashed, [&](std::string_view block) { whole.Update(block); });
      hashed = until;
    }
    const std::string digest = whole.HexDigest();
    {
      const std::lock_guard lock(mutex_);
      wholeDigest_ = digest;
      wholeDone_ = true;
    }
    changed_.notify_all();
  } catch (...) {
    Fail(std::current_exception());
  }
}

DigestPool::Outcome DigestPool::Finish(const std::function<void()>& waiting) {
  std::unique_lock lock(mutex_);
  finishing_ = true;
  changed_.notify_all();
  const auto done = [this] { return failure_ || (tasks_.empty() && busy_ == 0 && wholeDone_); };
  while (!changed_.wait_for(lock, std::chrono::milliseconds(100), done)) {
    lock.unlock();
    waiting();
    lock.lock();
  }
  if (failure_) std::rethrow_exception(failure_);
  return {firstMismatch_, wholeDigest_};
}

}  // namespace join
