/*
 * Runs whole splits on real files in a temporary folder and compares the outcome, the calls the
 * host recorded and the bytes on disk. Requests mostly come from RequestFor, which writes the
 * source before the job runs. A refusal comes before the host hears "start", an abort after it.
 * Many checks index the host's log, where a completed run has three lines before its first piece
 * and two after its last, so an added status line shifts them. Hooks on the host let some tests
 * act in the middle of a run.
 */
#include "split/split_job.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <numeric>

#include "split/join_batch.h"
#include "tests/split/split_job_fixture.h"
#include "tests/support/held_disk.h"

namespace {

using split::SizeUnit;
using test_support::Exists;
using test_support::FolderEntries;
using test_support::PatternBytes;
using test_support::ReadFile;
using testing::ElementsAre;

using SplitJob = test_support::SplitJobTest;

// 2500 bytes at 1024 each give 1024 + 1024 + 452. The whole event list is compared, so the
// position and number of the yields are fixed here as well as the wording.
TEST_F(SplitJob, WorkedExampleWritesThreePiecesTheBatchAndEveryLineInOrder) {
  const std::string source = PatternBytes(2500);
  EXPECT_EQ(job_.Run(RequestFor(source, "1", SizeUnit::KB)), split::SplitOutcome::Completed);

  const std::string folder = destination();
  EXPECT_THAT(
      host_.events,
      ElementsAre("start", "status: Creating Destination folder for Split files . . .",
                  "status: " + folder + "/  created", "status: Determining Split file size . . .",
                  "yield", "status: Split file 001  created  1024 Bytes", "yield",
                  "status: Split file 002  created  1024 Bytes", "yield", "yield",
                  "status: Split file 003  created  452 Bytes",
                  "status: Creating Batch to join splitted files", "yield",
                  "status: Split process completed successfully", "completed"));
  // The listing is exact, so a leftover temporary file would fail it too.
  EXPECT_THAT(FolderEntries(folder),
              ElementsAre("JoinFile.bat", "SplitFile.001", "SplitFile.002", "SplitFile.003"));
  EXPECT_EQ(ReadFile(folder + "/SplitFile.001"), source.substr(0, 1024));
  EXPECT_EQ(ReadFile(folder + "/SplitFile.002"), source.substr(1024, 1024));
  EXPECT_EQ(ReadFile(folder + "/SplitFile.003"), source.substr(2048));
  EXPECT_EQ(ReadFile(folder + "/JoinFile.bat"),
            "Copy/b SplitFile.001 + SplitFile.002 + SplitFile.003  \"a.zip\"\r\nExit\r\n");
  EXPECT_EQ(ReadFile(sourcePath()), source) << "the source must never change";
}

// A disk that takes its time (a USB stick with gigabytes to write) must not freeze the windows:
// the host is told again and again while the run waits for the pieces, and nothing vouches for
// them before they are there.
TEST_F(SplitJob, TheHostStaysLiveWhileTheRunWaitsForItsPiecesToReachTheDisk) {
  // The request is built before the disk is held, so writing the source is not part of what the
  // test holds back.
  const auto request = RequestFor(PatternBytes(2500), "1", SizeUnit::KB);
  test_support::HeldDisk disk;
  int whileHeld = 0;
  host_.onWaitingForTheDisk = [&] {
    // The hook may also be called when nothing is held back; those calls must not count towards
    // the three.
    if (!test_support::HeldDisk::Waiting()) return;
    // The join batch is what vouches for the pieces, so it must not exist while they are still on
    // their way to the disk.
    EXPECT_FALSE(Exists(piecePath("JoinFile.bat")));
    // The third call releases the disk, which means the run can finish only if the host is called
    // repeatedly during the wait.
    if (++whileHeld == 3) disk.LetGo();
  };
  EXPECT_EQ(job_.Run(request), split::SplitOutcome::Completed);
  EXPECT_EQ(whileHeld, 3) << "the host was told while the disk held the run back";
  EXPECT_EQ(host_.yields, 5) << "the wait is no yield of the run's: the same five as ever";
  EXPECT_TRUE(Exists(piecePath("JoinFile.bat")));
}

// One layout: `name` becomes the test's suffix, and `pieces` holds the expected length of each
// piece in order, adding up to `sourceLength`.
struct PieceCase {
  const char* name;
  std::size_t sourceLength;
  const char* sizeText;
  split::SizeUnit unit;
  std::vector<std::size_t> pieces;
};

class PieceLayout : public test_support::SplitJobTest,
                    public testing::WithParamInterface<PieceCase> {};

// Checks each piece's length, then joins the pieces in number order and compares them with the
// source, so lost, repeated or reordered bytes show up even where the lengths are right.
TEST_P(PieceLayout, CutsTheSourceIntoPiecesOfTheRoundedSize) {
  const auto& c = GetParam();
  const std::string source = PatternBytes(c.sourceLength);
  ASSERT_EQ(job_.Run(RequestFor(source, c.sizeText, c.unit)), split::SplitOutcome::Completed);

  std::string joined;
  std::vector<std::string> expectedLines;
  for (std::size_t i = 0; i < c.pieces.size(); ++i) {
    const std::string name = split::PieceName(static_cast<int>(i) + 1);
    const std::string piece = ReadFile(piecePath(name));
    EXPECT_EQ(piece.size(), c.pieces[i]) << name;
    joined += piece;
    expectedLines.push_back("Split file " + split::PieceNumberText(static_cast<int>(i) + 1) +
                            "  created  " + std::to_string(c.pieces[i]) + " Bytes");
  }
  // The next number is looked up because a source that is an exact multiple of the piece size
  // could otherwise end in an extra empty piece.
  EXPECT_FALSE(Exists(piecePath(split::PieceName(static_cast<int>(c.pieces.size()) + 1))))
      << "no piece beyond the last";
  EXPECT_EQ(joined, source);
  // Cuts off the three lines before the first piece and the two after the last (batch and
  // success), leaving one line per piece.
  const std::vector<std::string> pieceLines(host_.status.begin() + 3, host_.status.end() - 2);
  EXPECT_EQ(pieceLines, expectedLines);
}

// The size is multiplied by its unit and then rounded to a whole byte, halves going to the even
// neighbour. 1.01 KB is 1034.24 bytes, so 1034, and 2100 bytes leave 2100 - 2 * 1034 = 32 for the
// last piece. 2.5 bytes become 2 and cut 5 into 2, 2, 1, while 3.5 become 4. "&H10" is read as
// hexadecimal 16.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PieceLayout,
    testing::Values(
        PieceCase{"ExactMultipleGivesNoEmptyPiece", 3072, "1", SizeUnit::KB, {1024, 1024, 1024}},
        PieceCase{"ShorterThanOnePiece", 100, "1", SizeUnit::KB, {100}},
        PieceCase{"ExactlyOnePiece", 1024, "1", SizeUnit::KB, {1024}},
        PieceCase{"HalfRoundsDownToEven", 5, "2.5", SizeUnit::Bytes, {2, 2, 1}},
        PieceCase{"HalfRoundsUpToEven", 8, "3.5", SizeUnit::Bytes, {4, 4}},
        PieceCase{"FractionOfAKilobyte", 2100, "1.01", SizeUnit::KB, {1034, 1034, 32}},
        PieceCase{"KilobyteAndAHalf", 3000, "1.5", SizeUnit::KB, {1536, 1464}},
        PieceCase{"Megabytes", 2500000, "1", SizeUnit::MB, {1048576, 1048576, 402848}},
        PieceCase{"HexadecimalSize", 40, "&H10", SizeUnit::Bytes, {16, 16, 8}},
        PieceCase{"EmptySourceGivesOneEmptyPiece", 0, "1", SizeUnit::KB, {0}}),
    [](const testing::TestParamInfo<PieceCase>& info) { return info.param.name; });

