#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/size_argument.h"

namespace cli {

// The piece size that cuts `length` bytes into `pieces` pieces: the length divided by the count,
// rounded up, so that the last piece holds the rest. 10 bytes in 4 pieces are 3, 3, 3 and 1;
// where that size fills the file in fewer pieces, there are fewer (10 bytes in 6 are 5 of 2).
std::uint64_t PieceSizeFor(std::uint64_t length, std::uint64_t pieces);

// Reads --pieces N for the file at `sourcePath` into the piece size in bytes. Refuses a count
// that is no whole number, below 1 or above the file's length in bytes. A path that names no file
// has no piece size: the job's refusal of it, which the job tells when it finds no file there.
SizeReading ReadPiecesArgument(std::string_view pieces, const std::string& sourcePath);

}  // namespace cli
