#pragma once

#include <string>

#include "cli/checksums.h"
#include "platform/files.h"
#include "platform/folder.h"
#include "split/join_batch_reader.h"

namespace cli {

// Why `digests` (SHA256SUMS) cannot check the join of `plan`, or "": it must hold every piece
// and the joined file, under its title.
std::string MissingDigest(const split::JoinPlan& plan, const JoinDigests& digests);

// Copies the pieces of `plan` in `pieces` into `output`, opening each once. Each piece's length
// is checked against the lengths split writes before it is copied, and, given `digests`, its
// bytes against its digest and the whole against the title's, on the bytes as the output holds
// them. Returns "" or which piece or joined file is wrong; the caller then must not publish the
// output. A piece that cannot be opened raises platform::Error.
std::string CopyCheckedPieces(const platform::Folder& pieces, const split::JoinPlan& plan,
                              const JoinDigests* digests, platform::File& output);

}  // namespace cli
