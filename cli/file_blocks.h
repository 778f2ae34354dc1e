#pragma once

#include <functional>
#include <string_view>

#include "platform/files.h"

namespace cli {

// Reads `file` from its start to its end in blocks of bounded size and hands each to `each`. A
// failure to read raises platform::Error naming the file.
void ForEachBlock(const platform::File& file, const std::function<void(std::string_view)>& each);

}  // namespace cli
