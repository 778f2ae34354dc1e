#include "split/split_job.h"

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "split/join_batch.h"
#include "split/pieces_ahead.h"
#include "split/sync_behind.h"
#include "split/trim.h"
#include "system/error.h"
#include "system/files.h"
#include "system/folder.h"
#include "system/published_file.h"
#include "system/unfinished_file.h"

namespace split {

namespace {

// Clears the running flag however the run ends.
class RunningFlag {
 public:
  explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  bool& flag_;
};

std::int32_t CheckedIncrement(std::int32_t value, const char* what) {
  std::int32_t next = 0;
  if (__builtin_add_overflow(value, 1, &next)) {
    throw platform::ClassicError(platform::errors::kOverflow,
                                 std::string(what) + " passed " + std::to_string(value));
  }
  return next;
}

std::string PieceLine(std::int32_t pieceNumber, std::uint64_t bytes) {
  return "Split file " + PieceNumberText(pieceNumber) + "  created  " + std::to_string(bytes) +
         " Bytes";
}

// Pieces at least this long have their write-back started as soon as they are written, so that
// the disk works while the next piece is copied; shorter ones are left to the one sync that
// waits for them all, which writes them out together.
constexpr std::uint64_t kWriteBackFrom = 1 << 20;

constexpr std::uint64_t kSourceCheckEvery = 4096;

// As tar tells "file changed as we read it": a source written to, truncated or replaced in place
// while it was split, or one that holds more than its length said, gave pieces that are no one
// version of it.
void EnsureUnchangedSince(const platform::File& source, const platform::FileStamp& before) {
  if (source.Stamp() != before) {
    throw platform::ClassicError(
        platform::errors::kPathFileAccessError,
        "reading '" + source.path() + "': the file changed while it was split");
  }
  if (source.HasBytesAt(before.length)) {
    throw platform::ClassicError(
        platform::errors::kPathFileAccessError,
        "reading '" + source.path() + "': the file is longer than its size");
  }
}

std::string ErrorEntry(const platform::Error& error) {
  return "Error: " + std::to_string(error.number()) + "\r\n" + error.description() + " at " +
         error.source();
}

}  // namespace

std::string DestinationBase(std::string_view destinationParent) {
  std::string folder(destinationParent);
  if (folder.empty() || folder.back() != '/') folder += '/';
  return std::string(TrimSpaces(folder)) + "SplitFile";
}

SplitOutcome SplitJob::Run(const SplitRequest& startRequest) {
  if (running_) return SplitOutcome::Busy;
  const RunningFlag running(running_);
  // The caller's fields may change while the run yields; the run keeps what it started with.
  const SplitRequest request = startRequest;

  if (TrimSpaces(request.sourcePath).empty() || !platform::IsOrdinaryFile(request.sourcePath)) {
    host_.Refused(Refusal::FileNotFound);
    return SplitOutcome::Refused;
  }
  if (const Refusal* refusal = std::get_if<Refusal>(&request.pieceSize)) {
    host_.Refused(*refusal);
    return SplitOutcome::Refused;
  }

  try {
    RunSteps(request, std::get<std::uint64_t>(request.pieceSize));
    return SplitOutcome::Completed;
  } catch (const platform::Error& error) {
    Abort(error);
  } catch (const std::bad_alloc&) {
    Abort(platform::Error(platform::errors::kOutOfMemory,
                          platform::ClassicErrorText(platform::errors::kOutOfMemory)));
  } catch (const std::exception& error) {
    Abort(platform::ClassicError(platform::errors::kInternalError, error.what()));
  }
  return SplitOutcome::Aborted;
}

void SplitJob::Abort(const platform::Error& cause) {
  host_.AppendStatus(ErrorEntry(cause));
  host_.AppendStatus("Split Aborted");
  host_.Aborted(cause);
}

platform::Folder SplitJob::CreateDestinationFolder(const std::string& destinationParent) {
  const std::string base = DestinationBase(destinationParent);
  std::int32_t number = 1;
  for (;;) {
    while (platform::FolderExists(base + std::to_string(number))) {
      number = CheckedIncrement(number, "the folder number");
    }
    // Another split started at the same moment may take the number between the search and the
    // creation; this run then takes the next free one.
    if (platform::CreateFolderUnlessTaken(base + std::to_string(number))) break;
  }
  // Everything the run writes goes into this very folder, even if it is renamed or a link put
  // in its place meanwhile.
  return platform::Folder::OpenWithoutFollowing(base + std::to_string(number));
}

// Everything after the checks; every failure in here is raised to Run's one handler, and the
// files close as the stack unwinds. No piece is removed after a failure, not even one it cut
// off; only a folder that stayed empty goes again, pieces created ahead of the run and never
// written go as if never made, and a join batch file that could not be written whole never gets
// its name. Ending the program is another matter: it takes the pieces being written with it
// (see UnfinishedFile).
void SplitJob::RunSteps(const SplitRequest& request, std::uint64_t pieceSize) {
  host_.RunStarting();
  host_.AppendStatus("Creating Destination folder for Split files . . .");
  const platform::Folder folder = CreateDestinationFolder(request.destinationParent);
  host_.AppendStatus(folder.path() + "/  created");
  try {
    WritePieces(request, pieceSize, folder);
  } catch (...) {
    // A run that wrote nothing leaves no folder behind, as if it had never started.
    folder.RemoveIfEmpty();
    throw;
  }
  host_.AppendStatus("Split process completed successfully");
  host_.Completed();
}

void SplitJob::WaitForThePieces(const platform::Folder& folder) {
  // The wait runs beside the host, which stays live; a failure comes back out of get().
  auto synced = std::async(std::launch::async, [&folder] { folder.SyncFileSystem(); });
  while (synced.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    host_.WaitingForTheDisk();
  }
  synced.get();
}

void SplitJob::WritePieces(const SplitRequest& request, std::uint64_t pieceSize,
                           const platform::Folder& folder) {
  host_.AppendStatus("Determining Split file size . . .");
  host_.Yield();

  auto source = platform::File::OpenForReading(request.sourcePath);
  const platform::FileStamp stamp = source.Stamp();
  const std::uint64_t length = stamp.length;
  std::uint64_t remaining = length;
  std::int32_t counter = 0;

  // Pieces too short for write-back of their own are synced behind the run instead, and when
  // there are many, made ahead of it.
  std::optional<SyncBehind> syncBehind;
  std::optional<PiecesAhead> ahead;
  if (pieceSize < kWriteBackFrom) {
    syncBehind.emplace(folder);
    if (PiecesAhead::WorthIt(length, pieceSize)) {
      try {
        ahead.emplace(folder, source, length, pieceSize);
      } catch (const std::system_error&) {
        // Without a thread to spare, each piece is created as it is written.
      }
    }
  }
  std::uint64_t checkedAt = 0;

  const auto writePiece = [&](std::uint64_t bytes) {
    const std::uint64_t offset = length - remaining;
    // The check costs a system call, as much as copying a page or so: pieces shorter than that
    // share one, made before each page's worth of them.
    if (offset == 0 || offset - checkedAt >= kSourceCheckEvery) {
      source.EnsureReaches(offset + bytes);
      checkedAt = offset;
    }
    const std::int32_t number = CheckedIncrement(counter, "the piece number");
    const auto blockCopied = [&](const platform::CopiedBlock& block) {
      host_.ReportProgress(offset + block.end, length);
      host_.Yield();
    };
    std::unique_ptr<platform::UnfinishedFile> piece;
    if (ahead) {
      // Made ahead of the run: the host hears of its blocks now, as it would have in the copy.
      PiecesAhead::Made made = ahead->Take(number);
      for (const platform::CopiedBlock& block : made.between) blockCopied(block);
      if (made.failure) std::rethrow_exception(made.failure);
      piece = std::move(made.piece);
    } else {
      piece = std::make_unique<platform::UnfinishedFile>(folder, PieceName(number));
      // A long piece goes to the disk block by block, behind the copy: each block of data once,
      // and none of its holes.
      const auto writeBack = [&piece](const platform::CopiedBlock& block) {
        if (!block.hole) piece->file().StartWriteBack(block.end - block.length, block.length);
      };
      const platform::CopiedBlock last = platform::CopyRange(
          source, offset, bytes, piece->file(), [&](const platform::CopiedBlock& block) {
            writeBack(block);
            blockCopied(block);
          });
      if (bytes >= kWriteBackFrom) writeBack(last);
    }
    piece->Finish();
    if (syncBehind) syncBehind->PieceWritten(bytes);
    host_.PieceWritten(folder, number);
    return number;
  };

  while (remaining > pieceSize) {
    const std::int32_t number = writePiece(pieceSize);
    host_.AppendStatus(PieceLine(number, pieceSize));
    counter = CheckedIncrement(counter, "the piece counter");
    remaining -= pieceSize;
    host_.ReportProgress(length - remaining, length);
    host_.Yield();
  }
  const std::int32_t lastNumber = writePiece(remaining);
  EnsureUnchangedSince(source, stamp);
  source.Close();
  host_.ReportProgress(length, length);
  host_.Yield();
  host_.AppendStatus(PieceLine(lastNumber, remaining));

  host_.AppendStatus("Creating Batch to join splitted files");
  host_.Yield();
  // A JoinFile.bat means a whole run: it gets its name last, after every piece and every file
  // that vouches for them is on the disk. Its bytes, and those of the host's files, are written
  // before the sync that waits for the pieces, so that this one wait (a journal commit and a
  // flush of the disk's cache) puts them all on the disk; the names follow. Made as it is
  // written: held whole, the command of a million pieces would take tens of megabytes.
  platform::PublishedFile batch(folder, kJoinBatchName, "batch");
  WriteJoinBatch(batch, lastNumber, request.sourceTitle);
  host_.AllPiecesWritten(folder, lastNumber);
  WaitForThePieces(folder);
  host_.PiecesOnDisk(folder, lastNumber);
  batch.Publish();
}

}  // namespace split
