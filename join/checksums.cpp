#include "join/checksums.h"

#include <cctype>
#include <climits>
#include <map>
#include <tuple>

#include "join/digest_pool.h"
#include "join/file_blocks.h"
#include "join/look_ahead_file.h"
#include "join/piece_number.h"
#include "split/join_batch.h"
#include "split/join_batch_reader.h"
#include "system/bounded_writer.h"
#include "system/error.h"
#include "system/files.h"
#include "system/folder.h"
#include "system/published_file.h"

namespace join {

namespace {

constexpr std::size_t kDigestDigits = 64;
static_assert(std::tuple_size_v<JoinDigests::Digest> == kDigestDigits);
// The longest name split writes is the joined file's, which it keeps within NAME_MAX bytes, the
// leading "_" of a device name included.
constexpr std::size_t kLongestName = NAME_MAX;
constexpr std::size_t kLongestLine = kDigestDigits + 2 + kLongestName;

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

}  // namespace

struct ChecksumsInStep::State {
  explicit State(const platform::Folder& pieces)
      : folder(pieces.Duplicate()),
        sums(folder, kChecksumsName, "sums"),
        lines(sums.file()),
        pool(
            [this](std::int64_t number, const std::function<void(std::string_view)>& each) {
              ForEachBlock(platform::File::OpenForReadingIn(folder, split::PieceName(number)),
                           each);
            },
            [this](std::int64_t number, const std::string& digest) { Take(number, digest); }) {}

  // The pool tells the digests in any order, one at a time: each line goes out once those of
  // the pieces before it are out, so that the list of a million pieces is never held whole.
  void Take(std::int64_t number, const std::string& digest) {
    early.emplace(number, digest);
    while (!early.empty() && early.begin()->first == nextLine) {
      lines.Add(Line(early.begin()->second, split::PieceName(nextLine)));
      early.erase(early.begin());
      ++nextLine;
    }
  }

  platform::Folder folder;
  platform::PublishedFile sums;
  platform::BoundedWriter lines;
  std::map<std::int64_t, std::string> early;  // digests of pieces after the next line's
  std::int64_t nextLine = 1;
  DigestPool pool;  // the last member: its threads end before the rest goes
};

ChecksumsInStep::ChecksumsInStep(const platform::Folder& folder)
    : state_(std::make_unique<State>(folder)) {}

ChecksumsInStep::~ChecksumsInStep() = default;

void ChecksumsInStep::PieceWritten(std::int64_t number) { state_->pool.Add(number); }

void ChecksumsInStep::Finish(const std::string& joinedName, const std::function<void()>& waiting) {
  const std::string joined = state_->pool.Finish(waiting);
  state_->lines.Add(Line(joined, joinedName));
  state_->lines.Flush();
  state_->sums.CloseUnsynced();
}

void ChecksumsInStep::Publish() { state_->sums.Publish(); }

namespace {

// The slot `name` takes in `digests`, or none when the join does not need its digest.
JoinDigests::Digest* SlotFor(JoinDigests& digests, const split::JoinPlan& plan,
                             std::string_view name) {
  if (const auto number = PieceNumberOf(name); number && *number <= plan.pieceCount) {
    const auto index = static_cast<std::size_t>(*number - 1);
    if (index >= digests.pieces.size()) digests.pieces.resize(index + 1);
    return &digests.pieces[index];
  }
  return name == plan.title ? &digests.joined : nullptr;
}

}  // namespace

ChecksumReading ReadChecksums(split::BatchBytes& list, const split::JoinPlan& plan) {
  JoinDigests digests;
  for (std::size_t number = 1;; ++number) {
    // One line and its end at most: a longer one is refused before more of it is read.
    const std::string_view ahead = list.Peek(kLongestLine + 1);
    if (ahead.empty()) break;
    const std::size_t end = ahead.find('\n');
    // Named only in a refusal: a long list reads no slower for it.
    const auto where = [number] {
      return std::string("line ") + std::to_string(number) + " of " + kChecksumsName;
    };
    if (end == std::string_view::npos && ahead.size() > kLongestLine) {
      return {std::nullopt, where() + " is longer than any that split writes"};
    }
    const std::string_view line = ahead.substr(0, end);
    // sha256sum writes "  " before the name, or " *" for a file it read in binary mode.
    if (line.size() <= kDigestDigits + 2 || !IsHexDigest(line.substr(0, kDigestDigits)) ||
        line[kDigestDigits] != ' ' ||
        (line[kDigestDigits + 1] != ' ' && line[kDigestDigits + 1] != '*')) {
      return {std::nullopt, where() + " is not a SHA-256 checksum and a file name"};
    }
    const std::string_view name = line.substr(kDigestDigits + 2);
    if (JoinDigests::Digest* slot = SlotFor(digests, plan, name)) {
      if (slot->front() != '\0') {
        return {std::nullopt, where() + " names " + std::string(name) + " a second time"};
      }
      for (std::size_t i = 0; i < kDigestDigits; ++i) {
        (*slot)[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
      }
    }
    list.Skip(end == std::string_view::npos ? ahead.size() : end + 1);
  }
  return {std::move(digests), ""};
}

ChecksumReading ReadChecksums(const platform::Folder& folder, const split::JoinPlan& plan) {
  LookAheadFile list(folder, kChecksumsName);
  return ReadChecksums(list, plan);
}

}  // namespace join
