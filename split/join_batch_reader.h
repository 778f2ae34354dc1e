#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Reading a JoinFile.bat back: what `filesplit-cli join` acts on.
namespace split {

// What a join batch file of this program asks for: pieces SplitFile.001 to the piece count, in
// order, into the output name (UTF-8, a doubled "%" read back as one).
struct JoinPlan {
  std::int64_t pieceCount = 0;
  std::string title;
};

class NotAJoinBatch : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of a batch file, read front to back with a short look-ahead, so that one of any
// length is read in bounded memory.
class BatchBytes {
 public:
  virtual ~BatchBytes() = default;
  // The next `count` bytes, fewer only where the file ends; nothing is consumed. `count` is at
  // most kLookAhead.
  virtual std::string_view Peek(std::size_t count) = 0;
  // Consumes bytes that Peek showed.
  virtual void Skip(std::size_t count) = 0;

  static constexpr std::size_t kLookAhead = 16 * 1024;
};

// The bytes of a batch file held in memory.
class BatchBytesInMemory : public BatchBytes {
 public:
  explicit BatchBytesInMemory(std::string_view bytes) : rest_(bytes) {}
  std::string_view Peek(std::size_t count) override { return rest_.substr(0, count); }
  void Skip(std::size_t count) override { rest_.remove_prefix(count); }

 private:
  std::string_view rest_;
};

// Reads a batch file. Accepts only what this program writes: the two-line form at any length
// (earlier versions wrote it however many pieces there were) and the form with several copy
// lines, each as full as the writer makes it, with a title the writer would have written as it
// stands. Raises NotAJoinBatch, saying what is wrong, for anything else.
JoinPlan ReadJoinBatch(BatchBytes& bytes);
JoinPlan ReadJoinBatch(std::string_view bytes);

}  // namespace split
