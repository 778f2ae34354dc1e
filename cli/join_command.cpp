#include <getopt.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "cli/batch_file.h"
#include "cli/commands.h"
#include "cli/join_plan.h"
#include "platform/error.h"
#include "platform/files.h"
#include "split/join_batch.h"

namespace cli {

namespace {

void CopyPieces(const std::string& folder, const split::JoinPlan& plan, platform::File& output) {
  for (std::int64_t number = 1; number <= plan.pieceCount; ++number) {
    auto piece = platform::File::OpenForReading(folder + "/" + split::PieceName(number));
    platform::CopyRange(piece, 0, piece.Length(), output);
  }
  output.Close();
}

}  // namespace

int RunJoinCommand(int argc, char** argv) {
  static const option kOptions[] = {{"output", required_argument, nullptr, 'o'},
                                    {nullptr, 0, nullptr, 0}};
  std::string outputPath;
  optind = 0;
  for (int option; (option = ::getopt_long(argc, argv, "+", kOptions, nullptr)) != -1;) {
    if (option != 'o') return ExitWith(kExitRefused, "usage: join [--output FILE] FOLDER");
    outputPath = optarg;
  }
  if (argc - optind != 1) return ExitWith(kExitRefused, "usage: join [--output FILE] FOLDER");
  const std::string folder = argv[optind];
  const std::string batchPath = folder + "/" + split::kJoinBatchName;

  JoinPlanReading reading;
  try {
    BatchFile batch(batchPath);
    reading = ReadJoinPlan(batch, batchPath, !outputPath.empty());
  } catch (const platform::Error& error) {
    return ExitWith(kExitRefused, error.description());
  }
  if (!reading.plan) return ExitWith(kExitRefused, reading.refusal);
  const split::JoinPlan& plan = *reading.plan;
  if (outputPath.empty()) outputPath = folder + "/" + plan.title;
  for (std::int64_t number = 1; number <= plan.pieceCount; ++number) {
    const std::string name = split::PieceName(number);
    if (!platform::IsOrdinaryFile(folder + "/" + name)) {
      return ExitWith(kExitRefused, "the piece " + folder + "/" + name + " is missing");
    }
  }

  std::optional<platform::File> output;
  try {
    output.emplace(platform::File::CreateNew(outputPath));
  } catch (const platform::Error& error) {
    if (error.number() == platform::errors::kFileAlreadyExists) {
      return ExitWith(kExitRefused, outputPath + " already exists; nothing was written");
    }
    return ExitWith(kExitFailed, error.description());
  }
  try {
    CopyPieces(folder, plan, *output);
  } catch (const platform::Error& error) {
    // A half-joined file under the source's name would pass for the real one.
    ::unlink(outputPath.c_str());
    return ExitWith(kExitFailed, error.description());
  }
  std::printf("Joined %lld pieces into %s\n", static_cast<long long>(plan.pieceCount),
              outputPath.c_str());
  return kExitDone;
}

}  // namespace cli
