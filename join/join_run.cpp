#include "join/join_run.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

#include "join/checked_join.h"
#include "join/checksums.h"
#include "join/join_plan.h"
#include "join/look_ahead_file.h"
#include "join/piece_beyond.h"
#include "split/join_batch.h"
#include "system/error.h"
#include "system/files.h"
#include "system/folder.h"
#include "system/published_file.h"

namespace join {

namespace {

// Why a piece cannot be joined, or "" when it is an ordinary file in the folder. A symbolic link
// is refused wherever it points: the pieces are files that split made.
std::string PieceProblem(const platform::Folder& pieces, const std::string& name) {
  try {
    platform::File::OpenForReadingIn(pieces, name);
    return "";
  } catch (const platform::Error& error) {
    const std::string path = pieces.PathOf(name);
    if (!pieces.Holds(name)) return "the piece " + path + " is missing";
    if (error.number() == platform::errors::kFileNotFound) {
      return "the piece " + path + " is not a regular file";
    }
    return "the piece " + path + " cannot be read: " + error.description();
  }
}

// The first piece that cannot be joined, told as PieceProblem tells it, or "".
std::string FirstPieceProblem(const platform::Folder& pieces, const split::JoinPlan& plan) {
  for (std::int64_t number = 1; number <= plan.pieceCount; ++number) {
    if (std::string problem = PieceProblem(pieces, split::PieceName(number)); !problem.empty()) {
      return problem;
    }
  }
  return "";
}

std::string ExistingOutput(const std::string& outputPath) {
  return outputPath + " already exists; nothing was written";
}

// The digests of SHA256SUMS in the folder, none when there is no such file, or why the join is
// refused: it cannot be read, or it does not check every piece and the joined file.
struct Digests {
  std::optional<JoinDigests> found;
  std::string refusal;
};

Digests DigestsFor(const platform::Folder& pieces, const split::JoinPlan& plan) {
  if (!pieces.Holds(kChecksumsName)) return {};
  try {
    ChecksumReading reading = ReadChecksums(pieces, plan);
    if (!reading.digests) return {std::nullopt, reading.refusal};
    if (std::string missing = MissingDigest(plan, *reading.digests); !missing.empty()) {
      return {std::nullopt, missing};
    }
    return {std::move(reading.digests), ""};
  } catch (const platform::Error& error) {
    return {std::nullopt, error.description()};
  }
}

// The bytes the pieces should hold in all, for the share done: every piece but the last is as
// long as the first, which split writes and the copy checks. One look at each of two pieces.
std::uint64_t ExpectedTotal(const platform::Folder& pieces, std::int64_t pieceCount) {
  const auto lengthOf = [&](std::int64_t number) -> std::uint64_t {
    struct stat info {};
    const std::string name = split::PieceName(number);
    if (::fstatat(pieces.descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    return static_cast<std::uint64_t>(info.st_size);
  };
  const std::uint64_t last = lengthOf(pieceCount);
  if (pieceCount == 1) return last;
  return lengthOf(1) * static_cast<std::uint64_t>(pieceCount - 1) + last;
}

}  // namespace

JoinResult RunJoin(const std::string& folder, const std::string& chosenOutput, JoinHost& host,
                   const std::string& batchName) {
  JoinResult result;
  const auto stop = [&](JoinStatus status, std::string problem) {
    result.status = status;
    result.problem = std::move(problem);
    return result;
  };

  std::optional<platform::Folder> pieces;
  JoinPlanReading reading;
  try {
    pieces.emplace(platform::Folder::Open(folder));
    LookAheadFile batch(*pieces, batchName);
    reading = ReadJoinPlan(batch, pieces->PathOf(batchName), !chosenOutput.empty());
  } catch (const platform::Error& error) {
    return stop(JoinStatus::Refused, error.description());
  }
  if (!reading.plan) return stop(JoinStatus::Refused, reading.refusal);
  const split::JoinPlan& plan = *reading.plan;
  result.pieceCount = plan.pieceCount;
  result.outputPath = chosenOutput.empty() ? folder + "/" + plan.title : chosenOutput;
  const std::string& outputPath = result.outputPath;
  // The pieces are not looked at before they are copied, which would open each of them twice.
  // Whatever stops the join, a missing or unreadable piece is what it names first: the pieces
  // are looked over then, and only then.
  const auto stopWith = [&](JoinStatus status, const std::string& problem) {
    const std::string missing = FirstPieceProblem(*pieces, plan);
    return missing.empty() ? stop(status, problem) : stop(JoinStatus::Refused, missing);
  };
  try {
    if (const std::string beyond = PieceBeyond(*pieces, plan.pieceCount); !beyond.empty()) {
      return stopWith(JoinStatus::Failed, "the piece " + pieces->PathOf(beyond) +
                                              " follows the last one " + batchName +
                                              " names; nothing was joined");
    }
  } catch (const platform::Error& error) {
    return stopWith(JoinStatus::Failed, error.description());
  }
  const Digests digests = DigestsFor(*pieces, plan);
  if (!digests.refusal.empty()) return stopWith(JoinStatus::Refused, digests.refusal);
  if (struct stat info{}; ::lstat(outputPath.c_str(), &info) == 0) {
    return stopWith(JoinStatus::Refused, ExistingOutput(outputPath));
  }

  // The joined bytes take the output's name only when whole, and never a name already taken, so
  // no file that passes for the real one is ever half written.
  try {
    platform::PublishedFile output(outputPath, "join");
    result.checked = digests.found.has_value();
    const std::uint64_t total = ExpectedTotal(*pieces, plan.pieceCount);
    host.Starting(plan.pieceCount, total, outputPath, result.checked);
    // Checked before it is published: a join that does not match never appears at all.
    const std::string problem = CopyCheckedPieces(
        *pieces, plan, digests.found ? &*digests.found : nullptr, output.file(), total, host);
    if (!problem.empty()) return stopWith(JoinStatus::Failed, problem);
    host.AllChecked();
    output.Publish();
  } catch (const platform::Error& error) {
    if (error.number() == platform::errors::kFileAlreadyExists) {
      return stopWith(JoinStatus::Refused, ExistingOutput(outputPath));
    }
    return stopWith(JoinStatus::Failed, error.description());
  }
  result.status = JoinStatus::Joined;
  return result;
}

}  // namespace join
