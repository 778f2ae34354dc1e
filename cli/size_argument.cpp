#include "cli/size_argument.h"

#include <strings.h>

#include <array>
#include <charconv>
#include <cmath>

#include "split/size_text.h"
#include "split/trim.h"

namespace cli {

namespace {

constexpr int kKilobytes = 1;
constexpr int kMegabytes = 2;
constexpr int kGigabytes = 3;

// The blanks the size box skips.
constexpr std::string_view kBlanks = " \t\n";

constexpr const char* kUnitList = "B, Bytes, K, KB, KiB, M, MB, MiB, G, GB or GiB";

// The split job counts in Bytes, KB and MB; a size in GB goes to it as the same number of MB.
// Times 1024 is exact in a double, so the job rounds the very same byte count. A number below 1
// goes as it stands, so that the job refuses it as it refuses "0.5" MB, and one too large to
// multiply is as large in MB, which the job holds at the largest length a file can have.
EngineSize InMegabytes(const std::string& number) {
  const double gigabytes = split::ReadSizeText(number);
  const double megabytes = gigabytes * 1024;
  if (!(gigabytes >= 1) || !std::isfinite(megabytes)) return {number, split::SizeUnit::MB};
  std::array<char, 64> text{};
  // The shortest text that reads back as the same double, and in the C locale's form.
  const auto end = std::to_chars(text.data(), text.data() + text.size(), megabytes).ptr;
  return {std::string(text.data(), end), split::SizeUnit::MB};
}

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
  const std::string text(name);
  for (const auto& [unit, power] : kUnits) {
    if (::strcasecmp(text.c_str(), unit) == 0) return power;
  }
  return std::nullopt;
}

SizeReading ReadSizeArgument(std::string_view size, const std::optional<std::string>& unit) {
  std::optional<int> unitPower;
  if (unit) {
    unitPower = UnitPowerOf(*unit);
    if (!unitPower) return Refused("unknown unit '" + *unit + "' (Bytes, KB, MB or GB)");
  }
  const std::size_t numberLength = split::SizeNumberLength(size);
  const std::string number(size.substr(0, numberLength));
  if (number.empty()) {
    return {EngineSize{std::string(size), split::SizeUnitOfPower(unitPower.value_or(kKilobytes))},
            ""};
  }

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
  const int power = unitPower.value_or(kKilobytes);
  if (power == kGigabytes) return {InMegabytes(number), ""};
  return {EngineSize{number, split::SizeUnitOfPower(power)}, ""};
}

}  // namespace cli
