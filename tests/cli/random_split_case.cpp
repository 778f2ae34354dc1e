#include "tests/cli/random_split_case.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace test_support {

namespace {

constexpr std::uint64_t kLargestSource = 4u << 20;
// Every piece is a file to make, read back and join, so most cases keep to a few hundred; some
// go past the thousandth piece, whose name has four digits.
constexpr std::uint64_t kUsualMostPieces = 300;
constexpr std::uint64_t kMostPieces = 1500;

// Plain modulo keeps the cases the same with every standard library, which the distributions of
// <random> do not promise.
std::uint64_t Below(std::mt19937_64& random, std::uint64_t bound) { return random() % bound; }

bool OneIn(std::mt19937_64& random, std::uint64_t n) { return Below(random, n) == 0; }

// Spread evenly over the orders of magnitude between 1 and `largest`.
std::uint64_t LogUniform(std::mt19937_64& random, std::uint64_t largest) {
  const double exponent = std::log(static_cast<double>(largest)) *
                          static_cast<double>(Below(random, 1u << 20)) / (1u << 20);
  return std::clamp<std::uint64_t>(static_cast<std::uint64_t>(std::exp(exponent)), 1, largest);
}

const char* Pick(std::mt19937_64& random, const std::vector<const char*>& choices) {
  return choices[Below(random, choices.size())];
}

// The number of quarters as plain decimal text: "12", "12.25", "12.5", "12.75".
std::string DecimalText(std::uint64_t quarters) {
  static const char* const kFractions[] = {"", ".25", ".5", ".75"};
  return std::to_string(quarters / 4) + kFractions[quarters % 4];
}

// The same number with its digits moved round an exponent: 12.75 as "1.275E+1" or "1275d-2".
std::string ExponentText(std::mt19937_64& random, std::uint64_t quarters) {
  static const char* const kFractionDigits[] = {"", "25", "5", "75"};
  const std::string digits = std::to_string(quarters / 4) + kFractionDigits[quarters % 4];
  const auto fractionDigits = static_cast<long>(std::string(kFractionDigits[quarters % 4]).size());
  const auto beforePoint = static_cast<long>(1 + Below(random, digits.size()));
  std::string text = digits.substr(0, beforePoint);
  if (beforePoint < static_cast<long>(digits.size())) text += "." + digits.substr(beforePoint);
  const long exponent = static_cast<long>(digits.size()) - beforePoint - fractionDigits;
  text += Pick(random, {"E", "e", "D", "d"});
  if (exponent >= 0 && OneIn(random, 2)) text += "+";
  return text + std::to_string(exponent);
}

std::string RadixText(std::mt19937_64& random, std::uint64_t whole) {
  char digits[32];
  if (OneIn(random, 3)) {
    std::snprintf(digits, sizeof digits, "%llo", static_cast<unsigned long long>(whole));
    return std::string(Pick(random, {"&O", "&o"})) + digits;
  }
  std::snprintf(digits, sizeof digits, OneIn(random, 2) ? "%llx" : "%llX",
                static_cast<unsigned long long>(whole));
  return std::string(Pick(random, {"&H", "&h"})) + digits;
}

// Blanks may stand anywhere, even inside the digits: the size box's reader skips them all.
std::string WithBlanks(std::mt19937_64& random, std::string text) {
  for (auto blanks = 1 + Below(random, 3); blanks > 0; --blanks) {
    text.insert(Below(random, text.size() + 1), Pick(random, {" ", "  ", "\t", "\n"}));
  }
  return text;
}

std::string SizeText(std::mt19937_64& random, std::uint64_t quarters) {
  const bool whole = quarters % 4 == 0;
  switch (Below(random, 8)) {
    case 0: return WithBlanks(random, DecimalText(quarters));
    case 1: return ExponentText(random, quarters);
    case 2: return WithBlanks(random, ExponentText(random, quarters));
    case 3:
      // What follows the number is not read: a letter, an exponent without digits, a comma.
      return DecimalText(quarters) + Pick(random, {"x", "KB", "E", "d-", "+1", ",5", "#"});
    case 4: return "+" + DecimalText(quarters) + (whole ? ".0" : "0");
    case 5:
      if (whole) return WithBlanks(random, RadixText(random, quarters / 4));
      return DecimalText(quarters);
    case 6:
      if (whole) return "00" + std::to_string(quarters / 4);
      return DecimalText(quarters);
    default: return DecimalText(quarters);
  }
}

// The typed number in quarters, times the unit, rounded to whole bytes with halves to even.
std::uint64_t BytesOf(std::uint64_t quarters, int unitIndex) {
  static const std::uint64_t kMultipliers[] = {1, 1024, 1048576};
  const std::uint64_t totalQuarters = quarters * kMultipliers[unitIndex];
  const std::uint64_t bytes = totalQuarters / 4;
  const std::uint64_t rest = totalQuarters % 4;
  return bytes + (rest > 2 || (rest == 2 && bytes % 2 == 1) ? 1 : 0);
}

std::uint64_t SourceLength(std::mt19937_64& random, std::uint64_t pieceSize) {
  const std::uint64_t mostPieces = OneIn(random, 8) ? kMostPieces : kUsualMostPieces;
  const std::uint64_t bound = std::min(kLargestSource, pieceSize * mostPieces);
  const std::uint64_t roll = Below(random, 100);
  if (roll < 40) return Below(random, std::min<std::uint64_t>(bound, 4096) + 1);
  if (roll < 65) {
    // At a piece boundary, or one byte either side of it.
    const std::uint64_t pieces = Below(random, bound / pieceSize + 1);
    const std::uint64_t length = pieces * pieceSize + Below(random, 3);
    return std::clamp<std::uint64_t>(length, 1, bound + 1) - 1;
  }
  if (roll < 90) return LogUniform(random, bound);
  return bound / 2 + Below(random, bound - bound / 2 + 1);
}

}  // namespace

