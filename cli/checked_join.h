#pragma once

#include <map>
#include <string>

#include "platform/files.h"
#include "platform/folder.h"
#include "split/join_batch_reader.h"

namespace cli {

// Why `digests` (SHA256SUMS) cannot check the join of `plan`, or "": it must hold every piece
// and the joined file, under its title.
std::string MissingDigest(const split::JoinPlan& plan,
                          const std::map<std::string, std::string>& digests);

// Copies the pieces of `plan` in `pieces` into `output`, opening each once, each checked against
// its digest and the whole against the title's, on the bytes as the output holds them. Returns ""
// or which piece or joined file does not match; the caller then must not publish the output.
std::string CopyCheckingDigests(const platform::Folder& pieces, const split::JoinPlan& plan,
                                const std::map<std::string, std::string>& digests,
                                platform::File& output);

}  // namespace cli
