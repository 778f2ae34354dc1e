/*
 * Reads a piece size in two parts: split::SizeNumberLength finds where the number ends, and the
 * text after it, or else the UNIT argument, is looked up as a power of 1024. Number and unit then
 * go to split::ReadPieceSize, while a unit that is unknown or given twice comes back as a refusal
 * text without a size.
 */
#include "cli/size_argument.h"

#include <strings.h>

#include <array>

#include "split/size_text.h"
#include "split/trim.h"

namespace cli {

namespace {

// A power of 1024, as UnitPowerOf gives it, not a number of bytes.
constexpr int kKilobytes = 1;

// The blanks the size box skips.
constexpr std::string_view kBlanks = " \t\n";

constexpr const char* kUnitList = "B, Bytes, K, KB, KiB, M, MB, MiB, G, GB or GiB";

SizeReading Refused(std::string refusal) { return {std::nullopt, std::move(refusal)}; }

}  // namespace

std::optional<int> UnitPowerOf(std::string_view name) {
  static constexpr std::array<std::pair<const char*, int>, 11> kUnits = {{
      {"B", 0},
      {"Bytes", 0},
      {"K", 1},
      {"KB", 1},
      {"KiB", 1},
      {"M", 2},
      {"MB", 2},
      {"MiB", 2},
      {"G", 3},
      {"GB", 3},
      {"GiB", 3},
  }};
  // strcasecmp needs a terminating null, which a string_view does not promise, hence the copy.
  const std::string text(name);
  for (const auto& [unit, power] : kUnits) {
    if (::strcasecmp(text.c_str(), unit) == 0) return power;
  }
  return std::nullopt;
}

SizeReading ReadSizeArgument(std::string_view size, const std::optional<std::string>& unit) {
  std::optional<int> unitPower;
  // UNIT is checked first, so an unknown one is refused even when SIZE holds no number.
  if (unit) {
    unitPower = UnitPowerOf(*unit);
    if (!unitPower) return Refused("unknown unit '" + *unit + "' (Bytes, KB, MB or GB)");
  }
  const std::size_t numberLength = split::SizeNumberLength(size);
  const std::string number(size.substr(0, numberLength));
  if (number.empty()) {
    return {split::ReadPieceSize(size, split::SizeUnitOfPower(unitPower.value_or(kKilobytes))), ""};
  }

  // For "10MB" the number is "10" and the suffix "MB", power 2. A suffix of blanks alone trims to
  // nothing and leaves UNIT or the default KB in force.
  const std::string_view suffix = split::Trim(size.substr(numberLength), kBlanks);
  if (!suffix.empty()) {
    const std::optional<int> suffixPower = UnitPowerOf(suffix);
    if (!suffixPower) {
      return Refused("the size '" + std::string(size) + "' ends in '" + std::string(suffix) +
                     "', which is no unit (" + kUnitList + ")");
    }
    if (unit) {
      return Refused("the size '" + std::string(size) + "' names its unit already; leave out '" +
                     *unit + "' or write the size without '" + std::string(suffix) + "'");
    }
    unitPower = suffixPower;
  }
  return {split::ReadPieceSize(number, split::SizeUnitOfPower(unitPower.value_or(kKilobytes))), ""};
}

}  // namespace cli
