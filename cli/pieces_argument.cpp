/*
 * Turns the text of a piece count into a piece size in bytes. The text is judged before the file
 * is looked up, and only a count from 1 to the file's length reaches the division.
 */
#include "cli/pieces_argument.h"

#include <sys/stat.h>

#include <charconv>

#include "system/files.h"

namespace cli {

std::uint64_t PieceSizeFor(std::uint64_t length, std::uint64_t pieces) {
  // pieces must not be 0. Adding 1 only after a remainder cannot overflow, as length + pieces - 1
  // could.
  return length / pieces + (length % pieces != 0 ? 1 : 0);
}

SizeReading ReadPiecesArgument(std::string_view pieces, const std::string& sourcePath) {
  std::uint64_t count = 0;
  const auto [end, error] = std::from_chars(pieces.data(), pieces.data() + pieces.size(), count);
  // A count past 64 bits gets through here, since from_chars still moves end past its digits,
  // while "12x" stops at the x and is refused.
  if (pieces.empty() || error == std::errc::invalid_argument ||
      end != pieces.data() + pieces.size()) {
    return {std::nullopt,
            "--pieces takes a whole number of pieces, not '" + std::string(pieces) + "'"};
  }
  const bool tooMany = error == std::errc::result_out_of_range;
  // On overflow count stays 0, so without tooMany a huge count would be called too small.
  if (count < 1 && !tooMany) return {std::nullopt, "--pieces must be 1 or more"};

  struct stat info {};
  if (!platform::IsOrdinaryFile(sourcePath) || ::stat(sourcePath.c_str(), &info) != 0) {
    return {split::Refusal::FileNotFound, ""};
  }
  const auto length = static_cast<std::uint64_t>(info.st_size);
  // A count too large for 64 bits is more than any file's bytes too.
  if (tooMany || count > length) {
    return {std::nullopt, sourcePath + " has " + std::to_string(length) +
                              " bytes, too few to cut into " + std::string(pieces) + " pieces"};
  }
  return {PieceSizeFor(length, count), ""};
}

}  // namespace cli
