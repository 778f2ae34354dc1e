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

struct ProgramOptions {
  // Above 0: the largest file the program may write, as a full disk would stop it.
  std::uint64_t fileSizeLimit = 0;
  // Standard error on a pseudo-terminal instead of a file, as when a person runs the program.
  bool errorOnTerminal = false;
  // Standard output into this file instead of being collected (such as /dev/full, where every
  // write fails), when not empty.
  std::string outputTo{};
  // Set in the program's environment besides what it inherits, each as "NAME=value".
  std::vector<std::string> environment{};
};

// Runs a program with its arguments in `folder`, standard input empty, and collects what it
// wrote on standard output and standard error.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& folder, const ProgramOptions& options = {});

}  // namespace test_support
