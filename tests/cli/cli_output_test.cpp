#include <gtest/gtest.h>

#include "tests/cli/cli_fixture.h"

namespace {

using test_support::CliTest;
using test_support::PatternBytes;
using test_support::WriteFile;

// Output that could not be written fails the command, as it fails GNU tools: a script that reads
// the output must never take what it got for all of it.
TEST_F(CliTest, AFailedWriteOnStandardOutputFailsTheCommand) {
  WriteFile(at("a"), PatternBytes(2500));
  const auto split = Cli({"split", "a", "1"}, {.outputTo = "/dev/full"});
  EXPECT_EQ(split.exitCode, 1);
  EXPECT_EQ(split.err, "filesplit-cli: write error: No space left on device\n");
  EXPECT_TRUE(test_support::Exists(at("SplitFile1/JoinFile.bat"))) << "the split itself is done";

  const auto join = Cli({"join", "--output", "b", "SplitFile1"}, {.outputTo = "/dev/full"});
  EXPECT_EQ(join.exitCode, 1);
  EXPECT_EQ(join.err, "filesplit-cli: write error: No space left on device\n");

  for (const std::vector<std::string>& help :
       {std::vector<std::string>{"--help"}, {"--version"}, {"split", "--help"}, {"join", "-h"}}) {
    const auto result = Cli(help, {.outputTo = "/dev/full"});
    EXPECT_EQ(result.exitCode, 1) << help.back();
    EXPECT_EQ(result.err, "filesplit-cli: write error: No space left on device\n");
  }
  // A refusal keeps its own status and message.
  const auto refused = Cli({"split", "missing", "1"}, {.outputTo = "/dev/full"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err, "The file could not be found\n");
}

}  // namespace
