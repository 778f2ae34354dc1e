#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct ProgramResult {
  int exitCode = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs a program with its arguments in `folder`, standard input empty, and collects what it
// wrote on standard output and standard error. A `fileSizeLimit` above 0 limits the size of every
// file the program writes, as a full disk would.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& folder, std::uint64_t fileSizeLimit = 0);

}  // namespace test_support
