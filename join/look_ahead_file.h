#pragma once

#include <cstdint>
#include <string>

#include "split/join_batch_reader.h"
#include "system/files.h"
#include "system/folder.h"

namespace join {

// A file of the pieces' folder (JoinFile.bat, SHA256SUMS) read through a buffer of a few
// look-aheads, so that one of millions of lines costs no more memory than one of three. It is
// opened without following a symbolic link, and must be a regular file, as the pieces must. A
// failure to open or read raises platform::Error.
class LookAheadFile : public split::BatchBytes {
 public:
  LookAheadFile(const platform::Folder& folder, const std::string& name);

  std::string_view Peek(std::size_t count) override;
  void Skip(std::size_t count) override;

 private:
  platform::File file_;
  std::uint64_t offset_ = 0;  // of the buffer's first byte
  std::string buffer_;
  std::size_t start_ = 0;  // the next byte in the buffer
};

}  // namespace join
