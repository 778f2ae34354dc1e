#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "system/files.h"

namespace join {

// Reads `file` from its start to its end in blocks of bounded size and hands each to `each`. A
// failure to read raises platform::Error naming the file.
void ForEachBlock(const platform::File& file, const std::function<void(std::string_view)>& each);

// The same for the `length` bytes from `offset` on; a file that ends before them raises "Input
// past end of file".
void ForEachBlock(const platform::File& file, std::uint64_t offset, std::uint64_t length,
                  const std::function<void(std::string_view)>& each);

}  // namespace join
