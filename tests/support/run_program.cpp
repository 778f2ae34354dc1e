/*
 * Runs a program to its end through a RunningProgram.
 */
#include "tests/support/run_program.h"

#include <sys/wait.h>

namespace test_support {

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& folder, const ProgramOptions& options) {
  RunningProgram running(program, arguments, folder, options);
  // Wait also drains the terminal, so it must precede Output and Errors.
  const int status = running.Wait();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, running.Output(), running.Errors()};
}

}  // namespace test_support
