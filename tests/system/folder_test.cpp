/*
 * Checks how folders are made and opened, and that an opened folder stays the same one when its
 * name is given to something else. The main test opens a folder, moves it away, puts a link at its
 * old name, and then creates and reads files through the object it still holds. Failures are
 * compared by error number.
 */
#include "system/folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "system/error.h"
#include "system/files.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::ReadFile;
using test_support::TempFolder;
using test_support::WriteFile;

// Gives 0 when the operation throws nothing, so an unexpected success fails the comparison.
int NumberOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const platform::Error& error) {
    return error.number();
  }
  return 0;
}

TEST(CreateFolderUnlessTaken, PassesOverAFolderButNotAPlainFile) {
  TempFolder temp;
  EXPECT_TRUE(platform::CreateFolderUnlessTaken(temp / "new"));
  EXPECT_FALSE(platform::CreateFolderUnlessTaken(temp / "new")) << "made by someone else";
  ASSERT_EQ(::symlink("new", (temp / "link").c_str()), 0);
  // A link to a folder passes as a folder, whereas the dangling one below is an error: its name is
  // taken, but no folder is behind it.
  EXPECT_FALSE(platform::CreateFolderUnlessTaken(temp / "link"));
  WriteFile(temp / "plain", "x");
  EXPECT_EQ(NumberOf([&] { platform::CreateFolderUnlessTaken(temp / "plain"); }), 75);
  ASSERT_EQ(::symlink("nowhere", (temp / "dangling").c_str()), 0);
  EXPECT_EQ(NumberOf([&] { platform::CreateFolderUnlessTaken(temp / "dangling"); }), 75);
  EXPECT_EQ(NumberOf([&] { platform::CreateFolderUnlessTaken(temp / "none/x"); }), 76);
  EXPECT_EQ(NumberOf([&] { platform::CreateFolderUnlessTaken(temp / "plain/x"); }), 76);
  // Root is not bound by permission bits, so the creation would succeed and the check would fail.
  if (::geteuid() != 0) {
    ASSERT_EQ(::mkdir((temp / "locked").c_str(), 0500), 0);
    EXPECT_EQ(NumberOf([&] { platform::CreateFolderUnlessTaken(temp / "locked/x"); }), 70);
  }
}

TEST(Folder, FilesInItAreReachedThroughItNeverThroughALink) {
  TempFolder temp;
  ASSERT_EQ(::mkdir((temp / "made").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((temp / "other").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("other", (temp / "link").c_str()), 0);
  EXPECT_EQ(NumberOf([&] { platform::Folder::OpenWithoutFollowing(temp / "link"); }), 76);
  EXPECT_EQ(platform::Folder::Open(temp / "link").path(), temp / "link") << "a user's link counts";

  const auto folder = platform::Folder::OpenWithoutFollowing(temp / "made");
  // The folder must be open before this swap. Working by path from here on would land in "other".
  ASSERT_EQ(::rename((temp / "made").c_str(), (temp / "moved").c_str()), 0);
  ASSERT_EQ(::symlink("other", (temp / "made").c_str()), 0);
  auto file = platform::File::CreateNewIn(folder, "piece");
  file.Write("bytes");
  file.Close();
  EXPECT_EQ(ReadFile(temp / "moved/piece"), "bytes");
  EXPECT_FALSE(test_support::Exists(temp / "other/piece"));
  EXPECT_EQ(file.path(), temp / "made/piece") << "messages name it as the run knows it";

  WriteFile(temp / "other/theirs", "theirs");
  ASSERT_EQ(::symlink("../other/theirs", (temp / "moved/link").c_str()), 0);
  ASSERT_EQ(::mkfifo((temp / "moved/fifo").c_str(), 0600), 0);
  EXPECT_EQ(NumberOf([&] { platform::File::CreateNewIn(folder, "link"); }), 58);
  EXPECT_EQ(ReadFile(temp / "other/theirs"), "theirs");
  EXPECT_EQ(NumberOf([&] { platform::File::OpenForReadingIn(folder, "link"); }), 53);
  // Must fail without waiting for a writer, as none ever opens this FIFO.
  EXPECT_EQ(NumberOf([&] { platform::File::OpenForReadingIn(folder, "fifo"); }), 53);
  EXPECT_EQ(platform::File::OpenForReadingIn(folder, "piece").Length(), 5u);
  EXPECT_TRUE(folder.Holds("link"));
  EXPECT_FALSE(folder.Holds("none"));
}

}  // namespace
