/*
 * Checks a join against the digests of SHA256SUMS in two steps. MissingDigest has to come first
 * and find nothing missing, because CopyCheckingDigests looks names up with at(), which throws on
 * an absent one. The copy then takes the pieces in number order and hashes what the output holds.
 * Both answer with a text, empty when nothing is wrong.
 */
#include "cli/checked_join.h"

#include "cli/checksums.h"
#include "cli/file_blocks.h"
#include "cli/sha256.h"
#include "split/join_batch.h"

namespace cli {

std::string MissingDigest(const split::JoinPlan& plan,
                          const std::map<std::string, std::string>& digests) {
  for (std::int64_t number = 1; number <= plan.pieceCount; ++number) {
    const std::string name = split::PieceName(number);
    if (!digests.contains(name)) {
      return std::string(kChecksumsName) + " holds no checksum of the piece " + name;
    }
  }
  if (!digests.contains(plan.title)) {
    return std::string(kChecksumsName) + " holds no checksum of the joined file " + plan.title;
  }
  return "";
}

std::string CopyCheckingDigests(const platform::Folder& pieces, const split::JoinPlan& plan,
                                const std::map<std::string, std::string>& digests,
                                platform::File& output) {
  Sha256 joined;
  // Also the offset where the next piece begins, which needs an output that starts empty: after
  // pieces of 100 and 40 bytes the third is read back from 140.
  std::uint64_t joinedLength = 0;
  for (std::int64_t number = 1; number <= plan.pieceCount; ++number) {
    const std::string name = split::PieceName(number);
    const auto piece = platform::File::OpenForReadingIn(pieces, name);
    const std::uint64_t length = piece.LengthWhenOpened();
    // The kernel's copy, which shares the piece's extents where the file system can; the digests
    // are then taken of the bytes read back from the output, the very bytes that are published.
    platform::CopyRange(piece, 0, length, output);
    Sha256 digest;
    ForEachBlock(output, joinedLength, length, [&](std::string_view block) {
      digest.Update(block);
      joined.Update(block);
    });
    joinedLength += length;
    if (digest.HexDigest() != digests.at(name)) {
      return "the piece " + pieces.PathOf(name) + " does not match its checksum in " +
             kChecksumsName + "; nothing was joined";
    }
  }
  // Pieces can each match and the whole still differ, as when the plan counts only two of three
  // summed pieces.
  if (joined.HexDigest() != digests.at(plan.title)) {
    return "the joined pieces do not match the checksum of " + plan.title + " in " +
           kChecksumsName + "; nothing was joined";
  }
  return "";
}

}  // namespace cli
