#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "cli/checked_join.h"
#include "cli/checksums.h"
#include "cli/commands.h"
#include "cli/join_plan.h"
#include "cli/look_ahead_file.h"
#include "cli/piece_beyond.h"
#include "cli/usage.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/folder.h"
#include "platform/published_file.h"
#include "split/join_batch.h"

namespace cli {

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

int RefuseUsage() { return ExitWith(kExitRefused, std::string("usage: ") + kJoinSynopsis); }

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

}  // namespace

int RunJoinCommand(int argc, char** argv) {
  static const option kOptions[] = {{"output", required_argument, nullptr, 'o'},
                                    {"help", no_argument, nullptr, 'h'},
                                    {nullptr, 0, nullptr, 0}};
  std::string outputPath;
  optind = 0;
  for (int option; (option = ::getopt_long(argc, argv, "+h", kOptions, nullptr)) != -1;) {
    if (option == 'h') return PrintUsage(kJoinUsage);
    if (option != 'o') return RefuseUsage();
    outputPath = optarg;
  }
  if (argc - optind != 1) return RefuseUsage();
  const std::string folder = argv[optind];

  std::optional<platform::Folder> pieces;
  JoinPlanReading reading;
  try {
    pieces.emplace(platform::Folder::Open(folder));
    LookAheadFile batch(*pieces, split::kJoinBatchName);
    reading = ReadJoinPlan(batch, pieces->PathOf(split::kJoinBatchName), !outputPath.empty());
  } catch (const platform::Error& error) {
    return ExitWith(kExitRefused, error.description());
  }
  if (!reading.plan) return ExitWith(kExitRefused, reading.refusal);
  const split::JoinPlan& plan = *reading.plan;
  if (outputPath.empty()) outputPath = folder + "/" + plan.title;
  // The pieces are not looked at before they are copied, which would open each of them twice.
  // Whatever stops the join, a missing or unreadable piece is what it names first: the pieces
  // are looked over then, and only then.
  const auto stopWith = [&](int status, const std::string& message) {
    const std::string problem = FirstPieceProblem(*pieces, plan);
    return problem.empty() ? ExitWith(status, message) : ExitWith(kExitRefused, problem);
  };
  try {
    if (const std::string beyond = PieceBeyond(*pieces, plan.pieceCount); !beyond.empty()) {
      return stopWith(kExitFailed, "the piece " + pieces->PathOf(beyond) +
                                       " follows the last one " + split::kJoinBatchName +
                                       " names; nothing was joined");
    }
  } catch (const platform::Error& error) {
    return stopWith(kExitFailed, error.description());
  }
  const Digests digests = DigestsFor(*pieces, plan);
  if (!digests.refusal.empty()) return stopWith(kExitRefused, digests.refusal);
  if (struct stat info{}; ::lstat(outputPath.c_str(), &info) == 0) {
    return stopWith(kExitRefused, ExistingOutput(outputPath));
  }

  // The joined bytes take the output's name only when whole, and never a name already taken, so
  // no file that passes for the real one is ever half written.
  try {
    platform::PublishedFile output(outputPath, "join");
    // Checked before it is published: a join that does not match never appears at all.
    const std::string problem =
        CopyCheckedPieces(*pieces, plan, digests.found ? &*digests.found : nullptr, output.file());
    if (!problem.empty()) return stopWith(kExitFailed, problem);
    output.Publish();
  } catch (const platform::Error& error) {
    if (error.number() == platform::errors::kFileAlreadyExists) {
      return stopWith(kExitRefused, ExistingOutput(outputPath));
    }
    return stopWith(kExitFailed, error.description());
  }
  std::printf("Joined %lld pieces into %s%s\n", static_cast<long long>(plan.pieceCount),
              outputPath.c_str(), digests.found ? ", checked against SHA256SUMS" : "");
  return kExitDone;
}

}  // namespace cli
