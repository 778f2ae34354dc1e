#include "cli/checksums.h"

#include <cctype>

#include "cli/file_blocks.h"
#include "cli/sha256.h"
#include "platform/bounded_writer.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/folder.h"
#include "platform/published_file.h"
#include "split/join_batch.h"
#include "split/join_batch_reader.h"

namespace cli {

namespace {

constexpr std::size_t kDigestDigits = 64;

std::string Line(const std::string& digest, const std::string& name) {
  return digest + "  " + name + "\n";
}

bool IsHexDigest(std::string_view text) {
  if (text.size() != kDigestDigits) return false;
  for (const char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::string JoinedFileName(const std::string& sourceTitle) {
  // The one piece is no matter: every form of the batch file names its title the same way.
  return split::ReadJoinBatch(split::BuildJoinCommand(1, sourceTitle) + "\r\n").title;
}

void WriteChecksums(const platform::Folder& folder, std::int64_t pieceCount,
                    const std::string& joinedName) {
  // A list cut off would pass pieces it no longer names: it takes its name only when whole and
  // on the disk, and a failure or an ending signal takes the temporary away.
  platform::PublishedFile sums(folder, kChecksumsName, "sums");
  // Each line goes out as its piece is read, so that the list of a million pieces is never held
  // whole. One read of every piece gives its own digest and, in order, the joined file's.
  platform::BoundedWriter lines(sums.file());
  Sha256 joined;
  for (std::int64_t number = 1; number <= pieceCount; ++number) {
    const std::string name = split::PieceName(number);
    const auto piece = platform::File::OpenForReadingIn(folder, name);
    Sha256 digest;
    ForEachBlock(piece, [&](std::string_view block) {
      digest.Update(block);
      joined.Update(block);
    });
    lines.Add(Line(digest.HexDigest(), name));
  }
  lines.Add(Line(joined.HexDigest(), joinedName));
  lines.Flush();
  sums.Publish();
}

ChecksumReading ParseChecksums(std::string_view text) {
  std::map<std::string, std::string> digests;
  for (std::size_t number = 1; !text.empty(); ++number) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Named only in a refusal: a long list reads no slower for it.
    const auto where = [number] {
      return std::string("line ") + std::to_string(number) + " of " + kChecksumsName;
    };
    // sha256sum writes "  " before the name, or " *" for a file it read in binary mode.
    if (line.size() <= kDigestDigits + 2 || !IsHexDigest(line.substr(0, kDigestDigits)) ||
        line[kDigestDigits] != ' ' ||
        (line[kDigestDigits + 1] != ' ' && line[kDigestDigits + 1] != '*')) {
      return {std::nullopt, where() + " is not a SHA-256 checksum and a file name"};
    }
    const std::string name(line.substr(kDigestDigits + 2));
    if (!digests.emplace(name, LowerCase(line.substr(0, kDigestDigits))).second) {
      return {std::nullopt, where() + " names " + name + " a second time"};
    }
  }
  return {std::move(digests), ""};
}

ChecksumReading ReadChecksums(const platform::Folder& folder) {
  const auto file = platform::File::OpenForReadingIn(folder, kChecksumsName);
  std::string text;
  ForEachBlock(file, [&](std::string_view block) { text += block; });
  return ParseChecksums(text);
}

}  // namespace cli
