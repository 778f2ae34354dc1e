/*
 * Reads a number from text, as hexadecimal after a 0x or &H prefix and as a C-locale decimal
 * otherwise, and rounds with halves going to the even neighbour.
 */
#include "desktop/number_text.h"

#include <QLocale>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

int HexDigitValue(QChar c) {
  const char latin = c.toLatin1();  // 0 for anything outside Latin-1
  if (latin >= '0' && latin <= '9') return latin - '0';
  if (latin >= 'a' && latin <= 'f') return latin - 'a' + 10;
  if (latin >= 'A' && latin <= 'F') return latin - 'A' + 10;
  return -1;
}

std::optional<NumberText> ParseHex(QStringView digits) {
  if (digits.isEmpty()) return std::nullopt;
  std::uint32_t pattern = 0;
  double magnitude = 0;
  for (const QChar c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
    magnitude = magnitude * 16 + digit;
  }
  const auto count = static_cast<int>(digits.size());
  // Leading zeros count as digits: "FFFFFFFF" is the pattern of -1, while "0FFFFFFFF" has nine
  // digits and gives 4294967295.
  if (count > 8) return NumberText{magnitude, count};
  return NumberText{static_cast<double>(static_cast<std::int32_t>(pattern)), count};
}

}  // namespace

std::optional<NumberText> ParseNumberText(QStringView text) {
  const QStringView trimmed = text.trimmed();
  if (trimmed.startsWith(u"0x", Qt::CaseInsensitive) ||
      trimmed.startsWith(u"&H", Qt::CaseInsensitive)) {
    return ParseHex(trimmed.mid(2));
  }
  QLocale locale = QLocale::c();
  // Makes "1,000" no number instead of 1000.
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = locale.toDouble(trimmed, &ok);
  // On overflow Qt says no but hands back an infinity: a number after all, just too large.
  if (!ok && !std::isinf(value)) return std::nullopt;
  return NumberText{value, 0};
}

double RoundHalfToEven(double value) {
  double rounded = std::round(value);  // halves away from zero
  // 2.5 first rounds to 3, which is odd and half away, so it steps back to 2; -2.5 goes by -3 to
  // -2, and 3.5 stays at 4.
  if (std::fabs(value - rounded) == 0.5 && std::fmod(rounded, 2.0) != 0) {
    rounded -= std::copysign(1.0, value);
  }
  return rounded;
}

}  // namespace platform
