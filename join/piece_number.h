#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace join {

// The number of a piece's name exactly as split writes it (split::PieceName): 4 of
// "SplitFile.004", none of "SplitFile.4", "SplitFile.0004" or any other name.
std::optional<std::int64_t> PieceNumberOf(std::string_view name);

}  // namespace join
