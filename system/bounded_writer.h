#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "system/files.h"

namespace platform {

// Gathers the many small parts of a file in a buffer of bounded size and writes them out whenever
// it is full, so that a file made of a million lines costs one buffer of memory and one write per
// 64 KiB. A failure to write raises platform::Error as File::Write does.
class BoundedWriter {
 public:
  explicit BoundedWriter(File& file);

  void Add(std::string_view part);
  // Writes what is gathered; call it before the file is closed.
  void Flush();

 private:
  static constexpr std::size_t kBufferSize = 64 << 10;
  File& file_;
  std::string buffer_;
};

}  // namespace platform
