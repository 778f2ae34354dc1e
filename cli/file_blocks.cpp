#include "cli/file_blocks.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/error.h"

namespace cli {

void ForEachBlock(const platform::File& file, const std::function<void(std::string_view)>& each) {
  constexpr std::size_t kBlockSize = 1 << 20;
  std::string buffer(kBlockSize, '\0');
  for (off_t offset = 0;;) {
    const ssize_t got = ::pread(file.descriptor(), buffer.data(), buffer.size(), offset);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw platform::SystemError(errno, "reading", file.path());
    }
    if (got == 0) return;
    each(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    offset += got;
  }
}

}  // namespace cli
