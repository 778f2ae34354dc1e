#include "join/join_plan.h"

#include "system/error.h"

namespace join {

namespace {

// Why a title cannot name the output file inside the folder, or "" when it can. The reader has
// already refused every title the program would not write: a separator, a NUL, and an empty
// title, "." or "..", which the writer gives a leading "_". The last three are checked here again
// because the joined file must land inside the folder whatever the reader takes.
std::string TitleProblem(const std::string& title) {
  if (title.empty()) return "the join file names no output file";
  if (title == "." || title == "..") return "the output name \"" + title + "\" is not a file name";
  return "";
}

}  // namespace

JoinPlanReading ReadJoinPlan(split::BatchBytes& batchBytes, const std::string& batchPath,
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

JoinPlanReading ReadJoinPlan(std::string_view batchBytes, const std::string& batchPath,
                             bool outputChosen) {
  split::BatchBytesInMemory memory(batchBytes);
  return ReadJoinPlan(memory, batchPath, outputChosen);
}

}  // namespace join