split::SizeUnit RandomSplitCase::Unit() const {
  static const split::SizeUnit kUnits[] = {split::SizeUnit::Bytes, split::SizeUnit::KB,
                                           split::SizeUnit::MB};
  return kUnits[unitIndex];
}

std::string RandomSplitCase::Describe() const {
  static const char* const kUnits[] = {"Bytes", "KB", "MB"};
  std::string text;
  for (const char c : sizeText) {
    text += c == '\t' ? std::string("\\t") : c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return "size text \"" + text + "\" " + kUnits[unitIndex] + " (" + std::to_string(pieceSize) +
         " bytes a piece), source of " + std::to_string(sourceLength) + " bytes titled \"" + title +
         "\"";
}

std::mt19937_64 CaseRandom(std::uint64_t seed, int index) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                         static_cast<std::uint32_t>(index)};
  return std::mt19937_64(sequence);
}

RandomSplitCase DrawSplitCase(std::mt19937_64& random) {
  RandomSplitCase c;
  const std::uint64_t roll = Below(random, 100);
  c.unitIndex = roll < 45 ? 0 : roll < 85 ? 1 : 2;
  static const std::uint64_t kLargestTyped[] = {8192, 1024, 3};
  const std::uint64_t whole = c.unitIndex == 2 ? 1 + Below(random, kLargestTyped[2])
                                               : LogUniform(random, kLargestTyped[c.unitIndex]);
  // A quarter of the sizes carry a fraction: a quarter, a half or three quarters.
  const std::uint64_t quarters = whole * 4 + (OneIn(random, 4) ? 1 + Below(random, 3) : 0);
  c.typedNumber = static_cast<double>(quarters) / 4;
  c.sizeText = SizeText(random, quarters);
  c.pieceSize = BytesOf(quarters, c.unitIndex);
  c.sourceLength = SourceLength(random, c.pieceSize);
  c.title = Pick(random, {"a.zip", "my file.bin", "数据 2026.dat", "100% done.txt", "noext"});
  return c;
}

std::string RandomBytes(std::mt19937_64& random, std::uint64_t length) {
  std::string bytes(length, '\0');
  for (std::uint64_t i = 0; i < length; i += sizeof(std::uint64_t)) {
    const std::uint64_t word = random();
    std::memcpy(bytes.data() + i, &word, std::min<std::uint64_t>(sizeof word, length - i));
  }
  return bytes;
}

}  // namespace test_support
