#include "join/piece_number.h"

#include <charconv>

#include "split/join_batch.h"

namespace join {

std::optional<std::int64_t> PieceNumberOf(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const char* const end = name.data() + name.size();
  std::int64_t number = 0;
  const auto [stop, error] = std::from_chars(name.data() + dot + 1, end, number);
  if (error != std::errc{} || stop != end || number < 1) return std::nullopt;
  // Whatever else the digits might be read as, only the writer's own form counts.
  if (split::PieceName(number) != name) return std::nullopt;
  return number;
}

}  // namespace join
