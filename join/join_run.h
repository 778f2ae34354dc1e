#pragma once

#include <cstdint>
#include <string>

#include "split/join_batch.h"

namespace join {

// What a join tells of its run, in its own words; the command line and the window each turn it
// into what their user sees. Every call comes from the run, on its thread.
class JoinHost {
 public:
  virtual ~JoinHost() = default;

  // Every check that can come before the copy passed: the `pieceCount` pieces, of about
  // `totalBytes` in all, are copied now into `outputPath`, checked against SHA256SUMS when
  // `checked`.
  virtual void Starting(std::int64_t /*pieceCount*/, std::uint64_t /*totalBytes*/,
                        const std::string& /*outputPath*/, bool /*checked*/) {}
  // The piece `number`, of `length` bytes, is in the joined file; its checksum, when SHA256SUMS
  // has one, is checked alongside and told of by the end of the join.
  virtual void PieceJoined(std::int64_t /*number*/, std::uint64_t /*length*/) {}
  // Every piece is in and every check held; the joined file is being published.
  virtual void AllChecked() {}
  // Bytes of the joined file written so far, told between blocks and after every piece.
  virtual void ReportProgress(std::uint64_t /*done*/, std::uint64_t /*total*/) {}
  // Lets pending events run: told after every piece, between the blocks of a long one, and while
  // the last checksums are taken.
  virtual void Yield() {}
};

// How a join ended. The statuses are filesplit-cli's exit statuses.
enum class JoinStatus {
  Joined = 0,   // the joined file is whole, under its name, on the disk
  Failed = 1,   // a read or write failed, or the pieces do not match SHA256SUMS
  Refused = 2,  // the folder, its JoinFile.bat, a piece or the output name cannot be taken
};

struct JoinResult {
  JoinStatus status = JoinStatus::Refused;
  std::string problem;     // what stopped the join, naming the file; empty when joined
  std::string outputPath;  // the joined file's path, once it is known
  std::int64_t pieceCount = 0;
  bool checked = false;  // SHA256SUMS checked every piece and the whole
};

// Joins the pieces that `folder`'s JoinFile.bat (or the batch file `batchName` there, as a
// file manager hands one over) names into `chosenOutput`, or, when that is empty, into the batch
// file's title in the folder. The joined bytes appear under the name only when
// whole and checked; whatever stops the join, nothing is left under it, and a file already there
// is never replaced.
JoinResult RunJoin(const std::string& folder, const std::string& chosenOutput, JoinHost& host,
                   const std::string& batchName = split::kJoinBatchName);

}  // namespace join
