#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "split/join_batch_reader.h"

namespace platform {
class Folder;
}

// SHA256SUMS: the SHA-256 of every piece and of the joined file, beside the pieces, in the form
// `sha256sum -c` reads: "<64 hex digits>  <name>" on a line each.
namespace join {

inline constexpr const char* kChecksumsName = "SHA256SUMS";

// SHA256SUMS for the pieces of a split, made while the split writes them: each piece is read
// and hashed on the other cores as soon as it is whole, and the file they join into in one pass
// that follows them, so that the list waits at the end for little more than the last piece.
// The list appears under its name only once whole and on the disk; a failure, an ending signal
// or an object destroyed before Publish leaves no file of it.
class ChecksumsInStep {
 public:
  // For the pieces in `folder`, which this keeps open itself.
  explicit ChecksumsInStep(const platform::Folder& folder);
  ~ChecksumsInStep();
  ChecksumsInStep(const ChecksumsInStep&) = delete;
  ChecksumsInStep& operator=(const ChecksumsInStep&) = delete;

  // Piece `number` is whole and closed; pieces come in order, from 1 on.
  void PieceWritten(std::int64_t number);
  // Waits for the digests, telling `waiting` every tenth of a second, ends the list with the
  // line of the joined file, `joinedName`, and closes it unsynced and unnamed: the split puts it
  // on the disk with the one sync of its file system that waits for the pieces.
  void Finish(const std::string& joinedName, const std::function<void()>& waiting);
  // Gives the finished list its name, once that sync is over.
  void Publish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The digests SHA256SUMS holds for one join: each piece's and the joined file's, as 64
// lower-case hexadecimal digits, all NUL where the list names none. Every other name in the list
// is passed over, so that memory grows with the pieces to join, never with the list.
struct JoinDigests {
  using Digest = std::array<char, 64>;
  std::vector<Digest> pieces;  // by number, the first at 0, up to the highest the list names
  Digest joined{};
};

// The digests for `plan`, or why the list is not one that split writes: a line not in
// sha256sum's form ("<digest>  <name>" or "<digest> *<name>"), longer than any split writes, or
// naming a piece or the joined file a second time.
struct ChecksumReading {
  std::optional<JoinDigests> digests;
  std::string refusal;  // empty when there are digests
};
ChecksumReading ReadChecksums(split::BatchBytes& list, const split::JoinPlan& plan);
// Reads SHA256SUMS in `folder`, never through a symbolic link; a failure to open or read it
// raises platform::Error.
ChecksumReading ReadChecksums(const platform::Folder& folder, const split::JoinPlan& plan);

}  // namespace join
