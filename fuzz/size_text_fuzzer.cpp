// The size text reads as its documented rules say, and every value it reads gives a sane piece
// size in every unit.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz/checks.h"
#include "split/piece_size.h"
#include "split/size_text.h"

namespace fuzz {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool SameValue(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

std::string WithoutBlanks(std::string_view text) {
  std::string compact;
  for (const char c : text) {
    if (!IsBlank(c)) compact += c;
  }
  return compact;
}

// Blanks put in at a place the input picks.
std::string WithBlanksInserted(std::string_view text) {
  const std::size_t at = text.empty() ? 0 : static_cast<unsigned char>(text[0]) % (text.size() + 1);
  std::string spaced(text);
  spaced.insert(at, " \t\n ");
  return spaced;
}

std::string AsciiUpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// "D" is the other exponent letter, so outside "&H" and "&O" it reads like "E".
std::string WithExponentLettersAsE(std::string_view text) {
  std::string replaced(text);
  for (char& c : replaced) {
    if (c == 'd' || c == 'D') c = 'E';
  }
  return replaced;
}

bool IsWholeOrInfinite(double value) { return std::isinf(value) || std::trunc(value) == value; }

void CheckPieceSizes(double number) {
  std::uint64_t previous = 0;
  for (const split::SizeUnit unit :
       {split::SizeUnit::Bytes, split::SizeUnit::KB, split::SizeUnit::MB, split::SizeUnit::GB}) {
    const std::uint64_t bytes = split::PieceSizeInBytes(number, unit);
    Require(bytes == split::PieceSizeInBytes(number, unit),
            "the piece size is the same for the same number");
    const double exact = number * split::UnitMultiplier(unit);
    if (!(exact > 0.5)) {
      Require(bytes == 0, "a piece size of at most half a byte, or none, is 0 bytes");
    } else if (exact < 9007199254740992.0) {  // 2^53: every whole number below is a double
      const double distance = std::fabs(static_cast<double>(bytes) - exact);
      Require(distance <= 0.5, "the piece size is the typed size rounded to the nearest byte");
      if (distance == 0.5) Require(bytes % 2 == 0, "an exact half rounds to the even byte count");
    } else if (exact >= 18446744073709551616.0) {  // 2^64 and above
      Require(bytes == std::numeric_limits<std::uint64_t>::max(),
              "a piece size past the largest file length is held at it");
    }
    Require(bytes >= previous, "a larger unit never gives a smaller piece");
    previous = bytes;
  }
  for (const int index :
       {-1, 4, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    Require(split::PieceSizeInBytes(number, static_cast<split::SizeUnit>(index)) == 0,
            "no unit chosen gives a piece size of 0");
  }
}

}  // namespace

void CheckSizeText(std::string_view input) {
  const double value = split::ReadSizeText(input);
  Require(SameValue(value, split::ReadSizeText(input)),
          "reading the same text gives the same value");
  Require(!std::isnan(value), "a size text never reads as NaN");

  Require(SameValue(value, split::ReadSizeText(WithoutBlanks(input))),
          "blanks taken out do not change the value");
  Require(SameValue(value, split::ReadSizeText(WithBlanksInserted(input))),
          "blanks put in do not change the value");
  Require(SameValue(value, split::ReadSizeText(AsciiUpperCase(input))),
          "the letter case does not change the value");
  // The longest leading number is taken, so what follows a character no number holds is ignored.
  Require(SameValue(value, split::ReadSizeText(std::string(input) + "#" + std::string(input))),
          "what follows the number is ignored");

  // The number's length is where a unit written against it starts on the command line.
  const std::size_t numberLength = split::SizeNumberLength(input);
  Require(numberLength <= input.size(), "the number lies within the text");
  Require(SameValue(value, split::ReadSizeText(input.substr(0, numberLength))),
          "the number alone reads the same value");
  Require(numberLength == 0 || !IsBlank(input[numberLength - 1]),
          "the number ends on a character of its own, not on a blank");

  const std::string compact = WithoutBlanks(input);
  const char first = compact.empty() ? '\0' : compact[0];
  if (first == '&') {
    Require(value >= 0 && IsWholeOrInfinite(value),
            "\"&H\" and \"&O\" read a whole number that is not negative");
  } else if (std::string_view("+-.0123456789").find(first) == std::string_view::npos ||
             first == '\0') {
    Require(SameValue(value, 0.0), "text that starts with no number reads as 0");
  } else {
    Require(SameValue(value, split::ReadSizeText(WithExponentLettersAsE(input))),
            "\"D\" and \"E\" are the same exponent letter");
  }
  if (first == '.' || (first >= '0' && first <= '9')) {
    // Compared as numbers: "." reads as 0 and "-." as 0 too, not as minus 0.
    Require(-value == split::ReadSizeText("-" + std::string(input)),
            "a minus sign negates the number");
    Require(value == split::ReadSizeText("+" + std::string(input)), "a plus sign keeps the number");
  }
  CheckPieceSizes(value);

  // The job is handed this, never the text: a refusal for a number below 1, else those bytes.
  for (const split::SizeUnit unit : {split::SizeUnit::Bytes, split::SizeUnit::GB}) {
    const split::PieceSize size = split::ReadPieceSize(input, unit);
    if (value >= 1) {
      Require(size == split::PieceSize(split::PieceSizeInBytes(value, unit)),
              "a size of 1 or more is the typed number times its unit");
    } else {
      Require(size == split::PieceSize(split::Refusal::IncorrectSize),
              "a size below 1 is refused, whatever the unit");
    }
  }
}

}  // namespace fuzz
