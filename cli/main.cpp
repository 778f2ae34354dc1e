#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "cli/commands.h"
#include "platform/ending_signals.h"

namespace {

constexpr const char* kUsage =
    "Usage: filesplit-cli split [--into DIR] FILE SIZE [UNIT]\n"
    "       filesplit-cli join [--output FILE] FOLDER\n"
    "       filesplit-cli --help | --version\n"
    "\n"
    "split  Cuts FILE into pieces of SIZE UNITs in a new folder SplitFile<N> (the first free N)\n"
    "       in DIR (default: the current folder): SplitFile.001, SplitFile.002, ... and\n"
    "       JoinFile.bat, which joins them back on Windows. SIZE is read like the size box of\n"
    "       the program's window (\"1.5\", \"2e3\", \"&H10\"); UNIT is Bytes, KB or MB in any\n"
    "       letter case (default KB). Every step is printed as a status line.\n"
    "join   Joins the pieces that FOLDER/JoinFile.bat names into a new file named by its title\n"
    "       in FOLDER, or into FILE. Never overwrites a file and never runs the batch file.\n"
    "\n"
    "Exit status: 0 done, 1 failed or aborted, 2 refused input, 128 + N ended by signal N\n"
    "(SIGINT, SIGTERM, SIGHUP), which takes away the piece or joined file being written.\n";

}  // namespace

int cli::ExitWith(int status, const std::string& message) {
  std::fprintf(stderr, "filesplit-cli: %s\n", message.c_str());
  return status;
}

int main(int argc, char** argv) {
  // A write past the file size limit must fail like any other write, not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // Interrupted, a run takes away the file it was writing, so that no cut-off piece or joined
  // file stays behind.
  platform::InstallEndingSignalHandlers();

  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h") {
    std::fputs(kUsage, stdout);
    return cli::kExitDone;
  }
  if (command == "--version") {
    std::printf("Varnek Filesplit %s\n", FILESPLIT_VERSION);
    return cli::kExitDone;
  }
  if (command == "split") return cli::RunSplitCommand(argc - 1, argv + 1);
  if (command == "join") return cli::RunJoinCommand(argc - 1, argv + 1);
  std::fputs(kUsage, stderr);
  return cli::kExitRefused;
}
