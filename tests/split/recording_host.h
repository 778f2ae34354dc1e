#pragma once

#include <functional>
#include <string>
#include <vector>

#include "split/split_host.h"
#include "system/error.h"

namespace test_support {

// A split host that writes down everything the job tells it, in order, as short texts:
// "refused: file not found" or "refused: incorrect size", "start", "yield", "status: <line>",
// "completed", "aborted: <description>". A test can act inside every yield, as a user would.
class RecordingHost : public split::SplitHost {
 public:
  void Refused(split::Refusal reason) override {
    events.push_back(reason == split::Refusal::FileNotFound ? "refused: file not found"
                                                            : "refused: incorrect size");
  }
  void RunStarting() override { events.push_back("start"); }
  void AppendStatus(const std::string& line) override {
    events.push_back("status: " + line);
    status.push_back(line);
  }
  void Yield() override {
    events.push_back("yield");
    ++yields;
    if (onYield) onYield();
  }
  // Not written down among the events: how often it comes depends on how fast the disk is.
  void WaitingForTheDisk() override {
    if (onWaitingForTheDisk) onWaitingForTheDisk();
  }
  void Completed() override { events.push_back("completed"); }
  void Aborted(const platform::Error& cause) override {
    events.push_back("aborted: " + cause.description());
  }

  std::vector<std::string> events;
  std::vector<std::string> status;
  int yields = 0;
  std::function<void()> onYield;
  std::function<void()> onWaitingForTheDisk;
};

}  // namespace test_support
