#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "split/refusal.h"
#include "split/size_unit.h"

namespace split {

// The length of the pieces a split is asked for, in bytes, or why there is none. It is read once,
// where the size is typed; the job refuses it only after it has found the file.
using PieceSize = std::variant<std::uint64_t, Refusal>;

// The piece size in bytes: the typed number times the unit, halves rounded to even, held at the
// largest length a file can have. No unit is no bytes.
std::uint64_t PieceSizeInBytes(double typedNumber, SizeUnit unit);

// Reads a typed size in its unit as the size box always has (ReadSizeText). A number below 1 is
// refused whatever the unit, so "0.5" KB is refused although it would be 512 bytes; so is any
// number with no unit chosen.
PieceSize ReadPieceSize(std::string_view text, SizeUnit unit);

}  // namespace split
