#pragma once

#include <string>
#include <vector>

#include "tests/support/running_program.h"

namespace test_support {

struct ProgramResult {
  int exitCode = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs a program with its arguments in `folder` to its end, standard input empty, and collects
// what it wrote on standard output and standard error.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& folder, const ProgramOptions& options = {});

}  // namespace test_support
