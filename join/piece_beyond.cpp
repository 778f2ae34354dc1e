/*
 * Scans a folder's entries for piece names numbered past the given count and answers the lowest,
 * its name rebuilt from the number.
 */
#include "join/piece_beyond.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "join/piece_number.h"
#include "split/join_batch.h"
#include "system/error.h"

namespace join {

namespace {

struct CloseFolder {
  void operator()(DIR* folder) const { ::closedir(folder); }
};

}  // namespace

std::string PieceBeyond(const platform::Folder& folder, std::int64_t pieceCount) {
  // A descriptor of its own, so that reading the entries moves no offset the folder's shares.
  const int fd = ::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw platform::SystemError(errno, "reading folder", folder.path());
  const std::unique_ptr<DIR, CloseFolder> entries(::fdopendir(fd));
  if (!entries) {
    // close can overwrite errno, so the reason fdopendir failed is kept first.
    const int error = errno;
    ::close(fd);
    throw platform::SystemError(error, "reading folder", folder.path());
  }
  std::optional<std::int64_t> first;
  for (;;) {
    // readdir answers null both at the end and on failure; only an errno cleared beforehand tells
    // them apart after the loop.
    errno = 0;
    const dirent* entry = ::readdir(entries.get());
    if (entry == nullptr) break;
    const auto number = PieceNumberOf(entry->d_name);
    // Entries come in no set order: with a count of 3, names numbered 7 then 5 leave 5.
    if (number && *number > pieceCount && (!first || *number < *first)) first = number;
  }
  if (errno != 0) throw platform::SystemError(errno, "reading folder", folder.path());
  return first ? split::PieceName(*first) : "";
}

}  // namespace join
