#pragma once

#include <fcntl.h>

#include <string_view>

// The two ways the program names a file it made with no name, as the stand-ins for linkat tell
// them apart.
namespace test_support {

// A link of the file's descriptor itself.
inline bool LinksADescriptor(const char* from, int flags) {
  return (flags & AT_EMPTY_PATH) != 0 && from[0] == '\0';
}

// A link of the file's link in /proc.
inline bool LinksThroughProc(int fromDir, const char* from) {
  return fromDir == AT_FDCWD && std::string_view(from).starts_with("/proc/self/fd/");
}

}  // namespace test_support
