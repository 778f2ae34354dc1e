#pragma once

#include <cstdint>
#include <string>

#include "system/folder.h"

namespace join {

// The name of the first piece in `folder` numbered after `pieceCount`, the last one the join
// file names, or "" when there is none. Such a piece means the join file is not the one that
// came with these pieces, or that pieces were added. The folder is read once, in bounded
// memory; a failure to read it raises platform::Error.
std::string PieceBeyond(const platform::Folder& folder, std::int64_t pieceCount);

}  // namespace join
