#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "join/checksums.h"
#include "split/join_batch.h"
#include "system/folder.h"
#include "system/published_file.h"

namespace test_support {

// The files a split writes beside its pieces, written and named as a split does, without the
// wait for the disk that they share with the pieces there.

// JoinFile.bat of `pieceCount` pieces of `sourceTitle`.
inline void WriteJoinBatchFile(const platform::Folder& folder, std::int64_t pieceCount,
                               std::string_view sourceTitle) {
  platform::PublishedFile batch(folder, split::kJoinBatchName, "batch");
  split::WriteJoinBatch(batch, pieceCount, sourceTitle);
  batch.Publish();
}

// SHA256SUMS of the pieces 1 to `pieceCount` in `folder` as they are, and of the file they join
// into, `joinedName`.
inline void WriteChecksumsFile(const platform::Folder& folder, std::int64_t pieceCount,
                               const std::string& joinedName) {
  join::ChecksumsInStep sums(folder);
  for (std::int64_t number = 1; number <= pieceCount; ++number) sums.PieceWritten(number);
  sums.Finish(joinedName, [] {});
  sums.Publish();
}

}  // namespace test_support
