#pragma once

#include <string_view>

namespace split {

// `text` without the characters of `set` at its start and its end.
constexpr std::string_view Trim(std::string_view text, std::string_view set) {
  const auto first = text.find_first_not_of(set);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(set) - first + 1);
}

// Only the space counts here: a tab or line feed at either end is part of a path.
constexpr std::string_view TrimSpaces(std::string_view text) { return Trim(text, " "); }

}  // namespace split
