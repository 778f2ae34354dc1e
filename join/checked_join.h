#pragma once

#include <string>

#include "join/checksums.h"
#include "join/join_run.h"
#include "split/join_batch_reader.h"
#include "system/files.h"
#include "system/folder.h"

namespace join {

// Why `digests` (SHA256SUMS) cannot check the join of `plan`, or "": it must hold every piece
// and the joined file, under its title.
std::string MissingDigest(const split::JoinPlan& plan, const JoinDigests& digests);

// Copies the pieces of `plan` in `pieces` into `output`, opening each once. Each piece's length
// is checked against the lengths split writes before it is copied, and, given `digests`, its
// bytes against its digest and the whole against the title's, on the bytes as the output holds
// them. The host hears of every piece joined and of the bytes done, and yields between blocks
// and after every piece; `expectedTotal` is what the share done counts against. Returns "" or which
// piece or joined file is wrong; the caller then must not publish the output. A piece that cannot
// be opened raises platform::Error.
std::string CopyCheckedPieces(const platform::Folder& pieces, const split::JoinPlan& plan,
                              const JoinDigests* digests, platform::File& output,
                              std::uint64_t expectedTotal, JoinHost& host);

}  // namespace join
