#include <getopt.h>
#include <strings.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "cli/terminal_progress.h"
#include "platform/files.h"
#include "split/split_job.h"

namespace cli {

namespace {

// The split job's surroundings on a terminal: status lines on standard output as they come,
// refusals on standard error, and the byte progress on standard error when it is a terminal.
class ConsoleHost : public split::SplitHost {
 public:
  void ShowError(const std::string& text, const std::string& /*title*/) override {
    progress_.Clear();
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  void MoveFocus(split::FocusTarget /*target*/) override {}
  void ShowProgress() override {}
  void AppendStatus(const std::string& line) override {
    progress_.Clear();
    std::string printable = line;
    for (auto at = printable.find("\r\n"); at != std::string::npos;
         at = printable.find("\r\n", at)) {
      printable.erase(at, 1);
    }
    std::fprintf(stdout, "%s\n", printable.c_str());
    std::fflush(stdout);
  }
  void SetProgressCaptions(const std::string& /*button*/, const std::string& /*frame*/) override {}
  void Yield() override {}
  void ReportProgress(std::uint64_t done, std::uint64_t total) override {
    progress_.Update(done, total);
  }

 private:
  TerminalProgress progress_{stderr};
};

// The unit index of a unit name, -1 for a name that is none of them.
int UnitIndexOf(const std::string& unit) {
  if (::strcasecmp(unit.c_str(), "Bytes") == 0) return 0;
  if (::strcasecmp(unit.c_str(), "KB") == 0) return 1;
  if (::strcasecmp(unit.c_str(), "MB") == 0) return 2;
  return -1;
}

// The folder as an absolute path without a trailing separator (but "/" itself), so that the
// status lines name the real place of the pieces.
std::string AbsoluteFolder(const std::string& folder) {
  std::string path = std::filesystem::absolute(folder).lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

int RunSplitCommand(int argc, char** argv) {
  static const option kOptions[] = {{"into", required_argument, nullptr, 'i'},
                                    {nullptr, 0, nullptr, 0}};
  std::string into = ".";
  optind = 0;
  for (int option; (option = ::getopt_long(argc, argv, "+", kOptions, nullptr)) != -1;) {
    if (option != 'i') return ExitWith(kExitRefused, "usage: split [--into DIR] FILE SIZE [UNIT]");
    into = optarg;
  }
  const int positional = argc - optind;
  if (positional < 2 || positional > 3) {
    return ExitWith(kExitRefused, "usage: split [--into DIR] FILE SIZE [UNIT]");
  }

  split::SplitRequest request;
  request.sourcePath = argv[optind];
  request.sourceTitle = platform::FileNameOf(request.sourcePath);
  request.sizeText = argv[optind + 1];
  request.unitIndex = positional == 3 ? UnitIndexOf(argv[optind + 2]) : 1;
  if (request.unitIndex < 0) {
    return ExitWith(kExitRefused,
                    std::string("unknown unit '") + argv[optind + 2] + "' (Bytes, KB or MB)");
  }
  request.destinationParent = AbsoluteFolder(into);

  ConsoleHost host;
  split::SplitJob job(host);
  switch (job.Run(request)) {
    case split::SplitOutcome::Completed: return kExitDone;
    case split::SplitOutcome::Refused: return kExitRefused;
    default: return kExitFailed;
  }
}

}  // namespace cli
