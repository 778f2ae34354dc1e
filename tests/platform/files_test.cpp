/*
 * Runs the platform layer's file operations on real files, folders, links, a FIFO and a socket,
 * and checks both their results and the error numbers and texts they throw. Each test works in
 * temporary folders of its own, so none depends on another's files. The range copy runs once
 * within a file system and once across two, and once more on a source that is too short. Cases
 * that the machine or the user cannot provide are skipped.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/error.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::TempFolder;
using test_support::WriteFile;

TEST(IsOrdinaryFile, FindsRegularFilesOnly) {
  TempFolder temp;
  WriteFile(temp / "plain", "x");
  WriteFile(temp / ".dot", "x");
  ASSERT_EQ(::mkdir((temp / "folder").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
  // A relative link target is looked up from the link's own folder, so these links work whatever
  // the current directory is.
  ASSERT_EQ(::symlink("plain", (temp / "link").c_str()), 0);
  ASSERT_EQ(::symlink("folder", (temp / "folderlink").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", (temp / "dangling").c_str()), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = temp / "socket";
  // At most one byte less than the array is copied into the zeroed address, so the path stays
  // terminated. The bind below then creates the socket's entry in the folder.
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  for (const char* name : {"plain", "link", ".dot"}) {
    EXPECT_TRUE(platform::IsOrdinaryFile(temp / name)) << name;
  }
  // Links are judged by what they lead to: "link" passes above, while "folderlink" and "dangling"
  // fail here. Nothing ever creates "none".
  for (const char* name : {"folder", "fifo", "folderlink", "dangling", "socket", "none"}) {
    EXPECT_FALSE(platform::IsOrdinaryFile(temp / name)) << name;
  }
  EXPECT_FALSE(platform::IsOrdinaryFile("/dev/null"));
  // A trailing slash asks for a folder, so the path does not resolve although "plain" itself is a
  // regular file.
  EXPECT_FALSE(platform::IsOrdinaryFile(temp / "plain/"));
  ::close(sock);

  EXPECT_TRUE(platform::FolderExists(temp / "folder"));
  EXPECT_TRUE(platform::FolderExists(temp / "folderlink"));
  EXPECT_FALSE(platform::FolderExists(temp / "plain"));
  EXPECT_FALSE(platform::FolderExists(temp / "none"));
}

// A plain open of a FIFO for reading waits until something opens it for writing. Nothing does
// here, so an implementation that waited would hang the test instead of failing it.
TEST(File, OpeningAFifoNeverBlocks) {
  TempFolder temp;
  ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
  try {
    platform::File::OpenForReading(temp / "fifo");
    FAIL() << "a FIFO opened as a file";
  } catch (const platform::Error& error) {
    EXPECT_EQ(error.number(), platform::errors::kFileNotFound);
  }
}

TEST(File, CreateNewNeverOverwrites) {
  TempFolder temp;
  WriteFile(temp / "taken", "mine");
  try {
    platform::File::CreateNew(temp / "taken");
    FAIL() << "an existing file was opened for writing";
  } catch (const platform::Error& error) {
    EXPECT_EQ(error.number(), platform::errors::kFileAlreadyExists);
    // The text is built from the error number's own message, then the action, the path and the
    // system's reason in brackets.
    EXPECT_EQ(error.description(),
              "File already exists (creating '" + (temp / "taken") + "': File exists)");
    EXPECT_EQ(error.source(), "Filesplit");
  }
  EXPECT_EQ(ReadFile(temp / "taken"), "mine");
}

TEST(File, ErrorsNameTheFileAndTheSystemsReason) {
  TempFolder temp;
  // Gives 0 when the operation throws nothing, so an unexpected success fails the comparison with
  // the wanted number.
  const auto numberOf = [](const auto& operation) {
    try {
      operation();
    } catch (const platform::Error& error) {
      return error.number();
    }
    return 0;
  };
  // A missing parent folder gives 53 when a file is created but 76 when a folder is. For
  // CreateFolder, a name already taken gives 75, even by a plain file, and a plain file in the
  // parent's place gives 76 like a missing one.
  EXPECT_EQ(numberOf([&] { platform::File::OpenForReading(temp / "none"); }), 53);
  EXPECT_EQ(numberOf([&] { platform::File::CreateNew(temp / "none/x"); }), 53);
  EXPECT_EQ(numberOf([&] { platform::CreateFolder(temp / "none/x"); }), 76);
  WriteFile(temp / "plain", "x");
  EXPECT_EQ(numberOf([&] { platform::CreateFolder(temp / "plain"); }), 75);
  EXPECT_EQ(numberOf([&] { platform::CreateFolder(temp / "plain/x"); }), 76);
  // Root may write despite the 0500 mode, so the refusal can only be seen as another user.
  if (::geteuid() != 0) {
    ASSERT_EQ(::mkdir((temp / "locked").c_str(), 0500), 0);
    EXPECT_EQ(numberOf([&] { platform::CreateFolder(temp / "locked/x"); }), 70);
  }
  EXPECT_EQ(platform::SystemError(ENOSPC, "writing", "/x/y").description(),
            "Disk full (writing '/x/y': No space left on device)");
  EXPECT_EQ(platform::SystemError(ENOMEM, "reading", "/x").number(), 7);
}

class CopyRange : public testing::TestWithParam<const char*> {};

// Within one file system the kernel copies; from tmpfs to the temporary folder's file system it
// refuses and the buffered copy takes over. Both give the same bytes and the same blocks.
TEST_P(CopyRange, CopiesTheRangeInBlocks) {
  TempFolder sourceFolder;
  TempFolder targetFolder;
  std::string sourcePath = sourceFolder / "source";
  if (std::string(GetParam()) == "OtherFileSystem") {
    if (!platform::FolderExists("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
    sourcePath = "/dev/shm/filesplit-copy-test-" + std::to_string(::getpid());
  }
  // Two full blocks and a shorter third. The source is 100 bytes longer and the copy starts at
  // byte 100, so the range ends exactly at the end of the file.
  const std::uint64_t length = 2 * platform::kCopyBlockSize + 12345;
  const std::string bytes = PatternBytes(length + 100);
  WriteFile(sourcePath, bytes);
  {
    const auto source = platform::File::OpenForReading(sourcePath);
    auto target = platform::File::CreateNew(targetFolder / "target");
    std::vector<std::uint64_t> blocks;
    platform::CopyRange(source, 100, length, target,
                        [&](std::uint64_t copied) { blocks.push_back(copied); });
    target.Close();
    // The callback gets the running total, not the block's size, and is not called after the last,
    // partial block: there is no entry for the full length.
    EXPECT_EQ(blocks,
              (std::vector<std::uint64_t>{platform::kCopyBlockSize, 2 * platform::kCopyBlockSize}));
  }
  if (sourcePath.starts_with("/dev/shm/")) ::unlink(sourcePath.c_str());
  EXPECT_TRUE(ReadFile(targetFolder / "target") == bytes.substr(100, length));
}

// The test body compares the parameter with "OtherFileSystem". Renamed here alone, both cases
// would quietly run within the temporary folders.
INSTANTIATE_TEST_SUITE_P(FileSystems, CopyRange,
                         testing::Values("SameFileSystem", "OtherFileSystem"),
                         [](const auto& info) { return std::string(info.param); });

TEST(CopyRange, ASourceThatEndsEarlyIsAnErrorNotPadding) {
  TempFolder temp;
  WriteFile(temp / "source", "0123456789");
  const auto source = platform::File::OpenForReading(temp / "source");
  auto target = platform::File::CreateNew(temp / "target");
  try {
    platform::CopyRange(source, 4, 10, target);
    FAIL() << "copied past the end";
  } catch (const platform::Error& error) {
    EXPECT_EQ(error.number(), platform::errors::kInputPastEndOfFile);
  }
  // From offset 4 the source has six bytes of the ten asked for, and those six stay in the target.
  // The target is still open here, so they must already have reached the file.
  EXPECT_EQ(ReadFile(temp / "target"), "456789");
}

}  // namespace
