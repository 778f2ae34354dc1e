#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace join {

// The SHA-256 digests of the pieces of a split or a join, and of the file they make together,
// taken on the machine's cores while the pieces are still being written: each piece's on a pool
// of workers, and the whole file's, which is one sequential pass, on a thread of its own that
// follows the pieces in order. Memory is a block or two a thread, whatever the pieces' sizes.
class DigestPool {
 public:
  // Hands the bytes of piece `number` to `each`, block by block; called on the pool's threads,
  // each piece by two of them, one after the other or at once.
  using ReadPiece =
      std::function<void(std::int64_t number, const std::function<void(std::string_view)>& each)>;
  // Told a piece's digest in hexadecimal, on a pool thread, one call at a time.
  using TakeDigest = std::function<void(std::int64_t number, const std::string& digest)>;

  // `workers` 0 takes one a core. Raises platform::Error when not even two threads can start.
  DigestPool(ReadPiece read, TakeDigest take, unsigned workers = 0);
  // Stops the threads, done or not.
  ~DigestPool();
  DigestPool(const DigestPool&) = delete;
  DigestPool& operator=(const DigestPool&) = delete;

  // Piece `number` is whole: pieces are added in order, from 1 on. Waits while the pool is far
  // behind, so that it holds no more than a bounded list of pieces to read.
  void Add(std::int64_t number);

  // Waits until every piece added has its digest and the whole file is hashed, telling `waiting`
  // every tenth of a second meanwhile, and returns the whole file's digest in hexadecimal. A
  // failure to read a piece is raised here.
  std::string Finish(const std::function<void()>& waiting);

 private:
  void Stop();
  void DigestPieces();
  void DigestWhole();
  void Fail(std::exception_ptr failure);

  ReadPiece read_;
  TakeDigest take_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::int64_t> waiting_;  // pieces added that no worker has taken yet
  std::size_t busy_ = 0;              // pieces taken whose digest is not told yet
  std::int64_t added_ = 0;            // the last piece added
  std::int64_t wholeAt_ = 0;          // the last piece in the whole file's digest
  bool finishing_ = false;            // nothing more is added
  bool stopping_ = false;             // the threads end now
  std::string wholeDigest_;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

}  // namespace join
