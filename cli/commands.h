#pragma once

#include <string>

// The subcommands of filesplit-cli. Each takes its own arguments (argv[0] is the subcommand's
// name) and returns the exit status: 0 done, 1 failed or aborted, 2 refused.
namespace cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitRefused = 2;

// Prints "filesplit-cli: " and the message on standard error and returns the status.
int ExitWith(int status, const std::string& message);
// Prints a usage text on standard output and returns 0.
int PrintUsage(const char* usage);

int RunSplitCommand(int argc, char** argv);
int RunJoinCommand(int argc, char** argv);

}  // namespace cli
