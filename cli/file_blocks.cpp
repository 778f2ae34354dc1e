/*
 * Reads a file in blocks of at most 1 MiB and hands each to a callback. Both ForEachBlock forms
 * share ReadBlocks, which stops at the length or the file's end; only the ranged form treats an
 * early end as an error. A block's view lasts for its callback alone, since the next read
 * overwrites the buffer.
 */
#include "cli/file_blocks.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>

#include "platform/error.h"

namespace cli {

namespace {

constexpr std::uint64_t kUntilTheEnd = std::numeric_limits<std::uint64_t>::max();

// Hands on the blocks up to `length` bytes or the file's end, whichever comes first; returns how
// many bytes there were.
std::uint64_t ReadBlocks(const platform::File& file, std::uint64_t offset, std::uint64_t length,
                         const std::function<void(std::string_view)>& each) {
  constexpr std::size_t kBlockSize = 1 << 20;
  // A short range gets a buffer of its own size; a length of 0 skips the loop.
  std::string buffer(static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, length)), '\0');
  std::uint64_t done = 0;
  while (done < length) {
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), length - done));
    const ssize_t got =
        ::pread(file.descriptor(), buffer.data(), wanted, static_cast<off_t>(offset + done));
    if (got < 0) {
      // A signal interrupted the read before it gave bytes; done has not moved, so the same offset
      // is tried again.
      if (errno == EINTR) continue;
      throw platform::SystemError(errno, "reading", file.path());
    }
    if (got == 0) break;
    each(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    done += static_cast<std::uint64_t>(got);
  }
  return done;
}

}  // namespace

void ForEachBlock(const platform::File& file, const std::function<void(std::string_view)>& each) {
  ReadBlocks(file, 0, kUntilTheEnd, each);
}

void ForEachBlock(const platform::File& file, std::uint64_t offset, std::uint64_t length,
                  const std::function<void(std::string_view)>& each) {
  // With 100 bytes asked for and 60 present, the callback has already had the 60 when this throws.
  if (ReadBlocks(file, offset, length, each) < length) {
    throw platform::ClassicError(platform::errors::kInputPastEndOfFile,
                                 "reading '" + file.path() + "': the file ended early");
  }
}

}  // namespace cli
