// The program's command line: help, version, one file, and what it cannot take.
#include "app/start_arguments.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(StartArguments, ReadsHelpVersionAndOneFile) {
  struct Case {
    QStringList arguments;
    bool help = false;
    bool version = false;
    std::optional<QString> file;
    QString refusal;
  };
  const std::vector<Case> cases = {
      {{}},
      {{"a.zip"}, false, false, "a.zip"},
      {{"/tmp/ name .bin "}, false, false, "/tmp/ name .bin "},
      {{"--help"}, true},
      {{"-h"}, true},
      {{"--version"}, false, true},
      {{"--", "-x"}, false, false, "-x"},
      // A lone dash is a file's name like any other.
      {{"-"}, false, false, "-"},
      {{"--jump"}, false, false, std::nullopt, "unknown option --jump"},
      {{"a", "b"}, false, false, "a", "one file at a time, not a and b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const StartArguments read = ReadStartArguments(c.arguments);
    EXPECT_EQ(read.help, c.help);
    EXPECT_EQ(read.version, c.version);
    EXPECT_EQ(read.file, c.file);
    EXPECT_EQ(read.refusal, c.refusal);
  }
}

}  // namespace
}  // namespace app
