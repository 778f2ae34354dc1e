// The folders the program asks about: the same folder by two paths, writable folders, home.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "system/install_folder.h"
#include "system/writable_folder.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/temp_folder.h"

namespace {

// The same folder is reached by its plain path, a trailing separator, a detour through .. and a
// symbolic link, so a comparison of the texts alone would fail three of the four matches.
TEST(SameFolder, ResolvesLinksDotsAndSeparatorsAndNeverMatchesAMissingFolder) {
  const test_support::TempFolder temp;
  std::filesystem::create_directories(temp / "usr/bin");
  std::filesystem::create_directories(temp / "other");
  std::filesystem::create_directory_symlink(temp / "usr/bin", temp / "bin");
  const std::string bin = temp / "usr/bin";
  // The last two rows pair equal texts and still expect false: a folder that is missing, or an
  // empty path, is not the same as anything, itself included.
  const struct {
    std::string one, other;
    bool same;
  } cases[] = {
      {bin, bin, true},
      {bin + "/", bin, true},
      {temp / "usr/../usr/bin", bin, true},
      {temp / "bin", bin, true},
      {temp / "other", bin, false},
      {temp / "gone", temp / "gone", false},
      {"", "", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.one + " and " + each.other);
    EXPECT_EQ(platform::SameFolder(each.one, each.other), each.same);
  }
}

TEST(ExecutableFolder, IsTheFolderOfThisTestProgramWhichIsNotTheInstalledOne) {
  EXPECT_TRUE(std::filesystem::is_regular_file(platform::ExecutableFolder() + "/system_tests"))
      << platform::ExecutableFolder();
  EXPECT_FALSE(platform::RunsFromInstallFolder());
}

TEST(CanWriteInFolder, AnswersForWritableReadOnlyAndMissingFolders) {
  const test_support::TempFolder temp;
  EXPECT_TRUE(platform::CanWriteInFolder(temp.path()));
  EXPECT_FALSE(platform::CanWriteInFolder(temp / "gone"));
  EXPECT_FALSE(platform::CanWriteInFolder(""));
  const test_support::ReadOnlyFolder readOnly;
  // The skip leaves only the read-only check undone; the three expectations above have run by
  // then, and a failure in them still counts.
  if (!readOnly.whyNot().empty()) GTEST_SKIP() << readOnly.whyNot();
  EXPECT_FALSE(platform::CanWriteInFolder(readOnly.path()));
}

TEST(HomeFolder, IsHomeWhenSetAndThePasswdEntryWhenUnsetOrEmpty) {
  // An optional keeps an unset HOME apart from an empty one, and the copy outlives the setenv
  // calls, which may invalidate what getenv returned.
  std::optional<std::string> saved;
  if (const char* home = std::getenv("HOME")) saved = home;
  const std::string fromPasswd = ::getpwuid(::getuid())->pw_dir;
  ::setenv("HOME", "/somewhere/else", 1);
  EXPECT_EQ(platform::HomeFolder(), "/somewhere/else");
  ::setenv("HOME", "", 1);
  EXPECT_EQ(platform::HomeFolder(), fromPasswd);
  ::unsetenv("HOME");
  EXPECT_EQ(platform::HomeFolder(), fromPasswd);
  // The checks use EXPECT so that a failure still reaches this line. When HOME was unset at the
  // start, the unsetenv above has already put that back.
  if (saved) ::setenv("HOME", saved->c_str(), 1);
}

}  // namespace
