/*
 * Splits a sparse source of 4294967299 bytes at 2100 MB, so offsets outgrow 32 bits and the first
 * piece's length outgrows a signed 32-bit number. Marker bytes at the piece edges are read back
 * one at a time, which checks the cut without loading gigabytes into memory. The test skips itself
 * where disk space is short.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "tests/split/split_job_fixture.h"

namespace {

using split::SizeUnit;
using test_support::ReadFile;
using test_support::SplitJobTest;

constexpr std::uint64_t kSourceLength = (4ull << 30) + 3;  // past 4 GiB
constexpr std::uint64_t kPieceLength = 2100ull * 1048576;  // past 2 GiB

// A failed open needs no check of its own: pread on -1 fails the expectation, and the 0 returned
// matches none of the markers.
char ByteAt(const std::string& path, std::uint64_t offset) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  char byte = 0;
  EXPECT_EQ(::pread(fd, &byte, 1, static_cast<off_t>(offset)), 1) << path << " @" << offset;
  ::close(fd);
  return byte;
}

void PutByte(int fd, std::uint64_t offset, char byte) {
  ASSERT_EQ(::pwrite(fd, &byte, 1, static_cast<off_t>(offset)), 1);
}

// A sparse source takes no room itself; its pieces are real files of a few GiB.
TEST_F(SplitJobTest, SplitsASourcePastFourGibibytesIntoPiecesPastTwo) {
  struct statvfs disk {};
  ASSERT_EQ(::statvfs(programFolder().c_str(), &disk), 0);
  // The pieces together take one kSourceLength; asking for twice that, about 8 GiB, leaves a
  // margin.
  if (static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize < 2 * kSourceLength) {
    GTEST_SKIP() << "the temporary folder has no room for the pieces";
  }
  auto request = RequestFor("", "2100", SizeUnit::MB);
  const int fd = ::open(sourcePath().c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kSourceLength)), 0);
  // The rest of the source reads as zeros, so a cut shifted by even one byte fails a check at an
  // edge.
  PutByte(fd, 0, 'a');
  PutByte(fd, kPieceLength - 1, 'b');
  PutByte(fd, kPieceLength, 'c');
  PutByte(fd, kSourceLength - 1, 'd');
  ::close(fd);

  ASSERT_EQ(job_.Run(request), split::SplitOutcome::Completed) << host_.status.back();
  EXPECT_EQ(host_.status.at(3), "Split file 001  created  2202009600 Bytes");
  EXPECT_EQ(host_.status.at(4), "Split file 002  created  2092957699 Bytes");
  const std::string first = piecePath("SplitFile.001");
  const std::string second = piecePath("SplitFile.002");
  EXPECT_EQ(ByteAt(first, 0), 'a');
  EXPECT_EQ(ByteAt(first, kPieceLength - 1), 'b');
  EXPECT_EQ(ByteAt(second, 0), 'c');
  EXPECT_EQ(ByteAt(second, kSourceLength - kPieceLength - 1), 'd');
  EXPECT_EQ(ReadFile(piecePath("JoinFile.bat")),
            "Copy/b SplitFile.001 + SplitFile.002  \"a.zip\"\r\nExit\r\n");
  // Long pieces are copied in blocks with the windows kept live in between.
  EXPECT_GT(host_.yields, 1000);
}

}  // namespace
