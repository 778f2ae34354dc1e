#pragma once

#include <string>

namespace platform {

// Whether this user can make files inside `folder`: write and search permission, as the kernel
// answers for this process. Root passes everywhere but on a read-only file system.
bool CanWriteInFolder(const std::string& folder);

// The user's home folder: $HOME when it is set, else the one in the user's passwd entry, else
// empty.
std::string HomeFolder();

}  // namespace platform
