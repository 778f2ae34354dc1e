/*
 * Runs the join subcommand: parses its options, hands the one remaining argument to join::RunJoin
 * with a host that draws progress, and turns the result into a message and an exit status.
 */
#include <getopt.h>

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/terminal_progress.h"
#include "cli/usage.h"
#include "join/join_run.h"

namespace cli {

namespace {

int RefuseUsage() { return ExitWith(kExitRefused, std::string("usage: ") + kJoinSynopsis); }

// The join on a terminal: the bytes done and the time left on one line of standard error,
// redrawn in place, as the split shows them.
class TerminalJoin : public join::JoinHost {
 public:
  void ReportProgress(std::uint64_t done, std::uint64_t total) override {
    progress_.Update(done, total);
  }
  // Takes the progress line away so that later output does not land on it.
  void AllChecked() override { progress_.Clear(); }

 private:
  TerminalProgress progress_{stderr};
};

}  // namespace

int RunJoinCommand(int argc, char** argv) {
  static const option kOptions[] = {{"output", required_argument, nullptr, 'o'},
                                    {"help", no_argument, nullptr, 'h'},
                                    {nullptr, 0, nullptr, 0}};
  std::string outputPath;
  // Zero makes glibc's getopt start afresh, whatever an earlier parse left behind. The leading +
  // ends the options at the first other argument.
  optind = 0;
  for (int option; (option = ::getopt_long(argc, argv, "+h", kOptions, nullptr)) != -1;) {
    if (option == 'h') return PrintUsage(kJoinUsage);
    if (option != 'o') return RefuseUsage();
    // A repeated --output replaces the earlier one; without it the path stays empty.
    outputPath = optarg;
  }
  if (argc - optind != 1) return RefuseUsage();

  join::JoinResult result;
  {
    TerminalJoin terminal;
    result = join::RunJoin(argv[optind], outputPath, terminal);
  }
  if (result.status != join::JoinStatus::Joined) {
    // The status doubles as the exit status, so the values of JoinStatus must agree with the kExit
    // constants.
    return ExitWith(static_cast<int>(result.status), result.problem);
  }
  std::printf("Joined %lld pieces into %s%s\n", static_cast<long long>(result.pieceCount),
              result.outputPath.c_str(), result.checked ? ", checked against SHA256SUMS" : "");
  return kExitDone;
}

}  // namespace cli
