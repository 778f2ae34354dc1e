#include "join/checked_join.h"

#include <optional>
#include <string_view>
#include <vector>

#include "join/digest_pool.h"
#include "join/file_blocks.h"
#include "join/piece_lengths.h"
#include "split/join_batch.h"

namespace join {

namespace {

bool Matches(const std::string& hexDigest, const JoinDigests::Digest& expected) {
  return std::string_view(expected.data(), expected.size()) == hexDigest;
}

// Only once something is wrong with a piece are all pieces looked at, to tell whether one has a
// length split does not write and which one that is: the first that differs from the others may
// be the only one still right. "" when every length is one split writes.
std::string LengthProblem(const platform::Folder& pieces, std::int64_t pieceCount,
                          std::optional<WrongPieceLength> seen = std::nullopt) {
  std::vector<std::uint64_t> lengths;
  lengths.reserve(static_cast<std::size_t>(pieceCount));
  for (std::int64_t number = 1; number <= pieceCount; ++number) {
    lengths.push_back(
        platform::File::OpenForReadingIn(pieces, split::PieceName(number)).LengthWhenOpened());
  }
  std::optional<WrongPieceLength> wrong = FindWrongPieceLength(lengths);
  if (!wrong) wrong = seen;  // a piece that changed back meanwhile: what was seen is told
  if (!wrong) return "";
  return WrongPieceLengthMessage(pieces.PathOf(split::PieceName(wrong->number)), *wrong);
}

}  // namespace

std::string MissingDigest(const split::JoinPlan& plan, const JoinDigests& digests) {
  for (std::int64_t number = 1; number <= plan.pieceCount; ++number) {
    const auto index = static_cast<std::size_t>(number - 1);
    if (index >= digests.pieces.size() || digests.pieces[index].front() == '\0') {
      return std::string(kChecksumsName) + " holds no checksum of the piece " +
             split::PieceName(number);
    }
  }
  if (digests.joined.front() == '\0') {
    return std::string(kChecksumsName) + " holds no checksum of the joined file " + plan.title;
  }
  return "";
}

std::string CopyCheckedPieces(const platform::Folder& pieces, const split::JoinPlan& plan,
                              const JoinDigests* digests, platform::File& output,
                              std::uint64_t expectedTotal, JoinHost& host) {
  PieceLengthCheck lengths(plan.pieceCount);
  // The digests are taken of the bytes read back from the output, the very bytes that are
  // published, on the other cores while the copy goes on. Where each piece ends in the output is
  // set before the pool hears of the piece.
  std::vector<std::uint64_t> ends;
  std::optional<std::int64_t> firstMismatch;
  std::optional<DigestPool> checks;
  if (digests) {
    ends.assign(static_cast<std::size_t>(plan.pieceCount) + 1, 0);
    checks.emplace(
        [&](std::int64_t number, const std::function<void(std::string_view)>& each) {
          const auto index = static_cast<std::size_t>(number);
          ForEachBlock(output, ends[index - 1], ends[index] - ends[index - 1], each);
        },
        [&](std::int64_t number, const std::string& digest) {
          if (!Matches(digest, digests->pieces[static_cast<std::size_t>(number - 1)]) &&
              (!firstMismatch || number < *firstMismatch)) {
            firstMismatch = number;
          }
        });
  }
  std::uint64_t joinedLength = 0;
  for (std::int64_t number = 1; number <= plan.pieceCount; ++number) {
    const std::string name = split::PieceName(number);
    // The length is the one the opening took: no second look at the piece on the way.
    const auto piece = platform::File::OpenForReadingIn(pieces, name);
    const std::uint64_t length = piece.LengthWhenOpened();
    if (const auto wrong = lengths.Take(number, length)) {
      return LengthProblem(pieces, plan.pieceCount, wrong);
    }
    // The kernel's copy, which shares the piece's extents where the file system can.
    platform::CopyRange(piece, 0, length, output, [&](const platform::CopiedBlock& block) {
      host.ReportProgress(joinedLength + block.end, expectedTotal);
      host.Yield();
    });
    joinedLength += length;
    if (checks) {
      ends[static_cast<std::size_t>(number)] = joinedLength;
      checks->Add(number);
    }
    host.PieceJoined(number, length);
    host.ReportProgress(joinedLength, expectedTotal);
    host.Yield();
  }
  if (!checks) return "";
  const std::string wholeDigest = checks->Finish([&] { host.Yield(); });
  if (firstMismatch) {
    // A piece cut short fails its digest before the pieces after it show its length wrong.
    if (std::string problem = LengthProblem(pieces, plan.pieceCount); !problem.empty()) {
      return problem;
    }
    return "the piece " + pieces.PathOf(split::PieceName(*firstMismatch)) +
           " does not match its checksum in " + kChecksumsName + "; nothing was joined";
  }
  if (!Matches(wholeDigest, digests->joined)) {
    return "the joined pieces do not match the checksum of " + plan.title + " in " +
           kChecksumsName + "; nothing was joined";
  }
  return "";
}

}  // namespace join
