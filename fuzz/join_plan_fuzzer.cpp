// `filesplit-cli join` either refuses a JoinFile.bat or acts on a plan that names the pieces in
// order and one output file inside the folder.
#include <string>

#include "cli/join_plan.h"
#include "fuzz/checks.h"
#include "split/join_batch.h"

namespace fuzz {

namespace {

constexpr const char* kBatchPath = "SplitFile1/JoinFile.bat";

void CheckPieces(const split::JoinPlan& plan) {
  Require(!plan.pieceNames.empty(), "a plan joins at least one piece");
  for (std::size_t i = 0; i < plan.pieceNames.size(); ++i) {
    Require(plan.pieceNames[i] == split::PieceName(static_cast<std::int64_t>(i) + 1),
            "the pieces are SplitFile.001 to SplitFile.NNN in order");
  }
}

bool NamesOneFileInTheFolder(const std::string& title) {
  return !title.empty() && title != "." && title != ".." &&
         title.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool SamePlan(const split::JoinPlan& a, const split::JoinPlan& b) {
  return a.pieceNames == b.pieceNames && a.title == b.title;
}

}  // namespace

void CheckJoinPlan(std::string_view input) {
  const cli::JoinPlanReading reading = cli::ReadJoinPlan(input, kBatchPath, false);
  const cli::JoinPlanReading withOutput = cli::ReadJoinPlan(input, kBatchPath, true);
  Require(reading.plan.has_value() == reading.refusal.empty(), "either a plan or a refusal");
  Require(withOutput.plan.has_value() == withOutput.refusal.empty(), "either a plan or a refusal");
  Require(!reading.plan || (withOutput.plan && SamePlan(*reading.plan, *withOutput.plan)),
          "choosing the output file only lifts the rule on the title");
  if (!withOutput.plan) return;

  const split::JoinPlan& plan = *withOutput.plan;
  CheckPieces(plan);
  if (reading.plan) {
    Require(NamesOneFileInTheFolder(reading.plan->title),
            "the output is one file name inside the folder");
  }

  // The reader takes only what the writer writes: writing the plan again gives the same plan, and
  // the same bytes unless the writer had to replace characters of the title.
  const std::string written =
      split::BuildJoinCommand(static_cast<std::int64_t>(plan.pieceNames.size()), plan.title) +
      "\r\n";
  const split::JoinPlan again = split::ReadJoinBatch(written);
  Require(again.pieceNames == plan.pieceNames, "writing the plan again keeps its pieces");
  Require(written == input || again.title != plan.title,
          "a plan the writer keeps whole is written back byte for byte");
}

}  // namespace fuzz
