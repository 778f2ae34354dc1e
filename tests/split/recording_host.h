#pragma once

#include <functional>
#include <string>
#include <vector>

#include "split/split_host.h"

namespace test_support {

// A split host that writes down everything the job asks of it, in order, as short texts:
// "show", "yield", "status: <line>", "error: <text> | <title>", "focus: browse" or "focus: size",
// "captions: <button> | <frame>". A test can act inside every yield, as a user would.
class RecordingHost : public split::SplitHost {
 public:
  void ShowError(const std::string& text, const std::string& title) override {
    events.push_back("error: " + text + " | " + title);
  }
  void MoveFocus(split::FocusTarget target) override {
    events.push_back(target == split::FocusTarget::BrowseButton ? "focus: browse" : "focus: size");
  }
  void ShowProgress() override { events.push_back("show"); }
  void AppendStatus(const std::string& line) override {
    events.push_back("status: " + line);
    status.push_back(line);
  }
  void SetProgressCaptions(const std::string& button, const std::string& frame) override {
    events.push_back("captions: " + button + " | " + frame);
  }
  void Yield() override {
    events.push_back("yield");
    ++yields;
    if (onYield) onYield();
  }

  std::vector<std::string> events;
  std::vector<std::string> status;
  int yields = 0;
  std::function<void()> onYield;
};

}  // namespace test_support
