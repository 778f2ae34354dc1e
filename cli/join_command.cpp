#include <getopt.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/join_plan.h"
#include "platform/error.h"
#include "platform/files.h"
#include "split/join_batch.h"

namespace cli {

namespace {

// A join batch file lists every piece on one line; this holds millions of them.
constexpr std::uint64_t kLargestJoinBatch = 64u << 20;

void CopyPieces(const std::string& folder, const split::JoinPlan& plan, platform::File& output) {
  for (const auto& name : plan.pieceNames) {
    auto piece = platform::File::OpenForReading(folder + "/" + name);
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

  std::string batchBytes;
  try {
    batchBytes = platform::ReadWholeFile(batchPath, kLargestJoinBatch);
  } catch (const platform::Error& error) {
    return ExitWith(kExitRefused, error.description());
  }
  const JoinPlanReading reading = ReadJoinPlan(batchBytes, batchPath, !outputPath.empty());
  if (!reading.plan) return ExitWith(kExitRefused, reading.refusal);
  const split::JoinPlan& plan = *reading.plan;
  if (outputPath.empty()) outputPath = folder + "/" + plan.title;
  for (const auto& name : plan.pieceNames) {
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
  std::printf("Joined %zu pieces into %s\n", plan.pieceNames.size(), outputPath.c_str());
  return kExitDone;
}

}  // namespace cli
