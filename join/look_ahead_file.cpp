#include "join/look_ahead_file.h"

#include <unistd.h>

#include <cerrno>

#include "system/error.h"

namespace join {

namespace {

constexpr std::size_t kReadSize = 4 * split::BatchBytes::kLookAhead;

}  // namespace

LookAheadFile::LookAheadFile(const platform::Folder& folder, const std::string& name)
    : file_(platform::File::OpenForReadingIn(folder, name)) {}

std::string_view LookAheadFile::Peek(std::size_t count) {
  if (buffer_.size() - start_ < count) {
    // Keep what is still ahead, then read on behind it until `count` bytes are there or the
    // file ends.
    offset_ += start_;
    buffer_.erase(0, start_);
    start_ = 0;
    bool ended = false;
    while (buffer_.size() < count && !ended) {
      const std::size_t had = buffer_.size();
      buffer_.resize(had + kReadSize);
      // A failure to read ends the reading of the file, so the buffer's tail is no matter then.
      const std::size_t got = file_.ReadAt(offset_ + had, buffer_.data() + had, kReadSize);
      buffer_.resize(had + got);
      ended = got == 0;
    }
  }
  return std::string_view(buffer_).substr(start_, count);
}

void LookAheadFile::Skip(std::size_t count) { start_ += count; }

}  // namespace join
