#include "join/file_blocks.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>

#include "system/error.h"

namespace join {

namespace {

constexpr std::uint64_t kUntilTheEnd = std::numeric_limits<std::uint64_t>::max();

// Hands on the blocks up to `length` bytes or the file's end, whichever comes first; returns how
// many bytes there were. The buffer is no larger than the bytes expected, which may be a single
// one: the pieces of a split are read one after another, up to millions of them.
std::uint64_t ReadBlocks(const platform::File& file, std::uint64_t offset, std::uint64_t length,
                         std::uint64_t expected,
                         const std::function<void(std::string_view)>& each) {
  constexpr std::uint64_t kBlockSize = 1 << 20;
  constexpr std::uint64_t kSmallest = 4096;
  std::string buffer(static_cast<std::size_t>(std::clamp(expected, kSmallest, kBlockSize)), '\0');
  std::uint64_t done = 0;
  while (done < length) {
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), length - done));
    const std::size_t got = file.ReadAt(offset + done, buffer.data(), wanted);
    if (got == 0) break;
    each(std::string_view(buffer.data(), got));
    done += got;
  }
  return done;
}

}  // namespace

void ForEachBlock(const platform::File& file, const std::function<void(std::string_view)>& each) {
  // Read on past the length it had when opened, should it have grown since.
  ReadBlocks(file, 0, kUntilTheEnd, file.LengthWhenOpened() + 1, each);
}

void ForEachBlock(const platform::File& file, std::uint64_t offset, std::uint64_t length,
                  const std::function<void(std::string_view)>& each) {
  if (ReadBlocks(file, offset, length, length, each) < length) {
    throw platform::ClassicError(platform::errors::kInputPastEndOfFile,
                                 "reading '" + file.path() + "': the file ended early");
  }
}

}  // namespace join
