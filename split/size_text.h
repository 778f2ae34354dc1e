#pragma once

#include <cstddef>
#include <string_view>

namespace split {

// Reads a typed piece size the way the size box always has: blanks (spaces, tabs, line feeds)
// are skipped wherever they stand, then the longest leading decimal number is taken, with "." as
// the decimal point in every locale, an optional sign and an optional exponent ("E" or "D").
// A leading "&H" or "&O" reads the rest as a hexadecimal or octal whole number. Text that starts
// with no number reads as 0.
double ReadSizeText(std::string_view text);

// How many characters at the start of `text` ReadSizeText reads as its number, blanks among them
// included, so that a caller can see what follows it (a unit written against the number). 0 when
// the text starts with no number. ReadSizeText reads the same value from those characters alone.
std::size_t SizeNumberLength(std::string_view text);

}  // namespace split
