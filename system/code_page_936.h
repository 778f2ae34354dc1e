#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text in the program's 8-bit code page 936 (GBK), converted with iconv.
namespace platform {

// The UTF-8 text in code page 936, or nothing when it is not valid UTF-8 or holds a character
// that code page 936 cannot represent.
std::optional<std::string> Utf8ToCp936(std::string_view utf8);

// The code page 936 text in UTF-8, or nothing when it is not valid code page 936.
std::optional<std::string> Cp936ToUtf8(std::string_view cp936);

// The characters of a UTF-8 text, each as its own UTF-8 string; every byte that starts no valid
// character stands alone, so callers can replace it.
struct Utf8Character {
  std::string_view bytes;
  bool valid;
};
std::optional<Utf8Character> NextUtf8Character(std::string_view& utf8);

}  // namespace platform
