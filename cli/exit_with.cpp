// The two ways a command ends by printing: a message on standard error, a usage text on
// standard output.
#include <cstdio>

#include "cli/commands.h"

namespace cli {

int ExitWith(int status, const std::string& message) {
  std::fprintf(stderr, "filesplit-cli: %s\n", message.c_str());
  return status;
}

int PrintUsage(const char* usage) {
  std::fputs(usage, stdout);
  return kExitDone;
}

}  // namespace cli
