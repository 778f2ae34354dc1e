#include "cli/join_plan.h"

#include "platform/error.h"

namespace cli {

namespace {

// Why a title cannot name the output file inside the folder, or "" when it can.
std::string TitleProblem(const std::string& title) {
  if (title.empty()) return "the join file names no output file";
  if (title == "." || title == "..") return "the output name \"" + title + "\" is not a file name";
  // The system takes a name only up to a NUL, so the file made would bear another name.
  if (title.find('\0') != std::string::npos) {
    return "the output name holds a NUL byte, which no file name can hold";
  }
  if (title.find_first_of("/\\") != std::string::npos) {
    return "the output name \"" + title + "\" holds a path separator";
  }
  return "";
}

}  // namespace

JoinPlanReading ReadJoinPlan(std::string_view batchBytes, const std::string& batchPath,
                             bool outputChosen) {
  JoinPlanReading reading;
  try {
    reading.plan = split::ReadJoinBatch(batchBytes);
  } catch (const platform::Error& error) {
    reading.refusal = error.description();
    return reading;
  } catch (const split::NotAJoinBatch& error) {
    reading.refusal = batchPath + " is not a join file of this program: " + error.what();
    return reading;
  }
  if (!outputChosen) {
    reading.refusal = TitleProblem(reading.plan->title);
    if (!reading.refusal.empty()) reading.plan.reset();
  }
  return reading;
}

}  // namespace cli
