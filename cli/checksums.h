#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Folder;
}

// SHA256SUMS: the SHA-256 of every piece and of the joined file, beside the pieces, in the form
// `sha256sum -c` reads: "<64 hex digits>  <name>" on a line each.
namespace cli {

inline constexpr const char* kChecksumsName = "SHA256SUMS";

// The name join gives the file it joins from a source of this title: the title as JoinFile.bat
// holds it, read back.
std::string JoinedFileName(const std::string& sourceTitle);

// Writes SHA256SUMS into `folder` for the pieces 1 to `pieceCount` in it and for the file they
// join into, `joinedName`, from the pieces as they are on disk. The name appears only once the
// file is whole and on the disk; a failure, or a process ended meanwhile, leaves no file of it.
void WriteChecksums(const platform::Folder& folder, std::int64_t pieceCount,
                    const std::string& joinedName);

// The digests (lower-case hexadecimal) by file name, or why the text is not such a list.
struct ChecksumReading {
  std::optional<std::map<std::string, std::string>> digests;
  std::string refusal;  // empty when there are digests
};
ChecksumReading ParseChecksums(std::string_view text);
// Reads SHA256SUMS in `folder`; a failure to read raises platform::Error.
ChecksumReading ReadChecksums(const platform::Folder& folder);

}  // namespace cli
