#pragma once

#include <QStringView>
#include <optional>

namespace platform {

// A number written as text in saved settings: decimal ("12", "-2.5", "1e3", read in the C
// locale) or hexadecimal ("0x8000000F", "&HFF", in any case).
struct NumberText {
  // The decimal value, or the hexadecimal digits read as a 32-bit pattern, so "0xFFFFFFFF" is -1.
  // More than eight hexadecimal digits give their plain value.
  double value = 0;
  int hexDigits = 0;  // 0 for a decimal number
};

// The number the text holds, blanks around it ignored; nothing when it holds no number. A number
// too large for a double is infinite.
std::optional<NumberText> ParseNumberText(QStringView text);

// Rounds to the nearest whole number, halves to the even one (2.5 → 2, 3.5 → 4), as the classic
// conversions to whole numbers do.
double RoundHalfToEven(double value);

}  // namespace platform
