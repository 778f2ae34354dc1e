#include <csignal>
#include <cstdio>
#include <new>
#include <string_view>

#include "cli/commands.h"
#include "cli/standard_output.h"
#include "cli/usage.h"
#include "system/ending_signals.h"

namespace {

int Run(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h") return cli::PrintUsage(cli::kProgramUsage);
  if (command == "--version") {
    std::printf("Varnek Filesplit %s\n", FILESPLIT_VERSION);
    return cli::kExitDone;
  }
  if (command == "split") return cli::RunSplitCommand(argc - 1, argv + 1);
  if (command == "join") return cli::RunJoinCommand(argc - 1, argv + 1);
  std::fputs(cli::kProgramUsage, stderr);
  return cli::kExitRefused;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit must fail like any other write, not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // Interrupted, a run takes away the file it was writing, so that no cut-off piece or joined
  // file stays behind.
  platform::InstallEndingSignalHandlers();
  int status = cli::kExitFailed;
  try {
    status = Run(argc, argv);
  } catch (const std::bad_alloc&) {
    // One line, made without memory, in place of an abort; the unwinding has taken away the
    // file the run was writing.
    std::fputs("filesplit-cli: out of memory\n", stderr);
  }
  return cli::CloseStandardOutput(status);
}
