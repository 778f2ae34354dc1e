#pragma once

#include <string_view>

namespace split {

// Reads a typed piece size the way the size box always has: blanks (spaces, tabs, line feeds)
// are skipped wherever they stand, then the longest leading decimal number is taken, with "." as
// the decimal point in every locale, an optional sign and an optional exponent ("E" or "D").
// A leading "&H" or "&O" reads the rest as a hexadecimal or octal whole number. Text that starts
// with no number reads as 0.
double ReadSizeText(std::string_view text);

}  // namespace split
