#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "join/checksums.h"
#include "platform/files.h"

namespace join {

// Checks a file against SHA256SUMS on the machine's cores while its bytes are still being
// written: each piece's byte range on a pool of workers, and the whole file's digest, which is
// one sequential pass, on a thread of its own that follows the bytes as they are added. Memory
// is a block or two a thread, whatever the pieces' sizes.
class DigestPool {
 public:
  // Reads `file`, which the caller writes on and keeps open; `workers` 0 takes one a core. Raises
  // platform::Error when not even two threads can be started.
  explicit DigestPool(const platform::File& file, unsigned workers = 0);
  // Stops the threads, done or not.
  ~DigestPool();
  DigestPool(const DigestPool&) = delete;
  DigestPool& operator=(const DigestPool&) = delete;

  // The piece `number`, which should hash to `expected`, is the `length` bytes at `offset`, and
  // every byte up to its end is written.
  void Add(std::int64_t number, std::uint64_t offset, std::uint64_t length,
           const JoinDigests::Digest& expected);

  // Every byte before `end` is written: the whole file's digest may go on up to there, within a
  // long piece still being copied.
  void Written(std::uint64_t end);

  struct Outcome {
    std::optional<std::int64_t> firstMismatch;  // the lowest piece that did not match
    std::string wholeDigest;                    // the whole file's, in hexadecimal
  };
  // Waits until every piece added is checked and the whole file is hashed, telling `waiting`
  // every tenth of a second meanwhile. A failure to read raises it here, as platform::Error.
  Outcome Finish(const std::function<void()>& waiting);

 private:
  struct Task {
    std::int64_t number;
    std::uint64_t offset;
    std::uint64_t length;
    const JoinDigests::Digest* expected;
  };
  // Ends the threads and waits for them.
  void Stop();
  void CheckPieces();
  void HashWhole();
  void Fail(std::exception_ptr failure);

  const platform::File& file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Task> tasks_;
  std::size_t busy_ = 0;           // tasks taken and not yet checked
  std::uint64_t written_ = 0;      // the bytes the whole file's digest may read
  bool finishing_ = false;         // nothing more is added
  bool stopping_ = false;          // the threads end now
  bool wholeDone_ = false;
  std::string wholeDigest_;
  std::optional<std::int64_t> firstMismatch_;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

}  // namespace join
