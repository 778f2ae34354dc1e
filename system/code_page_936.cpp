/*
 * Converts whole strings between UTF-8 and code page 936 with iconv, through one converter per
 * thread and direction that starts afresh for each text. Walking a UTF-8 text character by
 * character is separate from that: it checks the bytes itself, without iconv.
 */
#include "system/code_page_936.h"

#include <iconv.h>

#include <cerrno>

#include "system/error.h"

namespace platform {

namespace {

// One iconv conversion descriptor, opened once per thread and direction.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {
    // Throwing from the constructor means the destructor never runs, so the failed descriptor is
    // not passed to iconv_close.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw ClassicError(errors::kInternalError,
                         std::string("no conversion from ") + from + " to " + to);
    }
  }
  ~Converter() { ::iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::optional<std::string> Convert(std::string_view input) {
    ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    std::string output;
    char chunk[256];
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (true) {
      char* out = chunk;
      std::size_t outLeft = sizeof chunk;
      const std::size_t result = ::iconv(cd_, inLeft > 0 ? &in : nullptr, &inLeft, &out, &outLeft);
      output.append(chunk, sizeof chunk - outLeft);
      if (result != static_cast<std::size_t>(-1)) {
        if (inLeft == 0) return output;
        continue;
      }
      // E2BIG only means the chunk is full: `in` and `inLeft` have moved past what was converted,
      // and the next turn goes on from there. 300 ASCII bytes take two turns, 256 and then 44. On
      // other errors the partial output is dropped.
      if (errno != E2BIG) return std::nullopt;  // invalid or unconvertible input
    }
  }

 private:
  iconv_t cd_;
};

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

}  // namespace

std::optional<std::string> Utf8ToCp936(std::string_view utf8) {
  // A descriptor carries conversion state, so threads must not share one.
  thread_local Converter converter("CP936", "UTF-8");
  return converter.Convert(utf8);
}

std::optional<std::string> Cp936ToUtf8(std::string_view cp936) {
  thread_local Converter converter("UTF-8", "CP936");
  return converter.Convert(cp936);
}

std::optional<Utf8Character> NextUtf8Character(std::string_view& utf8) {
  if (utf8.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(utf8.front());
  std::size_t length = SequenceLength(lead);
  // Checked before the trailing bytes are read, so a sequence cut off by the end of the text is
  // invalid rather than read past.
  bool valid = length != 0 && length <= utf8.size();
  for (std::size_t i = 1; valid && i < length; ++i) {
    valid = (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
  }
  if (valid && length >= 3) {
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    const auto second = static_cast<unsigned char>(utf8[1]);
    if (lead == 0xE0) valid = second >= 0xA0;
    if (lead == 0xED) valid = second < 0xA0;
    if (lead == 0xF0) valid = second >= 0x90;
    if (lead == 0xF4) valid = second < 0x90;
  }
  // Only the lead byte is given up, and the next call tries again right behind it: E4 BD 41 yields
  // E4 and BD as invalid, then a valid "A".
  if (!valid) length = 1;
  const Utf8Character character{utf8.substr(0, length), valid};
  utf8.remove_prefix(length);
  return character;
}

}  // namespace platform
