#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "split/join_batch_reader.h"

namespace join {

// What `join` makes of the bytes of a JoinFile.bat: the plan it acts on, or why it refuses.
struct JoinPlanReading {
  std::optional<split::JoinPlan> plan;
  std::string refusal;  // empty when there is a plan
};

// Reads the batch file's bytes into the pieces to join and the output name. Without a chosen
// output file the title must name a plain file inside the folder, since that is where the joined
// file goes. `batchPath` names the file in the refusal.
JoinPlanReading ReadJoinPlan(split::BatchBytes& batchBytes, const std::string& batchPath,
                             bool outputChosen);
JoinPlanReading ReadJoinPlan(std::string_view batchBytes, const std::string& batchPath,
                             bool outputChosen);

}  // namespace join
