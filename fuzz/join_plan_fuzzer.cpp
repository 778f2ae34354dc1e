// `filesplit-cli join` either refuses a JoinFile.bat or acts on a plan that names the pieces in
// order and one output file inside the folder, and takes no batch file the program would not
// have written.
#include <string>

#include "fuzz/checks.h"
#include "join/join_plan.h"
#include "split/join_batch.h"
#include "split/join_batch_reader.h"

namespace fuzz {

namespace {

constexpr const char* kBatchPath = "SplitFile1/JoinFile.bat";

// One file inside the folder, by a name that Linux takes.
bool NamesOneFileInTheFolder(const std::string& title) {
  return !title.empty() && title != "." && title != ".." && title.size() <= 255 &&
         title.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool SamePlan(const split::JoinPlan& a, const split::JoinPlan& b) {
  return a.pieceCount == b.pieceCount && a.title == b.title;
}

}  // namespace

void CheckJoinPlan(std::string_view input) {
  const join::JoinPlanReading reading = join::ReadJoinPlan(input, kBatchPath, false);
  const join::JoinPlanReading withOutput = join::ReadJoinPlan(input, kBatchPath, true);
  Require(reading.plan.has_value() == reading.refusal.empty(), "either a plan or a refusal");
  Require(withOutput.plan.has_value() == withOutput.refusal.empty(), "either a plan or a refusal");
  Require(!reading.plan || (withOutput.plan && SamePlan(*reading.plan, *withOutput.plan)),
          "choosing the output file only lifts the rule on the title");
  if (!withOutput.plan) return;

  const split::JoinPlan& plan = *withOutput.plan;
  Require(plan.pieceCount >= 1, "a plan joins at least one piece");
  if (reading.plan) {
    Require(NamesOneFileInTheFolder(reading.plan->title),
            "the output is one file name inside the folder");
  }

  // The reader takes only what the writer writes: the plan written again is the same file, apart
  // from an old two-line form whose piece list is longer than a line, which the writer now
  // breaks into lines.
  const std::string written = split::BuildJoinCommand(plan.pieceCount, plan.title) + "\r\n";
  const split::JoinPlan again = split::ReadJoinBatch(written);
  Require(SamePlan(again, plan), "writing the plan again gives the same plan");
  const bool oneLongLine =
      input.find("\r\n") > split::kLongestBatchLine && input.find("\r\n") + 8 == input.size();
  Require(written == input || oneLongLine, "the plan is written back byte for byte");
}

}  // namespace fuzz