// No bytes still means one piece, of length 0, so the batch has a file to copy and joining gives
// back an empty file.
TEST_F(SplitJob, AnEmptySourceIsAWholeRunWithItsJoinBatch) {
  EXPECT_EQ(job_.Run(RequestFor("", "1", SizeUnit::KB)), split::SplitOutcome::Completed);
  EXPECT_EQ(host_.status.at(3), "Split file 001  created  0 Bytes");
  EXPECT_EQ(ReadFile(piecePath("JoinFile.bat")), "Copy/b SplitFile.001  \"a.zip\"\r\nExit\r\n");
}

// A size too large for 64 bits stops at UINT64_MAX instead of wrapping round, and a missing unit
// counts as a factor of 0.
TEST(PieceSizeInBytes, RoundsHalvesToEvenAndSaturates) {
  EXPECT_EQ(split::PieceSizeInBytes(2.5, SizeUnit::Bytes), 2u);
  EXPECT_EQ(split::PieceSizeInBytes(3.5, SizeUnit::Bytes), 4u);
  EXPECT_EQ(split::PieceSizeInBytes(1.01, SizeUnit::KB), 1034u);
  EXPECT_EQ(split::PieceSizeInBytes(1.5, SizeUnit::KB), 1536u);
  EXPECT_EQ(split::PieceSizeInBytes(1, SizeUnit::MB), 1048576u);
  EXPECT_EQ(split::PieceSizeInBytes(1, SizeUnit::None), 0u);
  EXPECT_EQ(split::PieceSizeInBytes(std::numeric_limits<double>::infinity(), SizeUnit::KB),
            UINT64_MAX);
}

