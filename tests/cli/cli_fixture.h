#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace test_support {

// Runs filesplit-cli in a temporary folder.
class CliTest : public testing::Test {
 protected:
  ProgramResult Cli(const std::vector<std::string>& arguments, const ProgramOptions& options = {}) {
    return RunProgram(FILESPLIT_CLI, arguments, temp_.path(), options);
  }
  std::string at(std::string_view name) const { return temp_ / name; }

  TempFolder temp_;
};

}  // namespace test_support
