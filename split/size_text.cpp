#include "split/size_text.h"

#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace split {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : 99;
}

// How many of the digits ReadWholeNumber takes.
std::size_t WholeNumberLength(std::string_view digits, int radix) {
  std::size_t length = 0;
  while (length < digits.size() && DigitValue(digits[length]) < radix) ++length;
  return length;
}

double ReadWholeNumber(std::string_view digits, int radix) {
  double value = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c);
    if (digit >= radix) break;
    value = value * radix + digit;
  }
  return value;
}

// The decimal number at the start of `text` rewritten in the C library's own form, or "".
std::string LeadingDecimal(std::string_view text) {
  std::string number;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool anyDigit = false;
  for (; i < text.size() && IsDigit(text[i]); ++i, anyDigit = true) number += text[i];
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    for (; i < text.size() && IsDigit(text[i]); ++i, anyDigit = true) number += text[i];
  }
  if (!anyDigit) return "";
  // An exponent counts only when digits follow its letter and optional sign.
  if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const std::size_t digitsStart = j;
    for (; j < text.size() && IsDigit(text[j]); ++j) exponent += text[j];
    if (j > digitsStart) number += exponent;
  }
  return number;
}

// The radix of a leading "&H" or "&O", 0 for another "&" and -1 for text without one.
int WholeNumberRadix(std::string_view compact) {
  if (compact.size() < 2 || compact[0] != '&') return -1;
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(compact[1])));
  if (kind == 'H') return 16;
  if (kind == 'O') return 8;
  return 0;
}

}  // namespace

double ReadSizeText(std::string_view text) {
  std::string compact;
  for (const char c : text) {
    if (!IsBlank(c)) compact += c;
  }
  const std::string_view rest(compact);
  if (const int radix = WholeNumberRadix(rest); radix >= 0) {
    return radix == 0 ? 0 : ReadWholeNumber(rest.substr(2), radix);
  }
  const std::string number = LeadingDecimal(rest);
  if (number.empty()) return 0;
  // The C locale keeps "." the decimal point whatever the user's locale says.
  static const locale_t cLocale = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return ::strtod_l(number.c_str(), nullptr, cLocale);
}

std::size_t SizeNumberLength(std::string_view text) {
  std::string compact;
  std::vector<std::size_t> positions;  // of each compact character in `text`
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsBlank(text[i])) continue;
    compact += text[i];
    positions.push_back(i);
  }
  const std::string_view rest(compact);
  const int radix = WholeNumberRadix(rest);
  if (radix == 0) return 0;
  const std::size_t taken =
      radix > 0 ? 2 + WholeNumberLength(rest.substr(2), radix) : LeadingDecimal(rest).size();
  return taken == 0 ? 0 : positions[taken - 1] + 1;
}

}  // namespace split
