#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"
#include "split/join_batch_reader.h"

namespace cli {

// A JoinFile.bat read through a buffer of a few look-aheads, so that a batch of millions of
// pieces costs no more memory than one of three. A failure to read raises platform::Error.
class BatchFile : public split::BatchBytes {
 public:
  explicit BatchFile(const std::string& path);

  std::string_view Peek(std::size_t count) override;
  void Skip(std::size_t count) override;

 private:
  platform::File file_;
  std::uint64_t offset_ = 0;  // of the buffer's first byte
  std::string buffer_;
  std::size_t start_ = 0;  // the next byte in the buffer
};

}  // namespace cli