TEST(PieceSizeInBytes, NoUnitGivesNoBytesEvenForANumberPastTheLargestDouble) {
  // "1e999" reads as infinity, and infinity times the missing unit's 0 is not a number.
  for (const double typed :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 1e308}) {
    // 4 is a value outside the known units and must behave like None. 1e308 is finite, so its
    // product with 0 is an ordinary 0, unlike the infinities beside it.
    for (const SizeUnit unit : {SizeUnit::None, static_cast<SizeUnit>(4)}) {
      EXPECT_EQ(split::PieceSizeInBytes(typed, unit), 0u)
          << typed << " with unit " << static_cast<int>(unit);
    }
  }
}

// A typed size and unit that must be turned down; `name` becomes the test's suffix.
struct RefusalCase {
  const char* name;
  const char* sizeText;
  SizeUnit unit;
};

class RefusedSize : public test_support::SplitJobTest,
                    public testing::WithParamInterface<RefusalCase> {};

// The source exists and is readable, so only the size can be the cause. The single event also
// shows that the refusal comes before "start" and before any folder is made.
TEST_P(RefusedSize, ShowsTheSizeMessageAndCreatesNothing) {
  const auto request = RequestFor("data", GetParam().sizeText, GetParam().unit);
  EXPECT_EQ(job_.Run(request), split::SplitOutcome::Refused);
  EXPECT_THAT(host_.events, ElementsAre("refused: incorrect size"));
  EXPECT_FALSE(Exists(destination()));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RefusedSize,
    testing::Values(RefusalCase{"BelowOne", "0.9", SizeUnit::KB},
                    RefusalCase{"NotANumber", "abc", SizeUnit::KB},
                    RefusalCase{"Empty", "", SizeUnit::KB},
                    RefusalCase{"Negative", "-3", SizeUnit::KB},
                    // The check is on the typed number: half a kilobyte is still below one.
                    RefusalCase{"HalfAKilobyte", "0.5", SizeUnit::KB},
                    RefusalCase{"NoUnitChosen", "1", SizeUnit::None},
                    RefusalCase{"UnknownUnit", "1", static_cast<SizeUnit>(4)}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Covers empty and blank paths, a missing file, folders and a pipe. Opening a pipe for reading
// normally waits for a writer, and none ever comes here, so the run has to refuse it without
// getting stuck.
TEST_F(SplitJob, SourcesThatAreNotOrdinaryFilesAreNotFound) {
  ASSERT_EQ(::mkfifo((temp_ / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir((temp_ / ".folder").c_str(), 0755), 0);
  const std::vector<std::string> sources = {
      "", "   ", temp_ / "missing", temp_ / ".folder", temp_.path(), temp_ / "pipe"};
  for (const auto& source : sources) {
    // One host serves the whole loop, so its events are cleared to keep each source's single
    // refusal apart.
    host_.events.clear();
    // "a.zip" is valid and stays in place; only the path in the request is replaced.
    auto request = RequestFor("data", "1", SizeUnit::KB);
    request.sourcePath = source;
    EXPECT_EQ(job_.Run(request), split::SplitOutcome::Refused) << source;
    EXPECT_THAT(host_.events, ElementsAre("refused: file not found")) << source;
  }
  EXPECT_FALSE(Exists(destination()));
}

// Both the path and the size are wrong here, and just the message about the file may appear.
TEST_F(SplitJob, TheSourceIsCheckedBeforeTheSize) {
  auto request = RequestFor("data", "abc", SizeUnit::KB);
  request.sourcePath = temp_ / "missing";
  job_.Run(request);
  EXPECT_THAT(host_.events, ElementsAre("refused: file not found"));
}

// With 1 and 3 taken, the run must fill the gap at 2 rather than continue after the highest
// number.
TEST_F(SplitJob, TakesTheFirstFreeFolderNumber) {
  ASSERT_EQ(::mkdir(destination(1).c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(destination(3).c_str(), 0755), 0);
  ASSERT_EQ(job_.Run(RequestFor("data", "1", SizeUnit::KB)), split::SplitOutcome::Completed);
  EXPECT_EQ(host_.status.at(1), destination(2) + "/  created");
  EXPECT_EQ(ReadFile(piecePath("SplitFile.001", 2)), "data");
}

// An existing folder makes the run try the next number, but a plain file of that name ends it.
// SplitFile2 would be free and must still not be made, and the file keeps its contents. The error
// is logged with its number first, then "Split Aborted", and the host's abort call comes last with
// the bare message.
TEST_F(SplitJob, APlainFileInTheWayOfTheFirstFolderAbortsTheRun) {
  test_support::WriteFile(destination(1), "mine");
  EXPECT_EQ(job_.Run(RequestFor("data", "1", SizeUnit::KB)), split::SplitOutcome::Aborted);
  EXPECT_THAT(host_.events,
              ElementsAre("start", "status: Creating Destination folder for Split files . . .",
                          "status: Error: 75\r\nPath/File access error (creating folder '" +
                              destination(1) + "': File exists) at Filesplit",
                          "status: Split Aborted",
                          "aborted: Path/File access error (creating folder '" + destination(1) +
                              "': File exists)"));
  EXPECT_EQ(ReadFile(destination(1)), "mine");
  EXPECT_FALSE(Exists(destination(2)));
}

// The parent folder is not created on demand: its absence is reported as error 76, not as the
// access error 75.
TEST_F(SplitJob, AMissingProgramFolderIsPathNotFound) {
  auto request = RequestFor("data", "1", SizeUnit::KB);
  request.destinationParent = temp_ / "gone";
  EXPECT_EQ(job_.Run(request), split::SplitOutcome::Aborted);
  EXPECT_EQ(host_.status.at(1), "Error: 76\r\nPath not found (creating folder '" +
                                    (temp_ / "gone/SplitFile1") +
                                    "': No such file or directory) at Filesplit");
}

TEST_F(SplitJob, AProgramFolderWithoutWritePermissionAbortsAtTheFolder) {
  // Root passes the permission check on the folder, so the expected failure would not occur.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  const auto request = RequestFor("data", "1", SizeUnit::KB);
  // The source lies beside the program folder, not in it, so taking away write permission affects
  // the destination alone.
  ASSERT_EQ(::chmod(programFolder().c_str(), 0555), 0);
  EXPECT_EQ(job_.Run(request), split::SplitOutcome::Aborted);
  EXPECT_EQ(host_.status,
            (std::vector<std::string>{"Creating Destination folder for Split files . . .",
                                      "Error: 70\r\nPermission denied (creating folder '" +
                                          destination() + "': Permission denied) at Filesplit",
                                      "Split Aborted"}));
}

// Numbers are padded to three digits but not cut to them. Piece n holds the byte at offset n - 1,
// so piece 999 is offset 998 and piece 1000 is offset 999.
TEST_F(SplitJob, ThousandthPieceIsNamedWithFourDigits) {
  const std::string source = PatternBytes(1000);
  ASSERT_EQ(job_.Run(RequestFor(source, "1", SizeUnit::Bytes)), split::SplitOutcome::Completed);
  EXPECT_EQ(ReadFile(piecePath("SplitFile.999")), source.substr(998, 1));
  EXPECT_EQ(ReadFile(piecePath("SplitFile.1000")), source.substr(999, 1));
  // The last two lines belong to the batch and the success message, which puts the last piece
  // third from the end.
  EXPECT_EQ(host_.status.at(host_.status.size() - 3), "Split file 1000  created  1 Bytes");
  const std::string batch = ReadFile(piecePath("JoinFile.bat"));
  EXPECT_TRUE(batch.starts_with("Copy/b SplitFile.001 + SplitFile.002 + "));
  EXPECT_TRUE(batch.ends_with(" + SplitFile.999 + SplitFile.1000  \"a.zip\"\r\nExit\r\n"));
}

// The base is the path up to the folder number. A separator is added just when the parent lacks
// one, so "/" does not turn into "//SplitFile".
TEST(DestinationBase, AddsOneSeparatorAndTrimsSpaces) {
  EXPECT_EQ(split::DestinationBase("/"), "/SplitFile");
  EXPECT_EQ(split::DestinationBase("/home/u"), "/home/u/SplitFile");
  EXPECT_EQ(split::DestinationBase("/home/u/"), "/home/u/SplitFile");
  EXPECT_EQ(split::DestinationBase("  /home/u"), "/home/u/SplitFile");
}

// The same rule seen through a run: the doubled separator would show in the status line even
// though the system would accept such a path.
TEST_F(SplitJob, AFolderEndingInASeparatorGetsNoSecondOne) {
  auto request = RequestFor("data", "1", SizeUnit::KB);
  request.destinationParent = programFolder() + "/";
  ASSERT_EQ(job_.Run(request), split::SplitOutcome::Completed);
  EXPECT_EQ(host_.status.at(1), programFolder() + "/SplitFile1/  created");
}

// The root folder is the one folder whose name already ends in the separator.
TEST(SplitJobAtTheRoot, MakesItsFolderRightUnderTheRoot) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a process a root folder of its own";
  test_support::TempFolder root;
  test_support::WriteFile(root / "a.zip", "data");
  // Changing the root affects the whole process for good, so it happens in a child and the parent
  // keeps its view of the file system.
  const pid_t child = ::fork();
  if (child == 0) {
    split::BatchTitle("a");  // loads the code page converter while its module is still in reach
    // The child leaves through _exit, which runs no destructors, so its copy of `root` does not
    // clean up the folder the parent still has to read. Exit code 2 means the root could not be
    // changed, 1 that the run did not complete.
    if (::chroot(root.path().c_str()) != 0 || ::chdir("/") != 0) ::_exit(2);
    test_support::RecordingHost host;
    split::SplitJob job(host);
    const bool completed =
        job.Run({"/a.zip", "a.zip", std::uint64_t{1024}, "/"}) == split::SplitOutcome::Completed;
    // The child's host lives in its own memory, so the line is handed to the parent in a file.
    // With fewer than two lines the text is empty and the parent's comparison fails.
    test_support::WriteFile("/folder-line", host.status.size() > 1 ? host.status[1] : "");
    ::_exit(completed ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // WEXITSTATUS has a meaning only after a normal exit, hence WIFEXITED first; a child killed by a
  // signal fails here.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadFile(root / "folder-line"), "/SplitFile1/  created");
  EXPECT_EQ(ReadFile(root / "SplitFile1/SplitFile.001"), "data");
}

// A run with one piece logs six lines, so two runs give 12. The second starts at index 6 and names
// its folder at index 7.
TEST_F(SplitJob, ASecondRunLogsBelowTheFirstInTheNextFolder) {
  const auto request = RequestFor("data", "1", SizeUnit::KB);
  ASSERT_EQ(job_.Run(request), split::SplitOutcome::Completed);
  ASSERT_EQ(job_.Run(request), split::SplitOutcome::Completed);
  EXPECT_EQ(host_.status.size(), 12u);
  EXPECT_EQ(host_.status.at(7), destination(2) + "/  created");
}

// The two Chinese characters become two bytes each. "%" is doubled because a batch file reads "%%"
// as one percent sign. Each quote, carriage return and line feed turns into "_", so the title can
// neither end its quoted name early nor start a new line: the quote after "file" and the two
// line-end characters make the three underscores before ".zip".
TEST_F(SplitJob, TitlesReachTheBatchInCodePage936) {
  auto request = RequestFor("data", "1", SizeUnit::KB);
  request.sourceTitle = "我的 100% \"file\"\r\n.zip";
  ASSERT_EQ(job_.Run(request), split::SplitOutcome::Completed);
  EXPECT_EQ(ReadFile(piecePath("JoinFile.bat")),
            "Copy/b SplitFile.001  \"\xCE\xD2\xB5\xC4 100%% _file___.zip\"\r\nExit\r\n");
}

}  // namespace

namespace {

// Someone renames the run's folder away between two pieces and puts a link to another folder in
// its place: the rest of the run still goes into the folder it made, now under its new name.
TEST_F(SplitJob, AFolderSwappedForALinkDuringTheRunStillReceivesEveryPiece) {
  const std::string source = PatternBytes(2500);
  const auto request = RequestFor(source, "1", SizeUnit::KB);
  const std::string moved = programFolder() + "/moved";
  const std::string elsewhere = programFolder() + "/elsewhere";
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
  // Acts at the first yield after piece 001 was reported, when the folder holds one piece and two
  // are still to come. `swapped` keeps its value between calls, hence the mutable lambda, and
  // stops a second rename.
  host_.onYield = [&, swapped = false]() mutable {
    if (swapped || host_.status.empty() || !host_.status.back().starts_with("Split file 001")) {
      return;
    }
    swapped = true;
    // A rename keeps the folder itself and changes just its name, so a run holding the folder open
    // goes on writing there, while one that builds each path afresh would follow the link into
    // `elsewhere`.
    ASSERT_EQ(::rename(destination().c_str(), moved.c_str()), 0);
    ASSERT_EQ(::symlink(elsewhere.c_str(), destination().c_str()), 0);
  };
  ASSERT_EQ(job_.Run(request), split::SplitOutcome::Completed);
  // Piece 001 moved along with the folder; the later pieces and the batch must have joined it
  // there.
  EXPECT_EQ(FolderEntries(moved), (std::vector<std::string>{"JoinFile.bat", "SplitFile.001",
                                                            "SplitFile.002", "SplitFile.003"}));
  EXPECT_EQ(ReadFile(moved + "/SplitFile.003"), source.substr(2048));
  EXPECT_EQ(FolderEntries(elsewhere), std::vector<std::string>{}) << "nothing through the link";
}

}  // namespace
