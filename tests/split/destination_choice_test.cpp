// Where the window makes a run's SplitFile<N> folder.
#include "split/destination_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "system/install_folder.h"
#include "system/writable_folder.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/temp_folder.h"

namespace {

using split::ChooseDestinationParent;
using split::DestinationPlaces;

// The set named writable stands in for the disk: the permission test answers yes for exactly these
// folders, so the paths need not exist.
struct ChoiceCase {
  const char* name;
  bool installed;
  std::set<std::string> writable;
  const char* expected;
};

// The order is the program's folder if it is not installed and can be written, then the source's
// folder if it can be written, then home. With {source, home} writable and the program portable,
// the first is refused and "/data/films" wins. Home comes back even when nothing is writable, so
// the failure shows up there.
TEST(DestinationChoice, FollowsTheProgramsFolderOnlyWhenItIsItsOwnAndWritable) {
  const std::string program = "/opt/unpacked/usr/bin", source = "/data/films", home = "/home/ann";
  const ChoiceCase cases[] = {
      {"portable, all writable", false, {program, source, home}, "/opt/unpacked/usr/bin"},
      {"portable, only the program's folder", false, {program}, "/opt/unpacked/usr/bin"},
      {"portable, program's folder read-only", false, {source, home}, "/data/films"},
      {"installed, its folder writable (root)", true, {program, source, home}, "/data/films"},
      {"installed, source folder read-only", true, {program, home}, "/home/ann"},
      {"portable, both read-only", false, {home}, "/home/ann"},
      {"nothing writable: home, to fail there", true, {}, "/home/ann"},
  };
  for (const ChoiceCase& each : cases) {
    SCOPED_TRACE(each.name);
    const auto canWrite = [&](const std::string& folder) { return each.writable.contains(folder); };
    EXPECT_EQ(
        ChooseDestinationParent(DestinationPlaces{program, each.installed, source, home}, canWrite),
        each.expected);
  }
}

// The permission test says yes to everything, so an empty source folder would be chosen if it were
// asked about. The program counts as installed, which rules out "/usr/bin" and leaves home.
TEST(DestinationChoice, NeverAsksAboutAnEmptySourceFolder) {
  std::set<std::string> asked;
  const auto canWrite = [&](const std::string& folder) {
    asked.insert(folder);
    return true;
  };
  EXPECT_EQ(ChooseDestinationParent(DestinationPlaces{"/usr/bin", true, "", "/root"}, canWrite),
            "/root");
  EXPECT_FALSE(asked.contains(""));
}

// The program as installed by this build, on this machine, with the real permission test: even
// root, who may write the install folder, gets the pieces beside the source.
TEST(DestinationChoice, TheRealInstallFolderSendsThePiecesBesideTheSource) {
  const test_support::TempFolder source;
  const std::string install = platform::InstallBinFolder();
  // Comparing the folder with itself stands for a program running from there; a false answer is
  // taken to mean that the folder does not exist, and the test is skipped.
  const DestinationPlaces places{install, platform::SameFolder(install, install), source.path(),
                                 platform::HomeFolder()};
  if (!places.programIsInstalled) GTEST_SKIP() << install << " does not exist on this machine";
  EXPECT_EQ(ChooseDestinationParent(places, platform::CanWriteInFolder), source.path());
}

// The program counts as portable here, so only the real permission test can turn its folder down.
// Home is "/", which differs from the source's folder, so falling through to home would fail the
// comparison.
TEST(DestinationChoice, AReadOnlyProgramFolderSendsThePiecesBesideTheSource) {
  const test_support::ReadOnlyFolder program;
  if (!program.whyNot().empty()) GTEST_SKIP() << program.whyNot();
  const test_support::TempFolder source;
  EXPECT_EQ(ChooseDestinationParent(DestinationPlaces{program.path(), false, source.path(), "/"},
                                    platform::CanWriteInFolder),
            source.path());
}

}  // namespace
